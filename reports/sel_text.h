#pragma once
// Small text rules of the selection: trimming and the supplier comparison.

#include <string>
#include <string_view>

#include "shared/texte.h"

namespace quillox {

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
    return OhneSteuerRand(SelGross(a)) == OhneSteuerRand(SelGross(b));
}

}  // namespace quillox
