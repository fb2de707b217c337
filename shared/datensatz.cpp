/*
 * Converts entries between separate texts and the fixed bytes of a record, and derives from a head
 * what the entry list and the status controls show. On the way out, KopfBytes and NotizFeld bring
 * texts to exact lengths; on the way in, the inline views of the header find the columns and the
 * functions here copy them into owned strings. Nothing here touches a file or keeps state between
 * calls, so each result depends on its arguments alone.
 */
#include "shared/datensatz.h"

#include <algorithm>
#include <cstring>

namespace quillox {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kLoeschZeichen = "^^^";

// Puts `text`, cut to `breite` characters, into the columns of `zeile` from `start` on, with
// blanks where it is shorter. A field that fills its columns, as in every record the program
// writes, is copied as a piece of known length.
template <std::size_t breite>
void InSpalten(std::span<char> zeile, std::size_t start, std::string_view text) {
    // The span's size is not checked: the caller must provide at least `start` + `breite`
    // characters.
    char* spalten = zeile.data() + start;
    if (text.size() >= breite) {
        std::memcpy(spalten, text.data(), breite);
        return;
    }
    // An empty view may hold a null pointer, which memcpy must not get even for a length of 0.
    if (!text.empty()) std::memcpy(spalten, text.data(), text.size());
    std::memset(spalten + text.size(), ' ', breite - text.size());
}

// The digit's value, or -1 for anything that is not one digit.
int Ziffer(std::string_view status) {
    // The test for empty has to come first, because status[0] of an empty view is undefined.
    if (status.empty() || status[0] < '0' || status[0] > '9') return -1;
    return status[0] - '0';
}

}  // namespace

std::string AufBreite(std::string_view text, std::size_t breite) {
    std::string out(text.substr(0, breite));
    out.resize(breite, ' ');
    return out;
}

void FelderAuffuellen(TSatzPuffer& satz) {
    satz.Artikel = AufBreite(satz.Artikel, FeldArtikel.Laenge);
    satz.Menge = AufBreite(satz.Menge, FeldMenge.Laenge);
    satz.Kunde = AufBreite(satz.Kunde, FeldKunde.Laenge);
    satz.Lieferant = AufBreite(satz.Lieferant, FeldLieferant.Laenge);
}

TSatzPuffer AnhangSatz(const TSatzPuffer& satz) {
    TSatzPuffer anhang = satz;
    // One blank text serves all three dates, whose columns are equally wide (10).
    const std::string leer(FeldDatumBestellt.Laenge, ' ');
    anhang.Status.assign(1, '0');
    anhang.DatumBestellt = leer;
    anhang.DatumGeliefert = leer;
    anhang.DatumAusgeliefert = leer;
    return anhang;
}

// The order of the appends sets the columns, so it must follow the Start values of the fields: 1 +
// 3 + 30 + 4 + 25 + 25 + 4 * 10 = 128. SchreibeSatz refuses a head of any other length.
std::string KopfBytes(const TSatzPuffer& satz) {
    std::string kopf;
    kopf.reserve(KopfLaenge);
    kopf += AufBreite(satz.Status, FeldStatus.Laenge);
    kopf += AufBreite(satz.Reserve, FeldReserve.Laenge);
    kopf += AufBreite(satz.Artikel, FeldArtikel.Laenge);
    kopf += AufBreite(satz.Menge, FeldMenge.Laenge);
    kopf += AufBreite(satz.Kunde, FeldKunde.Laenge);
    kopf += AufBreite(satz.Lieferant, FeldLieferant.Laenge);
    kopf += AufBreite(satz.DatumAngelegt, FeldDatumAngelegt.Laenge);
    kopf += AufBreite(satz.DatumBestellt, FeldDatumBestellt.Laenge);
    kopf += AufBreite(satz.DatumGeliefert, FeldDatumGeliefert.Laenge);
    kopf += AufBreite(satz.DatumAusgeliefert, FeldDatumAusgeliefert.Laenge);
    return kopf;
}

std::string KopfText(std::string_view kopfBytes) { return std::string(KopfTextSicht(kopfBytes)); }

std::string KopfFeld(std::string_view kopfText, TFeld feld) {
    return std::string(KopfFeldSicht(kopfText, feld));
}



TSatzPuffer KopfFelder(std::string_view kopfText) {
    const TKopfSicht felder = KopfFelderSicht(kopfText);
    // The values are matched to the members by position, so this order must stay that of
    // TSatzPuffer.
    return {
        std::string(felder.Status),
        std::string(felder.Reserve),
        std::string(felder.Artikel),
        std::string(felder.Menge),
        std::string(felder.Kunde),
        std::string(felder.Lieferant),
        std::string(felder.DatumAngelegt),
        std::string(felder.DatumBestellt),
        std::string(felder.DatumGeliefert),
        std::string(felder.DatumAusgeliefert),
    };
}

