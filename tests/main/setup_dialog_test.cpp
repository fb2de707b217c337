// The settings dialog: its opening, the categories page, the suppliers page, the spinners,
// and the settings file every close writes.

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "child_process.h"

#include "platform/forms/menu.h"
#include "platform/ini/ini_file.h"
#include "platform/nls/cp850_literal.h"
#include "settings/setup.h"
#include "shared/einstellungen_keys.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using namespace platform::nls::literals;
using platform::files::FaultyFileSystem;
using platform::forms::clLtGray;
using platform::forms::clWindow;
using platform::forms::kbBackspace;
using platform::forms::kbEnd;
using platform::forms::TEdit;
using platform::forms::TMenuItem;
using platform::forms::TMsgResult;

// Drives the settings dialog as a user would and checks what it leaves in MQQLOX.INI. A test
// prepares the file if it needs one, calls Start(), and hands Dialog() a lambda that works in the
// open dialog and ends by closing it. Controls are checked inside the lambda; the file, the tables
// and the main window are mostly checked after it. Wert() reads the disk anew on each call, with
// kFehlt as the default, so a missing key can be told from a key with an empty value.
constexpr const char* kFehlt = "<fehlt>";

class SetupDialogTest : public ProgramTest {
protected:
    // Looked up through program on each call, so it can be used in tests that call Start() several
    // times. Start() must have run first.
    TSetup& S() { return *program->Setup; }

    // Shows the dialog from the main menu; `action` runs inside it and ends by closing it.
    void Dialog(std::function<void()> action) {
        // The action is queued before the menu item is chosen, since the dialog is modal and the
        // action is what closes it. The checks after a Dialog() call count on the dialog being
        // closed by then.
        user->whenModal(std::move(action));
        auto* item = dynamic_cast<TMenuItem*>(Haupt().FindComponent("MenuItem16"));
        // A fatal assertion returns from Dialog() only; the test that called it runs on with its
        // next statement.
        ASSERT_NE(item, nullptr);
        user->chooseMenu(*item);
    }
    // The click also takes the focus out of the field last edited, which stores that field before
    // the dialog closes. Tests can therefore type and call Ok() at once.
    void Ok() { user->click(*S().BitBtn1); }

    // A value of the settings file as it is on the disk now.
    std::string Wert(const std::string& section, const std::string& key) {
        // A new reader for each call, so that a value changed by an earlier close in the same test
        // is seen.
        platform::ini::TIniFile ini(disk, Path("MQQLOX.INI"));
        return ini.ReadString(section, key, kFehlt);
    }
    std::string Tabs(const std::string& key) { return Wert("TabsSection", key); }
    std::string Liefer(const std::string& key) { return Wert("LieferSection", key); }

    // The user empties an edit: a click into it, then the keys.
    void Leeren(TEdit& edit) {
        user->click(edit);
        user->press(kbEnd);
        // The number of key presses is taken once, from the length before the first Backspace. The
        // caret was put at the end, so the presses eat the whole text from right to left.
        for (size_t k = edit.Text().size(); k > 0; --k) user->press(kbBackspace);
    }

    std::vector<std::string> Zeilen(const platform::forms::TStrings& items) {
        std::vector<std::string> lines;
        for (int i = 0; i < items.Count(); ++i) lines.emplace_back(items[i]);
        return lines;
    }
};

// n categories "Kat0".. with their own first caption; category 1 an order category.
std::string Kategorien(int n) {
    std::string text = "[TabsSection]\r\nTabAnzahl=" + std::to_string(n) + "\r\n";
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        // The category index comes last in each key, after the number of the caption: "EditText12"
        // is caption 1 of category 2, not caption 12. Only the first caption is given here; the
        // others are left to the program's defaults, which some tests check.
        text += "TabNr" + k + "=Kat" + k + "\r\nEditText1" + k + "=Feld" + k + "\r\n";
        // For n = 1 no category is an order category, because the flag goes to index 1 only.
        text += "Bestell" + k + "=" + (i == 1 ? "True" : "False") + "\r\n";
    }
    return text;
}

std::string Lieferanten(const std::vector<std::string>& namen) {
    // The count comes from the list itself, so it matches the numbered keys, which run from 0 to
    // size - 1.
    std::string text = "[LieferSection]\r\nLieferAnzahl=" + std::to_string(namen.size()) + "\r\n";
    for (size_t j = 0; j < namen.size(); ++j)
        text += "Lieferant" + std::to_string(j) + "=" + namen[j] + "\r\n";
    return text;
}

// --- opening and closing ---

