#pragma once
// Small text rules of the selection: trimming and the supplier comparison.

#include <algorithm>
#include <string>
#include <string_view>

#include "shared/texte.h"

namespace quillox {

// The letters a to z in capitals; umlauts and every other character stay as they are.
inline char SelGross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether two supplier names are the same name for the selection: equal in these capitals,
// without the characters at or below the blank at either end. The comparison copies nothing,
// as the scan makes it for every record.
inline bool SelGleicherLieferant(std::string_view a, std::string_view b) {
    return std::ranges::equal(OhneSteuerRandSicht(a), OhneSteuerRandSicht(b),
                              [](char x, char y) { return SelGross(x) == SelGross(y); });
}

}  // namespace quillox
