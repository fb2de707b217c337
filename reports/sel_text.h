#pragma once
// Small text rules of the selection: trimming and the supplier comparison.

#include <string>
#include <string_view>

namespace quillox {

// The text without the characters of codes 0 to 32 at either end.
inline std::string SelTrim(std::string_view text) {
    auto steuer = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t anfang = 0;
    size_t ende = text.size();
    while (anfang < ende && steuer(text[anfang])) ++anfang;
    while (ende > anfang && steuer(text[ende - 1])) --ende;
    return std::string(text.substr(anfang, ende - anfang));
}

// The letters a to z in capitals; umlauts and every other character stay as they are.
inline std::string SelGross(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// Whether two supplier names are the same name for the selection.
inline bool SelGleicherLieferant(std::string_view a, std::string_view b) {
    return SelTrim(SelGross(a)) == SelTrim(SelGross(b));
}

}  // namespace quillox
