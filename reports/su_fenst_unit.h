#pragma once
// The window results and the state of the search window. The results are read by the main
// window after the search window has closed, or after a continuation it started directly.

#include <array>
#include <cstdint>
#include <string>

#include "shared/einstellungen.h"

namespace quillox {

struct TSuFenstUnit {
    // --- window results ---
    bool KeinWeiterSuchen = true;  // continuing a search is not possible
    bool SuGefunden = false;       // the last scan found a hit
    int32_t SuTabIndex = 0;        // category of the last hit
    // Record of the last hit; between scans the scan position (-1: before the first record).
    int32_t SuEintragIndex = 0;
    bool SuAbbruch = false;  // the window was left with "Abbruch" or Esc

    // --- scan state ---
    std::string SuBegriff;   // the term of the last started search, trimmed and upper-cased
    int32_t SuStartTab = 0;  // the category at which the next scan begins
    int32_t SuAktTab = 0;    // the category being scanned; after a hit, the hit's category

    // --- settings snapshot, read each time the window is shown ---
    int32_t SuTabAnzahl = 0;
    std::array<bool, kMaxTabs> SuBestellListe{};
};

}  // namespace quillox