TEST_F(SetupDialogTest, TheFirstCloseWritesTheWholeFileInItsOrder) {
    // No settings file is written first, so the values expected below are the program's own
    // defaults: two categories, one supplier, 30000 and 60000 ms.
    Start();
    Dialog([&] { Ok(); });

    std::string kategorien;
    for (const char* name : {"Notizen", "Bestellung"}) {
        // The string being built serves as the loop counter: it is empty for "Notizen", which gets
        // index 0, and filled for "Bestellung", which gets index 1.
        const std::string i = kategorien.empty() ? "0" : "1";
        kategorien += "TabNr" + i + "=" + name + "\r\nBestell" + i + "=" +
                      (i == "1" ? "True" : "False") + "\r\nEditText1" + i +
                      "=Artikel\r\nEditText2" + i + "=Menge / Kunde\r\nEditText3" + i +
                      "=Lieferant\r\nStatusText1" + i + "=Angelegt\r\nStatusText2" + i +
                      "=Bestellt\r\nStatusText3" + i + "=Geliefert\r\nStatusText4" + i +
                      "=Ausgeliefert\r\n";
    }
    // The whole file is compared, so the order of the keys, the blank line after each section
    // header and the one before the next header all count. A new key in the writer has to be added
    // here.
    EXPECT_EQ(ReadFile("MQQLOX.INI"),
              "[TabsSection]\r\n\r\nTabAnzahl=2\r\n" + kategorien +
                  "\r\n[LieferSection]\r\n\r\nLieferAnzahl=1\r\nLieferant0=Marrowquist\r\n"
                  "\r\n[ProgrammSection]\r\n\r\nAutoSaveZeit=30000\r\nAutoUPDZeit=60000\r\n\r\n");
}

// Unknown keys of the categories section go; comments go; other sections and keys of the
// program section stay; the two rewritten sections come after the program section.
TEST_F(SetupDialogTest, ACloseKeepsWhatItDoesNotWrite) {
    // Each kind of line is here once: a key before the first section, an unknown key in both
    // rewritten sections, a comment, an extra program key and a foreign section. AutoUPDZeit is
    // missing on purpose.
    WriteFile("MQQLOX.INI",
              "Frei=1\r\n[TabsSection]\r\nTabAnzahl=1\r\nTabNr0=Eins\r\nAlt=weg\r\n; Kommentar\r\n"
              "[LieferSection]\r\nLieferAnzahl=1\r\nLieferant0=Adler\r\nLieferant7=weg\r\n"
              "[ProgrammSection]\r\nAutoSaveZeit=15000\r\nExtra=bleibt\r\n[Fremd]\r\nA=b\r\n");
    Start();
    Dialog([&] { Ok(); });

    const std::string file = ReadFile("MQQLOX.INI");
    // AutoSaveZeit keeps its place and value, while the missing AutoUPDZeit is added with its
    // default after the last key of its section, behind "Extra". The text ends at the header of
    // the categories section, which shows that this section moved behind "[Fremd]".
    EXPECT_TRUE(file.starts_with("Frei=1\r\n\r\n[ProgrammSection]\r\n\r\nAutoSaveZeit=15000\r\n"
                                 "Extra=bleibt\r\nAutoUPDZeit=60000\r\n\r\n[Fremd]\r\n\r\nA=b\r\n"
                                 "\r\n[TabsSection]\r\n"))
        << file;
    EXPECT_EQ(file.find("Alt="), std::string::npos);
    EXPECT_EQ(file.find("Kommentar"), std::string::npos);
    EXPECT_EQ(file.find("Lieferant7"), std::string::npos);
    EXPECT_EQ(Tabs("TabNr0"), "Eins");
}

TEST_F(SetupDialogTest, TheSystemMenuCloseWritesLikeOk) {
    TProgram& p = Start();
    Dialog([&] { user->close(*p.Setup); });
    EXPECT_FALSE(p.Setup->Visible());
    EXPECT_EQ(Tabs("TabAnzahl"), "2");
    EXPECT_EQ(Wert("ProgrammSection", "AutoUPDZeit"), "60000");
}

TEST_F(SetupDialogTest, IntervalsOpenRoundedAndClampedAndAreWrittenBackInMilliseconds) {
    struct Fall {
        int autoSave, autoUpd;
        int save, upd;
    };
    // Each row gives the two file values in milliseconds and the seconds expected in the spinners.
    // 11500 is 11.5 s and goes up to 12, while 10500 is 10.5 s and goes down to 10, so plain
    // rounding up of halves would fail.
    const Fall faelle[] = {
        {5000, 20000, 10, 30},       // below the spinners' ranges
        {10500, 31500, 10, 32},      // a half goes to the even neighbour
        {11500, 60000, 12, 60},
        {2000000, 1500000, 999, 999} // above the ranges
    };
    for (const Fall& f : faelle) {
        WriteFile("MQQLOX.INI", "[ProgrammSection]\r\nAutoSaveZeit=" + std::to_string(f.autoSave) +
                                    "\r\nAutoUPDZeit=" + std::to_string(f.autoUpd) + "\r\n");
        Start();
        Dialog([&] {
            EXPECT_EQ(S().UpDown1->Position(), f.save) << f.autoSave;
            EXPECT_EQ(S().Edit10->Text(), std::to_string(f.save));
            EXPECT_EQ(S().UpDown2->Position(), f.upd) << f.autoUpd;
            EXPECT_EQ(S().Edit11->Text(), std::to_string(f.upd));
            Ok();
        });
        // The file gets the spinner's value, not the one it was opened with: 5000 opens as 10 and
        // comes back as 10000, even though the user changed nothing.
        EXPECT_EQ(Wert("ProgrammSection", "AutoSaveZeit"), std::to_string(f.save * 1000));
        EXPECT_EQ(Wert("ProgrammSection", "AutoUPDZeit"), std::to_string(f.upd * 1000));
    }
}

