// The start sequence: fonts by screen width, the state the program starts in, the program
// directory, a settings file that can be neither read nor created, and the end of the program.

#include <filesystem>
#include <fstream>
#include <ostream>

#include "category_files.h"
#include "main/info.h"
#include "main/startlgo.h"
#include "platform/forms/menu.h"
#include "platform/nls/cp850_literal.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using namespace platform::nls::literals;
using platform::files::FaultyFileSystem;
using platform::files::FileStamp;
using platform::forms::EHalt;
using platform::forms::TFont;
using platform::forms::TMenuItem;
using platform::forms::TMsgResult;

// --- fonts ---

struct FontCase {
    // Put into the backend before the program starts; the three fonts below are what the main
    // window, the application and the tab bar must then report.
    int screenWidth;
    TFont haupt;
    TFont application;
    TFont tabSet;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the failing
// case; without it the parameter would be printed as raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << "screen width " << c.screenWidth; }

class FontTest : public ProgramTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontTest, FontsFollowTheScreenWidth) {
    const FontCase& c = GetParam();
    // The width has to be set before Start(), because the fonts are checked right after it with no
    // later step that could apply a new width.
    backend.screenWidth = c.screenWidth;
    TProgram& p = Start();
    EXPECT_EQ(Haupt().Font(), c.haupt);
    EXPECT_EQ(Haupt().Edit1->Font(), c.haupt) << "a control without a font of its own";
    EXPECT_EQ(p.Application.Font(), c.application);
    EXPECT_EQ(p.Info->Font(), c.application) << "another window takes the application font";
    EXPECT_EQ(Haupt().TabSet1->Font(), c.tabSet);
    // The list's font has no field in FontCase: it is expected to be the same at both widths.
    EXPECT_EQ(Haupt().ListBox1->Font(), (TFont{"System VIO", 11}));
}

// The two widths sit on either side of the switch. At 800 all three fonts are Helv 10; at 801 the
// window and application drop to 8 but the tab bar only to 9, which is why the tab bar needs a
// field of its own.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, FontTest,
                         ::testing::Values(FontCase{800, {"Helv", 10}, {"Helv", 10}, {"Helv", 10}},
                                           FontCase{801, {"Helv", 8}, {"Helv", 8}, {"Helv", 9}}));

// --- the state after start ---

TEST_F(ProgramTest, StartLeavesTheMainWindowShownWithTheListFocused) {
    TProgram& p = Start();
    const THauptUnit& u = p.HauptUnit;
    EXPECT_FALSE(p.StartLgo->Visible()) << "the splash window is closed";
    EXPECT_TRUE(Haupt().Showing());
    EXPECT_EQ(p.Application.ActiveForm(), p.Haupt);
    EXPECT_EQ(p.Application.Focused(), Haupt().ListBox1);
    EXPECT_EQ(Haupt().ListBox1->ItemIndex(), -1) << "category 0 has no entries";
    EXPECT_EQ(u.StartupDone, 1);
    EXPECT_FALSE(u.Datenbank.RecordEditOpen());
    EXPECT_TRUE(p.SuFenstUnit.KeinWeiterSuchen);
    // The record length is the sum of the three parts checked below: 128 + 1595 + 1 = 1724. The
    // single end byte of the first record is therefore at offset 1723, the byte the status tests
    // lock.
    EXPECT_EQ(u.SatzLaenge, 1724);
    EXPECT_EQ(u.KopfLaenge, 128);
    EXPECT_EQ(u.NotizLaenge, 1595);
    EXPECT_EQ(u.EndeLaenge, 1);
    EXPECT_EQ(Haupt().ListBox1->DragMode(), 1);
    EXPECT_EQ(Haupt().Cursor(), platform::forms::crNone);
    EXPECT_EQ(Haupt().TabSet1->TabIndex(), 0);
}

