// The workstation's window settings read at start: which file the command line names, the
// window size and the note panel's ratios, and the values a file cannot give.

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;

// Each case writes a workstation file into the fresh directory, starts the program and reads the
// result back from the main window and HauptUnit. The files must be written before the start,
// because they are read during it. This helper takes the window size as numbers but the two note
// sizes as text, so that a case can also give values like "breit" or "12.5". In the command line
// cases the window width alone tells which file was read.
std::string RechIni(int width, int height, const std::string& sizeNotiz,
                    const std::string& sizeBestell) {
    return "[HauptPositionSection]\r\nHauptWidth=" + std::to_string(width) +
           "\r\nHauptHeight=" + std::to_string(height) +
           "\r\n[SizePositionSection]\r\nSizeNotiz=" + sizeNotiz +
           "\r\nSizeBestell=" + sizeBestell + "\r\n";
}

// --- the file named by the command line ---

struct CommandLineCase {
    std::vector<std::string> arguments;
    int width;  // tells which file was read
    // Expected in code page 850, and empty when the command line names no workstation.
    std::string title;
};

// The test library finds this function by the argument's type and uses it to show the words in a
// failure message.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << "words:";
    for (const std::string& word : c.arguments) *os << " " << word;
}

class CommandLineTest : public ProgramTest,
                        public ::testing::WithParamInterface<CommandLineCase> {};

// All four files exist in every case, so a wrong choice shows as another file's width, and 635
// would mean that none was read.
TEST_P(CommandLineTest, TheCommandLineNamesTheWorkstationFile) {
    const CommandLineCase& c = GetParam();
    WriteFile("ZERARUR.INI", RechIni(601, 400, "300", "150"));
    WriteFile("KASSE.INI", RechIni(602, 400, "300", "150"));
    WriteFile("PLATZ.CFG", RechIni(603, 400, "300", "150"));
    WriteFile("KÄSSE.INI", RechIni(604, 400, "300", "150"));  // named on the desktop, in UTF-8
    // The argument holds the umlaut as one byte of code page 850 while the file name on disk is
    // UTF-8, so width 604 is reached only if the name is converted.
    TProgram& p = Start(c.arguments);
    EXPECT_EQ(Haupt().Width(), c.width);
    EXPECT_EQ(p.HauptUnit.WorkstationTitle, c.title);
}

// The command line words reach the program as code page 850 texts.
std::string Cp850(const std::string& utf8) { return platform::nls::Utf8ToCp850(utf8).value(); }

// The switch counts only as the first word and only as exactly "/R" in either case. A name without
// an extension gets ".INI", "PLATZ.CFG" keeps its own, and the title repeats the word as it was
// given. A switch without a name falls back to ZERARUR.INI.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineTest,
    ::testing::Values(CommandLineCase{{}, 601, ""},
                      CommandLineCase{{"/r", "KASSE"}, 602, "Arbeitsplatz KASSE"},
                      CommandLineCase{{"/R", "KASSE"}, 602, "Arbeitsplatz KASSE"},
                      CommandLineCase{{"/R", "PLATZ.CFG"}, 603, "Arbeitsplatz PLATZ.CFG"},
                      CommandLineCase{{"/R", Cp850("KÄSSE")}, 604, Cp850("Arbeitsplatz KÄSSE")},
                      CommandLineCase{{"/Rx", "KASSE"}, 601, ""},
                      CommandLineCase{{"-R", "KASSE"}, 601, ""},
                      CommandLineCase{{"KASSE", "/R", "PLATZ.CFG"}, 601, ""},
                      CommandLineCase{{"/R"}, 601, ""}));

// --- the values ---

struct ValuesCase {
    // This text also becomes the test's name, so its letters and digits must differ from those of
    // the other cases.
    const char* what;
    std::string file;  // "" for no file
    // The values expected after the start, not those in the file.
    int width, height, sizeNotiz, sizeBestell;
};

void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.what; }