TEST_F(SetupDialogTest, TheSpinnersStayWithinTheirRanges) {
    // One spinner starts at its lower bound of 10 s and the other at its upper bound of 999 s, so
    // each step below leads out of the range and must change nothing.
    WriteFile("MQQLOX.INI", "[ProgrammSection]\r\nAutoSaveZeit=10000\r\nAutoUPDZeit=999000\r\n");
    Start();
    Dialog([&] {
        user->selectPage(*S().TabbedNotebook1, 2);
        user->step(*S().UpDown1, -1);
        user->step(*S().UpDown2, +1);
        Ok();
    });
    EXPECT_EQ(Wert("ProgrammSection", "AutoSaveZeit"), "10000");
    EXPECT_EQ(Wert("ProgrammSection", "AutoUPDZeit"), "999000");
}

// The second showing: the supplier name and the page stay, every selection and every
// category field is reset.
TEST_F(SetupDialogTest, EveryShowingStartsWithoutSelection) {
    WriteFile("MQQLOX.INI", Kategorien(3) + Lieferanten({"Adler", "Bauer"}));
    Start();
    Dialog([&] {
        // Category 1 is the order category of Kategorien(), so this click enables the caption
        // fields and the check box. Without it, finding them disabled at the second showing would
        // prove nothing.
        user->click(*S().ListBox1, 1);
        user->selectPage(*S().TabbedNotebook1, 1);
        user->click(*S().ListBox2, 1);
        Ok();
    });
    Dialog([&] {
        EXPECT_EQ(S().TabbedNotebook1->PageIndex(), 1);
        // The name stays although no supplier is selected, so the text in this edit doesn't tell
        // whether there is a selection; only the index of the list does.
        EXPECT_EQ(S().Edit9->Text(), "Bauer");
        EXPECT_EQ(S().ListBox1->ItemIndex(), -1);
        EXPECT_EQ(S().ListBox2->ItemIndex(), -1);
        for (TEdit* edit : {S().Edit1, S().Edit4, S().Edit7}) {
            EXPECT_FALSE(edit->Enabled());
            EXPECT_EQ(edit->Color(), clLtGray);
        }
        EXPECT_FALSE(S().CheckBox1->Enabled());
        EXPECT_EQ(S().Edit8->Text(), "");
        EXPECT_FALSE(S().BitBtn2->Enabled());
        EXPECT_FALSE(S().BitBtn4->Enabled());
        Ok();
    });
}

// The error box of the system: a beep of 1000 Hz for 200 ms, then "Fehler" with OK.
void ExpectErrorBox(const platform::headless::HeadlessBackend& backend, const std::string& text) {
    // Stops the helper before it indexes an empty list. Exactly one box is allowed, so a second
    // error report fails the test too.
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text, text);
    EXPECT_EQ(backend.Boxes()[0].title, "Fehler");
    EXPECT_EQ(backend.Boxes()[0].buttons, platform::forms::TMsgButtons::Ok);
    ASSERT_EQ(backend.Beeps().size(), 1u);
    EXPECT_EQ(backend.Beeps()[0].frequencyHz, 1000);
    EXPECT_EQ(backend.Beeps()[0].durationMs, 200);
}

