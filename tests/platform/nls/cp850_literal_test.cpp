/*
 * Checks that the _cp850 suffix turns UTF-8 literals into the same bytes as the conversion at run
 * time.
 */
#include "platform/nls/cp850_literal.h"

#include <gtest/gtest.h>

#include "platform/nls/cp850.h"

namespace platform::nls {
namespace {

using namespace literals;

TEST(NlsCp850Literal, GermanLettersBecomeCodePage850Bytes) {
    EXPECT_EQ("äöüÄÖÜßé"_cp850, "\x84\x94\x81\x8E\x99\x9A\xE1\x82");
    EXPECT_EQ("Löschen"_cp850, "L\x94schen");
}

TEST(NlsCp850Literal, AsciiPassesThrough) {
    EXPECT_EQ("Programm beenden ?"_cp850, "Programm beenden ?");
    EXPECT_EQ("\t\r\n"_cp850, "\t\r\n");
    EXPECT_EQ(""_cp850, "");
    // The expected text needs its length of 3, as a std::string made from a bare literal would end
    // at the NUL.
    EXPECT_EQ("a\0b"_cp850, std::string("a\0b", 3));
}

TEST(NlsCp850Literal, AgreesWithTheRunTimeConversion) {
    const char* utf8 = "Grüße, Straße ½ ° ╔═╗ ±";
    EXPECT_EQ("Grüße, Straße ½ ° ╔═╗ ±"_cp850, Utf8ToCp850(utf8));
}

}  // namespace
}  // namespace platform::nls
