// The entry field: the change event for text from the program and from the user, the length
// limit and read-only mode, the editing keys and the clipboard.

#include <string>

#include "editors_fixture.h"
#include "platform/forms/edit.h"
#include "platform/forms/memo.h"

namespace platform::forms {
namespace {

class EditTest : public EditorsTest {
protected:
    void SetUp() override {
        edit = Add<TEdit>("Edit1");
        Show();
        edit->OnChange = [this](TObject*) { log.push_back("change " + edit->Text()); };
        user.focus(*edit);
    }
    TEdit* edit = nullptr;
};

// A one-line field entered by the keyboard or the program selects its text, so that typing
// replaces it; a click places the caret; the memo keeps its caret either way.
TEST_F(EditorsTest, OneLineFieldEnteredByKeyboardSelectsItsText) {
    TEdit* start = Add<TEdit>("Edit1");
    TEdit* edit = Add<TEdit>("Edit2");
    TMemo* memo = Add<TMemo>("Memo1");
    start->SetTabOrder(0);
    edit->SetTabOrder(1);
    memo->SetTabOrder(2);
    Show();
    struct Way {
        const char* what;
        std::function<void(TControl&)> enter;
        bool selected;
    };
    const Way ways[] = {
        {"Tab",
         [&](TControl& c) {
             user.focus(&c == memo ? static_cast<TControl&>(*edit) : *start);
             user.press(kbTab);
         },
         true},
        {"program", [&](TControl& c) { app.Dispatch([&] { c.SetFocus(); }); }, true},
        {"posted", [&](TControl& c) { app.Dispatch([&] { c.PostFocus(); }); }, true},
        {"click", [&](TControl& c) { user.focus(c); }, false},
    };
    for (const Way& way : ways) {
        for (TCustomEdit* field : {static_cast<TCustomEdit*>(edit), static_cast<TCustomEdit*>(memo)}) {
            SCOPED_TRACE(std::string(way.what) + " " + field->Name());
            user.focus(*start);
            field->SetText("1");
            field->SetSelStart(1);
            way.enter(*field);
            ASSERT_TRUE(field->Focused());
            bool selects = way.selected && field == edit;
            EXPECT_EQ(field->SelLength(), selects ? 1 : 0);
            user.type("5");
            EXPECT_EQ(field->Text(), selects ? "5" : "15");
        }
    }
}

TEST_F(EditTest, TextFromTheProgramRaisesChangeWhenItDiffersAndIsNotCut) {
    edit->SetMaxLength(4);
    edit->SetText("Hammer");
    edit->SetText("Hammer");
    edit->SetText("");
    EXPECT_EQ(log, (LogLines{"change Hammer", "change "}));
}

TEST_F(EditTest, TypingStopsAtMaxLengthAndAReplacedSelectionMakesRoom) {
    struct Case {
        std::string text;
        int selStart;
        int selLength;
        std::string typed;
        std::string result;
        bool changed;
    } cases[] = {
        {"", 0, 0, "123456", "1234", true},
        {"123", 3, 0, "45", "1234", true},
        {"1234", 4, 0, "5", "1234", false},
        {"1234", 1, 2, "xyz", "1xy4", true},
        {"123456", 6, 0, "7", "123456", false},  // longer from the program: no more typing
    };
    edit->SetMaxLength(4);
    for (const Case& c : cases) {
        edit->SetText(c.text);
        edit->SetSelStart(c.selStart);
        edit->SetSelLength(c.selLength);
        log.clear();
        user.type(c.typed);
        EXPECT_EQ(edit->Text(), c.result) << c.text << " + " << c.typed;
        EXPECT_EQ(!log.empty(), c.changed) << c.text << " + " << c.typed;
    }
}

TEST_F(EditTest, EachTypedCharacterIsOneChangeAtTheCaret) {
    edit->SetText("Hamer");
    edit->SetSelStart(3);
    log.clear();
    user.type("m");
    user.press(kbEnd);
    user.type("n");
    EXPECT_EQ(log, (LogLines{"change Hammer", "change Hammern"}));
}

TEST_F(EditTest, EditingKeysDeleteAndMoveTheCaret) {
    struct Case {
        std::string text;
        int caret;
        TKeyCode key;
        std::string result;
        int caretAfter;
    } cases[] = {
        {"abc", 3, kbBackspace, "ab", 2}, {"abc", 0, kbBackspace, "abc", 0},
        {"abc", 0, kbDelete, "bc", 0},    {"abc", 3, kbDelete, "abc", 3},
        {"abc", 1, kbLeft, "abc", 0},     {"abc", 1, kbRight, "abc", 2},
        {"abc", 2, kbHome, "abc", 0},     {"abc", 0, kbEnd, "abc", 3},
    };
    for (const Case& c : cases) {
        edit->SetText(c.text);
        edit->SetSelStart(c.caret);
        user.press(c.key);
        EXPECT_EQ(edit->Text(), c.result) << c.text << " key " << c.key;
        EXPECT_EQ(edit->SelStart(), c.caretAfter) << c.text << " key " << c.key;
    }
}

// Shift with a caret key selects from where the selection began to where the caret goes, in
// either direction; a caret key without Shift ends the selection as before.
TEST_F(EditTest, ShiftWithTheCaretKeysSelects) {
    edit->SetText("Kunde");
    struct Step {
        TKeyCode key;
        int selStart, selLength, caret;
    } steps[] = {
        {kbShift | kbLeft, 4, 1, 4},  {kbShift | kbLeft, 3, 2, 3},  {kbShift | kbRight, 4, 1, 4},
        {kbShift | kbHome, 0, 5, 0},  {kbShift | kbRight, 1, 4, 1}, {kbShift | kbEnd, 5, 0, 5},
        {kbShift | kbHome, 0, 5, 0},  {kbRight, 5, 0, 5},
    };
    for (const Step& step : steps) {
        user.press(step.key);
        EXPECT_EQ(edit->SelStart(), step.selStart) << std::hex << step.key;
        EXPECT_EQ(edit->SelLength(), step.selLength) << std::hex << step.key;
        EXPECT_EQ(edit->Caret(), step.caret) << std::hex << step.key;
    }
    user.press(kbShift | kbLeft);
    user.press(kbShift | kbLeft);
    user.type("x");  // the selection is typed over
    EXPECT_EQ(edit->Text(), "Kunx");
}

// The desktop's clipboard keys beside the system's: Ctrl+A selects everything, Ctrl+C copies,
// Ctrl+X cuts, Ctrl+V pastes (a single-line field its first line).
TEST_F(EditTest, DesktopClipboardKeys) {
    edit->SetText("Hammer");
    user.press(kbCtrlA);
    EXPECT_EQ(edit->SelText(), "Hammer");
    user.press(kbCtrlC);
    EXPECT_EQ(backend.ClipboardText(), "Hammer");
    user.press(kbHome);
    user.press(kbRight);
    user.press(kbShift | kbEnd);
    user.press(kbCtrlX);
    EXPECT_EQ(edit->Text(), "H");
    EXPECT_EQ(backend.ClipboardText(), "ammer");
    backend.SetClipboardText("Zange\r\nZweite Zeile");
    user.press(kbCtrlV);
    EXPECT_EQ(edit->Text(), "HZange");
}

TEST_F(EditTest, ReadOnlyRefusesTheUserButNotTheProgram) {
    edit->SetText("10");
    edit->SetReadOnly(true);
    log.clear();
    user.type("5");
    user.press(kbBackspace);
    edit->SelectAll();
    user.press(kbShift | kbDelete);
    EXPECT_EQ(edit->Text(), "10");
    EXPECT_TRUE(log.empty());
    edit->SetText("11");
    EXPECT_EQ(log, (LogLines{"change 11"}));
}

TEST_F(EditTest, NumbersOnlyTakesDigitsAlone) {
    edit->SetNumbersOnly(true);
    user.type("1a2");
    EXPECT_EQ(edit->Text(), "12");
}

TEST_F(EditTest, CutAndPasteChangeTheTextLikeTypingCopyDoesNot) {
    edit->SetText("Hammer Nagel");
    edit->SetSelStart(0);
    edit->SetSelLength(7);
    log.clear();
    user.press(kbCtrl | kbInsert);
    EXPECT_EQ(backend.ClipboardText(), "Hammer ");
    EXPECT_TRUE(log.empty());
    user.press(kbShift | kbDelete);
    user.press(kbEnd);
    user.press(kbShift | kbInsert);
    EXPECT_EQ(log, (LogLines{"change Nagel", "change NagelHammer "}));
    backend.SetClipboardText("Zange\r\nZweite Zeile");
    edit->PasteFromClipboard();  // a single-line field takes the first line
    EXPECT_EQ(edit->Text(), "NagelHammer Zange");
}

TEST_F(EditTest, PasteStaysWithinMaxLength) {
    edit->SetMaxLength(6);
    edit->SetText("ab");
    backend.SetClipboardText("cdefgh");
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "abcdef");
}

// What the user's editing in the widget put in place of a part is taken as typed there.
TEST_F(EditTest, AReplacementFromTheBackEndIsTakenAsTyped) {
    edit->SetMaxLength(8);
    edit->SetText("Hammer");
    log.clear();
    edit->UserReplace(1, 4, "xy\r\nZweite");  // "amme" replaced; a single line is taken
    EXPECT_EQ(edit->Text(), "Hxyr");
    edit->UserReplace(0, 1, "");
    EXPECT_EQ(edit->Text(), "xyr");
    edit->UserReplace(3, 0, "123456789");
    EXPECT_EQ(edit->Text(), "xyr12345");
    EXPECT_EQ(log, (LogLines{"change Hxyr", "change xyr", "change xyr12345"}));
}

TEST_F(EditTest, AWholeTextFromTheBackEndIsOneChangeWithinMaxLength) {
    edit->SetMaxLength(5);
    edit->UserSetText("Schraube");
    edit->UserSetText("Schra");
    EXPECT_EQ(log, (LogLines{"change Schra"}));
}

}  // namespace
}  // namespace platform::forms
