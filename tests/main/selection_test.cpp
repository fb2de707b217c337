// The selection: the selection window with its defaults, keys and filters, the scan of the
// data files, the report lines, the report window and the wait box.

#include <cstring>
#include <functional>

#include "platform/forms/explorer_button.h"
#include "program_fixture.h"
#include "reports/info_dial.h"
#include "reports/sel_aus.h"
#include "reports/sel_fenst.h"
#include "shared/datensatz.h"

namespace quillox::testing {
namespace {

using platform::forms::kbEnter;
using platform::forms::kbEsc;
using platform::forms::kbReturn;
using platform::forms::TExplorerButton;
using platform::forms::TWindowState;

// Category 0 and 3 are order categories (3 with captions of its own), 1 a notes category,
// 2 an order category without a data file.
std::string Ini() {
    // The last digit of a key is the category, so EditText13 and StatusText13 are captions of
    // category 3 and the others keep the default captions. Category 2 is listed although no test
    // writes a file for it, so the scan has to cope with a missing file.
    return "[TabsSection]\r\nTabAnzahl=4\r\n"
           "TabNr0=Bestellung\r\nBestell0=True\r\n"
           "TabNr1=Notizen\r\nBestell1=False\r\n"
           "TabNr2=Lager\r\nBestell2=True\r\n"
           "TabNr3=Werkstatt\r\nBestell3=True\r\nEditText13=Teil\r\nEditText23=Stk/Abnehmer\r\n"
           "EditText33=Firma\r\nStatusText13=Neu\r\n"
           "[LieferSection]\r\nLieferAnzahl=3\r\nLieferant0=Zeta\r\nLieferant1=Marrowquist\r\n"
           "Lieferant2=Bauer\r\n";
}

// A record with the four dates 01. to 04.12.2026.
std::string Satz(const std::string& status, const std::string& artikel,
                 const std::string& lieferant = "", const std::string& notiz = "",
                 const std::string& menge = "2", const std::string& kunde = "Meier") {
    // The fields follow the order of the head, which is not that of the parameters: supplier and
    // note come earlier in the call because more cases set them. The date shown in a report
    // depends on the status, and four different dates tell which one was taken.
    TSatzPuffer satz{status,       "   ",        artikel,      menge,       kunde,
                     lieferant,    "01.12.2026", "02.12.2026", "03.12.2026", "04.12.2026"};
    return KopfBytes(satz) + NotizFeld(notiz) + std::string(1, SatzEnde);
}

// What the user sets in the selection window before "Anzeigen".
struct Auswahl {
    // Cases name only the fields they change, and those must be given in the order declared here.
    // Without changes everything is reported, without notes.
    int scope = 1;   // 0 "In dieser Kategorie", 1 "In allen Kategorien"
    int status = 4;  // 4 "Jeder Status"
    bool notiz = false;
    bool lieferant = false;
    std::string text = "";  // the supplier box's text (when the filter is on)
    int kategorie = -1;  // chosen in the category box, with the scope "In dieser Kategorie"
};

// A test writes the files and starts the program, then Run opens the selection window, sets the
// choices, starts the scan and returns the report's lines. Eintraege reduces these to the entry
// names where the rest of a block does not matter.
class SelectionTest : public ProgramTest {
protected:
    void StartWithEntries() {
        WriteFile("MQQLOX.INI", Ini());
        // Each status from 0 to 4 occurs once. The same supplier is written in capitals and with
        // trailing blanks to test the comparison, "Bohrer" has no supplier, and the umlaut is
        // stored in code page 850.
        WriteFile("MQQ0.MQT", Satz("0", "Hammer", "MARROWQUIST") +
                                  Satz("1", "Zange", "Marrowquist  ") +
                                  Satz("4", "Feile", "Zeta") + Satz("2", "Bohrer", "") +
                                  Satz("3", "Meissel", Cp("Übel")));
        WriteFile("MQQ1.MQT", Satz("4", "Anrufen") + Satz("0", "Kopiert"));
        WriteFile("MQQ3.MQT", Satz("1", "Schraube", "Bauer"));
        Start();
    }
    TSelFenst& Sel() { return *program->SelFenst; }
    TSelAus& Aus() { return *program->SelAus; }
    TExplorerButton& SelectButton() {
        auto* button = dynamic_cast<TExplorerButton*>(Haupt().FindComponent("ExplorerButton3"));
        EXPECT_NE(button, nullptr);
        return *button;
    }
    // Opens the selection window by the tool-bar button and does `inside` there.
    void Open(std::function<void()> inside) {
        // What happens inside is registered first, because the click opens a modal window and
        // control comes back only after that window has closed.
        user->whenModal(std::move(inside));
        user->click(SelectButton());
    }
    // The user's choices as clicks: a click only where the control differs.
    void Waehle(const Auswahl& a) {
        TSelFenst& s = Sel();
        // The window keeps the choices of the previous run, so the present state is compared
        // first; a second click on a check box would undo the choice.
        if (s.RadioGroup1->ItemIndex() != a.scope) user->click(*s.RadioGroup1, a.scope);
        // The category comes after the scope, because its box is disabled while all categories are
        // chosen.
        if (a.kategorie >= 0) user->choose(*s.ComboBox2, a.kategorie);
        if (s.RadioGroup2->ItemIndex() != a.status) user->click(*s.RadioGroup2, a.status);
        if (s.CheckBox1->Checked() != a.notiz) user->click(*s.CheckBox1);
        if (s.CheckBox2->Checked() != a.lieferant) user->click(*s.CheckBox2);
        // Without the supplier filter the box keeps its old text, which then has no effect on the
        // result.
        if (a.lieferant) s.ComboBox1->SetText(a.text);
    }
    std::vector<std::string> Report() {
        std::vector<std::string> lines;
        for (int i = 0; i < Aus().Memo1->Lines().Count(); ++i) {
            lines.emplace_back(Aus().Memo1->Lines()[i]);
        }
        return lines;
    }
    std::vector<std::string> Run(const Auswahl& a) {
        // Capturing by reference is enough here, since the window has closed and the lambda has
        // finished before Run returns.
        Open([&] {
            Waehle(a);
            user->click(*Sel().ExplorerButton2);
        });
        return Report();
    }
    // The entries of the report, by the text after the entry caption's ":  ".
    std::vector<std::string> Eintraege(const std::vector<std::string>& report) {
        std::vector<std::string> found;
        for (const std::string& line : report) {
            // The caption depends on the entry: "Eintrag" for status 4 in a notes category, "Teil"
            // in category 3 and "Artikel" otherwise. A caption missing here would silently drop
            // its entries from the comparison.
            for (const char* caption : {"Artikel:  ", "Eintrag:  ", "Teil:  "}) {
                if (line.starts_with(caption)) found.push_back(line.substr(strlen(caption)));
            }
        }
        return found;
    }
};

TEST_F(SelectionTest, FirstShowingPresetsAndEscCancels) {
    StartWithEntries();
    // Changing the tab first shows that the category box follows the main window; otherwise it
    // would name category 0.
    user->clickTab(*Haupt().TabSet1, 3);
    Open([&] {
        TSelFenst& s = Sel();
        EXPECT_EQ(s.RadioGroup1->ItemIndex(), 1);
        EXPECT_EQ(s.RadioGroup2->ItemIndex(), 0);
        EXPECT_TRUE(s.CheckBox1->Checked());
        EXPECT_TRUE(s.CheckBox2->Checked());
        EXPECT_EQ(s.ComboBox1->Text(), "Bauer");
        EXPECT_EQ(s.ComboBox2->Text(), "Werkstatt");
        // The preset scope is all categories, so the category box shows a name but cannot be used.
        EXPECT_FALSE(s.ComboBox2->Enabled());
        EXPECT_TRUE(s.ComboBox1->Focused());
        s.ComboBox1->SetText("getippt");
        user->press(kbEsc);
    });
    // Cancelling does not count as a report shown, and the focus returns to the main window's
    // list.
    EXPECT_FALSE(program->SelFenstUnit.SelAusGezeigt);
    EXPECT_FALSE(Aus().Visible());
    EXPECT_TRUE(Haupt().ListBox1->Focused());
    // The text typed before the cancel comes back.
    Open([&] {
        EXPECT_EQ(Sel().ComboBox1->Text(), "getippt");
        user->click(*Sel().ExplorerButton1);
    });
    EXPECT_FALSE(Aus().Visible());
}

TEST_F(SelectionTest, FreshInstallationReportsNothingFound) {
    Start();
    // The window's presets are left as they are, and there are no data files at all.
    Open([&] { user->click(*Sel().ExplorerButton2); });
    EXPECT_EQ(Report(), std::vector<std::string>{" Keine Daten mit dieser Selektion gefunden !"});
    EXPECT_TRUE(Aus().Visible());
    // The report window takes its size from the main window: with the default of 635 x 475 it
    // becomes 615 x 435.
    EXPECT_EQ(Aus().Width(), Haupt().Width() - 20);
    EXPECT_EQ(Aus().Height(), Haupt().Height() - 40);
    EXPECT_TRUE(Aus().Memo1->Focused());
    EXPECT_FALSE(program->InfoDial->Visible());
    EXPECT_FALSE(Sel().Visible());
}

TEST_F(SelectionTest, ReportLinesOfEachKind) {
    WriteFile("MQQLOX.INI", Ini());
    // Long notes are split into lines of 255: 600 letters give 255, 255 and 90.
    const std::string lang(600, 'x');
    // Exactly one full line, which in the report is followed by an empty one.
    const std::string voll(255, 'v');
    WriteFile("MQQ0.MQT", Satz("1", "Hammer", "Marrowquist", "") +
                              Satz("4", "Feile", "", "Zeile1\r\nZeile2\r\n", "", ""));
    WriteFile("MQQ1.MQT", Satz("4", "Anrufen", "", lang) + Satz("0", "Kopiert", "", voll) +
                              Satz("2", "Alt"));
    WriteFile("MQQ3.MQT", Satz("0", "Schraube", "Bauer", "", "10", "Huber"));
    Start();
    // A block has the supplier and category, the entry, quantity and customer, the status with its
    // date, the note, and two lines of one blank that end it. Notes categories leave out the
    // supplier and the quantity. CR and LF within a note each become a blank, so "Zeile1" and
    // "Zeile2" stand on one line with two blanks between them.
    const std::vector<std::string> expected = {
        "Lieferant:  Marrowquist         Kategorie: Bestellung",
        "Artikel:  Hammer",
        "Menge / Kunde:  2  /  Meier",
        "Status:  Bestellt  02.12.2026",
        "Notiz:",
        "",
        " ",
        " ",
        // A "4" in an order category reads as "0".
        "Lieferant:  " + std::string(9, ' ') + "Kategorie: Bestellung",
        "Artikel:  Feile",
        "Menge / Kunde:    /  ",
        "Status:  Angelegt  01.12.2026",
        "Notiz:",
        "Zeile1  Zeile2  ",
        " ",
        " ",
        "Kategorie: Notizen",
        "Eintrag:  Anrufen",
        "Status:  Angelegt  01.12.2026",
        "Notiz:",
        std::string(255, 'x'),
        std::string(255, 'x'),
        std::string(90, 'x'),
        " ",
        " ",
        "Kategorie: Notizen",
        "Artikel:  Kopiert",
        "Status:  Angelegt  01.12.2026",
        "Notiz:",
        voll,
        "",
        " ",
        " ",
        // The later dates are not read in a notes category.
        "Kategorie: Notizen",
        "Artikel:  Alt",
        "Status:  Geliefert  ",
        "Notiz:",
        "",
        " ",
        " ",
        "Firma:  Bauer         Kategorie: Werkstatt",
        "Teil:  Schraube",
        "Stk/Abnehmer:  10  /  Huber",
        "Status:  Neu  01.12.2026",
        "Notiz:",
        "",
        " ",
        " ",
    };
    // The scope stays at all categories, so the blocks come in the order of the categories and,
    // within each, in the order of the file.
    EXPECT_EQ(Run({.status = 4, .notiz = true}), expected);
}

TEST_F(SelectionTest, WithoutNotesABlockHasNoNoteLines) {
    StartWithEntries();
    // Both cases run in the same program, and the main window stays on category 0, so the category
    // comes from the selection window alone.
    const struct {
        int kategorie;
        std::vector<std::string> report;
    } cases[] = {
        {1,
         {"Kategorie: Notizen", "Eintrag:  Anrufen", "Status:  Angelegt  01.12.2026", " ", " ",
          "Kategorie: Notizen", "Artikel:  Kopiert", "Status:  Angelegt  01.12.2026", " ", " "}},
        {3,
         {"Firma:  Bauer         Kategorie: Werkstatt", "Teil:  Schraube",
          "Stk/Abnehmer:  2  /  Meier", "Status:  Bestellt  02.12.2026", " ", " "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run({.scope = 0, .status = 4, .kategorie = c.kategorie}), c.report);
    }
}

TEST_F(SelectionTest, FiltersBySupplierAndStatus) {
    StartWithEntries();
    const struct {
        Auswahl auswahl;
        // The names in the order of the files, first by category and then by record.
        std::vector<std::string> eintraege;
    } cases[] = {
        // Case of a to z and blanks at either end are ignored; whole names only.
        {{.status = 4, .lieferant = true, .text = " marrowquist "}, {"Hammer", "Zange"}},
        {{.status = 4, .lieferant = true, .text = "Marrow"}, {}},
        // Umlauts are not folded.
        {{.status = 4, .lieferant = true, .text = Cp("übel")}, {}},
        {{.status = 4, .lieferant = true, .text = Cp("Übel")}, {"Meissel"}},
        // An empty supplier text: notes entries and order entries without a supplier.
        {{.status = 4, .lieferant = true, .text = ""}, {"Bohrer", "Anrufen", "Kopiert"}},
        // "4" is "Status 1" in an order category, only "Jeder Status" in a notes category.
        {{.status = 0}, {"Hammer", "Feile", "Kopiert"}},
        {{.status = 1}, {"Zange", "Schraube"}},
        {{.status = 2}, {"Bohrer"}},
        {{.status = 3}, {"Meissel"}},
        {{.status = 1, .lieferant = true, .text = "bauer"}, {"Schraube"}},
        // One category only, also another one than the main window's.
        {{.scope = 0, .status = 4, .kategorie = 3}, {"Schraube"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("supplier '" + c.auswahl.text + "' status " +
                     std::to_string(c.auswahl.status));
        // Each run starts from the choices the previous one left in the window, so the cases also
        // show that nothing of an earlier filter remains.
        EXPECT_EQ(Eintraege(Run(c.auswahl)), c.eintraege);
    }
}

TEST_F(SelectionTest, NothingPassingGivesTheSingleLine) {
    StartWithEntries();
    // Status 3 and supplier "Zeta" both occur, but in different records, so the line appears only
    // if the two filters are combined.
    EXPECT_EQ(Run({.status = 3, .lieferant = true, .text = "Zeta"}),
              std::vector<std::string>{" Keine Daten mit dieser Selektion gefunden !"});
}

TEST_F(SelectionTest, IncompleteLastRecordIsReportedWithWhatWasRead) {
    WriteFile("MQQLOX.INI", Ini());
    const std::string ganz = Satz("0", "Hammer");
    // The head breaks off inside the supplier's columns; no note follows.
    const std::string teil = Satz("0", "Rest", "Marrowquist").substr(0, 70);
    WriteFile("MQQ0.MQT", ganz + teil);
    Start();
    const std::vector<std::string> report = Run({.scope = 0, .status = 0, .kategorie = 0});
    // Without notes each block has six lines, so two records make twelve, and the broken one
    // starts at index 6.
    ASSERT_EQ(report.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(report.begin() + 6, report.end()),
              (std::vector<std::string>{"Lieferant:  Marrowq         Kategorie: Bestellung",
                                        "Artikel:  Rest", "Menge / Kunde:  2  /  Meier",
                                        "Status:  Angelegt  ", " ", " "}));
}

TEST_F(SelectionTest, ReportWindowClosesAndEmptiesByKeysAndOk) {
    StartWithEntries();
    const struct {
        const char* name;
        // The value 0 is used as a mark here and is not pressed as a key.
        platform::forms::TKeyCode key;  // 0: the "OK" button
    } ways[] = {{"Esc", kbEsc}, {"Return", kbReturn}, {"Enter", kbEnter}, {"OK", 0}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The report is made anew for each way, because the previous pass closed and emptied the
        // window.
        Run({.status = 4});
        ASSERT_TRUE(Aus().Visible());
        ASSERT_TRUE(Aus().Memo1->Focused());
        if (way.key != 0) user->press(way.key);
        if (way.key == 0) user->click(*Aus().ExplorerButton1);
        EXPECT_FALSE(Aus().Visible());
        // The key goes on to the memo, which may put a line break into the emptied report.
        EXPECT_EQ(Aus().Memo1->Text().find_first_not_of("\r\n"), std::string::npos);
    }
    // A run after all the closings contains only its own entry, so no lines are left from the
    // earlier reports.
    EXPECT_EQ(Eintraege(Run({.status = 2})), std::vector<std::string>{"Bohrer"});
}

TEST_F(SelectionTest, WaitBoxIsShownDuringTheScanAndClosedAfter) {
    StartWithEntries();
    std::vector<std::string> seen;
    // The handlers note events while the scan runs; from outside, only the state after the end
    // could be seen.
    program->InfoDial->OnShow = [&](platform::forms::TObject*) {
        seen.push_back("wait box: " + program->InfoDial->Label1->Caption());
    };
    Aus().OnShow = [&](platform::forms::TObject*) {
        // The wait box is still open when the report appears and closes only afterwards, so there
        // is no moment without a window. The single record of category 3 gives six lines, which
        // shows that the report is already filled when it is shown.
        seen.push_back("report with " + std::to_string(Aus().Memo1->Lines().Count()) +
                       " lines, wait box " + (program->InfoDial->Visible() ? "open" : "closed"));
    };
    Run({.scope = 0, .status = 4, .kategorie = 3});
    EXPECT_EQ(seen, (std::vector<std::string>{"wait box: Moment... Selektion wird bearbeitet !",
                                              "report with 6 lines, wait box open"}));
    EXPECT_FALSE(program->InfoDial->Visible());
}

TEST_F(SelectionTest, ReturnInSupplierBoxRunsAndChoicesAreKept) {
    StartWithEntries();
    Open([&] {
        Waehle({.status = 1, .notiz = false, .lieferant = true, .text = "bauer"});
        // Setting the text does not move the focus, and Return must arrive in the supplier box to
        // start the scan.
        user->focus(*Sel().ComboBox1);
        user->press(kbReturn);
    });
    EXPECT_EQ(Eintraege(Report()), std::vector<std::string>{"Schraube"});
    // The mark is set once a report has been shown, unlike after a cancel.
    EXPECT_TRUE(program->SelFenstUnit.SelAusGezeigt);
    EXPECT_TRUE(Aus().Memo1->Focused());
    Open([&] {
        TSelFenst& s = Sel();
        // The second opening keeps the choices of the last run; the presets would have given
        // status 0 and both boxes checked.
        EXPECT_EQ(s.RadioGroup1->ItemIndex(), 1);
        EXPECT_EQ(s.RadioGroup2->ItemIndex(), 1);
        EXPECT_FALSE(s.CheckBox1->Checked());
        EXPECT_TRUE(s.CheckBox2->Checked());
        EXPECT_EQ(s.ComboBox1->Text(), "bauer");
        // Unchecking the supplier filter disables its box.
        user->click(*s.CheckBox2);
        EXPECT_FALSE(s.ComboBox1->Enabled());
        // Limiting the scope to one category is what makes the category box usable.
        user->click(*s.RadioGroup1, 0);
        EXPECT_TRUE(s.ComboBox2->Enabled());
        user->press(kbEsc);
    });
}

TEST_F(SelectionTest, SecondRunRestoresAMinimisedReport) {
    StartWithEntries();
    Run({.status = 2});
    user->minimize(Aus());
    ASSERT_EQ(Aus().WindowState(), TWindowState::Minimized);
    // The main window is made narrower in between, so the report must be sized anew and not just
    // restored: 635 becomes 535, and the report is then 515 wide instead of 615.
    Haupt().SetWidth(Haupt().Width() - 100);
    EXPECT_EQ(Eintraege(Run({.status = 3})), std::vector<std::string>{"Meissel"});
    // The run brings the window back to its normal state by itself; otherwise the new report would
    // stay hidden as an icon.
    EXPECT_EQ(Aus().WindowState(), TWindowState::Normal);
    EXPECT_EQ(Aus().Width(), Haupt().Width() - 20);
}

}  // namespace
}  // namespace quillox::testing