TEST_F(ProgramTest, StartWithoutSettingsFileTakesTheDefaultsAndCreatesNothing) {
    TProgram& p = Start();
    const auto& tabs = Haupt().TabSet1->Tabs();
    ASSERT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs[0], "Notizen");
    EXPECT_EQ(tabs[1], "Bestellung");
    const auto& lieferanten = Haupt().ComboBox1->Items();
    ASSERT_EQ(lieferanten.Count(), 1);
    EXPECT_EQ(lieferanten[0], "Marrowquist");
    // The configured count stays 0, yet the control still reports one visible line, so the only
    // supplier can be seen when the list drops down.
    EXPECT_EQ(Haupt().ComboBox1->DropDownCount(), 0);
    EXPECT_EQ(Haupt().ComboBox1->VisibleDropDownLines(), 1);
    EXPECT_FALSE(Exists("MQQLOX.INI"));
    EXPECT_FALSE(Exists("ZERARUR.INI"));
    // With no file read, the stored stamp must equal the explicit "missing" value, the counterpart
    // of the test below that reads a real file.
    EXPECT_EQ(p.HauptUnit.IniFileAge, FileStamp::Missing());
    EXPECT_EQ(Haupt().AutoSTimer->Interval(), 30000);
    EXPECT_EQ(Haupt().AutoUPDTimer->Interval(), 60000);
}

// The default-settings test checks the intervals of both timers; an interval alone does not mean
// that a timer runs, so the running state is checked here.
TEST_F(ProgramTest, AfterStartTheAutoUpdateTimerRunsAndTheAutoSaveTimerIsStopped) {
    Start();
    EXPECT_TRUE(Haupt().AutoUPDTimer->Running());
    EXPECT_FALSE(Haupt().AutoSTimer->Running());
}

TEST_F(ProgramTest, IniFileAgeIsTheStampOfTheSettingsFileRead) {
    WriteFile("MQQLOX.INI", "[TabsSection]\r\nTabAnzahl=1\r\nTabNr0=Werkstatt\r\n");
    TProgram& p = Start();
    // Checked separately because two "missing" stamps would also compare equal, and the next line
    // would then pass without any file having been read.
    EXPECT_TRUE(p.HauptUnit.IniFileAge.exists);
    EXPECT_EQ(p.HauptUnit.IniFileAge, disk.Stamp(Path("MQQLOX.INI")));
}

// The files live beside the program file, not in the current directory.
TEST_F(ProgramTest, TheProgramDirectoryIsThatOfTheProgramFile) {
    const std::filesystem::path elsewhere = dir / "anderswo";
    std::filesystem::create_directories(elsewhere);
    // A decoy with a different tab name: if the settings were looked up in the current directory,
    // the tab would read "Falsch" instead of "Richtig".
    std::ofstream(elsewhere / "MQQLOX.INI", std::ios::binary)
        << "[TabsSection]\r\nTabAnzahl=1\r\nTabNr0=Falsch\r\n";
    WriteFile("MQQLOX.INI", "[TabsSection]\r\nTabAnzahl=1\r\nTabNr0=Richtig\r\n");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere);
    TProgram& p = Start();
    // The current directory belongs to the whole process, so it is put back before the checks; a
    // failing ASSERT returns from the test at once and would otherwise leave later tests in the
    // wrong directory.
    std::filesystem::current_path(before);

    EXPECT_EQ(p.HauptUnit.ProgPfad, dir.string() + "/");
    ASSERT_EQ(Haupt().TabSet1->Tabs().Count(), 1);
    EXPECT_EQ(Haupt().TabSet1->Tabs()[0], "Richtig");
}

// --- a settings file that can be neither read nor created ---

