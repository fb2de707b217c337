// Category switching: the editor strip and the menu items laid out for an order or a notes
// category, the entry re-selected per category, and the command "Tab Liste" with the
// category chooser and the scrolling of the tab bar.

#include <cmath>

#include "category_files.h"
#include "main/tab_fenst.h"
#include "platform/forms/explorer_button.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using platform::forms::crArrow;
using platform::forms::kbEnter;
using platform::forms::kbEsc;
using platform::forms::kbReturn;
using platform::forms::TControl;
using platform::forms::TExplorerButton;

// Two order categories with default and with own captions, notes categories, and one
// category without a data file.
class TabsTest : public ProgramTest {
protected:
    void StartWithCategories() {
        WriteFile("MQQLOX.INI", IniText({{"Bestellung", true},
                                         {"Notizen", false},
                                         {"Lager", true, "Anzahl", "Neu"},
                                         {"Werkstatt", true, "Stk/Abnehmer und Kunde"},
                                         {"Leer", false}}));
        WriteFile("MQQ0.MQT", Record("Hammer", "2", "Meier") + Record("Zange", "1", "Schulz") +
                                  Record("Feile", "3", "Huber"));
        WriteFile("MQQ1.MQT", Record("Anrufen"));
        WriteFile("MQQ2.MQT", Record("Schraube") + Record("Mutter"));
        Start();
    }
    TExplorerButton& TabListButton() {
        auto* button = dynamic_cast<TExplorerButton*>(Haupt().FindComponent("ExplorerButton4"));
        EXPECT_NE(button, nullptr);
        return *button;
    }
};

