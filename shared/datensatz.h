#pragma once
// One entry of a category data file (`Datensatz`): 1724 bytes, a head of 128 fixed columns
// (`SatzKopf`), the note (`Notiz`, 1595 bytes) and the end mark "@" (`SatzEnde`). All text
// is code page 850. This file turns the entry's texts into those bytes and back.
//
// The head is text up to its first NUL, at most 128 characters. A field that lies beyond a
// shortened head (one holding a NUL, or the incomplete last record of a file) is empty or
// shorter than its columns; written back, its missing columns are blanks. The program's own
// files never hold such heads.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillox {

inline constexpr int SatzLaenge = 1724;
inline constexpr int KopfLaenge = 128;
inline constexpr int NotizLaenge = 1595;
inline constexpr int EndeLaenge = 1;
inline constexpr char SatzEnde = '@';

// The columns of a head field, counted from 0.
struct TFeld {
    std::size_t Start;
    std::size_t Laenge;
};

inline constexpr TFeld FeldStatus{0, 1};
inline constexpr TFeld FeldReserve{1, 3};
inline constexpr TFeld FeldArtikel{4, 30};
inline constexpr TFeld FeldMenge{34, 4};
inline constexpr TFeld FeldKunde{38, 25};
inline constexpr TFeld FeldLieferant{63, 25};
inline constexpr TFeld FeldDatumAngelegt{88, 10};
inline constexpr TFeld FeldDatumBestellt{98, 10};
inline constexpr TFeld FeldDatumGeliefert{108, 10};
inline constexpr TFeld FeldDatumAusgeliefert{118, 10};

// The ten head fields of the current record.
struct TSatzPuffer {
    std::string Status;
    std::string Reserve;
    std::string Artikel;
    std::string Menge;
    std::string Kunde;
    std::string Lieferant;
    std::string DatumAngelegt;
    std::string DatumBestellt;
    std::string DatumGeliefert;
    std::string DatumAusgeliefert;

    bool operator==(const TSatzPuffer&) const = default;
};

// The ten head fields as views into a head text, for the scans, which copy nothing per
// record: what KopfFelder gives, each field as it stands (shorter beyond a shortened head).
struct TKopfSicht {
    std::string_view Status{};
    std::string_view Reserve{};
    std::string_view Artikel{};
    std::string_view Menge{};
    std::string_view Kunde{};
    std::string_view Lieferant{};
    std::string_view DatumAngelegt{};
    std::string_view DatumBestellt{};
    std::string_view DatumGeliefert{};
    std::string_view DatumAusgeliefert{};
};

// `text` padded with blanks on the right to `breite` characters, or cut to them.
std::string AufBreite(std::string_view text, std::size_t breite);

// Pads Artikel, Menge, Kunde and Lieferant to their widths, as a save leaves them.
void FelderAuffuellen(TSatzPuffer& satz);

// The record an append to another category writes: status "0" and blank later dates; the
// creation date and the texts stay.
TSatzPuffer AnhangSatz(const TSatzPuffer& satz);

// The 128 head bytes: the ten fields in order, each padded or cut to its columns.
std::string KopfBytes(const TSatzPuffer& satz);

// The head as text: the bytes up to the first NUL, at most 128.
std::string KopfText(std::string_view kopfBytes);
// The text at a field's columns of a head text; empty or shorter beyond a shortened head.
std::string KopfFeld(std::string_view kopfText, TFeld feld);
// The same two as views into the bytes given, for the scans, which copy nothing per record
// (inline: a scan takes them for every field of every record).
inline std::string_view KopfTextSicht(std::string_view kopfBytes) {
    std::string_view kopf = kopfBytes.substr(0, KopfLaenge);
    return kopf.substr(0, kopf.find('\0'));
}
inline std::string_view KopfFeldSicht(std::string_view kopfText, TFeld feld) {
    if (feld.Start >= kopfText.size()) return {};
    return kopfText.substr(feld.Start, feld.Laenge);
}
// All ten fields of a head text, each exactly its columns.
TSatzPuffer KopfFelder(std::string_view kopfText);
// The same as views into the head text (inline: the list load takes them for every record).
inline TKopfSicht KopfFelderSicht(std::string_view kopfText) {
    return {
        KopfFeldSicht(kopfText, FeldStatus),
        KopfFeldSicht(kopfText, FeldReserve),
        KopfFeldSicht(kopfText, FeldArtikel),
        KopfFeldSicht(kopfText, FeldMenge),
        KopfFeldSicht(kopfText, FeldKunde),
        KopfFeldSicht(kopfText, FeldLieferant),
        KopfFeldSicht(kopfText, FeldDatumAngelegt),
        KopfFeldSicht(kopfText, FeldDatumBestellt),
        KopfFeldSicht(kopfText, FeldDatumGeliefert),
        KopfFeldSicht(kopfText, FeldDatumAusgeliefert),
    };
}

// A line of the note is a short text of at most 255 characters.
inline constexpr std::size_t NotizZeilenLaenge = 255;

// The note as one byte string: each line followed by CR LF, the last one too; a line longer
// than NotizZeilenLaenge is stored as several lines of that length, so nothing of it is lost. An empty last line (the one after a final line end) does not count, so no
// lines or one empty line give "".
std::string NotizAusZeilen(const std::vector<std::string>& zeilen);
// The same from the editor's whole text, whose lines are separated by CR LF.
std::string NotizAusText(std::string_view text);

// The 1595 note bytes: the first 1595 bytes of the note; a shorter note is followed by a NUL
// (and further NULs, which carry no meaning).
std::string NotizFeld(std::string_view notiz);
// The note of the note bytes read: up to the first NUL, all of them (at most 1595) without one.
std::string NotizText(std::string_view notizBytes);
// The same as a view into the bytes given.
inline std::string_view NotizTextSicht(std::string_view notizBytes) {
    std::string_view notiz = notizBytes.substr(0, NotizLaenge);
    return notiz.substr(0, notiz.find('\0'));
}

// The four bytes a delete writes at the start of the head of a record it removes.
std::string LoeschMarke();
// Whether the head, taken as text, begins with the delete mark "^^^".
bool IstLoeschMarkiert(std::string_view kopfBytes);

// The entry list line: Artikel + " " + Menge + " " + Kunde (61 characters) in an order
// category, Artikel (30 characters) in a notes category; the fields as stored, missing columns
// as blanks.
std::string ListZeile(const TSatzPuffer& satz, bool bestell);
// The same of the fields seen in a head, and the same written into `zeile`, which holds
// ListZeilenLaenge(bestell) characters.
std::string ListZeile(const TKopfSicht& felder, bool bestell);
void ListZeile(const TKopfSicht& felder, bool bestell, std::span<char> zeile);
// The length of an entry list line.
std::size_t ListZeilenLaenge(bool bestell);

// The status icon: in an order category the digit "0" to "3" gives picture 0 to 3, anything
// else (a "4", "5" to "9", a non-digit) picture 0; in a notes category always picture 4.
int StatusIcon(std::string_view status, bool bestell);
// The status group's selection for a digit: a non-digit gives 0; in an order category every
// digit from "4" on gives 0; in a notes category the digit's value.
int StatusAuswahl(std::string_view status, bool bestell);
// The status as an order category reads it: "4" becomes "0"; otherwise unchanged.
std::string StatusImTab(std::string_view status, bool bestell);
// The same as a view: of `status` itself, or of a "0" that lives as long as the program.
std::string_view StatusImTabSicht(std::string_view status, bool bestell);

}  // namespace quillox