// A file that cannot be written (or, at the close, not even opened) is the ini class's failure,
// which the message loop reports with the question whether to end the program. No goes back
// to the dialog, still open with the user's work, and the next "OK" writes it; Yes ends the
// program, so the dialog can always be left.
TEST_F(SetupDialogTest, AFileThatCannotBeWrittenIsReportedAndNoGoesBackToTheDialog) {
    const std::string report = "Ini-File kann nicht geöffnet werden. at "_cp850;
    using Op = FaultyFileSystem::Op;
    const struct {
        const char* name;
        Op fault;
        bool closeButton;  // else "OK"
    } cases[] = {
        {"not replaced, OK", Op::Replace, false},
        {"not opened, OK", Op::Open, false},
        {"not replaced, the close button", Op::Replace, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("MQQLOX.INI", Kategorien(2));
        onFaultyDisk = true;
        TProgram& p = Start();
        backend.ClearRecords();
        Dialog([&] {
            user->inputNext("Lager");
            user->click(*S().BitBtn3);
            faults.FailNext(c.fault, "MQQLOX.INI");
            user->answerNext(TMsgResult::No);
            if (c.closeButton) {
                user->close(S());
            } else {
                Ok();
            }
            EXPECT_TRUE(p.Setup->Visible());
            EXPECT_EQ(Zeilen(S().ListBox1->Items()), (std::vector<std::string>{"Kat0", "Kat1", "Lager"}));
            Ok();
        });
        EXPECT_FALSE(p.Setup->Visible());
        ASSERT_EQ(backend.Boxes().size(), 1u);
        EXPECT_EQ(backend.Boxes()[0].text.rfind(report, 0), 0u) << backend.Boxes()[0].text;
        EXPECT_TRUE(backend.Boxes()[0].text.ends_with(" !\nProgramm beenden ?"));
        EXPECT_EQ(Tabs("TabAnzahl"), "3");
        EXPECT_EQ(Tabs("TabNr2"), "Lager");
    }
}

TEST_F(SetupDialogTest, YesInTheReportOfAFileThatCannotBeWrittenEndsTheProgram) {
    WriteFile("MQQLOX.INI", Kategorien(2));
    onFaultyDisk = true;
    Start();
    backend.ClearRecords();
    int exitCode = -1;
    try {
        Dialog([&] {
            faults.FailNext(FaultyFileSystem::Op::Replace, "MQQLOX.INI");
            user->answerNext(TMsgResult::Yes);
            user->answerNext(TMsgResult::Ok);
            Ok();
        });
    } catch (const platform::forms::EHalt& halt) {
        exitCode = halt.exitCode;
    }
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(backend.Boxes().size(), 2u);
    EXPECT_TRUE(backend.Boxes()[0].text.ends_with("Programm beenden ?"));
    EXPECT_EQ(backend.Boxes()[1].title, "Exception occured");
}

// The settings file's own permissions as another user of a shared directory meets them. A file
// made read-only stays as it is, also where its directory may be written: the close reports it
// and "Nein" goes back to the dialog with its work, which a later close writes once the file
// may be written again. A file the user may write but whose group he is not in is rewritten in
// place and keeps its group. Each program runs as "nobody" when the test runs as root.
TEST_F(SetupDialogTest, AReadOnlySettingsFileStaysAsItIsAndTheDialogGoesOn) {
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    const std::string before = Kategorien(2);
    WriteFile("MQQLOX.INI", before);
    if (quillox_test::CanDropPrivileges()) {
        ASSERT_EQ(chown(Path("MQQLOX.INI").c_str(), quillox_test::NobodyUid(),
                        quillox_test::NobodyGid()),
                  0);
    }
    ASSERT_EQ(chmod(Path("MQQLOX.INI").c_str(), 0444), 0);
    auto protectedAndGoesOn = [&] {
        Start();
        bool stayed = false;
        Dialog([&] {
            user->inputNext("Lager");
            user->click(*S().BitBtn3);
            user->answerNext(TMsgResult::No);
            Ok();
            stayed = S().Visible() && ReadFile("MQQLOX.INI") == before &&
                     S().ListBox1->Items().Count() == 3;
            chmod(Path("MQQLOX.INI").c_str(), 0644);
            Ok();
        });
        const auto& boxes = backend.Boxes();
        return stayed && !S().Visible() && boxes.size() == 1 &&
               boxes[0].text.ends_with("Programm beenden ?") && Tabs("TabNr2") == "Lager";
    };
    EXPECT_EQ(quillox_test::RunInChild(protectedAndGoesOn, quillox_test::ChildUser::Unprivileged),
              quillox_test::ChildOutcome::Passed);
}

TEST_F(SetupDialogTest, ASettingsFileWhoseGroupCannotBeKeptIsRewrittenInPlace) {
    if (!quillox_test::CanDropPrivileges()) {
        GTEST_SKIP() << "needs root to set up a group the user is not in";
    }
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    WriteFile("MQQLOX.INI", Kategorien(2));
    ASSERT_EQ(chown(Path("MQQLOX.INI").c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(Path("MQQLOX.INI").c_str(), 0666), 0);
    struct stat vorher {};
    ASSERT_EQ(stat(Path("MQQLOX.INI").c_str(), &vorher), 0);
    auto rewritten = [&] {
        Start();
        Dialog([&] {
            user->inputNext("Lager");
            user->click(*S().BitBtn3);
            Ok();
        });
        return !S().Visible() && backend.Boxes().empty();
    };
    EXPECT_EQ(quillox_test::RunInChild(rewritten, quillox_test::ChildUser::Unprivileged),
              quillox_test::ChildOutcome::Passed);
    EXPECT_EQ(Tabs("TabNr2"), "Lager");
    struct stat nachher {};
    ASSERT_EQ(stat(Path("MQQLOX.INI").c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_gid, 0u);
    EXPECT_EQ(nachher.st_mode & 07777, 0666u);
}

// Intervals of 0 and below are read as the spinners' lower bounds, so that the timers, the
// dialog and the file it writes agree.
TEST_F(SetupDialogTest, IntervalsOfZeroAndBelowAreTheSpinnersLowerBounds) {
    WriteFile("MQQLOX.INI", "[ProgrammSection]\r\nAutoSaveZeit=0\r\nAutoUPDZeit=-5\r\n");
    Start();
    // Checked before the dialog is opened, so the lower bound comes from the reading at the start
    // and not from the spinners.
    EXPECT_EQ(Haupt().AutoSTimer->Interval(), 10000);
    EXPECT_EQ(Haupt().AutoUPDTimer->Interval(), 30000);
    Dialog([&] {
        EXPECT_EQ(S().UpDown1->Position(), S().UpDown1->Min());
        EXPECT_EQ(S().UpDown2->Position(), S().UpDown2->Min());
        // Ties the dialog's bounds in seconds to the reader's constants in milliseconds, 10 * 1000
        // and 30 * 1000. Changing one side alone breaks the agreement and fails here.
        EXPECT_EQ(S().UpDown1->Min() * 1000, kKleinsteAutoSaveZeit);
        EXPECT_EQ(S().UpDown2->Min() * 1000, kKleinsteAutoUPDZeit);
        Ok();
    });
    EXPECT_EQ(Wert("ProgrammSection", "AutoSaveZeit"), "10000");
    EXPECT_EQ(Wert("ProgrammSection", "AutoUPDZeit"), "30000");
    EXPECT_EQ(Haupt().AutoSTimer->Interval(), 10000);
    EXPECT_EQ(Haupt().AutoUPDTimer->Interval(), 30000);
}

// --- the categories page ---

TEST_F(SetupDialogTest, SelectingACategoryShowsItAndEnablesDeleteOnlyForTheLastLineAboveZero) {
    struct Fall {
        int kategorien, zeile;
        bool loeschen, aktiv;
    };
    // The first row is the last line but has index 0, so it can't be deleted. The second is above
    // 0 but not last, and it is the order category. The third is both last and above 0, so only it
    // enables the delete button.
    const Fall faelle[] = {{1, 0, false, false}, {3, 1, false, true}, {3, 2, true, false}};
    for (const Fall& f : faelle) {
        WriteFile("MQQLOX.INI", Kategorien(f.kategorien));
        Start();
        Dialog([&] {
            user->click(*S().ListBox1, f.zeile);
            const std::string k = std::to_string(f.zeile);
            EXPECT_EQ(S().Edit8->Text(), "Kat" + k);
            EXPECT_EQ(S().Edit1->Text(), "Feld" + k);
            // Kategorien() writes no second caption, so this text is the default for a key that
            // the file lacks.
            EXPECT_EQ(S().Edit2->Text(), "Menge / Kunde");
            EXPECT_TRUE(S().CheckBox1->Enabled());
            EXPECT_EQ(S().CheckBox1->Checked(), f.aktiv);
            EXPECT_EQ(S().BitBtn2->Enabled(), f.loeschen) << f.kategorien << " " << f.zeile;
            EXPECT_EQ(S().Edit7->Enabled(), f.aktiv);
            EXPECT_EQ(S().Edit7->Color(), f.aktiv ? clWindow : clLtGray);
            Ok();
        });
    }
}

// The click switches the caption fields at once; the flag and a changed caption reach the
// table and the file when the fields lose the focus.
TEST_F(SetupDialogTest, TheOrderFlagAndTheCaptionsAreStoredAndWritten) {
    WriteFile("MQQLOX.INI", Kategorien(2));
    TProgram& p = Start();
    Dialog([&] {
        user->click(*S().ListBox1, 0);
        user->click(*S().CheckBox1);
        EXPECT_TRUE(S().Edit3->Enabled());
        EXPECT_EQ(S().Edit3->Color(), clWindow);
        // The click into the edit takes the focus from the check box, which stores the flag. The
        // caption is stored in the same way when Ok() takes the focus from the edit.
        Leeren(*S().Edit3);
        user->type("Händler");
        Ok();
    });
    EXPECT_TRUE(p.SetupUnit.Einstellungen.BestellListe[0]);
    EXPECT_EQ(Tabs("Bestell0"), "True");
    // "EditText30" is caption 3 of category 0. Expected texts with an umlaut go through Cp(),
    // while the text to type is passed as it is.
    EXPECT_EQ(Tabs("EditText30"), Cp("Händler"));
    EXPECT_EQ(Tabs("EditText10"), "Feld0");
}

TEST_F(SetupDialogTest, RenamingACategoryToNothingWritesAnEmptyName) {
    WriteFile("MQQLOX.INI", Kategorien(2));
    Start();
    Dialog([&] {
        user->click(*S().ListBox1, 1);
        Leeren(*S().Edit8);
        // Clicking the list takes the focus from the edit, and that carries out the rename. The
        // line is the same one, so the selection must still be at 1 afterwards.
        user->click(*S().ListBox1, 1);
        EXPECT_EQ(S().ListBox1->Items()[1], "");
        EXPECT_EQ(S().ListBox1->ItemIndex(), 1);
        Ok();
    });
    // An empty name is written as a key with an empty value. If the key had been left out, Tabs()
    // would return kFehlt.
    EXPECT_EQ(Tabs("TabNr1"), "");
    EXPECT_EQ(Haupt().TabSet1->Tabs()[1], "");
}

TEST_F(SetupDialogTest, DeletingTheLastCategoryDeletesItsDataFileWithItsKeys) {
    WriteFile("MQQLOX.INI", Kategorien(5));
    WriteFile("MQQ4.MQT", "x");
    WriteFile("MQQ3.MQT", "y");
    Start();
    Dialog([&] {
        user->click(*S().ListBox1, 4);
        user->answerNext(TMsgResult::Yes);
        user->click(*S().BitBtn2);
        EXPECT_TRUE(Exists("MQQ4.MQT")) << "deleted with the settings that drop it";
        EXPECT_EQ(S().ListBox1->Items().Count(), 4);
        EXPECT_EQ(S().ListBox1->ItemIndex(), 3);
        EXPECT_EQ(S().Edit8->Text(), "Kat3");
        EXPECT_TRUE(S().BitBtn2->Enabled());
        Ok();
    });
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text, Cp("Soll die Kategorie Kat4  wirklich gelöscht werden ?"));
    EXPECT_FALSE(Exists("MQQ4.MQT"));
    EXPECT_TRUE(Exists("MQQ3.MQT"));
    EXPECT_EQ(Tabs("TabAnzahl"), "4");
    for (const char* key : {"TabNr", "Bestell", "EditText1", "EditText2", "EditText3",
                            "StatusText1", "StatusText2", "StatusText3", "StatusText4"})
        EXPECT_EQ(Tabs(std::string(key) + "4"), kFehlt) << key;
    EXPECT_EQ(Tabs("TabNr3"), "Kat3");
}

TEST_F(SetupDialogTest, NoInTheQuestionDeletesNothing) {
    WriteFile("MQQLOX.INI", Kategorien(3));
    WriteFile("MQQ2.MQT", "x");
    Start();
    Dialog([&] {
        user->click(*S().ListBox1, 2);
        user->answerNext(TMsgResult::No);
        user->click(*S().BitBtn2);
        EXPECT_EQ(S().ListBox1->Items().Count(), 3);
        Ok();
    });
    EXPECT_TRUE(Exists("MQQ2.MQT"));
    EXPECT_EQ(Tabs("TabAnzahl"), "3");
}

// The new category takes the deleted one's index with the default captions and a clear flag;
// its name is cut to 15 characters, leading blanks kept.
// Closed with "OK" or through the system menu while the focus is still in the check box.
class CategoryAddedTest : public SetupDialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CategoryAddedTest, ACategoryAddedAfterADeleteStartsAfresh) {
    const bool systemMenu = GetParam();
    // The file gives category 2 the caption "Feld2". The "Artikel" expected after the delete and
    // the add shows that the new category doesn't inherit it.
    WriteFile("MQQLOX.INI", Kategorien(3));
    Start();
    Dialog([&] {
        user->click(*S().ListBox1, 2);
        user->answerNext(TMsgResult::Yes);
        user->click(*S().BitBtn2);
        user->inputNext("  Werkstatt-Lager-Nord");
        user->click(*S().BitBtn3);
        EXPECT_EQ(S().ListBox1->ItemIndex(), 2);
        // The focus is in the check box here, and the system menu close, unlike a click on "OK",
        // doesn't move it to another control first. The new category must be written in both
        // cases.
        EXPECT_EQ(program->Application.Focused(), S().CheckBox1);
        EXPECT_FALSE(S().CheckBox1->Checked());
        EXPECT_FALSE(S().Edit1->Enabled());
        EXPECT_EQ(S().Edit1->Text(), "Artikel");
        if (systemMenu) {
            user->close(S());
        } else {
            Ok();
        }
    });
    ASSERT_EQ(backend.Inputs().size(), 1u);
    EXPECT_EQ(backend.Inputs()[0].title, Cp("MQ-Quillox  Neue Kategorie(Tab) hinzufügen"));
    EXPECT_EQ(backend.Inputs()[0].prompt, "Bitte den Namen der neuen Kategorie !");
    // The raw text is searched up to the line ends, so that the leading blanks and the cut are
    // both checked exactly: two blanks and the 13 characters of "Werkstatt-Lag" make 15.
    EXPECT_NE(ReadFile("MQQLOX.INI").find("\r\nTabNr2=  Werkstatt-Lag\r\n"), std::string::npos);
    EXPECT_EQ(Tabs("Bestell2"), "False");
    EXPECT_EQ(Tabs("EditText12"), "Artikel");
    EXPECT_EQ(Tabs("StatusText42"), "Ausgeliefert");
}

INSTANTIATE_TEST_SUITE_P(Closes, CategoryAddedTest, ::testing::Values(false, true),
                         [](const auto& instance) { return instance.param ? "SystemMenu" : "Ok"; });

TEST_F(SetupDialogTest, AnEmptyNameAddsNoCategory) {
    Start();
    Dialog([&] {
        // A cancelled input box is treated like an empty name, so the two default categories
        // remain.
        user->cancelInput();
        user->click(*S().BitBtn3);
        EXPECT_EQ(S().ListBox1->Items().Count(), 2);
        Ok();
    });
    EXPECT_EQ(Tabs("TabAnzahl"), "2");
}

// At 99 categories no input box comes (the script has none) and "Hinzufügen" is disabled; a
// delete makes room again.
TEST_F(SetupDialogTest, NinetyNineCategoriesAreTheLimit) {
    WriteFile("MQQLOX.INI", Kategorien(99));
    Start();
    Dialog([&] {
        // This click adds nothing and is what leaves the button disabled; the later delete enables
        // it again.
        user->click(*S().BitBtn3);
        EXPECT_FALSE(S().BitBtn3->Enabled());
        EXPECT_EQ(S().ListBox1->Items().Count(), 99);
        // Only the last category can be deleted, and with 99 of them that is index 98.
        user->click(*S().ListBox1, 98);
        user->answerNext(TMsgResult::Yes);
        user->click(*S().BitBtn2);
        EXPECT_TRUE(S().BitBtn3->Enabled());
        Ok();
    });
    EXPECT_EQ(Tabs("TabAnzahl"), "98");
}

// --- the suppliers page ---

// The settings tables hold 1000 suppliers: a 1001st is refused with a message before its name
// is asked for (the script has no input box), so the file never names one the reader drops.
TEST_F(SetupDialogTest, AThousandSuppliersAreTheLimit) {
    std::vector<std::string> namen;
    for (int j = 0; j < 1000; ++j) namen.push_back("L" + std::to_string(j));
    WriteFile("MQQLOX.INI", Lieferanten(namen));
    Start();
    Dialog([&] {
        user->selectPage(*S().TabbedNotebook1, 1);
        // The button itself stays in use at this limit: the click is answered with an error box,
        // whereas the categories page disables its button without a message.
        user->click(*S().BitBtn5);
        EXPECT_EQ(S().ListBox2->Items().Count(), 1000);
        Ok();
    });
    ExpectErrorBox(backend, Cp("Es können höchstens 1000 Lieferanten eingetragen werden !"));
    EXPECT_EQ(Liefer("LieferAnzahl"), "1000");
    EXPECT_EQ(program->SetupUnit.Einstellungen.LieferAnzahl, 1000);
}

class SupplierTest : public SetupDialogTest {
protected:
    void SetUp() override {
        // Written before Start(), as the program reads it then. The derived tests share these five
        // suppliers and rely on their indexes 0 to 4.
        WriteFile("MQQLOX.INI", Lieferanten({"Adler", "  Bauer ", "Christ", "Dorn", "Eck"}));
        Start();
    }
    // Inside the dialog: the suppliers page.
    void Vorgaben() { user->selectPage(*S().TabbedNotebook1, 1); }
};

TEST_F(SupplierTest, DeletingASupplierSelectsTheLastOne) {
    Dialog([&] {
        Vorgaben();
        // A supplier from the middle of the list, unlike a category, can be deleted. Those behind
        // it move up, so "Christ" goes from index 2 to 1, and the selection jumps to the last line
        // instead of a neighbour.
        user->click(*S().ListBox2, 1);
        user->answerNext(TMsgResult::Yes);
        user->click(*S().BitBtn4);
        EXPECT_EQ(Zeilen(S().ListBox2->Items()),
                  (std::vector<std::string>{"Adler", "Christ", "Dorn", "Eck"}));
        EXPECT_EQ(S().ListBox2->ItemIndex(), 3);
        EXPECT_EQ(S().Edit9->Text(), "Eck");
        EXPECT_TRUE(S().BitBtn4->Enabled());
        Ok();
    });
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text, Cp("Soll der Lieferant  Bauer  wirklich gelöscht werden ?"));
    EXPECT_EQ(Liefer("LieferAnzahl"), "4");
    EXPECT_EQ(Liefer("Lieferant1"), "Christ");
    // With four suppliers left the highest index is 3, so the old fifth key must be gone from the
    // file.
    EXPECT_EQ(Liefer("Lieferant4"), kFehlt);
}

