#pragma once
// Strict UTF-8 decoding of one character, usable in constant expressions: overlong forms,
// surrogates, code points above U+10FFFF, stray continuation bytes and cut-off sequences are
// malformed.

#include <cstddef>
#include <string_view>

namespace platform::nls {

struct Utf8Char {
    char32_t code = 0;
    // Bytes the character takes; 0 when the bytes at the position are malformed.
    std::size_t length = 0;
};

namespace detail {

// The length of the sequence a lead byte opens; 0 when the byte cannot open one.
constexpr std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

constexpr char32_t Utf8Smallest(std::size_t length) {
    if (length == 2) return 0x80;
    if (length == 3) return 0x800;
    return 0x10000;
}

}  // namespace detail

// The character that starts at byte `pos` (pos < text.size()).
constexpr Utf8Char DecodeUtf8At(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = detail::Utf8SequenceLength(lead);
    if (length == 0) return {};
    if (length == 1) return {lead, 1};
    if (text.size() - pos < length) return {};

    const unsigned char leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = lead & leadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return {};
        code = (code << 6) | (next & 0x3F);
    }
    if (code < detail::Utf8Smallest(length)) return {};
    if (code > 0x10FFFF) return {};
    if (code >= 0xD800 && code <= 0xDFFF) return {};
    return {code, length};
}

}  // namespace platform::nls
