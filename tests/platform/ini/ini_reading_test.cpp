// Reading an ini file: lines, sections, comments, entries, names found ignoring A to Z case.

#include <gtest/gtest.h>

#include <string>

#include "ini_test_support.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_file.h"

namespace {

using namespace std::string_literals;
using ini_test::TempDir;
using ini_test::WriteBytes;
using platform::files::PosixFileSystem;
using platform::ini::TIniFile;

// Stands for "not found". None of the table's files holds this text as a value, so getting it back
// proves the lookup missed, while an empty string proves the key was found without a value.
constexpr const char* kDefault = "<default>";

// The texts are std::string rather than char pointers because one case carries a NUL byte in its
// file and in its expected value.
struct ReadCase {
    const char* what;
    std::string file;
    std::string section;
    std::string key;
    std::string expected;  // kDefault when the key must not be found
};

// 2 bytes of "k=" plus 298 make a line of 300. Cut at 255, it keeps 253 of the x, which is the
// length the table expects.
const std::string kLong300 = "k=" + std::string(298, 'x');

// Some results follow from two rules at once. " [S]" starts with a blank, so it is an entry, not a
// section line: its key is "[S]", its value is empty, and it belongs to the nameless section
// before the first header. With 255 times "a" before the "=", the cut drops the "=" as well,
// leaving a key with an empty value. The s suffix on the NUL case keeps the bytes after \0, which
// a plain literal would lose on conversion.
const ReadCase kReadCases[] = {
    {"plain entry", "[S]\r\nk=v\r\n", "S", "k", "v"},
    {"section name in other case", "[TabsSection]\r\nk=v\r\n", "TABSSECTION", "k", "v"},
    {"key in other case", "[S]\r\nTabAnzahl=2\r\n", "S", "tabanzahl", "2"},
    {"umlaut case is not folded in a section", "[\x8E]\r\nk=v\r\n", "\x84", "k", kDefault},
    {"umlaut case is not folded in a key", "[S]\r\n\x8E=v\r\n", "S", "\x84", kDefault},
    {"umlaut matching exactly", "[\x8E]\r\n\x8E=v\r\n", "\x8E", "\x8E", "v"},
    {"missing section", "[S]\r\nk=v\r\n", "T", "k", kDefault},
    {"missing key", "[S]\r\nk=v\r\n", "S", "j", kDefault},
    {"key of another section", "[S]\r\nk=v\r\n[T]\r\n", "T", "k", kDefault},
    {"lone LF line ends", "[S]\nk=v\n", "S", "k", "v"},
    {"last line without line end", "[S]\r\nk=v", "S", "k", "v"},
    {"empty lines between", "\r\n[S]\r\n\r\n\r\nk=v\r\n\r\n", "S", "k", "v"},
    {"comment with #", "[S]\r\n#k=v\r\n", "S", "#k", kDefault},
    {"comment with %", "[S]\r\n%k=v\r\n", "S", "%k", kDefault},
    {"comment with ;", "[S]\r\n;k=v\r\n", "S", ";k", kDefault},
    {"comment only at the first character", "[S]\r\n ;k=v\r\n", "S", ";k", "v"},
    {"section name taken unchanged", "[ S ]\r\nk=v\r\n", "S", "k", kDefault},
    {"section name with its blanks", "[ S ]\r\nk=v\r\n", " S ", "k", "v"},
    {"text after ] ignored", "[S]junk\r\nk=v\r\n", "S", "k", "v"},
    {"[ without ]", "[Tabs\r\nk=v\r\n", "Tabs", "k", "v"},
    {"section line only at the first character", " [S]\r\nk=v\r\n", "", "[S]", ""},
    {"line without =", "[S]\r\nflag\r\n", "S", "flag", ""},
    {"blanks around key and value", "[S]\r\n  k  =  v w  \r\n", "S", "k", "v w"},
    {"tabs are not blanks", "[S]\r\nk\t=v\r\n", "S", "k", kDefault},
    {"value holding =", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"empty value", "[S]\r\nk=\r\n", "S", "k", ""},
    {"entries before the first section", "k=v\r\n[S]\r\n", "", "k", "v"},
    {"repeated section continues the first", "[A]\r\na=1\r\n[B]\r\n[a]\r\nb=2\r\n", "A", "b", "2"},
    {"first of two equal keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    {"line cut at 255", "[S]\r\n" + kLong300 + "\r\n", "S", "k", std::string(253, 'x')},
    {"= beyond the cut", "[S]\r\n" + std::string(255, 'a') + "=v\r\n", "S", std::string(255, 'a'),
     ""},
    {"NUL and 0xFF bytes kept", "[S]\r\nk=\0\xFF\x01\r\n"s, "S", "k", "\0\xFF\x01"s},
};

TEST(IniReading, FollowsTheLineRules) {
    TempDir dir;
    PosixFileSystem fs;
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        std::string path = dir.File("T.INI");
        // Each case overwrites the same file, so it must be written before the TIniFile of that
        // round is constructed.
        WriteBytes(path, c.file);
        TIniFile ini(fs, path);
        EXPECT_EQ(ini.ReadString(c.section, c.key, kDefault), c.expected);
    }
}

TEST(IniReading, BinaryGarbageIsReadWithoutHarm) {
    TempDir dir;
    PosixFileSystem fs;
    std::string garbage;
    // 131 is odd, so each run of 256 steps yields every byte value once, beginning 7, 138, 13; the
    // 4096 bytes thus hold line ends, brackets and "=" in 16 rounds.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    // Both runs are far longer than the 255 bytes at which a line is cut.
    garbage += std::string(1000, '\0') + std::string(1000, '\xFF');
    std::string path = dir.File("T.INI");
    WriteBytes(path, garbage);
    TIniFile ini(fs, path);
    EXPECT_EQ(ini.ReadString("S", "k", kDefault), kDefault);
    EXPECT_EQ(ini.ReadInteger("S", "k", 5), 5);
    // Nothing was set, so the release succeeds without rewriting, and even these bytes must stay
    // identical.
    EXPECT_TRUE(ini.Release());
    EXPECT_EQ(ini_test::ReadBytes(path), garbage);
}

}  // namespace
