#pragma once
// "Löschen"_cp850: the program's own German texts stand in the sources in UTF-8 and become
// code page 850 bytes at compile time. A literal that is not valid UTF-8, or holds a character
// code page 850 has not, does not compile.
//
//   using namespace platform::nls::literals;
//   std::string caption = "Löschen"_cp850;

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/nls/cp850_table.h"
#include "platform/nls/utf8.h"

namespace platform::nls {

namespace detail {

// A string literal as a template argument.
template <std::size_t N>
struct FixedString {
    char chars[N] = {};

    constexpr FixedString(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    // Without the terminating NUL; NULs written inside the literal stay.
    constexpr std::string_view View() const { return {chars, N - 1}; }
};

// Never defined and not constexpr: a literal whose conversion reaches a call fails to
// compile, and the compiler's message names the reason.
void LiteralIsNotValidUtf8();
void LiteralHoldsACharacterOutsideCodePage850();

// The code page 850 byte of the character at `pos`, with its length in the UTF-8 text.
// The two helpers are constexpr, not consteval: only Cp850Bytes, which is consteval, calls
// them, so they still run at compile time, and clang 14 refuses a consteval call with a
// loop variable inside another consteval function.
struct LiteralChar {
    char byte = 0;
    std::size_t length = 0;
};

constexpr LiteralChar LiteralCharAt(std::string_view utf8, std::size_t pos) {
    const Utf8Char ch = DecodeUtf8At(utf8, pos);
    if (ch.length == 0) LiteralIsNotValidUtf8();
    const auto byte = FindCp850(ch.code);
    if (!byte) LiteralHoldsACharacterOutsideCodePage850();
    return {static_cast<char>(*byte), ch.length};
}

constexpr std::size_t Cp850Length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += LiteralCharAt(utf8, pos).length) ++count;
    return count;
}

template <FixedString Text>
consteval auto Cp850Bytes() {
    constexpr std::string_view utf8 = Text.View();
    std::array<char, Cp850Length(utf8)> bytes = {};
    std::size_t pos = 0;
    for (char& byte : bytes) {
        const LiteralChar ch = LiteralCharAt(utf8, pos);
        byte = ch.byte;
        pos += ch.length;
    }
    return bytes;
}

}  // namespace detail

namespace literals {

template <detail::FixedString Text>
std::string operator""_cp850() {
    static constexpr auto bytes = detail::Cp850Bytes<Text>();
    return std::string(bytes.data(), bytes.size());
}

}  // namespace literals

}  // namespace platform::nls
