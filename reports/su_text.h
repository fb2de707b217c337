#pragma once
// Text preparation of the search: trimming and finding a term.

#include <string>
#include <string_view>

namespace quillox {

// `text` without the characters at or below the blank at both ends.
inline std::string TrimSteuer(std::string_view text) {
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && static_cast<unsigned char>(text[anfang]) <= ' ') ++anfang;
    while (ende > anfang && static_cast<unsigned char>(text[ende - 1]) <= ' ') --ende;
    return std::string(text.substr(anfang, ende - anfang));
}

// Whether `begriff` occurs in `text` as a contiguous substring; an empty term occurs nowhere.
inline bool Enthaelt(std::string_view text, std::string_view begriff) {
    return !begriff.empty() && text.find(begriff) != std::string_view::npos;
}

}  // namespace quillox
