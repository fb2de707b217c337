/*
 * Checks the conversion between code page 850 and UTF-8 in both directions, for single codes and
 * for whole texts. Text that has no exact counterpart, or is not valid UTF-8, must give an empty
 * optional instead of a substitute character.
 */
#include "platform/nls/cp850.h"

#include <gtest/gtest.h>

namespace platform::nls {
namespace {

std::string AllCodes() {
    std::string bytes;
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    return bytes;
}

TEST(NlsCp850, EveryCodeSurvivesTheRoundTripThroughUtf8) {
    const std::string bytes = AllCodes();
    const std::optional<std::string> back = Utf8ToCp850(Cp850ToUtf8(bytes));
    // Stops the test here if the conversion was refused, since the next line reads the value.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bytes);
}

TEST(NlsCp850, EveryCodeHasItsOwnCodePoint) {
    for (int code = 0; code < 256; ++code) {
        const char32_t unicode = Cp850ToUnicode(static_cast<uint8_t>(code));
        // Going back must give the code started from. If two codes shared one code point, one of
        // them would come back as the other.
        EXPECT_EQ(UnicodeToCp850(unicode), static_cast<uint8_t>(code)) << "code " << code;
    }
}

TEST(NlsCp850, KnownCodes) {
    struct Case {
        uint8_t code;
        char32_t unicode;
        const char* utf8;
    };
    const Case cases[] = {
        {0x00, U'\0', ""},     {0x0D, U'\r', "\r"},   {0x0A, U'\n', "\n"},
        {0x7F, 0x7F, "\x7F"},  {0x41, U'A', "A"},     {0x80, 0x00C7, "Ç"},
        {0x81, 0x00FC, "ü"},   {0x84, 0x00E4, "ä"},   {0x8E, 0x00C4, "Ä"},
        {0x94, 0x00F6, "ö"},   {0x99, 0x00D6, "Ö"},   {0x9A, 0x00DC, "Ü"},
        {0xE1, 0x00DF, "ß"},   {0xC9, 0x2554, "╔"},   {0xD5, 0x0131, "ı"},
        {0xFF, 0x00A0, "\u00A0"}, {0x9F, 0x0192, "ƒ"}, {0xF2, 0x2017, "‗"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp850ToUnicode(c.code), c.unicode) << "code " << int(c.code);
        // Code 0 converts to a text of one NUL byte, which a C string in the table cannot express,
        // so only its code point is compared.
        if (c.code == 0) continue;
        EXPECT_EQ(Cp850ToUtf8(std::string(1, char(c.code))), c.utf8) << "code " << int(c.code);
    }
}

TEST(NlsCp850, GermanTextConvertsBothWays) {
    const std::string cp850 = "L\x94schen \x84\x94\x81\x8E\x99\x9A\xE1\r\n";
    EXPECT_EQ(Cp850ToUtf8(cp850), "Löschen äöüÄÖÜß\r\n");
    EXPECT_EQ(Utf8ToCp850("Löschen äöüÄÖÜß\r\n"), cp850);
}

TEST(NlsCp850, NulBytesStayInTheText) {
    const std::string cp850("a\0\x84", 3);
    // "ä" takes two bytes in UTF-8 and one in the code page, hence the lengths 4 and 3.
    const std::string utf8("a\0ä", 4);
    EXPECT_EQ(Cp850ToUtf8(cp850), utf8);
    EXPECT_EQ(Utf8ToCp850(utf8), cp850);
}

TEST(NlsCp850, CharactersOutsideTheCodePageAreRefused) {
    // U+0080 is refused although byte 0x80 is in use: that byte stands for U+00C7, and numbers are
    // not passed through as they are.
    for (const char32_t unicode : {char32_t(0x20AC), char32_t(0x6F22), char32_t(0x0178),
                                   char32_t(0x0080), char32_t(0x1F600)}) {
        EXPECT_FALSE(UnicodeToCp850(unicode).has_value()) << "U+" << std::hex << uint32_t(unicode);
    }
    // One character that does not fit refuses the whole text, as in "Preis 5 €"; no partial result
    // comes back.
    for (const char* utf8 : {"€", "漢", "Preis 5 €", "Ÿ", "😀"}) {
        EXPECT_FALSE(Utf8ToCp850(utf8).has_value()) << utf8;
    }
}

TEST(NlsCp850, MalformedUtf8IsRefused) {
    const char* cases[] = {
        "\x84",              // a code page 850 byte, not UTF-8
        "a\xC3",             // cut off after the lead byte
        "\xC3\x28",          // lead byte without continuation
        "\xA4",              // stray continuation byte
        "\xC0\xA0",          // overlong blank
        "\xE0\x80\xA0",      // overlong blank in three bytes
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",              // never in UTF-8
    };
    for (const char* utf8 : cases) {
        EXPECT_FALSE(Utf8ToCp850(utf8).has_value()) << testing::PrintToString(utf8);
    }
}

}  // namespace
}  // namespace platform::nls
