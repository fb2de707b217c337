// The shared settings in the main window: what a settings file puts into the tab bar, the
// supplier box and the timers, and the rebuild after the settings dialog.

#include <string>

#include "platform/forms/menu.h"
#include "settings/setup.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::forms::TMenuItem;
using platform::forms::TMsgResult;

std::vector<std::string> Lines(const platform::forms::TTabList& tabs) {
    std::vector<std::string> lines;
    for (int i = 0; i < tabs.Count(); ++i) lines.push_back(tabs[i]);
    return lines;
}

std::vector<std::string> Lines(const platform::forms::TStrings& items) {
    std::vector<std::string> lines;
    for (int i = 0; i < items.Count(); ++i) lines.emplace_back(items[i]);
    return lines;
}

// Three categories and five suppliers, with lines the reader must pass over.
const std::string kDreiKategorien =
    "garbage before any section\r\n"
    "[TabsSection]\r\n"
    "\r\n"
    "TabAnzahl=3\r\n"
    "TabNr0=Notizen\r\n"
    "TabNr1=Bestellung\r\n"
    "tabnr2=  Werkstatt  \r\n"
    "Bestell2=TRUE\r\n"
    "; a comment\r\n"
    "no equals sign here\r\n" +
    std::string(1000, 'x') + "\r\n"
    "[LieferSection]\r\n"
    "LieferAnzahl=5\r\n"
    "Lieferant0=Zander\r\n"
    "Lieferant1=Adler\r\n"
    "Lieferant2=Meier\r\n"
    "Lieferant3=Bauer\r\n"
    "Lieferant4=Kunz\r\n"
    "[ProgrammSection]\r\n"
    "AutoSaveZeit=15000\r\n"
    "AutoUPDZeit=45000\r\n";

TEST_F(ProgramTest, SettingsFileFillsTabsSuppliersAndTimers) {
    WriteFile("MQQLOX.INI", kDreiKategorien);
    TProgram& p = Start();
    const TEinstellungen& e = p.SetupUnit.Einstellungen;

    EXPECT_EQ(Lines(Haupt().TabSet1->Tabs()),
              (std::vector<std::string>{"Notizen", "Bestellung", "Werkstatt"}));
    EXPECT_TRUE(e.BestellListe[2]);
    EXPECT_EQ(Lines(Haupt().ComboBox1->Items()),
              (std::vector<std::string>{"Adler", "Bauer", "Kunz", "Meier", "Zander"}));
    EXPECT_EQ(e.LieferantListe[0], "Zander") << "the table keeps the order of the file";
    EXPECT_EQ(Haupt().ComboBox1->DropDownCount(), 4);
    EXPECT_EQ(Haupt().AutoSTimer->Interval(), 15000);
    EXPECT_EQ(Haupt().AutoUPDTimer->Interval(), 45000);
    EXPECT_EQ(ReadFile("MQQLOX.INI"), kDreiKategorien) << "reading never rewrites the file";
}

// An interval of 0 or below takes the shortest one the settings dialog offers, which the
// dialog then shows and writes back.
TEST_F(ProgramTest, HugeCountsStopAtTheTablesAndBadIntervalsTakeTheShortestOnes) {
    WriteFile("MQQLOX.INI",
              "[TabsSection]\r\nTabAnzahl=5000\r\n"
              "[LieferSection]\r\nLieferAnzahl=99999\r\n"
              "[ProgrammSection]\r\nAutoSaveZeit=-1\r\nAutoUPDZeit=0\r\n");
    Start();
    EXPECT_EQ(Haupt().TabSet1->Tabs().Count(), 100);
    EXPECT_EQ(Haupt().ComboBox1->Items().Count(), 1000);
    EXPECT_EQ(Haupt().ComboBox1->DropDownCount(), 23);
    EXPECT_EQ(Haupt().AutoSTimer->Interval(), 10000);
    EXPECT_EQ(Haupt().AutoUPDTimer->Interval(), 30000);
}

// --- the settings dialog ---

