/*
 * Converts text one character at a time, through a table for the code page and bit arithmetic for
 * UTF-8. Towards Unicode there is no failure path; the way back stops at the first character it
 * cannot convert and returns no partial text.
 */
#include "platform/nls/cp850.h"

#include "platform/nls/cp850_table.h"
#include "platform/nls/utf8.h"

namespace platform::nls {

namespace {

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    // Five high bits, then six low ones: U+00FC becomes C3 BC.
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
        return;
    }
    // Code page 850 holds nothing beyond the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace

char32_t Cp850ToUnicode(uint8_t byte) { return kCp850ToUnicode[byte]; }

std::optional<uint8_t> UnicodeToCp850(char32_t code) { return FindCp850(code); }

std::string Cp850ToUtf8(std::string_view cp850) {
    std::string out;
    // Only a lower bound, as characters from 0x80 up take two or three bytes.
    out.reserve(cp850.size());
    for (const char byte : cp850) AppendUtf8(out, Cp850ToUnicode(static_cast<uint8_t>(byte)));
    return out;
}

std::optional<std::string> Utf8ToCp850(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Utf8Char ch = DecodeUtf8At(utf8, pos);
        // A length of zero marks malformed input; going on would also leave the position where it
        // is and loop forever.
        if (ch.length == 0) return std::nullopt;
        const std::optional<uint8_t> byte = FindCp850(ch.code);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        pos += ch.length;
    }
    return out;
}

}  // namespace platform::nls