namespace {

// Appends one editor line and its line end; a line too long for a short text is split.
void ZeileAnhaengen(std::string& notiz, std::string_view zeile) {
    // The test stands at the end so that an empty line still gets its line end. 300 characters
    // become pieces of 255 and 45; exactly 255 stay one piece with no empty line after it.
    do {
        notiz += zeile.substr(0, NotizZeilenLaenge);
        notiz += kLineEnd;
        zeile.remove_prefix(std::min(zeile.size(), NotizZeilenLaenge));
    } while (!zeile.empty());
}

}  // namespace

std::string NotizAusZeilen(const std::vector<std::string>& zeilen) {
    std::size_t anzahl = zeilen.size();
    // Drops one empty line at most: "a", "", "" still gives "a" and one empty line.
    if (anzahl > 0 && zeilen.back().empty()) --anzahl;
    std::string notiz;
    for (std::size_t i = 0; i < anzahl; ++i) {
        ZeileAnhaengen(notiz, zeilen[i]);
    }
    return notiz;
}

std::string NotizAusText(std::string_view text) {
    std::string notiz;
    while (!text.empty()) {
        const std::size_t ende = text.find(kLineEnd);
        ZeileAnhaengen(notiz, text.substr(0, ende));
        // Leaves before the step below, where npos + 2 would wrap around to 1.
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + kLineEnd.size());
    }
    return notiz;
}

std::string NotizFeld(std::string_view notiz) {
    // The cut counts bytes, so it can fall inside a line or between CR and LF.
    std::string feld(notiz.substr(0, NotizLaenge));
    feld.resize(NotizLaenge, '\0');
    return feld;
}

std::string NotizText(std::string_view notizBytes) {
    return std::string(NotizTextSicht(notizBytes));
}

// The NUL ends the head text right after the mark, so the later fields of a marked record read as
// empty.
std::string LoeschMarke() { return std::string(kLoeschZeichen) + '\0'; }

bool IstLoeschMarkiert(std::string_view kopfBytes) {
    return KopfTextSicht(kopfBytes).starts_with(kLoeschZeichen);
}

std::string ListZeile(const TSatzPuffer& satz, bool bestell) {
    // The views point into `satz` and are used only during this call; the returned line owns its
    // characters.
    return ListZeile(TKopfSicht{.Artikel = satz.Artikel, .Menge = satz.Menge, .Kunde = satz.Kunde},
                     bestell);
}

std::string ListZeile(const TKopfSicht& felder, bool bestell) {
    std::string zeile(ListZeilenLaenge(bestell), ' ');
    ListZeile(felder, bestell, zeile);
    return zeile;
}

namespace {

// Menge starts at 30 + 1 = 31 and Kunde at 31 + 4 + 1 = 36, so an order line ends at 36 + 25 = 61.
constexpr std::size_t kMengeSpalte = FeldArtikel.Laenge + 1;
constexpr std::size_t kKundeSpalte = kMengeSpalte + FeldMenge.Laenge + 1;

}  // namespace

std::size_t ListZeilenLaenge(bool bestell) {
    return bestell ? kKundeSpalte + FeldKunde.Laenge : FeldArtikel.Laenge;
}

// The line's columns: Artikel, a blank, Menge, a blank, Kunde.
void ListZeile(const TKopfSicht& felder, bool bestell, std::span<char> zeile) {
    InSpalten<FeldArtikel.Laenge>(zeile, 0, felder.Artikel);
    if (!bestell) return;
    // The separators are written each time, since a caller's buffer may still hold an earlier
    // line.
    zeile[kMengeSpalte - 1] = ' ';
    InSpalten<FeldMenge.Laenge>(zeile, kMengeSpalte, felder.Menge);
    zeile[kKundeSpalte - 1] = ' ';
    InSpalten<FeldKunde.Laenge>(zeile, kKundeSpalte, felder.Kunde);
}

int StatusIcon(std::string_view status, bool bestell) {
    if (!bestell) return 4;
    const int ziffer = Ziffer(status);
    return ziffer >= 0 && ziffer <= 3 ? ziffer : 0;
}

int StatusAuswahl(std::string_view status, bool bestell) {
    const int ziffer = Ziffer(status);
    if (ziffer < 0) return 0;
    // A "7" selects 0 in an order category but 7 in a notes category.
    if (bestell && ziffer > 3) return 0;
    return ziffer;
}

std::string StatusImTab(std::string_view status, bool bestell) {
    return std::string(StatusImTabSicht(status, bestell));
}

std::string_view StatusImTabSicht(std::string_view status, bool bestell) {
    // Only "4" is replaced; "5" to "9" pass through, although StatusIcon gives them picture 0 as
    // well.
    if (bestell && status == "4") return "0";
    return status;
}

}  // namespace quillox
