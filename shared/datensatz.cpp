#include "shared/datensatz.h"

#include <algorithm>

namespace quillox {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kLoeschZeichen = "^^^";

// The digit's value, or -1 for anything that is not one digit.
int Ziffer(std::string_view status) {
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
    const std::string leer(FeldDatumBestellt.Laenge, ' ');
    anhang.Status = "0";
    anhang.DatumBestellt = leer;
    anhang.DatumGeliefert = leer;
    anhang.DatumAusgeliefert = leer;
    return anhang;
}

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

std::string KopfText(std::string_view kopfBytes) {
    std::string_view kopf = kopfBytes.substr(0, KopfLaenge);
    return std::string(kopf.substr(0, kopf.find('\0')));
}

std::string KopfFeld(std::string_view kopfText, TFeld feld) {
    if (feld.Start >= kopfText.size()) return "";
    return std::string(kopfText.substr(feld.Start, feld.Laenge));
}

TSatzPuffer KopfFelder(std::string_view kopfText) {
    return {
        KopfFeld(kopfText, FeldStatus),
        KopfFeld(kopfText, FeldReserve),
        KopfFeld(kopfText, FeldArtikel),
        KopfFeld(kopfText, FeldMenge),
        KopfFeld(kopfText, FeldKunde),
        KopfFeld(kopfText, FeldLieferant),
        KopfFeld(kopfText, FeldDatumAngelegt),
        KopfFeld(kopfText, FeldDatumBestellt),
        KopfFeld(kopfText, FeldDatumGeliefert),
        KopfFeld(kopfText, FeldDatumAusgeliefert),
    };
}

namespace {

// Appends one editor line and its line end; a line too long for a short text is split.
void ZeileAnhaengen(std::string& notiz, std::string_view zeile) {
    do {
        notiz += zeile.substr(0, NotizZeilenLaenge);
        notiz += kLineEnd;
        zeile.remove_prefix(std::min(zeile.size(), NotizZeilenLaenge));
    } while (!zeile.empty());
}

}  // namespace

std::string NotizAusZeilen(const std::vector<std::string>& zeilen) {
    std::size_t anzahl = zeilen.size();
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
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + kLineEnd.size());
    }
    return notiz;
}

std::string NotizFeld(std::string_view notiz) {
    std::string feld(notiz.substr(0, NotizLaenge));
    feld.resize(NotizLaenge, '\0');
    return feld;
}

std::string NotizText(std::string_view notizBytes) {
    std::string_view notiz = notizBytes.substr(0, NotizLaenge);
    return std::string(notiz.substr(0, notiz.find('\0')));
}

std::string LoeschMarke() { return std::string(kLoeschZeichen) + '\0'; }

bool IstLoeschMarkiert(std::string_view kopfBytes) {
    return KopfText(kopfBytes).starts_with(kLoeschZeichen);
}

std::string ListZeile(const TSatzPuffer& satz, bool bestell) {
    std::string zeile = AufBreite(satz.Artikel, FeldArtikel.Laenge);
    if (!bestell) return zeile;
    zeile += " " + AufBreite(satz.Menge, FeldMenge.Laenge);
    zeile += " " + AufBreite(satz.Kunde, FeldKunde.Laenge);
    return zeile;
}

int StatusIcon(std::string_view status, bool bestell) {
    if (!bestell) return 4;
    const int ziffer = Ziffer(status);
    return ziffer >= 0 && ziffer <= 3 ? ziffer : 0;
}

int StatusAuswahl(std::string_view status, bool bestell) {
    const int ziffer = Ziffer(status);
    if (ziffer < 0) return 0;
    if (bestell && ziffer > 3) return 0;
    return ziffer;
}

std::string StatusImTab(std::string_view status, bool bestell) {
    if (bestell && status == "4") return "0";
    return std::string(status);
}

}  // namespace quillox
