#pragma once
// Trimming of short texts.

#include <string>
#include <string_view>

namespace quillox {

// The text without the blanks at its start and its end.
inline std::string OhneRandBlanks(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return "";
    const auto end = text.find_last_not_of(' ');
    return std::string(text.substr(start, end - start + 1));
}

// The text without the characters at or below the blank (codes 0 to 32) at either end, as a
// view into `text`.
inline std::string_view OhneSteuerRandSicht(std::string_view text) {
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && static_cast<unsigned char>(text[anfang]) <= ' ') ++anfang;
    while (ende > anfang && static_cast<unsigned char>(text[ende - 1]) <= ' ') --ende;
    return text.substr(anfang, ende - anfang);
}

// The same as a text of its own.
inline std::string OhneSteuerRand(std::string_view text) {
    return std::string(OhneSteuerRandSicht(text));
}

}  // namespace quillox
