// The entry fields on Qt: the control holds the text, the widget shows it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/memo.h"
#include "platform/nls/cp850_literal.h"
#include "qt_form_fixture.h"
#include "qt_input.h"

namespace platform::qt {
namespace {

using namespace platform::nls::literals;

using QtEditorPeerTest = QtFormTest;

TEST_F(QtEditorPeerTest, TypingGoesIntoTheEditAndTheLineShowsIt) {
    TEdit* edit = Add<TEdit>("Edit1");
    edit->SetMaxLength(4);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    Load();
    edit->SetFocus();
    auto* line = WidgetOf<QLineEdit>(edit);
    ASSERT_NE(line, nullptr);

    TypeText(line, QString::fromUtf8("Hä€xyz"));  // the euro sign is refused, "z" is too long
    EXPECT_EQ(edit->Text(), "Häxy"_cp850);
    EXPECT_EQ(line->text(), QString::fromUtf8("Häxy"));
    EXPECT_EQ(bells, 1);
    PressKey(line, Qt::Key_Backspace);
    PressKey(line, Qt::Key_Space, " ");
    EXPECT_EQ(edit->Text(), "Häx "_cp850);
    EXPECT_EQ(changes, 6);

    edit->SetText("Menge");
    EXPECT_EQ(line->text(), "Menge");
    EXPECT_EQ(line->cursorPosition(), 5);
}

// The platform's focus moves reach Qt, and the user's clicks and Tab reach the platform, each
// with one exit and one enter and no echo from the other side.
TEST_F(QtEditorPeerTest, FocusMovesBothWaysWithOneExitAndOneEnterEach) {
    TEdit* edits[2] = {Add<TEdit>("Edit1"), Add<TEdit>("Edit2")};
    std::vector<std::string> log;
    for (int i = 0; i < 2; ++i) {
        edits[i]->SetTabOrder(i);
        std::string number = std::to_string(i + 1);
        edits[i]->OnEnter = [&log, number](TObject*) { log.push_back("enter " + number); };
        edits[i]->OnExit = [&log, number](TObject*) { log.push_back("exit " + number); };
    }
    Load();
    QLineEdit* lines[2] = {WidgetOf<QLineEdit>(edits[0]), WidgetOf<QLineEdit>(edits[1])};
    QWidget* window = backend.WidgetOf(form);
    // The window gave its first control the focus when it was shown; the steps start without.
    app.SetFocus(&form);
    QApplication::processEvents();
    struct Step {
        const char* what;
        std::function<void()> act;
        int focused;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {"program", [&] { edits[0]->SetFocus(); }, 0, {"enter 1"}},
        {"click", [&] { Click(lines[1], QPoint(5, 5)); }, 1, {"exit 1", "enter 2"}},
        {"click again", [&] { Click(lines[1], QPoint(8, 5)); }, 1, {}},
        {"Tab", [&] { PressKey(lines[1], Qt::Key_Tab, "\t"); }, 0, {"exit 2", "enter 1"}},
        {"program", [&] { edits[1]->SetFocus(); }, 1, {"exit 1", "enter 2"}},
        {"program again", [&] { edits[1]->SetFocus(); }, 1, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        log.clear();
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(log, step.events);
        EXPECT_EQ(app.Focused(), edits[step.focused]);
        EXPECT_EQ(window->focusWidget(), lines[step.focused]);
    }
}

TEST_F(QtEditorPeerTest, SelectionMadeInTheWidgetReachesTheEditsClipboardKeys) {
    TEdit* edit = Add<TEdit>("Edit1");
    Load();
    edit->SetText("Kunde");
    edit->SetFocus();
    auto* line = WidgetOf<QLineEdit>(edit);
    line->setSelection(1, 3);  // as the mouse selects
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 3);
    PressKey(line, Qt::Key_Delete, {}, Qt::ShiftModifier);
    EXPECT_EQ(edit->Text(), "Ke");
    EXPECT_EQ(line->text(), "Ke");
    EXPECT_EQ(backend.ClipboardText(), "und");
}

// The keyboard selects with Shift and the caret keys, and the desktop's clipboard keys work on
// the selection; the line shows the selection with the caret where the control has it.
TEST_F(QtEditorPeerTest, KeyboardSelectsAndTheDesktopsClipboardKeysWork) {
    TEdit* edit = Add<TEdit>("Edit1");
    Load();
    edit->SetText("Kunde");
    edit->SetFocus();
    auto* line = WidgetOf<QLineEdit>(edit);
    PressKey(line, Qt::Key_Left, {}, Qt::ShiftModifier);
    PressKey(line, Qt::Key_Left, {}, Qt::ShiftModifier);
    EXPECT_EQ(line->selectedText(), "de");
    EXPECT_EQ(line->cursorPosition(), 3);
    PressKey(line, Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(backend.ClipboardText(), "de");
    PressKey(line, Qt::Key_Home, {}, Qt::ShiftModifier);
    EXPECT_EQ(line->selectedText(), "Kunde");
    EXPECT_EQ(line->cursorPosition(), 0);
    PressKey(line, Qt::Key_End);
    PressKey(line, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "Kundede");
    PressKey(line, Qt::Key_A, "\x01", Qt::ControlModifier);
    PressKey(line, Qt::Key_X, "\x18", Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(backend.ClipboardText(), "Kundede");
}

// A selection dragged with the mouse from right to left keeps where it began.
TEST_F(QtEditorPeerTest, MouseSelectsFromRightToLeft) {
    TEdit* edit = Add<TEdit>("Edit1");
    edit->SetBounds(10, 10, 200, 22);
    Load();
    edit->SetText("Hammer Nagel");
    edit->SetFocus();
    auto* line = WidgetOf<QLineEdit>(edit);
    auto xOf = [&](int pos) {
        for (int x = 0; x < line->width(); ++x) {
            if (line->cursorPositionAt(QPoint(x, 10)) == pos) return x;
        }
        return -1;
    };
    SendMouse(line, QEvent::MouseButtonPress, QPoint(xOf(10), 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(line, QEvent::MouseMove, QPoint(xOf(7), 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(line, QEvent::MouseMove, QPoint(xOf(3), 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(line, QEvent::MouseButtonRelease, QPoint(xOf(3), 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(edit->SelText(), "mer Nag");
    EXPECT_EQ(edit->Caret(), 3);
    EXPECT_EQ(line->selectedText(), "mer Nag");
}

// Qt's own editing puts the clipboard in (as a paste with the middle button does): a one-line
// field takes its first line, within its limit, the memo all of its lines.
TEST_F(QtEditorPeerTest, PasteByQtsOwnEditingTakesTheFirstLineIntoAOneLineField) {
    TEdit* edit = Add<TEdit>("Edit1");
    edit->SetMaxLength(6);
    TComboBox* box = Add<TComboBox>("ComboBox1");
    TMemo* memo = Add<TMemo>("Memo1");
    Load();
    QGuiApplication::clipboard()->setText("Zange\nZweite Zeile");
    auto* line = WidgetOf<QLineEdit>(edit);
    edit->SetText("ab");
    edit->SetSelStart(1);
    line->paste();
    EXPECT_EQ(edit->Text(), "aZangb");
    EXPECT_EQ(line->text(), "aZangb");
    QLineEdit* boxLine = WidgetOf<QComboBox>(box)->lineEdit();
    boxLine->paste();
    EXPECT_EQ(box->Text(), "Zange");
    EXPECT_EQ(boxLine->text(), "Zange");
    auto* text = WidgetOf<QPlainTextEdit>(memo);
    text->paste();
    EXPECT_EQ(memo->Text(), "Zange\r\nZweite Zeile");
    EXPECT_EQ(text->toPlainText(), "Zange\nZweite Zeile");
}

TEST_F(QtEditorPeerTest, MemoShowsCrLfLinesAndHoldsThemBackWhilePaintingIsOff) {
    TMemo* memo = Add<TMemo>("Memo1");
    Load();
    memo->SetFocus();
    auto* text = WidgetOf<QPlainTextEdit>(memo);
    ASSERT_NE(text, nullptr);
    TypeText(text, "ab");
    PressKey(text, Qt::Key_Return, "\r");
    TypeText(text, "c");
    EXPECT_EQ(memo->Text(), "ab\r\nc");
    EXPECT_EQ(text->toPlainText(), "ab\nc");
    EXPECT_EQ(text->textCursor().position(), 4);  // behind "c": five bytes, four characters

    memo->BeginUpdate();
    memo->Lines().Add("d");
    memo->Lines().Add("e");
    EXPECT_EQ(text->toPlainText(), "ab\nc");
    memo->EndUpdate();
    QApplication::processEvents();  // before Qt paints
    EXPECT_EQ(text->toPlainText(), "ab\nc\nd\ne\n");

    QTextCursor cursor = text->textCursor();
    cursor.setPosition(3);  // the mouse puts the caret before "c"
    text->setTextCursor(cursor);
    EXPECT_EQ(memo->SelStart(), 4);
}

// A report grows block by block within one handler: the blocks reach the widget as one
// insertion at the end, when Qt next processes its events, so their cost does not depend on
// what stands before them.
TEST_F(QtEditorPeerTest, MemoThatWasOnlyAppendedToGetsTheNewLinesInOnePiece) {
    TMemo* memo = Add<TMemo>("Memo1");
    Load();
    for (int i = 0; i < 100; ++i) memo->Lines().Add("Zeile " + std::to_string(i));
    QApplication::processEvents();
    auto* text = WidgetOf<QPlainTextEdit>(memo);
    struct Change {
        int position, removed, added;
    };
    std::vector<Change> changes;
    QObject::connect(text->document(), &QTextDocument::contentsChange,
                     [&](int position, int removed, int added) {
                         changes.push_back({position, removed, added});
                     });
    const int before = text->document()->characterCount() - 1;

    for (int block = 0; block < 3; ++block) {
        memo->BeginUpdate();
        memo->Lines().Add("Status:  Bestellt");
        memo->Lines().Add(" ");
        memo->EndUpdate();
    }
    EXPECT_TRUE(changes.empty());
    QApplication::processEvents();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].position, before);
    EXPECT_EQ(changes[0].removed, 0);
    EXPECT_EQ(changes[0].added, 60);  // three times "Status:  Bestellt\n \n"
    EXPECT_TRUE(text->toPlainText().endsWith(
        "Zeile 99\nStatus:  Bestellt\n \nStatus:  Bestellt\n \nStatus:  Bestellt\n \n"));
    EXPECT_TRUE(text->textCursor().atEnd());

    // the user's click meets the whole text at once
    memo->Lines().Add("Ende");
    Click(text->viewport(), QPoint(5, 5));
    EXPECT_TRUE(text->toPlainText().endsWith("Ende\n"));

    // any other change shows the whole text again
    memo->Lines().Clear();
    memo->Lines().Add("neu");
    QApplication::processEvents();
    EXPECT_EQ(text->toPlainText(), "neu\n");
    memo->SetText("a\r\nb");
    EXPECT_EQ(text->toPlainText(), "a\nb");
}

// The drop-down shows as many lines as the box says, set after the window was shown, with and
// without an edit part (the desktop's style would show the whole list as a menu).
TEST_F(QtEditorPeerTest, DropDownShowsTheBoxsNumberOfLines) {
    struct Case {
        TComboBoxStyle style;
        int items, dropDownCount, lines;
    };
    const Case cases[] = {
        {TComboBoxStyle::DropDown, 5, 4, 4},
        {TComboBoxStyle::DropDown, 30, 23, 23},
        {TComboBoxStyle::DropDownList, 30, 23, 23},
        {TComboBoxStyle::DropDownList, 12, 0, 1},
    };
    TComboBox* box = Add<TComboBox>("ComboBox1");
    Load();
    auto* combo = WidgetOf<QComboBox>(box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        box->SetStyle(c.style);
        box->Items().Clear();
        for (int i = 0; i < c.items; ++i) box->Items().Add("Lieferant " + std::to_string(i));
        box->SetDropDownCount(c.dropDownCount);
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        int rowHeight = view->sizeHintForRow(0);
        EXPECT_EQ((view->viewport()->height() + rowHeight / 2) / rowHeight, c.lines);
        combo->hidePopup();
    }
}

TEST_F(QtEditorPeerTest, ComboBoxShowsItsItemsAndTakesTheChoiceFromTheDropDown) {
    TComboBox* box = Add<TComboBox>("ComboBox1");
    box->Items().Add("Alpha");
    box->Items().Add("Beta");
    std::vector<int> chosen;
    box->OnItemSelect = [&](TObject*, int i) { chosen.push_back(i); };
    Load();
    auto* combo = WidgetOf<QComboBox>(box);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Beta");

    emit combo->activated(1);  // the user picks "Beta" from the list
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(box->Text(), "Beta");
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(combo->lineEdit()->text(), "Beta");

    box->SetFocus();
    PressKey(combo->lineEdit(), Qt::Key_End);
    TypeText(combo->lineEdit(), "x");
    EXPECT_EQ(box->Text(), "Betax");
    EXPECT_EQ(combo->lineEdit()->text(), "Betax");

    box->Items().Add("Gamma");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->lineEdit()->text(), "Betax");

    // the wheel chooses nothing, over the edit part or the button
    int before = box->ItemIndex();
    Wheel(combo->lineEdit(), QPoint(3, 3), true);
    Wheel(combo, QPoint(combo->width() - 3, 3), false);
    EXPECT_EQ(box->ItemIndex(), before);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(combo->lineEdit()->text(), "Betax");
}

}  // namespace
}  // namespace platform::qt

namespace platform::qt {
namespace {

// A field that Tab enters shows its whole text selected, and a typed key replaces it; a click
// places the caret where it clicked.
TEST_F(QtEditorPeerTest, TabSelectsTheFieldsTextAClickPlacesTheCaret) {
    TEdit* first = Add<TEdit>("Edit1");
    TEdit* edit = Add<TEdit>("Edit2");
    first->SetTabOrder(0);
    edit->SetTabOrder(1);
    edit->SetBounds(10, 40, 200, 22);
    Load();
    auto* line = WidgetOf<QLineEdit>(edit);
    edit->SetText("12");
    first->SetFocus();
    PressKey(WidgetOf<QLineEdit>(first), Qt::Key_Tab, "\t");
    ASSERT_TRUE(edit->Focused());
    EXPECT_EQ(line->selectedText(), "12");
    TypeText(line, "5");
    EXPECT_EQ(edit->Text(), "5");

    edit->SetText("12");
    first->SetFocus();
    Click(line, QPoint(line->width() - 4, line->height() / 2));
    ASSERT_TRUE(edit->Focused());
    EXPECT_EQ(line->selectedText(), "");
    TypeText(line, "5");
    EXPECT_EQ(edit->Text(), "125");
}

// A choice from the opened drop-down, by the mouse or by keys, becomes the box's text and
// reaches its change handler as a typed change does. The list opens at the line of the text.
TEST_F(QtEditorPeerTest, ChoiceFromTheOpenedListBecomesTheText) {
    auto clickRow = [](QComboBox& combo, int row) {
        QAbstractItemView* view = combo.view();
        QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        SendMouse(view->viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        SendMouse(view->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(view->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    struct Way {
        const char* what;
        std::function<void(QComboBox&)> choose;
    };
    const Way ways[] = {
        {"mouse",
         [&](QComboBox& combo) {
             combo.showPopup();
             // the list takes no release right after it opened (the opening click's own)
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             clickRow(combo, 2);
         }},
        {"Down, Return",
         [&](QComboBox& combo) {
             combo.showPopup();
             PressKey(combo.view(), Qt::Key_Down);
             PressKey(combo.view(), Qt::Key_Return, "\r");
         }},
        {"Alt+Down, Down, Return",
         [&](QComboBox& combo) {
             PressKey(combo.lineEdit(), Qt::Key_Down, {}, Qt::AltModifier);
             ASSERT_TRUE(combo.view()->isVisible());
             PressKey(combo.view(), Qt::Key_Down);
             PressKey(combo.view(), Qt::Key_Return, "\r");
         }},
    };
    std::vector<TComboBox*> boxes;
    for (size_t i = 0; i < std::size(ways); ++i) {
        boxes.push_back(Add<TComboBox>("ComboBox" + std::to_string(i + 1)));
        for (const char* name : {"Alpha", "Beta", "Gamma"}) boxes.back()->Items().Add(name);
    }
    Load();
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(ways[i].what);
        TComboBox* box = boxes[i];
        std::vector<std::string> changes;
        box->OnChange = [&](TObject*) { changes.push_back(box->Text()); };
        box->SetFocus();
        box->SetText("Beta");
        changes.clear();
        auto* combo = WidgetOf<QComboBox>(box);
        ways[i].choose(*combo);
        QApplication::processEvents();
        EXPECT_FALSE(combo->view()->isVisible());
        EXPECT_FALSE(box->DroppedDown());
        EXPECT_EQ(changes, std::vector<std::string>{"Gamma"});
        EXPECT_EQ(box->Text(), "Gamma");
        EXPECT_EQ(combo->lineEdit()->text(), "Gamma");
        box->OnChange = nullptr;
    }
}

}  // namespace
}  // namespace platform::qt
