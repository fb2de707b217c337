// Change detection: changes made by another workstation to the current category's data file or
// to the shared settings file reach this workstation at the next tick of the auto-update timer
// or the next check (a click on the list, the return to the main window, the restore of the
// minimised window); the program's own writes are no such change. The tick also ends the
// possibility to continue a search.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "entry_list_fixture.h"
#include "main/tab_fenst.h"
#include "platform/files/file_system.h"
#include "reports/su_fenst.h"
#include "settings/setup.h"

namespace quillox::testing {
namespace {

using platform::files::FileStamp;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::files::Origin;
using platform::forms::TMenuItem;
using platform::forms::TTabList;

// The default interval of the auto-update timer.
constexpr int kAutoUPDZeit = 60000;

bool StartsWith(std::string_view text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// Copies the captions into a vector, in tab order, so that one comparison covers number, order and
// text.
std::vector<std::string> Names(const TTabList& tabs) {
    std::vector<std::string> names;
    for (int i = 0; i < tabs.Count(); ++i) names.push_back(tabs[i]);
    return names;
}

// A pause that makes sure a file written next gets a stamp of its own, also on file systems
// with coarse time stamps.
void NextStampStep() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

// Runs the program on one data file and changes that file behind its back. The helpers set up a
// state, and the tests then trigger one check and look at the list, the editors and the remembered
// file stamps.
class UpdateTest : public EntryListTest {
protected:
    void StartOnThree() {
        StartOn(true, {Entry("Hammer"), Entry("Zange"), Entry("Feile")});
    }
    // Another workstation saves record `r` of the current category.
    void ForeignSave(int r, const std::string& artikel) {
        // Without the pause the new stamp could equal the one the program remembers, and the
        // change would go unnoticed.
        NextStampStep();
        // The write goes through a handle of the test's own, past the program, so `DataFileAge`
        // keeps its old value until the next check.
        const Handle h = disk.Open(Path(kData), OpenMode::WriteSharedCreate);
        // A failed fatal assertion leaves this helper but not the calling test, and it needs the
        // helper to return void.
        ASSERT_GE(h, 0);
        const std::string bytes = RecordBytes(Entry(artikel));
        // Records lie back to back, so record 1 starts at offset `SatzLaenge`. An existing record
        // is overwritten in place and its neighbours keep their bytes.
        ASSERT_EQ(disk.Seek(h, int64_t(r) * SatzLaenge, Origin::Begin), int64_t(r) * SatzLaenge);
        ASSERT_EQ(disk.Write(h, bytes.data(), int64_t(bytes.size())), int64_t(bytes.size()));
        disk.Close(h);
    }
    // The search state as a search with a hit leaves it.
    void SearchCanContinue() {
        // Each value set here is the opposite of what `ExpectSearchReset` expects, for example
        // index 2 against 0, so that check cannot pass on values left from the start.
        program->SuFenstUnit.KeinWeiterSuchen = false;
        program->SuFenst->Edit1->SetText("Hammer");
        program->SuFenst->RadioGroup1->SetItemIndex(2);
        Haupt().MenuItem53->SetEnabled(true);
        Haupt().MenuItem56->SetEnabled(true);
    }
    void ExpectSearchReset() {
        EXPECT_TRUE(program->SuFenstUnit.KeinWeiterSuchen);
        EXPECT_EQ(program->SuFenst->Edit1->Text(), "");
        EXPECT_EQ(program->SuFenst->RadioGroup1->ItemIndex(), 0);
        EXPECT_FALSE(Haupt().MenuItem53->Enabled());
        EXPECT_FALSE(Haupt().MenuItem56->Enabled());
    }
};

// --- the data file ---

TEST_F(UpdateTest, ForeignSaveIsShownOnTheSameLineAtTheNextCheck) {
    const struct {
        const char* name;
        std::function<void()> act;
    } checks[] = {
        {"the tick",
         [&] {
             ForeignSave(1, "Kneifzange");
             user->advance(kAutoUPDZeit - 1);
             EXPECT_EQ(Haupt().Edit1->Text(), "Zange") << "not before the interval is over";
             user->advance(1);
         }},
        {"a click on the selected line",
         [&] {
             ForeignSave(1, "Kneifzange");
             user->click(List(), 1);
         }},
        {"the return to the main window",
         [&] {
             user->focus(*Haupt().TabSet1);
             user->run([&] { program->TabFenst->Show(); });
             ForeignSave(1, "Kneifzange");
             user->activate(Haupt());
         }},
        {"the restore of the minimised window",
         [&] {
             user->focus(*Haupt().TabSet1);
             user->minimize(Haupt());
             ForeignSave(1, "Kneifzange");
             user->advance(kAutoUPDZeit);
             EXPECT_TRUE(StartsWith(List().Items()[1], "Zange")) << "no reload while minimised";
             user->restore(Haupt());
         }},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.name);
        StartOnThree();
        Select(1);
        check.act();
        EXPECT_EQ(List().ItemIndex(), 1);
        EXPECT_TRUE(StartsWith(List().Items()[1], "Kneifzange"));
        EXPECT_EQ(Haupt().Edit1->Text(), "Kneifzange");
        EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
        EXPECT_EQ(program->Application.Focused(), Haupt().ListBox1);
    }
}

TEST_F(UpdateTest, OwnSaveCausesNoReloadAtTheTick) {
    StartOnThree();
    Select(1);
    Change(*Haupt().Edit1, "Kneifzange");
    ASSERT_NE(Head(1).find("Kneifzange"), std::string::npos);
    // A reload would bring back the line from the file.
    List().Items().Set(0, "probe");
    // The tick sets this flag to true. Checking it afterwards tells a tick that left the list
    // alone from one that did not run.
    program->SuFenstUnit.KeinWeiterSuchen = false;

    user->advance(kAutoUPDZeit);

    EXPECT_TRUE(program->SuFenstUnit.KeinWeiterSuchen) << "the tick ran";
    EXPECT_EQ(List().Items()[0], "probe");
    EXPECT_EQ(List().ItemIndex(), 1);
}

TEST_F(UpdateTest, DataFileRemovedElsewhereIsCreatedEmptyAtTheTick) {
    StartOnThree();
    Select(2);
    ASSERT_TRUE(disk.Delete(Path(kData)));

    user->advance(kAutoUPDZeit);

    EXPECT_EQ(List().Items().Count(), 0);
    EXPECT_EQ(List().ItemIndex(), -1);
    EXPECT_EQ(Haupt().Edit1->Text(), "");
    ASSERT_TRUE(Exists(kData));
    EXPECT_EQ(ReadFile(kData), "");
    EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
}

// What the user typed into an editor and has not saved yet is not replaced by a reload: the
// restore ends the record edit and saves it.
TEST_F(UpdateTest, RestoreDuringARecordEditSavesWhatWasTyped) {
    StartOnThree();
    Select(1);
    user->focus(*Haupt().Edit1);
    user->run([&] { Haupt().Edit1->UserSetText(Cp("Beißzange")); });
    ASSERT_TRUE(U().Datenbank.RecordEditOpen());
    user->minimize(Haupt());
    ForeignSave(0, "Vorschlaghammer");

    user->restore(Haupt());

    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    EXPECT_EQ(program->Application.Focused(), Haupt().ListBox1);
    EXPECT_NE(Head(1).find(Cp("Beißzange")), std::string::npos);
    EXPECT_NE(Head(0).find("Vorschlaghammer"), std::string::npos) << "only the edited record";
    EXPECT_EQ(Haupt().Edit1->Text(), Cp("Beißzange"));
}

// --- the settings file ---

TEST_F(UpdateTest, SettingsChangedElsewhereAreReadAtTheTick) {
    std::string renamed =
        IniText({{"Einkauf", true}, {"Notizen", false}, {"Lager", true}});
    // `replace` throws if `find` comes back with `npos`, so this depends on `IniText` writing
    // exactly that supplier name; 11 is its length.
    renamed.replace(renamed.find("Marrowquist"), 11, "Zander");
    const struct {
        const char* name;
        std::string ini;  // empty: the file is removed
        std::vector<std::string> tabs;
        int tab;
        int firstIndex;
        const char* line;
        const char* supplier;
    } cases[] = {
        {"the current category removed", IniText({{"Bestellung", true}, {"Notizen", false}}),
         {"Bestellung", "Notizen"}, 0, 0, "Hammer", "Marrowquist"},
        {"categories renamed and a supplier changed", renamed, {"Einkauf", "Notizen", "Lager"},
         2, 2, "Schraube", "Zander"},
        {"the settings file removed", "", {"Notizen", "Bestellung"}, 0, 0, "Hammer",
         "Marrowquist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("MQQLOX.INI",
                  IniText({{"Bestellung", true}, {"Notizen", false}, {"Lager", true}}));
        // Categories 0 and 2 get one different entry each, so the single line in the list tells
        // which data file was loaded.
        WriteFile("MQQ0.MQT", RecordBytes(Entry("Hammer")));
        WriteFile("MQQ2.MQT", RecordBytes(Entry("Schraube")));
        Start();
        THaupt& h = Haupt();
        user->clickTab(*h.TabSet1, 2);
        // Selected tab and first visible tab both start at 2, so the expected 0 in two cases
        // proves a reset and the expected 2 in the other proves that the position was kept.
        h.TabSet1->SetFirstIndex(2);
        NextStampStep();
        if (c.ini.empty()) {
            ASSERT_TRUE(disk.Delete(Path("MQQLOX.INI")));
        } else {
            WriteFile("MQQLOX.INI", c.ini);
        }

        user->advance(kAutoUPDZeit);

        EXPECT_EQ(Names(h.TabSet1->Tabs()), c.tabs);
        EXPECT_EQ(h.TabSet1->TabIndex(), c.tab);
        EXPECT_EQ(h.TabSet1->FirstIndex(), c.firstIndex);
        ASSERT_EQ(h.ListBox1->Items().Count(), 1);
        EXPECT_TRUE(StartsWith(h.ListBox1->Items()[0], c.line));
        EXPECT_EQ(h.ComboBox1->Items().Count(), 1);
        EXPECT_EQ(h.ComboBox1->Items()[0], c.supplier);
        EXPECT_EQ(U().IniFileAge, disk.Stamp(Path("MQQLOX.INI")));
    }
}

// The current category removed and added again elsewhere as the other kind: the tick lays its
// editor strip out for the new kind, with the list; during a record edit only once the edit
// has ended, at the next tick.
TEST_F(UpdateTest, TheCurrentCategoryIsLaidOutForTheKindTheSettingsGiveItNow) {
    const struct {
        const char* name;
        bool bestellVorher;
        bool imEditor;
    } cases[] = {
        {"an order category becomes a notes category", true, false},
        {"a notes category becomes an order category", false, false},
        {"... while the article is edited", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Wegwerf", c.bestellVorher}}));
        WriteFile("MQQ1.MQT", RecordBytes(Entry("Hammer")));
        Start();
        THaupt& h = Haupt();
        user->clickTab(*h.TabSet1, 1);
        Select(0);
        ASSERT_EQ(h.RadioGroup1->Visible(), c.bestellVorher);
        if (c.imEditor) user->focus(*h.Edit1);
        NextStampStep();
        WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Neu", !c.bestellVorher}}));

        user->advance(kAutoUPDZeit);
        if (c.imEditor) {
            EXPECT_EQ(h.RadioGroup1->Visible(), c.bestellVorher) << "laid out during the edit";
            user->focus(List());
            user->advance(kAutoUPDZeit);
        }

        EXPECT_EQ(Names(h.TabSet1->Tabs()), (std::vector<std::string>{"Bestellung", "Neu"}));
        EXPECT_EQ(h.RadioGroup1->Visible(), !c.bestellVorher);
        EXPECT_EQ(h.Edit2->Visible(), !c.bestellVorher);
        EXPECT_EQ(h.Label1->Caption(), c.bestellVorher ? "Eintrag" : "Artikel");
        ASSERT_EQ(h.ListBox1->Items().Count(), 1);
        EXPECT_TRUE(StartsWith(h.ListBox1->Items()[0], "Hammer"));
    }
}

TEST_F(UpdateTest, SettingsFromThisWorkstationsDialogAreNotReadAgain) {
    StartOnThree();
    auto* setupItem = dynamic_cast<TMenuItem*>(Haupt().FindComponent("MenuItem16"));
    ASSERT_NE(setupItem, nullptr);
    // The reaction must be registered before the menu is chosen, since the dialog is modal and is
    // worked and closed from inside this callback.
    user->whenModal([&] {
        // The dialog's write gets a stamp different from the one at the start. If the program did
        // not remember it as its own, the tick would read the file again and the probe would be
        // lost.
        NextStampStep();
        // The answer is queued before the click that asks for the name of the new category.
        user->inputNext("Einkauf");
        user->click(*program->Setup->BitBtn3);
        user->close(*program->Setup);
    });
    user->chooseMenu(*setupItem);
    ASSERT_EQ(Names(Haupt().TabSet1->Tabs()),
              (std::vector<std::string>{"Bestellung", "Einkauf"}));
    // A second reading would bring back the caption from the file.
    program->SetupUnit.Einstellungen.StatusText1Liste[0] = "probe";

    user->advance(kAutoUPDZeit);

    EXPECT_EQ(program->SetupUnit.Einstellungen.StatusText1Liste[0], "probe");
    EXPECT_EQ(U().IniFileAge, disk.Stamp(Path("MQQLOX.INI")));
}

// --- the search state ---

TEST_F(UpdateTest, TickEndsTheContinuationOfASearch) {
    const struct {
        const char* name;
        std::function<void()> tick;
    } situations[] = {
        {"main window shown", [&] { user->advance(kAutoUPDZeit); }},
        {"main window minimised",
         [&] {
             user->minimize(Haupt());
             user->advance(kAutoUPDZeit);
         }},
        {"search window open",
         [&] {
             user->whenModal([&] {
                 user->advance(kAutoUPDZeit);
                 // Checked while the search window is still open, because the check after the
                 // loop's `tick` could not tell the tick's reset from one made on closing.
                 ExpectSearchReset();
                 user->close(*program->SuFenst);
             });
             user->run([&] { program->SuFenst->ShowModal(); });
         }},
    };
    for (const auto& s : situations) {
        SCOPED_TRACE(s.name);
        StartOnThree();
        SearchCanContinue();
        s.tick();
        ExpectSearchReset();
    }
}

TEST_F(UpdateTest, ClickOnTheListSetsTheContinueItems) {
    StartOnThree();
    Select(1);
    for (bool kein : {false, true}) {
        SCOPED_TRACE(kein ? "no search to continue" : "a search to continue");
        program->SuFenstUnit.KeinWeiterSuchen = kein;
        // Both items start in the wrong state: with `kein` false they are disabled and the click
        // must enable them, with `kein` true the reverse. A click that leaves them alone fails in
        // both rounds.
        Haupt().MenuItem53->SetEnabled(kein);
        Haupt().MenuItem56->SetEnabled(kein);
        user->click(List(), 1);
        EXPECT_EQ(Haupt().MenuItem53->Enabled(), !kein);
        EXPECT_EQ(Haupt().MenuItem56->Enabled(), !kein);
    }
}

}  // namespace
}  // namespace quillox::testing