TEST_F(SupplierTest, NoInTheQuestionKeepsTheSupplier) {
    Dialog([&] {
        Vorgaben();
        user->click(*S().ListBox2, 2);
        user->answerNext(TMsgResult::No);
        user->click(*S().BitBtn4);
        EXPECT_EQ(S().ListBox2->Items().Count(), 5);
        EXPECT_EQ(S().Edit9->Text(), "Christ");
        Ok();
    });
    EXPECT_EQ(Liefer("LieferAnzahl"), "5");
}

// A 30-character name is cut to 25; a name already there is added once more.
TEST_F(SupplierTest, AddedNamesAreCutAndMayRepeat) {
    Dialog([&] {
        Vorgaben();
        user->inputNext("Abcdefghij-Abcdefghij-Abcdefg");
        user->click(*S().BitBtn5);
        EXPECT_EQ(S().ListBox2->ItemIndex(), 5);
        // Two groups of ten letters with their hyphens take 22 characters, and "Abc" fills the 25.
        EXPECT_EQ(S().Edit9->Text(), "Abcdefghij-Abcdefghij-Abc");
        EXPECT_TRUE(S().BitBtn4->Enabled());
        user->inputNext("Adler");
        user->click(*S().BitBtn5);
        Ok();
    });
    ASSERT_EQ(backend.Inputs().size(), 2u);
    EXPECT_EQ(backend.Inputs()[0].title, Cp("MQ-Quillox  Neuen Lieferanten hinzufügen"));
    EXPECT_EQ(backend.Inputs()[0].prompt, "Bitte den Namen des neuen Lieferanten ein !");
    EXPECT_EQ(Liefer("LieferAnzahl"), "7");
    EXPECT_EQ(Liefer("Lieferant5"), "Abcdefghij-Abcdefghij-Abc");
    EXPECT_EQ(Liefer("Lieferant6"), "Adler");
}

