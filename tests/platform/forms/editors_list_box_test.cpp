// The list boxes: what a selection made by the program raises, what changes of the lines do
// to the selection, painting off, and the user's clicks and keys.

#include <functional>
#include <string>
#include <vector>

#include "editors_fixture.h"
#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/line_changes.h"
#include "platform/forms/list_box.h"

namespace platform::forms {
namespace {

class ListBoxTest : public EditorsTest {
protected:
    void SetUp() override {
        list = Add<TListBox>("ListBox1");
        list->SetBounds(0, 0, 120, 100);  // 6 lines of 16 pixels
        for (int i = 0; i < 10; ++i) list->Items().Add("line " + std::to_string(i));
        Show();
        // The events are bound only after the list is filled and shown, so each test starts with
        // an empty log. The back end has been counting since the first Add, which is why tests of
        // its counts compare with a number read beforehand.
        list->OnItemFocus = LogItem("focus");
        list->OnItemSelect = LogItem("select");
        list->OnClick = Log("click");
    }
    TListBox* list = nullptr;
};

// The index decides what is raised: 3 to 5 logs "focus 5", while 3 to 3 logs nothing because
// nothing moved. Index 10 in a list of ten lines ends as -1, the same silent loss of the selection
// as asking for -1.
TEST_F(ListBoxTest, SelectionFromCodeRaisesItemFocusOnlyWhenItMovesToALine) {
    struct Case {
        int from;
        int to;
        int selected;
        LogLines raised;
    } cases[] = {
        {-1, 3, 3, {"focus 3"}},
        {3, 5, 5, {"focus 5"}},
        {3, 3, 3, {}},
        {3, -1, -1, {}},
        {3, 10, -1, {}},  // a line the list does not have
        {-1, -1, -1, {}},
    };
    for (const Case& c : cases) {
        // The starting selection is placed with painting off, so it raises no event of its own;
        // clearing the log then leaves only what the second SetItemIndex raises.
        list->BeginUpdate();
        list->SetItemIndex(c.from);
        list->EndUpdate();
        log.clear();
        list->SetItemIndex(c.to);
        EXPECT_EQ(list->ItemIndex(), c.selected) << c.from << " -> " << c.to;
        EXPECT_EQ(log, c.raised) << c.from << " -> " << c.to;
    }
}

TEST_F(ListBoxTest, ItemFocusRunsInsideTheSettingHandler) {
    // This handler replaces the one from SetUp. It reads ItemIndex while SetItemIndex is still
    // running, so the new index must be stored before the event is raised.
    list->OnItemFocus = [this](TObject* sender, int index) {
        EXPECT_EQ(sender, list);
        EXPECT_EQ(list->ItemIndex(), index);
        log.push_back("focus");
    };
    list->SetItemIndex(2);
    log.push_back("returned");
    EXPECT_EQ(log, (LogLines{"focus", "returned"}));
}

TEST_F(ListBoxTest, WhilePaintingIsOffTheSelectionMovesSilentlyAndTheBackEndHearsOnce) {
    int itemsBefore = backend.Told(*list, TChange::Items);
    list->BeginUpdate();
    // The calls nest: two BeginUpdate need two EndUpdate, and the first of those must leave the
    // back end's count unchanged. The clear, the hundred added lines and the selection then reach
    // it as a single Items change.
    list->BeginUpdate();
    list->Clear();
    for (int i = 0; i < 100; ++i) list->Items().Add("x");
    list->SetItemIndex(7);
    list->EndUpdate();
    EXPECT_EQ(backend.Told(*list, TChange::Items), itemsBefore);  // still off: nested
    list->EndUpdate();
    EXPECT_EQ(list->ItemIndex(), 7);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(backend.Told(*list, TChange::Items), itemsBefore + 1);
    list->SetItemIndex(8);
    EXPECT_EQ(log, (LogLines{"focus 8"}));
}

TEST_F(ListBoxTest, DeletingTheSelectedLineLeavesNoSelectionAndLinesBeforeItKeepItOnItsLine) {
    list->SetItemIndex(5);
    list->Items().Delete(2);
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(list->Items()[4], "line 5");
    list->Items().Insert(0, "new");
    EXPECT_EQ(list->ItemIndex(), 5);
    list->Items().Delete(5);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(0);
    list->Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(log, (LogLines{"focus 5", "focus 0"}));
}

// A line is renewed in place by appending the new line, exchanging it with the line and
// deleting the last line, with painting off: length, order and selection stay.
TEST_F(ListBoxTest, AppendExchangeDeleteReplacesALineAndKeepsTheSelection) {
    for (int selected : {0, 4, 9}) {
        list->SetItemIndex(selected);
        log.clear();
        list->BeginUpdate();
        list->Items().Add("renewed");
        // Count() - 1 is the appended line, index 10 here. The exchange leaves the selected index
        // where it is, and deleting index 10 lies behind every selection tried, so the index
        // survives even for 9, the last of the original lines.
        list->Items().Exchange(list->Items().Count() - 1, selected);
        list->Items().Delete(list->Items().Count() - 1);
        list->EndUpdate();
        EXPECT_EQ(list->Items().Count(), 10);
        EXPECT_EQ(list->ItemIndex(), selected);
        EXPECT_EQ(list->Items()[selected], "renewed");
        EXPECT_TRUE(log.empty());
        // Puts the old text back, so the next round and the check after the loop find the original
        // ten lines in their order.
        list->Items().Set(selected, "line " + std::to_string(selected));
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list->Items()[i], "line " + std::to_string(i));
}

// What the back end hears of the lines: each change at once while painting is on, and while
// it is off everything at the last EndUpdate, in order, with a run of inserted lines as one
// step and a line's text and picture as one replacement; all lines anew after a clear, a
// sort or new lines, and after more than TLineChanges::kMostSteps steps.
TEST_F(ListBoxTest, TheBackEndHearsWhichLinesChangedAndHow) {
    using K = TStringsChange;
    const std::vector<TLineStep> whole;
    struct Case {
        const char* what;
        std::function<void(TStrings&)> change;
        bool whole;
        std::vector<TLineStep> steps;
    } cases[] = {
        {"text and picture", [](TStrings& l) { l.Set(3, "neu"); l.SetTag(3, 2); }, false,
         {{K::Replaced, 3}}},
        {"two lines", [](TStrings& l) { l.Set(3, "a"); l.Set(4, "b"); }, false,
         {{K::Replaced, 3}, {K::Replaced, 4}}},
        {"appends", [](TStrings& l) { for (int i = 0; i < 500; ++i) l.Add("x"); }, false,
         {{K::Inserted, 10, 500}}},
        {"inserts at the top", [](TStrings& l) { l.Insert(0, "a"); l.Insert(0, "b"); }, false,
         {{K::Inserted, 0, 2}}},
        {"apart", [](TStrings& l) { l.Insert(2, "a"); l.Insert(5, "b"); }, false,
         {{K::Inserted, 2}, {K::Inserted, 5}}},
        {"delete", [](TStrings& l) { l.Delete(4); }, false, {{K::Deleted, 4}}},
        {"renewal", [](TStrings& l) { l.Add("neu"); l.Exchange(10, 2); l.Delete(10); }, false,
         {{K::Inserted, 10}, {K::Exchanged, 10, 1, 2}, {K::Deleted, 10}}},
        {"just enough",
         [](TStrings& l) {
             for (int i = 0; i < TLineChanges::kMostSteps; ++i) l.Set(i % 2, "x");
         },
         false,
         {{K::Replaced, 0}, {K::Replaced, 1}, {K::Replaced, 0}, {K::Replaced, 1},
          {K::Replaced, 0}, {K::Replaced, 1}, {K::Replaced, 0}, {K::Replaced, 1}}},
        {"reload", [](TStrings& l) { l.Clear(); l.Add("a"); l.Add("b"); }, true, whole},
        {"sort", [](TStrings& l) { l.Set(0, "z"); l.SetSorted(true); }, true, whole},
        {"new text", [](TStrings& l) { l.SetText("a\r\nb\r\n"); }, true, whole},
        {"too many",
         [](TStrings& l) {
             // The <= makes one replacement more than the limit, which turns the report into a
             // whole one without steps.
             for (int i = 0; i <= TLineChanges::kMostSteps; ++i) l.Set(i % 2, "x");
         },
         true, whole},
    };
    for (const Case& c : cases) {
        list->BeginUpdate();
        list->Clear();
        for (int i = 0; i < 10; ++i) list->Items().Add("line " + std::to_string(i));
        // The "sort" case leaves the list sorted, so every round turns sorting off again. The
        // count is read only after this preparation has been reported, so it does not include it.
        list->SetSorted(false);
        list->EndUpdate();
        int told = backend.Told(*list, TChange::Items);
        list->BeginUpdate();
        c.change(list->Items());
        EXPECT_EQ(backend.Told(*list, TChange::Items), told) << c.what;
        list->EndUpdate();
        EXPECT_EQ(backend.Told(*list, TChange::Items), told + 1) << c.what;
        EXPECT_EQ(backend.lastLines.Whole(), c.whole) << c.what;
        EXPECT_EQ(backend.lastLines.Steps(), c.steps) << c.what;
    }
    // With painting on, nothing is gathered: two Set calls on the same line are two reports, and
    // the last one holds only its own step.
    int told = backend.Told(*list, TChange::Items);
    list->Items().Set(1, "a");
    list->Items().Set(1, "b");
    EXPECT_EQ(backend.Told(*list, TChange::Items), told + 2);
    EXPECT_EQ(backend.lastLines.Steps(), (std::vector<TLineStep>{{K::Replaced, 1}}));
}

TEST_F(ListBoxTest, AClickSelectsThenClicksADoubleClickSelectsThenChooses) {
    user.click(*list, 2);
    user.click(*list, 2);
    user.doubleClick(*list, 4);
    EXPECT_EQ(log, (LogLines{"focus 2", "click", "click", "focus 4", "select 4"}));
    EXPECT_TRUE(list->Focused());
}

TEST_F(ListBoxTest, NavigationKeysMoveTheSelectionAndReturnChoosesIt) {
    struct Case {
        int from;
        TKeyCode key;
        int to;
    } cases[] = {
        {-1, kbDown, 0},     {-1, kbUp, 0},   {3, kbDown, 4},     {9, kbDown, 9},
        {0, kbUp, 0},        {5, kbHome, 0},  {2, kbEnd, 9},      {1, kbPageDown, 7},
        {8, kbPageDown, 9},  {7, kbPageUp, 1}, {3, kbPageUp, 0},
    };
    user.focus(*list);
    for (const Case& c : cases) {
        list->BeginUpdate();
        list->SetItemIndex(c.from);
        list->EndUpdate();
        user.press(c.key);
        EXPECT_EQ(list->ItemIndex(), c.to) << "from " << c.from << " key " << c.key;
    }
    log.clear();
    user.press(kbReturn);
    user.press(kbEnter);
    EXPECT_EQ(log, (LogLines{"select 0", "select 0"}));
}

TEST_F(EditorsTest, BitmapListLinesKeepTheirPicturesWhenLinesMove) {
    auto* list = Add<TBitmapListBox>("ListBox1");
    EXPECT_EQ(list->ClassName(), "TBitmapListBox");
    list->AddWithImage("red", 0);
    list->AddWithImage("green", 3);
    list->Items().Add("plain");
    // The pictures swap with their lines: green brings 3 to index 0 and red takes 0 to index 1.
    // After green is deleted, red is first and still has picture 0, which is a real picture here
    // and not a missing one.
    list->Items().Exchange(0, 1);
    list->SetImage(2, 4);
    EXPECT_EQ(list->ImageAt(0), 3);
    EXPECT_EQ(list->ImageAt(1), 0);
    EXPECT_EQ(list->ImageAt(2), 4);
    list->Items().Delete(0);
    EXPECT_EQ(list->ImageAt(0), 0);
}

// The line under a point counts from the first line shown, also when the list is scrolled.
TEST_F(ListBoxTest, TheLineAtAPointFollowsTheScrolledTopLine) {
    struct Case {
        int top, y, line;
    };
    const Case cases[] = {
        {0, 99, 0}, {0, 84, 0}, {0, 83, 1}, {0, 0, 6},  {0, 100, -1}, {0, -1, -1},
        {5, 99, 5}, {5, 83, 6}, {5, 20, 9}, {5, 0, -1}, {12, 99, 9},
    };
    for (const Case& c : cases) {
        list->SetTopIndex(c.top);
        EXPECT_EQ(list->ItemAtPos(c.y), c.line) << "top " << c.top << ", y " << c.y;
    }
}

}  // namespace
}  // namespace platform::forms