class SetupShowingTest : public ProgramTest {
protected:
    TMenuItem& SetupItem() {
        auto* item = dynamic_cast<TMenuItem*>(Haupt().FindComponent("MenuItem16"));
        EXPECT_NE(item, nullptr);
        return *item;
    }
};

// The dialog deletes the current category (category 2) and a supplier, and steps an
// interval; the main window is rebuilt from the file it wrote.
TEST_F(SetupShowingTest, AfterTheDialogTheMainWindowIsRebuiltFromTheFile) {
    WriteFile("MQQLOX.INI", kDreiKategorien);
    TProgram& p = Start();
    user->clickTab(*Haupt().TabSet1, 2);
    ASSERT_EQ(Haupt().TabSet1->TabIndex(), 2);

    user->whenModal([&] {
        TSetup& s = *p.Setup;
        user->click(*s.ListBox1, 2);
        user->answerNext(TMsgResult::Yes);
        user->click(*s.BitBtn2);
        user->selectPage(*s.TabbedNotebook1, 1);
        user->click(*s.ListBox2, 0);
        user->answerNext(TMsgResult::Yes);
        user->click(*s.BitBtn4);
        user->selectPage(*s.TabbedNotebook1, 2);
        user->step(*s.UpDown2, +1);
        user->close(s);
    });
    user->chooseMenu(SetupItem());

    EXPECT_FALSE(p.Setup->Visible());
    EXPECT_EQ(Lines(Haupt().TabSet1->Tabs()), (std::vector<std::string>{"Notizen", "Bestellung"}));
    EXPECT_EQ(Haupt().TabSet1->TabIndex(), 0) << "the current category is gone";
    EXPECT_EQ(Haupt().TabSet1->FirstIndex(), 0);
    EXPECT_EQ(Lines(Haupt().ComboBox1->Items()),
              (std::vector<std::string>{"Adler", "Bauer", "Kunz", "Meier"}));
    EXPECT_EQ(Haupt().ComboBox1->DropDownCount(), 3);
    EXPECT_EQ(Haupt().AutoUPDTimer->Interval(), 46000);
    EXPECT_EQ(p.HauptUnit.IniFileAge, disk.Stamp(Path("MQQLOX.INI")));
    EXPECT_EQ(p.Application.Focused(), Haupt().ListBox1);
}

TEST_F(SetupShowingTest, TheCurrentCategoryStaysWhenItStillExists) {
    WriteFile("MQQLOX.INI", kDreiKategorien);
    TProgram& p = Start();
    user->clickTab(*Haupt().TabSet1, 1);

    user->whenModal([&] { user->close(*p.Setup); });
    user->chooseMenu(SetupItem());

    EXPECT_EQ(Haupt().TabSet1->TabIndex(), 1);
    EXPECT_EQ(Haupt().TabSet1->Tabs().Count(), 3);
}

// A failed read after the dialog is reported; the tables keep their values and the tab bar
// and the supplier box stay empty.
TEST_F(SetupShowingTest, AnUnreadableFileAfterTheDialogLeavesTheBarsEmpty) {
    onFaultyDisk = true;
    WriteFile("MQQLOX.INI", kDreiKategorien);
    TProgram& p = Start();

    user->whenModal([&] {
        // The dialog's writer reads the file first (its text, then the end): the third read
        // is the main window's.
        faults.FailNext(FaultyFileSystem::Op::Read, "MQQLOX.INI", 3);
        user->close(*p.Setup);
    });
    user->answerNext(TMsgResult::No);
    user->chooseMenu(SetupItem());

    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_TRUE(backend.Boxes()[0].text.ends_with("Programm beenden ?"));
    EXPECT_EQ(Haupt().TabSet1->Tabs().Count(), 0);
    EXPECT_EQ(Haupt().ComboBox1->Items().Count(), 0);
    EXPECT_EQ(p.SetupUnit.Einstellungen.TabAnzahl, 3);
}

}  // namespace
}  // namespace quillox::testing