TEST_F(SupplierTest, LeavingTheNameRenamesOnlyASelectedSupplier) {
    Dialog([&] {
        Vorgaben();
        user->click(*S().Edit9);
        user->type("Neu");
        // The focus is sent to the button, but leaving the name edit passes it on to the list,
        // selection or not. The rename itself needs a selected line, so "Neu" is dropped here.
        user->focus(*S().BitBtn5);
        EXPECT_EQ(program->Application.Focused(), S().ListBox2);
        EXPECT_EQ(S().ListBox2->Items()[0], "Adler") << "nothing was selected";
        user->click(*S().ListBox2, 0);
        Leeren(*S().Edit9);
        user->focus(*S().BitBtn5);
        EXPECT_EQ(program->Application.Focused(), S().ListBox2);
        EXPECT_EQ(S().ListBox2->Items()[0], "");
        EXPECT_EQ(S().ListBox2->ItemIndex(), 0);
        Ok();
    });
    EXPECT_EQ(Liefer("Lieferant0"), "");
    EXPECT_EQ(Liefer("LieferAnzahl"), "5");
}

// Without suppliers the close writes the one default supplier, and the main window offers it.
TEST_F(SetupDialogTest, AnEmptySupplierListIsWrittenAsTheDefaultSupplier) {
    WriteFile("MQQLOX.INI", Lieferanten({"Adler"}));
    Start();
    Dialog([&] {
        user->selectPage(*S().TabbedNotebook1, 1);
        user->click(*S().ListBox2, 0);
        user->answerNext(TMsgResult::Yes);
        user->click(*S().BitBtn4);
        // Inside the dialog the list really stays empty. The default supplier comes in only at the
        // close, when the file is written, and the main window then gets it from there.
        EXPECT_EQ(S().ListBox2->Items().Count(), 0);
        EXPECT_EQ(S().Edit9->Text(), "");
        EXPECT_FALSE(S().BitBtn4->Enabled());
        Ok();
    });
    EXPECT_EQ(Liefer("LieferAnzahl"), "1");
    EXPECT_EQ(Liefer("Lieferant0"), "Marrowquist");
    EXPECT_EQ(Zeilen(Haupt().ComboBox1->Items()), (std::vector<std::string>{"Marrowquist"}));
}

}  // namespace
}  // namespace quillox::testing
