#pragma once
// Text helpers of the settings dialog's questions and input boxes.

#include <cstddef>
#include <string>

namespace quillox {

// The text without the characters at or below the blank at either end.
inline std::string OhneRand(const std::string& text) {
    size_t anfang = 0;
    size_t ende = text.size();
    while (anfang < ende && static_cast<unsigned char>(text[anfang]) <= ' ') ++anfang;
    while (ende > anfang && static_cast<unsigned char>(text[ende - 1]) <= ' ') --ende;
    return text.substr(anfang, ende - anfang);
}

// The first `laenge` characters of the text.
inline std::string Vorne(const std::string& text, size_t laenge) { return text.substr(0, laenge); }

}  // namespace quillox
