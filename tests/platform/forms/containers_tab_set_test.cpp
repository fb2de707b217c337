// The tab bar: the one way a tab changes (asked, refusable, then clicked), what it ignores,
// its index kept while the tabs are refilled, scrolling, and the layout of its tabs with the
// headless back end's 7 pixels per character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers_test_support.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/tab_set.h"

namespace platform::forms {
namespace {

class TabSetTest : public WindowTest {
protected:
    void SetUp() override {
        tabs = Put<TTabSet>();
        tabs->SetBounds(0, 0, 200, 21);
        // Tab widths: 7 per character plus 2 x 8: 65, 86, 51, 51.
        for (const char* caption : {"Notizen", "Bestellung", "Lager", "Kasse"}) {
            tabs->Tabs().Add(caption);
        }
        tabs->OnChange = [this](TObject* sender, int newTab, bool& allow) {
            EXPECT_EQ(sender, tabs);
            EXPECT_TRUE(allow);
            log.push_back("change " + std::to_string(newTab) + " from " +
                          std::to_string(tabs->TabIndex()));
            allow = allowChange;
        };
        tabs->OnClick = [this](TObject*) {
            log.push_back("click " + std::to_string(tabs->TabIndex()));
        };
        ShowWindow();
    }

    TTabSet* tabs = nullptr;
    bool allowChange = true;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TabSetTest, ChangeIsAskedFirstThenClicked) {
    tabs->SetTabIndex(2);
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(log, (Log{"change 2 from 0", "click 2"}));
}

TEST_F(TabSetTest, RefusedChangeKeepsTheTab) {
    allowChange = false;
    tabs->SetTabIndex(2);
    tabs->UserClickTab(1);
    EXPECT_EQ(tabs->TabIndex(), 0);
    EXPECT_EQ(log, (Log{"change 2 from 0", "change 1 from 0"}));
}

TEST_F(TabSetTest, OutOfRangeAndCurrentIndexAreIgnored) {
    for (int index : {-1, 4, 99, 0}) {
        tabs->SetTabIndex(index);
        tabs->UserClickTab(index);
    }
    EXPECT_EQ(tabs->TabIndex(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TabSetTest, UserClickGoesTheSameWay) {
    tabs->UserClickTab(3);
    EXPECT_EQ(tabs->TabIndex(), 3);
    EXPECT_EQ(log, (Log{"change 3 from 0", "click 3"}));
}

TEST_F(TabSetTest, ArrowKeysMoveToTheNeighbouringTab) {
    tabs->SetFocus();
    app.KeyPress(kbLeft);  // before the first tab: nothing
    app.KeyPress(kbRight);
    app.KeyPress(kbRight);
    allowChange = false;
    app.KeyPress(kbLeft);
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(log, (Log{"change 1 from 0", "click 1", "change 2 from 1", "click 2",
                        "change 1 from 2"}));
}

TEST_F(TabSetTest, ArrowKeyScrollsTheNewTabIntoView) {
    tabs->SetFocus();
    app.KeyPress(kbRight);
    app.KeyPress(kbRight);  // "Lager" does not fit from the first tab on
    EXPECT_EQ(tabs->FirstIndex(), 1);
    app.KeyPress(kbLeft);
    app.KeyPress(kbLeft);
    EXPECT_EQ(tabs->FirstIndex(), 0);
}

TEST_F(TabSetTest, RefillingTheTabsKeepsTheIndex) {
    tabs->SetTabIndex(2);
    tabs->SetFirstIndex(1);
    log.clear();
    tabs->Tabs().Clear();
    EXPECT_EQ(tabs->Tabs().Count(), 0);
    EXPECT_EQ(tabs->TabIndex(), 2);
    for (const char* caption : {"A", "B", "C"}) tabs->Tabs().Add(caption);
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(tabs->FirstIndex(), 1);
    EXPECT_EQ(tabs->Tabs()[2], "C");
    EXPECT_TRUE(log.empty());
}

TEST_F(TabSetTest, FirstIndexOutsideTheTabsIsIgnored) {
    struct Case {
        int set;
        int expect;
    };
    const Case cases[] = {{3, 3}, {-1, 3}, {4, 3}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        tabs->SetFirstIndex(c.set);
        EXPECT_EQ(tabs->FirstIndex(), c.expect) << c.set;
    }
    tabs->Tabs().Clear();
    tabs->SetFirstIndex(0);
    EXPECT_EQ(tabs->FirstIndex(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TabSetTest, VisibleTabCountCountsTheTabsThatFitFromTheFirstIndex) {
    struct Case {
        int width;
        int first;
        int visible;
    };
    // From tab 0 the ends are 69, 155, 206, 257; a tab fits when it ends by width - 4, or by
    // width - 4 - 24 while the arrows are shown (not all fit, or the bar is scrolled).
    const Case cases[] = {
        {200, 0, 2}, {210, 0, 2}, {230, 0, 2}, {234, 0, 3}, {261, 0, 4}, {260, 0, 3},
        {200, 1, 2}, {200, 2, 2}, {200, 3, 1}, {60, 0, 0},  {97, 0, 1},  {96, 0, 0},
    };
    for (const Case& c : cases) {
        tabs->SetWidth(c.width);
        tabs->SetFirstIndex(c.first);
        EXPECT_EQ(tabs->VisibleTabCount(), c.visible) << c.width << " from " << c.first;
    }
}

// The last tab counted as visible ends before the arrows, however wide the bar.
TEST_F(TabSetTest, NoVisibleTabLiesUnderTheArrows) {
    for (int width = 60; width <= 300; ++width) {
        tabs->SetWidth(width);
        for (int first = 0; first < tabs->Tabs().Count(); ++first) {
            tabs->SetFirstIndex(first);
            int visible = tabs->VisibleTabCount();
            if (visible == 0 || !tabs->Scrollable()) continue;
            TRect last = tabs->TabRect(tabs->FirstIndex() + visible - 1);
            EXPECT_LE(last.Right(), width - 2 * TTabSet::kArrowWidth) << width << " from " << first;
        }
    }
}

TEST_F(TabSetTest, TabUnderThePointer) {
    struct Case {
        int first;
        int x, y;
        int item;  // among the shown tabs
        int tab;
    };
    const Case cases[] = {
        {0, 3, 10, -1, -1},   {0, 4, 10, 0, 0},    {0, 68, 0, 0, 0},     {0, 69, 20, 1, 1},
        {0, 154, 10, 1, 1},   {0, 155, 10, 2, 2},  {0, 199, 10, 2, 2},   {0, 200, 10, -1, -1},
        {0, 50, -1, -1, -1},  {0, 50, 21, -1, -1}, {1, 4, 10, 0, 1},     {1, 100, 10, 1, 2},
        {3, 4, 10, 0, 3},     {3, 60, 10, -1, -1},
    };
    for (const Case& c : cases) {
        tabs->SetFirstIndex(c.first);
        EXPECT_EQ(tabs->ItemAtPos(c.x, c.y), c.item) << c.x << ", " << c.y << " from " << c.first;
        EXPECT_EQ(tabs->TabAtPos(c.x, c.y), c.tab) << c.x << ", " << c.y << " from " << c.first;
    }
}

TEST_F(TabSetTest, ScrolledBarTargetsTheTabBehindTheFirstIndex) {
    tabs->Tabs().Clear();
    for (const char* caption : {"T0", "T1", "T2", "T3", "T4", "T5"}) tabs->Tabs().Add(caption);
    tabs->SetFirstIndex(3);
    // Each tab is 30 wide: the second shown tab lies from 34 to 64.
    EXPECT_EQ(tabs->TabAtPos(40, 10), 4);
    EXPECT_EQ(tabs->TabRect(4), (TRect{34, 0, 30, 21}));
    EXPECT_EQ(tabs->TabRect(2), TRect{});
}

TEST_F(TabSetTest, ScaledBarLaysItsTabsOutAgainWhenWidened) {
    tabs->SetAlign(TAlign::Scale);
    EXPECT_EQ(tabs->VisibleTabCount(), 2);
    form.UserResize(808, form.Height());  // the client area from 400 to 800 wide
    EXPECT_EQ(tabs->Width(), 400);
    EXPECT_EQ(tabs->VisibleTabCount(), 4);
}

}  // namespace
}  // namespace platform::forms