class ValuesTest : public ProgramTest, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(ValuesTest, WindowSizeAndRatios) {
    const ValuesCase& c = GetParam();
    if (!c.file.empty()) WriteFile("ZERARUR.INI", c.file);
    TProgram& p = Start();
    const THauptUnit& u = p.HauptUnit;
    EXPECT_EQ(Haupt().Width(), c.width);
    EXPECT_EQ(Haupt().Height(), c.height);
    EXPECT_EQ(u.SizeNotiz, c.sizeNotiz);
    EXPECT_EQ(u.SizeBestell, c.sizeBestell);
    // The ratio is the window width over the stored size, in floating point: 800 and 200 give 4,
    // 800 and 250 give 3.2. Integer division would lose the fraction.
    EXPECT_FLOAT_EQ(u.NotizRatio, float(c.width) / float(c.sizeNotiz));
    EXPECT_FLOAT_EQ(u.BestellRatio, float(c.width) / float(c.sizeBestell));
    EXPECT_EQ(Exists("ZERARUR.INI"), !c.file.empty()) << "reading creates no file";
}

// Each value falls back on its own: with "breit" and "12.5" the window still gets 700 x 500 while
// the note sizes become 320 and 147. Note sizes are accepted from 1 to 32767. A window size of
// zero or less gives the default, but one beyond the screen is cut to 1024 x 768.
INSTANTIATE_TEST_SUITE_P(
    Files, ValuesTest,
    ::testing::Values(
        ValuesCase{"no file", "", 635, 475, 320, 147},
        ValuesCase{"all four keys", RechIni(800, 600, "200", "250"), 800, 600, 200, 250},
        ValuesCase{"other case of the keys",
                   "[HAUPTPOSITIONSECTION]\r\nhauptwidth=700\r\n", 700, 475, 320, 147},
        ValuesCase{"not numbers", RechIni(700, 500, "breit", "12.5"), 700, 500, 320, 147},
        ValuesCase{"zero and negative widths", RechIni(700, 500, "0", "-5"), 700, 500, 320, 147},
        ValuesCase{"beyond 16 bits", RechIni(700, 500, "32768", "-40000"), 700, 500, 320, 147},
        ValuesCase{"the largest 16-bit width", RechIni(700, 500, "32767", "147"), 700, 500,
                   32767, 147},
        ValuesCase{"a window without size", RechIni(0, -3, "320", "147"), 635, 475, 320, 147},
        ValuesCase{"the size of the screen", RechIni(1024, 768, "320", "147"), 1024, 768, 320,
                   147},
        ValuesCase{"beyond the screen", RechIni(40000, 1000000000, "320", "147"), 1024, 768,
                   320, 147}),
    [](const ::testing::TestParamInfo<ValuesCase>& instance) {
        // The test library allows no blanks or punctuation in names, so "beyond 16 bits" becomes
        // "beyond16bits".
        std::string name;
        for (const char* c = instance.param.what; *c; ++c) {
            // The cast is needed because isalnum is undefined for negative char values.
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

// The headless screen is 1024 x 768 pixels: the whole window lies on it.
TEST_F(ProgramTest, AWindowBeyondTheScreenIsPlacedOnTheScreen) {
    WriteFile("ZERARUR.INI", RechIni(40000, 5000, "320", "147"));
    Start();
    // Left and Bottom are the window's lower left corner, with Bottom counted upwards from the
    // screen's lower edge. A window cut to the full screen size therefore fits only at 0, 0.
    EXPECT_GE(Haupt().Left(), 0);
    EXPECT_GE(Haupt().Bottom(), 0);
    EXPECT_LE(Haupt().Left() + Haupt().Width(), backend.screenWidth);
    EXPECT_LE(Haupt().Bottom() + Haupt().Height(), backend.screenHeight);
}

TEST_F(ProgramTest, AnUnreadableWorkstationFileGivesTheDefaultsWithoutAMessage) {
    // Build picks the file system, so this must be set before it.
    onFaultyDisk = true;
    WriteFile("ZERARUR.INI", RechIni(800, 600, "200", "250"));
    Build();
    // The fault is armed between Build and Start, so that it meets the read during the start. The
    // file itself is complete, so a width of 635 instead of 800 shows that the failed read led to
    // the defaults.
    faults.FailNext(FaultyFileSystem::Op::Read, "ZERARUR.INI");
    EXPECT_TRUE(program->Start());
    EXPECT_EQ(Haupt().Width(), 635);
    EXPECT_EQ(Haupt().Height(), 475);
    EXPECT_EQ(program->HauptUnit.SizeNotiz, 320);
    EXPECT_TRUE(backend.Boxes().empty());
}

}  // namespace
}  // namespace quillox::testing
