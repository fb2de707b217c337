// Lists and choices on Qt: the control keeps lines, marks and the selection; clicks go to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <cstdio>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>

#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/check_box.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"
#include "platform/forms/radio_group.h"
#include "qt_form_fixture.h"
#include "qt_input.h"

namespace platform::qt {
namespace {

using QtListPeerTest = QtFormTest;

// Load comes before the lines are added, so the view already exists while the control's updates
// are held back.
TEST_F(QtListPeerTest, ListShowsItsLinesOnceThePaintingIsOnAgain) {
    TListBox* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 200, 200);
    Load();
    auto* view = WidgetOf<QAbstractItemView>(list);
    ASSERT_NE(view, nullptr);
    list->BeginUpdate();
    for (const char* line : {"eins", "zwei", "drei"}) list->Items().Add(line);
    list->SetItemIndex(2);
    // The control has three lines by now, but the view's model learns of none of them before
    // EndUpdate.
    EXPECT_EQ(view->model()->rowCount(), 0);
    list->EndUpdate();
    ASSERT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), "zwei");
    // The selection was set during the update as well and has to arrive together with the lines:
    // row 2 is "drei".
    EXPECT_EQ(view->currentIndex().row(), 2);
}

// The handlers log into one vector, so the test checks the order across the events and not just
// their number. A click gives focus and then click, an arrow key gives focus alone, and a double
// click gives focus and then select.
TEST_F(QtListPeerTest, ClickKeysAndDoubleClickGoThroughTheList) {
    TListBox* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 200, 200);
    for (const char* line : {"eins", "zwei", "drei"}) list->Items().Add(line);
    std::vector<std::string> events;
    list->OnItemFocus = [&](TObject*, int i) { events.push_back("focus " + std::to_string(i)); };
    list->OnClick = [&](TObject*) { events.push_back("click"); };
    list->OnItemSelect = [&](TObject*, int i) { events.push_back("select " + std::to_string(i)); };
    Load();
    auto* view = WidgetOf<QAbstractItemView>(list);
    // visualRect answers in the viewport's coordinates, so the mouse events below go to the
    // viewport and not to the view itself.
    QPoint second = view->visualRect(view->model()->index(1, 0)).center();
    Click(view->viewport(), second);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(app.Focused(), list);
    PressKey(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 2);
    // The double click is sent alone, with no single press before it, so the log gets no second
    // "click". It lands on row 1 while row 2 is current, which is why "focus 1" comes again before
    // "select 1".
    SendMouse(view->viewport(), QEvent::MouseButtonDblClick, second, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"focus 1", "click", "focus 2", "focus 1", "select 1"}));
    EXPECT_EQ(list->ItemHeight(), view->visualRect(view->model()->index(0, 0)).height());
}

// The rows the view shows as selected.
std::vector<int> SelectedRows(const QAbstractItemView& view) {
    // The rows come in the order of the selection model, unsorted. That is enough for comparing
    // with a single expected row: an empty or a double selection differs from it in length.
    std::vector<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    return rows;
}

// A change of one line, as the main window's handlers make them, reaches the view as just
// that change, never as all lines anew, and the view's selection, current line and scroll
// position stay as they were.
TEST_F(QtListPeerTest, AOneLineChangeReachesTheViewAsItIsAndKeepsSelectionAndScrolling) {
    TBitmapListBox* list = Add<TBitmapListBox>("ListBox1");
    list->SetBounds(0, 0, 200, 200);  // 12 lines of 16 pixels
    Load();
    auto* view = WidgetOf<QAbstractItemView>(list);
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    struct Case {
        const char* what;
        std::function<void()> change;
        int selected;
        int changed, inserted, removed;
    } cases[] = {
        {"replace",
         [&] {
             list->BeginUpdate();
             // Text and picture of the same line change within one update, and the view has to
             // hear of them as one dataChanged, not two.
             list->Items().Set(100, "Zeile neu");
             list->SetImage(100, 1);
             list->EndUpdate();
         },
         100, 1, 0, 0},
        {"append",
         [&] {
             list->BeginUpdate();
             list->AddWithImage("Zeile neu", 0);
             list->EndUpdate();
         },
         100, 0, 1, 0},
        {"delete after", [&] { list->Items().Delete(150); }, 100, 0, 0, 1},
        {"delete before", [&] { list->Items().Delete(10); }, 99, 0, 0, 1},
        {"exchange", [&] { list->Items().Exchange(100, 101); }, 100, 2, 0, 0},
    };
    for (const Case& c : cases) {
        // The list is filled anew for each case, so that the line numbers in a case don't depend
        // on the changes made by the cases before it.
        list->BeginUpdate();
        list->Clear();
        for (int i = 0; i < 200; ++i) list->AddWithImage("Zeile " + std::to_string(i), i % 3);
        list->EndUpdate();
        list->SetItemIndex(100);
        QApplication::processEvents();
        const int scrolled = view->verticalScrollBar()->value();
        // With a scroll position of 0 the comparison after the change would prove nothing, since a
        // view that jumped back to its top would pass too.
        ASSERT_GT(scrolled, 0);
        // The spies count from their construction on. Made here, after the refill, they leave out
        // its signals and see just those of the change.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

        c.change();
        QApplication::processEvents();

        EXPECT_EQ(resets.count(), 0) << c.what;
        EXPECT_EQ(changed.count(), c.changed) << c.what;
        EXPECT_EQ(inserted.count(), c.inserted) << c.what;
        EXPECT_EQ(removed.count(), c.removed) << c.what;
        ASSERT_EQ(model->rowCount(), list->Items().Count()) << c.what;
        EXPECT_EQ(list->ItemIndex(), c.selected) << c.what;
        EXPECT_EQ(view->currentIndex().row(), c.selected) << c.what;
        EXPECT_EQ(SelectedRows(*view), std::vector<int>{c.selected}) << c.what;
        EXPECT_EQ(view->verticalScrollBar()->value(), scrolled) << c.what;
        // The last row shows whether the lines behind the change still match: after "append" it is
        // row 200 with the new line, after "delete before" it is row 198.
        for (int row : {c.selected, model->rowCount() - 1}) {
            EXPECT_EQ(model->index(row, 0).data().toString().toStdString(), list->Items()[row])
                << c.what << ", row " << row;
        }
    }
}

