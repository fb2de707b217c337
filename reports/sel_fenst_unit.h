#pragma once
// The window results and the state of the selection window.

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/einstellungen.h"

namespace quillox {

// The record being scanned, as the report writer reads it: views into the bytes the scan read,
// valid while the record is handed to the report writer; the scan empties it when a category's
// file is done. In a notes category Menge, Kunde, Lieferant and the three later dates are
// empty.
struct TSelSatz {
    std::string_view Status;  // one digit; "4" reads as "0" in an order category
    std::string_view Artikel;
    std::string_view Menge;
    std::string_view Kunde;
    std::string_view Lieferant;
    std::string_view DatumAngelegt;  // the date texts as stored, not trimmed
    std::string_view DatumBestellt;
    std::string_view DatumGeliefert;
    std::string_view DatumAusgeliefert;
    std::string_view Notiz;  // up to its first NUL
};

struct TSelFenstUnit {
    int16_t SelTabIndex = 0;  // the category the selection window opens on
    int32_t SelHauptWidth = 0;
    int32_t SelHauptHeight = 0;
    bool SelAusGezeigt = false;

    // The window's own copy of the shared settings, read at every showing (the two
    // intervals in it are not used).
    TEinstellungen SelEinstellungen;
    std::string SelLieferant;  // the supplier text, kept from one showing to the next
    bool SelFenstGezeigt = false;
    bool SelKeineDaten = false;
    int32_t SelAktTab = 0;
    TSelSatz SelSatz;
};

}  // namespace quillox
