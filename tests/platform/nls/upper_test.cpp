#include "platform/nls/upper.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/nls/cp850.h"

namespace platform::nls {
namespace {

uint8_t Byte(const char* utf8) { return static_cast<uint8_t>(Utf8ToCp850(utf8).value().at(0)); }

// Every small letter of code page 850 whose capital code page 850 also holds.
std::map<uint8_t, uint8_t> SmallToCapital() {
    std::map<uint8_t, uint8_t> pairs;
    for (char c = 'a'; c <= 'z'; ++c) pairs[c] = static_cast<uint8_t>(c - 'a' + 'A');
    const char* accented[][2] = {
        {"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}, {"é", "É"}, {"à", "À"}, {"á", "Á"}, {"â", "Â"},
        {"ã", "Ã"}, {"å", "Å"}, {"æ", "Æ"}, {"ç", "Ç"}, {"è", "È"}, {"ê", "Ê"}, {"ë", "Ë"},
        {"ì", "Ì"}, {"í", "Í"}, {"î", "Î"}, {"ï", "Ï"}, {"ñ", "Ñ"}, {"ò", "Ò"}, {"ó", "Ó"},
        {"ô", "Ô"}, {"õ", "Õ"}, {"ø", "Ø"}, {"ù", "Ù"}, {"ú", "Ú"}, {"û", "Û"}, {"ý", "Ý"},
        {"þ", "Þ"}, {"ð", "Ð"}, {"ı", "I"},
    };
    for (const auto& pair : accented) pairs[Byte(pair[0])] = Byte(pair[1]);
    return pairs;
}

TEST(NlsUpper, GermanText) {
    EXPECT_EQ(Cp850ToUtf8(UpperCase850(Utf8ToCp850("äöüéß").value())), "ÄÖÜÉß");
    EXPECT_EQ(Cp850ToUtf8(UpperCase850(Utf8ToCp850("Straße 12, Größe: 3/4").value())),
              "STRAßE 12, GRÖßE: 3/4");
}

// The whole mapping: the small letters above become their capitals, every other code (the
// capitals, ß, ÿ, µ, ƒ, digits, signs, box drawing, controls) stays as it is.
TEST(NlsUpper, EveryCode) {
    const std::map<uint8_t, uint8_t> pairs = SmallToCapital();
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<uint8_t>(code);
        const auto pair = pairs.find(byte);
        const uint8_t expected = pair == pairs.end() ? byte : pair->second;
        EXPECT_EQ(UpperCase850(byte), expected)
            << "code " << code << " " << Cp850ToUtf8(std::string(1, char(byte)));
    }
}

TEST(NlsUpper, TextKeepsItsLengthAndNulBytes) {
    const std::string text("a\0\x84\r\n", 5);
    EXPECT_EQ(UpperCase850(text), std::string("A\0\x8E\r\n", 5));
}

// Into a buffer of the caller's: the same capitals, and never more bytes than it holds.
TEST(NlsUpper, IntoABufferGivesTheSameCapitalsWithinItsLength) {
    std::string every(256, '\0');
    for (int code = 0; code < 256; ++code) every[code] = static_cast<char>(code);
    std::string buffer(300, '-');
    EXPECT_EQ(UpperCase850(every, buffer), UpperCase850(every));
    EXPECT_EQ(buffer.substr(256), std::string(44, '-'));

    // Every code at every place of a text, amid plain ASCII, gives its own capital.
    for (int code = 0; code < 256; ++code) {
        for (std::size_t at = 0; at < 40; ++at) {
            std::string text(40, 'q');
            text[at] = static_cast<char>(code);
            std::string expected(40, 'Q');
            expected[at] = static_cast<char>(UpperCase850(static_cast<uint8_t>(code)));
            ASSERT_EQ(UpperCase850(text, buffer), expected) << "code " << code << " at " << at;
        }
    }

    char small[3] = {'-', '-', '-'};
    EXPECT_EQ(UpperCase850("abcde", std::span<char>(small, 2)), "AB");
    EXPECT_EQ(small[2], '-');
}

}  // namespace
}  // namespace platform::nls