TEST_F(TabsTest, EachCategoryIsLaidOutForItsKind) {
    StartWithCategories();
    THaupt& h = Haupt();
    // In the order shown: a notes category keeps the captions of the last order category.
    const struct {
        int tab;
        bool bestell;
        const char* menge;    // MenuItem20
        const char* kunde;    // MenuItem21
        const char* status0;  // the first status item
        const char* label4;
    } steps[] = {
        {0, true, "Focus Menge \tStrg-Umschalt+F5", "Focus  Kunde\tStrg-Umschalt+F7", "  Angelegt",
         "Menge / Kunde"},
        {1, false, "Focus Menge \tStrg-Umschalt+F5", "Focus  Kunde\tStrg-Umschalt+F7", "  Angelegt",
         "Menge / Kunde"},
        {2, true, "Focus Anzahl\tStrg-Umschalt+F5", "Focus Anzahl\tStrg-Umschalt+F7", "  Neu", "Anzahl"},
        {1, false, "Focus Anzahl\tStrg-Umschalt+F5", "Focus Anzahl\tStrg-Umschalt+F7", "  Neu", "Anzahl"},
        {3, true, "Focus Stk\tStrg-Umschalt+F5", "Focus Abnehmer u\tStrg-Umschalt+F7", "  Angelegt",
         "Stk/Abnehmer und Kunde"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("category " + std::to_string(step.tab));
        if (step.tab != h.TabSet1->TabIndex()) user->clickTab(*h.TabSet1, step.tab);
        ASSERT_EQ(h.TabSet1->TabIndex(), step.tab);
        EXPECT_EQ(h.ToolBar3->Size(), step.bestell ? 105 : 30);
        EXPECT_EQ(h.Edit1->Bottom(), step.bestell ? 71 : 4);
        EXPECT_EQ(h.Label1->Bottom(), step.bestell ? 70 : 3);
        EXPECT_TRUE(h.Edit1->Visible());
        EXPECT_TRUE(h.Label1->Visible());
        for (TControl* c : std::initializer_list<TControl*>{
                 h.Edit2, h.Edit3, h.ComboBox1, h.RadioGroup1, h.Label2, h.Label4, h.Label6,
                 h.Label7, h.Label3, h.Label5}) {
            EXPECT_EQ(c->Visible(), step.bestell) << c->Name();
        }
        EXPECT_EQ(h.Label1->Caption(), step.bestell ? "Artikel" : "Eintrag");
        EXPECT_EQ(h.Label4->Caption(), step.label4);
        EXPECT_EQ(h.MenuItem15->Caption(),
                  step.bestell ? "Focus Artikel\tStrg-Umschalt+F3" : "Focus Eintrag\tStrg-Umschalt+F3");
        EXPECT_EQ(h.MenuItem20->Caption(), step.menge);
        EXPECT_EQ(h.MenuItem21->Caption(), step.kunde);
        EXPECT_EQ(h.MenuItem22->Caption(), "Focus Lieferant\tStrg-Umschalt+F8");
        for (auto* item : {h.MenuItem20, h.MenuItem21, h.MenuItem22, h.MenuItem23,
                           h.MenuItem38}) {
            EXPECT_EQ(item->Enabled(), step.bestell) << item->Name();
        }
        ASSERT_EQ(h.RadioGroup1->Items().Count(), 4);
        EXPECT_EQ(h.RadioGroup1->Items()[0], step.status0);
        EXPECT_EQ(h.RadioGroup1->Items()[3], "  Ausgeliefert");
        EXPECT_EQ(program->SelFenstUnit.SelTabIndex, step.tab);
        EXPECT_EQ(h.TabSet1->Cursor(), crArrow);
        EXPECT_TRUE(h.ListBox1->Focused());
    }
}

TEST_F(TabsTest, TheNotePanelTakesTheWidthOfTheKindsRatio) {
    StartWithCategories();
    THaupt& h = Haupt();
    const struct {
        int tab;
        int width;
        float bestellRatio;
        float notizRatio;
        int panel;
    } cases[] = {
        {0, 635, 2.0f, 1.0f, 318},  // 317.5: halves go to the even neighbour
        {0, 637, 2.0f, 1.0f, 318},  // 318.5
        {0, 635, 4.0f, 1.0f, 159},  // 158.75
        {1, 635, 1.0f, 2.5f, 254},
    };
    for (const auto& c : cases) {
        user->clickTab(*h.TabSet1, c.tab);
        h.SetWidth(c.width);
        program->HauptUnit.BestellRatio = c.bestellRatio;
        program->HauptUnit.NotizRatio = c.notizRatio;
        user->run([&] { h.TabChanged(h.TabSet1); });
        EXPECT_EQ(h.ToolBar1->Size(), c.panel) << c.width << " / " << c.bestellRatio;
    }
}

TEST_F(TabsTest, EachCategoryShowsItsRememberedEntry) {
    StartWithCategories();
    THaupt& h = Haupt();
    EXPECT_EQ(h.ListBox1->ItemIndex(), 0);
    user->click(*h.ListBox1, 2);

    // Never selected in this run: line 0.
    user->clickTab(*h.TabSet1, 2);
    EXPECT_EQ(h.ListBox1->ItemIndex(), 0);
    EXPECT_EQ(h.Edit1->Text(), "Schraube");

    user->clickTab(*h.TabSet1, 0);
    EXPECT_EQ(h.ListBox1->ItemIndex(), 2);
    EXPECT_EQ(h.Edit1->Text(), "Feile");

    // No data file yet: an empty list with the focus.
    user->clickTab(*h.TabSet1, 4);
    EXPECT_EQ(h.ListBox1->Items().Count(), 0);
    EXPECT_EQ(h.ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(h.ListBox1->Focused());
    EXPECT_EQ(h.Edit1->Text(), "");

    // The remembered line was deleted at another workstation.
    user->clickTab(*h.TabSet1, 2);
    user->click(*h.ListBox1, 1);
    user->clickTab(*h.TabSet1, 0);
    WriteFile("MQQ2.MQT", Record("Schraube"));
    user->clickTab(*h.TabSet1, 2);
    EXPECT_EQ(h.ListBox1->Items().Count(), 1);
    EXPECT_EQ(h.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(h.Edit1->Text(), "");

    // The tab already shown: no reload.
    WriteFile("MQQ2.MQT", Record("Schraube") + Record("Mutter"));
    user->clickTab(*h.TabSet1, 2);
    EXPECT_EQ(h.ListBox1->Items().Count(), 1);
}

TEST_F(TabsTest, TheChooserSwitchesOnlyToAnotherCategory) {
    StartWithCategories();
    THaupt& h = Haupt();
    TTabFenst& chooser = *program->TabFenst;
    // A mark in the list alone: a reload of the category would take it away.
    h.ListBox1->Items().Set(0, "probe");

    user->whenModal([&] {
        EXPECT_EQ(chooser.Caption(), "MQ-Quillox Tab Liste");
        ASSERT_EQ(chooser.ListBox1->Items().Count(), 5);
        EXPECT_EQ(chooser.ListBox1->Items()[2], "Lager");
        EXPECT_EQ(chooser.ListBox1->ItemIndex(), 0);
        EXPECT_TRUE(chooser.ListBox1->Focused());
        user->press(kbEsc);
    });
    user->click(TabListButton());
    user->whenModal([&] { user->press(kbReturn); });  // the category shown
    user->click(TabListButton());
    EXPECT_EQ(h.TabSet1->TabIndex(), 0);
    EXPECT_EQ(h.ListBox1->Items()[0], "probe");
    EXPECT_TRUE(h.ListBox1->Focused());

    user->whenModal([&] {
        user->click(*chooser.ListBox1, 2);
        user->press(kbReturn);
    });
    user->click(TabListButton());
    EXPECT_EQ(h.TabSet1->TabIndex(), 2);
    EXPECT_EQ(h.Edit1->Text(), "Schraube");
    EXPECT_TRUE(h.ListBox1->Focused());
}

TEST_F(TabsTest, TheChooserEndsAnOpenEditBeforeItOpens) {
    StartWithCategories();
    THaupt& h = Haupt();
    user->focus(*h.Edit1);
    user->type("X");
    const std::string typed = h.Edit1->Text();
    user->whenModal([&] {
        EXPECT_FALSE(program->HauptUnit.Datenbank.RecordEditOpen());
        user->click(*program->TabFenst->ListBox1, 1);
        user->press(kbReturn);
    });
    // As the key F5 runs it, without a click that would move the focus first.
    user->run([&] { h.TabFensterShow(h.ListBox1); });
    EXPECT_EQ(h.TabSet1->TabIndex(), 1);
    EXPECT_EQ(ReadFile("MQQ0.MQT").substr(FeldArtikel.Start, FeldArtikel.Laenge),
              AufBreite(typed, 30));
}

// So many categories with long names that only a few tabs fit into the bar.
TEST_F(TabsTest, TheChosenTabIsScrolledIntoView) {
    std::vector<TestTab> tabs;
    for (int i = 0; i < 20; ++i) tabs.push_back({"Kategorie Nummer " + std::to_string(10 + i)});
    WriteFile("MQQLOX.INI", IniText(tabs));
    Start();
    THaupt& h = Haupt();
    const int visible = h.TabSet1->VisibleTabCount();
    ASSERT_GT(visible, 1);
    ASSERT_LT(visible, 8);

    auto choose = [&](int tab) {
        user->whenModal([&] {
            user->click(*program->TabFenst->ListBox1, tab);
            user->press(kbReturn);
        });
        user->click(TabListButton());
        EXPECT_EQ(h.TabSet1->TabIndex(), tab);
    };
    // Beyond the visible tabs: it becomes the last one visible.
    choose(12);
    EXPECT_EQ(h.TabSet1->FirstIndex() + h.TabSet1->VisibleTabCount() - 1, 12);
    // Before them: the first one visible.
    user->run([&] { h.TabSet1->SetFirstIndex(10); });
    choose(3);
    EXPECT_EQ(h.TabSet1->FirstIndex(), 3);
    // Cancelled while the current tab is scrolled out of view: no scrolling.
    user->run([&] { h.TabSet1->SetFirstIndex(10); });
    user->whenModal([&] { user->press(kbEsc); });
    user->click(TabListButton());
    EXPECT_EQ(h.TabSet1->FirstIndex(), 10);
}

}  // namespace
}  // namespace quillox::testing

namespace quillox::testing {
namespace {

// After start-up a switch while the main window is not on the screen reloads the list only:
// the layout, the captions and SelTabIndex stay, and no line is selected.
TEST_F(TabsTest, ASwitchOffTheScreenOnlyReloadsTheList) {
    const struct {
        const char* name;
        std::function<void(THaupt&)> takeOff;
    } cases[] = {
        {"minimised", [&](THaupt& h) { user->minimize(h); }},
        {"hidden", [&](THaupt& h) { user->run([&] { h.Hide(); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithCategories();
        THaupt& h = Haupt();
        c.takeOff(h);
        user->run([&] { h.TabSet1->SetTabIndex(1); });
        ASSERT_EQ(h.TabSet1->TabIndex(), 1);
        EXPECT_EQ(h.ListBox1->Items().Count(), 1);
        EXPECT_EQ(h.ListBox1->ItemIndex(), -1);
        EXPECT_EQ(h.ToolBar3->Size(), 105);
        EXPECT_TRUE(h.Edit2->Visible());
        EXPECT_EQ(h.Label1->Caption(), "Artikel");
        EXPECT_EQ(program->SelFenstUnit.SelTabIndex, 0);
        EXPECT_EQ(h.TabSet1->Cursor(), crArrow);
    }
}

// Keypad Enter, a double click and the OK button choose the selected line; the system menu's
// close, like Esc, leaves the current category.
TEST_F(TabsTest, EveryWayOfChoosingTakesTheSelectedLine) {
    StartWithCategories();
    THaupt& h = Haupt();
    TTabFenst& chooser = *program->TabFenst;
    auto* ok = dynamic_cast<TExplorerButton*>(chooser.FindComponent("ExplorerButton1"));
    ASSERT_NE(ok, nullptr);
    const struct {
        const char* name;
        std::function<void()> choose;
        int tab;
    } cases[] = {
        {"keypad Enter", [&] { user->click(*chooser.ListBox1, 1); user->press(kbEnter); }, 1},
        {"double click", [&] { user->doubleClick(*chooser.ListBox1, 2); }, 2},
        {"OK", [&] { user->click(*chooser.ListBox1, 3); user->click(*ok); }, 3},
        {"system menu", [&] { user->click(*chooser.ListBox1, 0); user->close(chooser); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user->whenModal(c.choose);
        user->click(TabListButton());
        EXPECT_FALSE(chooser.Visible());
        EXPECT_EQ(h.TabSet1->TabIndex(), c.tab);
        EXPECT_TRUE(h.ListBox1->Focused());
    }
}

}  // namespace
}  // namespace quillox::testing
