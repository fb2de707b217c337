// Integers and flags: what reads as a value and what gives the caller's default.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ini_test_support.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_file.h"

namespace {

using ini_test::TempDir;
using ini_test::WriteBytes;
using platform::files::PosixFileSystem;
using platform::ini::TIniFile;

struct IntegerCase {
    std::string value;
    std::optional<int32_t> expected;  // nullopt: the default
};

// The limits are tested from both sides: 2147483647 is read, while 2147483648 gives the default
// instead of wrapping or being clamped. The 200 nines exceed any built-in integer type. Trailing
// text spoils the whole value, so "1x" is not 1 and "0x10" is neither 0 nor 16.
const IntegerCase kIntegerCases[] = {
    {"12", 12},
    {"-7", -7},
    {"+5", 5},
    {"007", 7},
    {"0", 0},
    {"  12  ", 12},
    {"2147483647", INT32_MAX},
    {"-2147483648", INT32_MIN},
    {"1x", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"1 2", std::nullopt},
    {"--1", std::nullopt},
    {"0x10", std::nullopt},
    {"1.5", std::nullopt},
    {"99999999999", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {std::string(200, '9'), std::nullopt},
};

TEST(IniValues, IntegersAreDecimalOrGiveTheDefault) {
    TempDir dir;
    PosixFileSystem fs;
    for (const IntegerCase& c : kIntegerCases) {
        SCOPED_TRACE("value \"" + c.value + "\"");
        WriteBytes(dir.File("T.INI"), "[S]\r\nn=" + c.value + "\r\n");
        TIniFile ini(fs, dir.File("T.INI"));
        // No case expects 42 as its own value, so a result of 42 can only be the default.
        EXPECT_EQ(ini.ReadInteger("S", "n", 42), c.expected.value_or(42));
    }
}

struct FlagCase {
    std::string value;
    std::optional<bool> expected;  // nullopt: the default
};

// Blanks around the word are dropped and case is ignored, but the whole word must match: "T" and
// "Truee" both give the default, and so do the digits 1 and 0.
const FlagCase kFlagCases[] = {
    {"True", true},   {"False", false}, {"TRUE", true},         {"false", false},
    {"tRuE", true},   {" True ", true}, {"yes", std::nullopt},  {"1", std::nullopt},
    {"0", std::nullopt}, {"", std::nullopt}, {"Truee", std::nullopt}, {"T", std::nullopt},
};

TEST(IniValues, FlagsAreTrueOrFalseInAnyCaseOrGiveTheDefault) {
    TempDir dir;
    PosixFileSystem fs;
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE("value \"" + c.value + "\"");
        WriteBytes(dir.File("T.INI"), "[S]\r\nf=" + c.value + "\r\n");
        TIniFile ini(fs, dir.File("T.INI"));
        // One default would not be enough: "yes" read with true looks just like a real True. Only
        // a value that follows both defaults was refused, and only one that ignores both was
        // understood.
        for (bool defaultValue : {false, true}) {
            EXPECT_EQ(ini.ReadBool("S", "f", defaultValue), c.expected.value_or(defaultValue));
        }
    }
}

TEST(IniValues, WrittenValuesReadBackInTheirForms) {
    TempDir dir;
    PosixFileSystem fs;
    // Declared after dir, so it is destroyed first and its destructor still finds the directory
    // when it writes the unreleased changes.
    TIniFile ini(fs, dir.File("T.INI"));
    ini.WriteInteger("S", "n", -7);
    ini.WriteBool("S", "f", false);
    ini.WriteString("S", "t", "  Notizen  ");
    // The reads come before any release, so they show that written values are visible at once
    // through the same object. Each default differs from the expected result, so a lost write
    // cannot pass unnoticed.
    EXPECT_EQ(ini.ReadInteger("S", "n", 0), -7);
    EXPECT_EQ(ini.ReadString("S", "n", ""), "-7");
    EXPECT_EQ(ini.ReadBool("S", "f", true), false);
    EXPECT_EQ(ini.ReadString("S", "f", ""), "False");
    // The blanks around the written text are gone when it is read back.
    EXPECT_EQ(ini.ReadString("S", "t", ""), "Notizen");
}

}  // namespace