// Every line is as wide as the view, or as the first line where that is wider; the view then
// scrolls sideways, and stays so when another line is selected.
TEST_F(QtListPeerTest, LinesAreAsWideAsTheViewOrAsTheFirstLineWhereThatIsWider) {
    TListBox* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 200, 100);
    list->Items().Add("kurz");
    list->Items().Add("kurz");
    Load();
    auto* view = WidgetOf<QAbstractItemView>(list);
    QModelIndex first = view->model()->index(0, 0);
    EXPECT_EQ(view->visualRect(first).width(), view->viewport()->width());
    list->Items().Set(0, std::string(100, 'W'));
    QApplication::processEvents();
    EXPECT_GT(view->visualRect(first).width(), view->viewport()->width());
    // Without a range to scroll in, the scroll bar would clamp the 30 set below to 0.
    ASSERT_GT(view->horizontalScrollBar()->maximum(), 0);
    view->horizontalScrollBar()->setValue(30);
    list->SetItemIndex(1);
    list->SetItemIndex(0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 30);
    list->Items().Set(0, "kurz");
    QApplication::processEvents();
    EXPECT_EQ(view->visualRect(first).width(), view->viewport()->width());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
}

// The entry list of an order category: a line of 61 characters (article, quantity, customer)
// with its picture, in the list's fixed font, fits the list's design width of 480 pixels also
// while the list has so many lines that it shows its vertical scroll bar: it never scrolls
// sideways.
TEST_F(QtListPeerTest, AnOrderLineAndItsPictureFitTheEntryList) {
    auto* list = Add<TBitmapListBox>("ListBox1");
    list->SetBounds(0, 0, 480, 253);
    list->SetItemHeight(20);
    list->SetFont({"System VIO", 11});
    auto* images = Create<TImageList>(&form, "ImageList1");
    images->SetWidth(20);
    images->SetHeight(20);
    images->Add("pictures/status_red.png");
    list->SetImages(images);
    // 30 + 1 + 4 + 1 + 25 = 61 characters, with the wide W standing in for the names.
    const std::string line = std::string(30, 'W') + " " + "9999" + " " + std::string(25, 'W');
    ASSERT_EQ(line.size(), 61u);
    // 40 lines of 20 pixels need 800 pixels and the list is 253 high, so the vertical scroll bar
    // appears and takes its width from the viewport.
    for (int i = 0; i < 40; ++i) list->AddWithImage(line, 0);
    Load();
    auto* view = WidgetOf<QAbstractItemView>(list);
    QApplication::processEvents();
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    // The size hint is the width the whole entry asks for, picture included, whatever the width of
    // the view.
    int needed = view->sizeHintForIndex(view->model()->index(0, 0)).width();
    std::printf("order line: text %d px, with its picture %d px, in a view of %d px\n",
                QFontMetrics(view->font()).horizontalAdvance(QString::fromStdString(line)), needed,
                view->viewport()->width());
    EXPECT_LE(needed, view->viewport()->width());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(QtListPeerTest, CheckBoxAndRadioGroupShowTheControlsMarks) {
    TCheckBox* check = Add<TCheckBox>("CheckBox1");
    check->SetCaption("Bestellung");
    TRadioGroup* radio = Add<TRadioGroup>("RadioGroup1");
    radio->SetBounds(150, 0, 200, 150);
    for (const char* item : {"  Angelegt", "  Bestellt", "  Geliefert"}) radio->Items().Add(item);
    int checkClicks = 0, radioClicks = 0;
    check->OnClick = [&](TObject*) { ++checkClicks; };
    radio->OnClick = [&](TObject*) { ++radioClicks; };
    Load();

    auto* box = WidgetOf<QCheckBox>(check);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Bestellung");
    // click() acts like the user's click: it changes the mark and runs OnClick. SetChecked below
    // changes the mark only, so the count stays at 1.
    box->click();
    EXPECT_TRUE(check->Checked());
    EXPECT_TRUE(box->isChecked());
    check->SetChecked(false);  // from code: no click
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(checkClicks, 1);

    auto buttons = WidgetOf<QGroupBox>(radio)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    // The button at index 2 has to stand for item 2, so the buttons must be found in the order of
    // the items.
    buttons[2]->click();
    EXPECT_EQ(radio->ItemIndex(), 2);
    EXPECT_TRUE(buttons[2]->isChecked());
    radio->SetItemIndex(0);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
    EXPECT_EQ(radioClicks, 1);
}

}  // namespace
}  // namespace platform::qt
