// Fuzz target of the record codec: any bytes taken as one record of a data file. The head
// and the note are decoded and encoded again, and the results keep their sizes and survive a
// second round trip unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "shared/datensatz.h"

using namespace quillox;

namespace {

void KopfRundlauf(std::string_view satz) {
    const std::string kopf = KopfText(satz);
    FUZZ_CHECK(kopf.size() <= static_cast<std::size_t>(KopfLaenge));
    FUZZ_CHECK(kopf.find('\0') == std::string::npos);

    const TSatzPuffer felder = KopfFelder(kopf);
    const std::string bytes = KopfBytes(felder);
    FUZZ_CHECK(bytes.size() == static_cast<std::size_t>(KopfLaenge));
    // A whole head comes back byte for byte; a shortened one comes back padded with blanks.
    if (kopf.size() == static_cast<std::size_t>(KopfLaenge)) FUZZ_CHECK(bytes == kopf);
    FUZZ_CHECK(bytes.compare(0, kopf.size(), kopf) == 0);
    FUZZ_CHECK(KopfBytes(KopfFelder(KopfText(bytes))) == bytes);
    FUZZ_CHECK(IstLoeschMarkiert(satz) == IstLoeschMarkiert(bytes));

    for (bool bestell : {false, true}) {
        FUZZ_CHECK(ListZeile(felder, bestell).size() == (bestell ? 61u : 30u));
        const int icon = StatusIcon(felder.Status, bestell);
        FUZZ_CHECK(icon >= 0 && icon <= 4);
        const int auswahl = StatusAuswahl(felder.Status, bestell);
        FUZZ_CHECK(auswahl >= 0 && auswahl <= (bestell ? 3 : 9));
    }
}

void NotizRundlauf(std::string_view satz) {
    const std::string_view notizBytes = satz.substr(std::min<std::size_t>(satz.size(), KopfLaenge));
    const std::string notiz = NotizText(notizBytes);
    FUZZ_CHECK(notiz.size() <= static_cast<std::size_t>(NotizLaenge));
    const std::string feld = NotizFeld(notiz);
    FUZZ_CHECK(feld.size() == static_cast<std::size_t>(NotizLaenge));
    FUZZ_CHECK(NotizText(feld) == notiz);
}

// The editor's text made into a note: lines of at most 255 characters, each ending in CR LF;
// made into a note again, it stays the same.
void NotizAusEditor(std::string_view text) {
    const std::string notiz = NotizAusText(text);
    FUZZ_CHECK(notiz.empty() || notiz.ends_with("\r\n"));
    FUZZ_CHECK(NotizAusText(notiz) == notiz);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view satz(reinterpret_cast<const char*>(data), size);
    KopfRundlauf(satz);
    NotizRundlauf(satz);
    NotizAusEditor(satz);
    return 0;
}