TEST_F(ProgramTest, AnUnreadableSettingsFileEndsTheProgramAfterTheReport) {
    // Encoded in code page 850 because the box text is compared byte for byte and the "ö" differs
    // from its form in the source file.
    const std::string message = "Ini-File kann nicht geöffnet werden."_cp850;
    for (TMsgResult answer : {TMsgResult::No, TMsgResult::Yes}) {
        SCOPED_TRACE(answer == TMsgResult::Yes ? "Yes" : "No");
        // Both answers run in one test, so the boxes of the first pass must be dropped or the
        // counts below would include them.
        backend.ClearRecords();
        onFaultyDisk = true;
        // Build() and Start() are called separately here so that the fault can be armed on the
        // finished program before the start sequence touches the settings file.
        Build();
        // The file is missing, and the probe that would create it fails.
        faults.FailNext(FaultyFileSystem::Op::Open, "MQQLOX.INI.");
        // Queued beforehand, since the question appears inside Start() and the test gets no
        // control until that call returns.
        user->answerNext(answer);

        // The start fails whichever answer is given; the answer only decides whether a second box
        // follows.
        EXPECT_FALSE(program->Start());

        const auto& boxes = backend.Boxes();
        ASSERT_FALSE(boxes.empty());
        // A result of 0 from rfind with position 0 means "starts with". The text between " at "
        // and the closing question varies, so only the two ends are compared.
        EXPECT_EQ(boxes[0].text.rfind(message + " at ", 0), 0u) << boxes[0].text;
        EXPECT_TRUE(boxes[0].text.ends_with(" !\nProgramm beenden ?")) << boxes[0].text;
        ASSERT_EQ(boxes.size(), answer == TMsgResult::Yes ? 2u : 1u);
        if (answer == TMsgResult::Yes) {
            EXPECT_EQ(boxes[1].title, "Exception occured");
        }
        EXPECT_FALSE(Exists("MQQLOX.INI"));
    }
}

// --- the end of the program ---

// An entry's editor holds a change that was not written when the program ends: by the menu
// at once, or by closing the main window, which ends the message loop. Nothing is saved.
TEST_F(ProgramTest, TheEndSavesNothingAndGivesExitCodeZero) {
    const std::string ini = IniText({{"Bestellung", true}});
    const std::string data = Record("Hammer");
    const struct {
        const char* how;
        bool byMenu;
    } kWays[] = {{"Programm beenden", true}, {"closing the main window", false}};
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.how);
        // Both files are written afresh for each way of ending, so the second pass does not depend
        // on what the first one left.
        WriteFile("MQQLOX.INI", ini);
        WriteFile("MQQ0.MQT", data);
        TProgram& p = Start();
        user->click(*Haupt().ListBox1, 0);
        user->focus(*Haupt().Edit1);
        user->type("Zange");
        // Makes sure there really is an unsaved change; without one, the unchanged files below
        // would prove nothing.
        ASSERT_TRUE(p.HauptUnit.Datenbank.EntryChanged());

        // Starts at a value other than 0, so a menu command that returns without raising EHalt
        // fails the exit code check.
        int exitCode = -1;
        if (way.byMenu) {
            auto* item = dynamic_cast<TMenuItem*>(Haupt().FindComponent("MenuItem37"));
            ASSERT_NE(item, nullptr);
            // The menu command leaves by an exception that carries the exit code, so Run() is not
            // needed on this path.
            try {
                user->chooseMenu(*item);
            } catch (const EHalt& halt) {
                exitCode = halt.exitCode;
            }
            EXPECT_TRUE(Haupt().Visible()) << "no window is closed on the way out";
        } else {
            // The window is closed before Run() is entered; the loop then has to return by itself
            // with the exit code.
            user->close(Haupt());
            exitCode = p.Run();
        }
        EXPECT_EQ(exitCode, 0);
        // The whole file is compared, so a partly written record or a changed status digit would
        // show as well as the typed "Zange".
        EXPECT_EQ(ReadFile("MQQ0.MQT"), data);
        EXPECT_EQ(ReadFile("MQQLOX.INI"), ini);
        EXPECT_FALSE(Exists("ZERARUR.INI"));
    }
}

}  // namespace
}  // namespace quillox::testing
