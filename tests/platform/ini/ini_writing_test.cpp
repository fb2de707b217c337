// Writing and erasing, and the exact bytes of the rewritten file.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ini_test_support.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_file.h"

namespace {

using ini_test::ReadBytes;
using ini_test::TempDir;
using ini_test::WriteBytes;
using platform::files::PosixFileSystem;
using platform::ini::TIniFile;

// Each case is one round: the starting bytes go to disk, change runs on a TIniFile over them, and
// Release must leave the expected bytes. The files are compared whole, so section order, the empty
// lines and the line ends all count.
struct WriteCase {
    const char* what;
    std::optional<std::string> file;  // nullopt: no file at the start
    std::function<void(TIniFile&)> change;
    std::string expected;
};

// A line of 300 characters, 2 for "k=" and 298 of value. The case that uses it expects 253 x's
// back, so 2 + 253 = 255 characters of the line are kept and the other 45 are lost.
const std::string kLong300 = "k=" + std::string(298, 'x');

// Section and key names match without regard to case: writing "s" and "a" changes A under [S] and
// adds neither a second section nor a second key. Untouched sections come back in the rewritten
// form too, so expected has to spell out the full file.
const WriteCase kWriteCases[] = {
    {"existing key replaced in place, keeping its spelling", "[S]\r\nA=1\r\nB=2\r\n",
     [](TIniFile& ini) { ini.WriteString("s", "a", "9"); },
     "[S]\r\n\r\nA=9\r\nB=2\r\n\r\n"},
    {"new key appended to its section", "[S]\r\nA=1\r\n[T]\r\nX=1\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "B", "2"); },
     "[S]\r\n\r\nA=1\r\nB=2\r\n\r\n[T]\r\n\r\nX=1\r\n\r\n"},
    {"new section appended after all", "[S]\r\nA=1\r\n[T]\r\nX=1\r\n",
     [](TIniFile& ini) { ini.WriteString("U", "k", "v"); },
     "[S]\r\n\r\nA=1\r\n\r\n[T]\r\n\r\nX=1\r\n\r\n[U]\r\n\r\nk=v\r\n\r\n"},
    {"erased section written again comes last", "[A]\r\na=1\r\n[B]\r\nb=1\r\n",
     [](TIniFile& ini) {
         // Erasing "a" takes [A] away with its a=1, so the write that follows finds no such
         // section and makes a new one behind [B]. In the other order the new entry would be
         // erased as well.
         ini.EraseSection("a");
         ini.WriteString("A", "c", "2");
     },
     "[B]\r\n\r\nb=1\r\n\r\n[A]\r\n\r\nc=2\r\n\r\n"},
    {"erased section goes with its entries", "[A]\r\na=1\r\n[B]\r\nb=1\r\n",
     [](TIniFile& ini) { ini.EraseSection("B"); }, "[A]\r\n\r\na=1\r\n\r\n"},
    {"erasing a missing section still rewrites", "[A]\n;x\na=1\n",
     [](TIniFile& ini) { ini.EraseSection("Z"); }, "[A]\r\n\r\na=1\r\n\r\n"},
    {"comments and empty lines dropped", "; c\r\n[S]\r\n\r\n# x\r\nk=v\r\n%y\r\n\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "k2", "w"); },
     "[S]\r\n\r\nk=v\r\nk2=w\r\n\r\n"},
    {"entries before the first section first, without a header", "a=1\r\n[S]\r\nk=v\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "k", "v2"); },
     "a=1\r\n\r\n[S]\r\n\r\nk=v2\r\n\r\n"},
    {"a lone \"[\" opens no empty line: a rewrite of the rewrite changes nothing",
     "[\r\n[S]\r\nk=v\r\n", [](TIniFile& ini) { ini.WriteString("S", "k", "v"); },
     "[S]\r\n\r\nk=v\r\n\r\n"},
    {"an empty section name joins the section without a name", "[S]\r\nk=v\r\n[]\r\nn=1\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "k", "v"); },
     "n=1\r\n\r\n[S]\r\n\r\nk=v\r\n\r\n"},
    {"repeated section written once", "[A]\r\na=1\r\n[B]\r\nb=1\r\n[a]\r\nc=1\r\n",
     [](TIniFile& ini) { ini.WriteString("B", "d", "1"); },
     "[A]\r\n\r\na=1\r\nc=1\r\n\r\n[B]\r\n\r\nb=1\r\nd=1\r\n\r\n"},
    {"blanks around keys and values dropped, text written unchanged", "[S]\r\n k = v \r\n",
     [](TIniFile& ini) { ini.WriteString("S", "t", " a "); },
     "[S]\r\n\r\nk=v\r\nt= a \r\n\r\n"},
    {"LF lines written with CR LF, a cut line cut", "[S]\n" + kLong300 + "\n",
     [](TIniFile& ini) { ini.WriteInteger("S", "x", 1); },
     "[S]\r\n\r\nk=" + std::string(253, 'x') + "\r\nx=1\r\n\r\n"},
    {"missing file created with integer and flag forms", std::nullopt,
     [](TIniFile& ini) {
         // Numbers reach the file as plain decimals with their sign, flags as True or False with a
         // capital.
         ini.WriteInteger("S", "n", -7);
         ini.WriteBool("S", "f", true);
         ini.WriteBool("S", "g", false);
     },
     "[S]\r\n\r\nn=-7\r\nf=True\r\ng=False\r\n\r\n"},
};

TEST(IniWriting, RewritesTheWholeFile) {
    PosixFileSystem fs;
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.what);
        // A fresh directory for each case keeps earlier files out of the listing checked at the
        // end of the loop.
        TempDir dir;
        std::string path = dir.File("T.INI");
        if (c.file) WriteBytes(path, *c.file);
        TIniFile ini(fs, path);
        c.change(ini);
        // Release is called while ini still lives, so that the result of the write can be checked
        // before the bytes are read.
        EXPECT_TRUE(ini.Release());
        EXPECT_EQ(ReadBytes(path), c.expected);
        // No second name may be left behind, such as a helper file of the rewrite.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"T.INI"});
    }
}

// What the settings dialog writes at a close: the categories and suppliers anew, the intervals
// into the section that stays.
void WriteSettings(TIniFile& ini) {
    // Both sections are dropped before they are filled, so entries of a longer earlier list cannot
    // stay: going from 3 categories to 2 would otherwise leave TabNr2 and its fellows. On the
    // first run there is nothing to erase, which does no harm.
    ini.EraseSection("TabsSection");
    ini.EraseSection("LieferSection");
    ini.WriteInteger("TabsSection", "TabAnzahl", 2);
    const char* names[] = {"Notizen", "Bestellung"};
    for (int i = 0; i < 2; ++i) {
        std::string n = std::to_string(i);
        ini.WriteString("TabsSection", "TabNr" + n, names[i]);
        ini.WriteBool("TabsSection", "Bestell" + n, i == 1);
        // The first digit belongs to the name, the second is the category index: "EditText1" + "0"
        // gives EditText10, which is text 1 of category 0 and not a tenth text.
        ini.WriteString("TabsSection", "EditText1" + n, "Artikel");
        ini.WriteString("TabsSection", "EditText2" + n, "Menge / Kunde");
        ini.WriteString("TabsSection", "EditText3" + n, "Lieferant");
        ini.WriteString("TabsSection", "StatusText1" + n, "Angelegt");
        ini.WriteString("TabsSection", "StatusText2" + n, "Bestellt");
        ini.WriteString("TabsSection", "StatusText3" + n, "Geliefert");
        ini.WriteString("TabsSection", "StatusText4" + n, "Ausgeliefert");
    }
    ini.WriteInteger("LieferSection", "LieferAnzahl", 1);
    ini.WriteString("LieferSection", "Lieferant0", "Marrowquist");
    // This section is not erased, so a later run replaces the two values in place and the section
    // keeps its position.
    ini.WriteInteger("ProgrammSection", "AutoSaveZeit", 30000);
    ini.WriteInteger("ProgrammSection", "AutoUPDZeit", 60000);
}

const char* const kTabsSection =
    "[TabsSection]\r\n"
    "\r\n"
    "TabAnzahl=2\r\n"
    "TabNr0=Notizen\r\n"
    "Bestell0=False\r\n"
    "EditText10=Artikel\r\n"
    "EditText20=Menge / Kunde\r\n"
    "EditText30=Lieferant\r\n"
    "StatusText10=Angelegt\r\n"
    "StatusText20=Bestellt\r\n"
    "StatusText30=Geliefert\r\n"
    "StatusText40=Ausgeliefert\r\n"
    "TabNr1=Bestellung\r\n"
    "Bestell1=True\r\n"
    "EditText11=Artikel\r\n"
    "EditText21=Menge / Kunde\r\n"
    "EditText31=Lieferant\r\n"
    "StatusText11=Angelegt\r\n"
    "StatusText21=Bestellt\r\n"
    "StatusText31=Geliefert\r\n"
    "StatusText41=Ausgeliefert\r\n"
    "\r\n";
const char* const kLieferSection =
    "[LieferSection]\r\n"
    "\r\n"
    "LieferAnzahl=1\r\n"
    "Lieferant0=Marrowquist\r\n"
    "\r\n";
const char* const kProgrammSection =
    "[ProgrammSection]\r\n"
    "\r\n"
    "AutoSaveZeit=30000\r\n"
    "AutoUPDZeit=60000\r\n"
    "\r\n";

TEST(IniWriting, SettingsFileWrittenFirstAndThenAgain) {
    TempDir dir;
    PosixFileSystem fs;
    std::string path = dir.File("MQQLOX.INI");
    {
        // No Release here: the file must be complete once ini goes out of scope at the end of the
        // block.
        TIniFile ini(fs, path);
        WriteSettings(ini);
    }
    EXPECT_EQ(ReadBytes(path),
              std::string(kTabsSection) + kLieferSection + kProgrammSection);

    // At the next close the two erased sections follow the section that stayed.
    {
        TIniFile ini(fs, path);
        WriteSettings(ini);
        EXPECT_TRUE(ini.Release());
    }
    // After the erasing only ProgrammSection was left. The first write to TabsSection put that
    // section behind it, and LieferSection followed.
    EXPECT_EQ(ReadBytes(path),
              std::string(kProgrammSection) + kTabsSection + kLieferSection);
}

}  // namespace
