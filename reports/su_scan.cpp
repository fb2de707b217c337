// The search scan: reads the data files of the categories read-only, record by record through
// the sequential reader, from the scan position on, and stops at the first record that
// contains the term. It takes no record locks and writes nothing; others may write the files
// meanwhile. The records are tested where the reader holds them, through a finder that folds
// the case while it looks (UpperCaseFinder), so a record is neither copied nor upper-cased:
// one without a pair of bytes that could begin the term costs one look at its head and note.
#include <string>
#include <string_view>

#include "platform/nls/upper_finder.h"
#include "reports/su_fenst.h"
#include "reports/su_fenst_unit.h"
#include "shared/dateinamen.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/texte.h"
#include "shared/window_context.h"

namespace quillox {

using platform::nls::UpperCaseFinder;

namespace {

// The note is tested in pieces of a short text: 255 characters each, every piece beginning
// with the last character of the piece before.
constexpr std::size_t kStueckLaenge = 255;
constexpr std::size_t kStueckSchritt = kStueckLaenge - 1;

// A field is tested in its capitals; trimming the field trims the same characters as trimming
// its capitals, since the upper case leaves the characters at or below the blank alone and
// makes none of them.
bool FeldTreffer(std::string_view kopf, TFeld feld, bool getrimmt, const UpperCaseFinder& begriff) {
    std::string_view text = KopfFeldSicht(kopf, feld);
    if (getrimmt) text = OhneSteuerRandSicht(text);
    return begriff.In(text);
}

// The head is tested as the entry list shows it: as text up to its first NUL, so a record
// that a delete marked with "^^^" is not found by the fields behind the mark. A term that the
// head's bytes do not hold at all is in none of its fields.
bool EintragTreffer(std::string_view kopfBytes, bool bestell, const UpperCaseFinder& begriff) {
    if (!begriff.In(kopfBytes)) return false;
    const std::string_view kopf = KopfTextSicht(kopfBytes);
    if (FeldTreffer(kopf, FeldArtikel, true, begriff)) return true;
    if (bestell) {
        if (FeldTreffer(kopf, FeldMenge, true, begriff)) return true;
        if (FeldTreffer(kopf, FeldKunde, true, begriff)) return true;
        if (FeldTreffer(kopf, FeldLieferant, true, begriff)) return true;
    }
    if (FeldTreffer(kopf, FeldDatumAngelegt, false, begriff)) return true;
    if (!bestell) return false;
    if (FeldTreffer(kopf, FeldDatumBestellt, false, begriff)) return true;
    if (FeldTreffer(kopf, FeldDatumGeliefert, false, begriff)) return true;
    return FeldTreffer(kopf, FeldDatumAusgeliefert, false, begriff);
}

// A term that only spans the boundary of two pieces is not found.
bool NotizTreffer(std::string_view notizBytes, const UpperCaseFinder& begriff) {
    const std::string_view notiz = NotizTextSicht(notizBytes);
    for (std::size_t start = 0;; start += kStueckSchritt) {
        if (begriff.In(notiz.substr(start, kStueckLaenge))) return true;
        if (start + kStueckLaenge >= notiz.size()) return false;
    }
}

}  // namespace

// The scope is read from RadioGroup1 for every record: the one shown when the scan runs.
bool TSuFenst::SatzTreffer(std::string_view kopf, std::string_view notiz,
                           const UpperCaseFinder& begriff) const {
    const int wo = RadioGroup1->ItemIndex();
    const bool bestell = U.SuBestellListe[std::size_t(U.SuAktTab)];
    if (wo != kNurNotizen && EintragTreffer(kopf, bestell, begriff)) return true;
    return wo != kNurEintrag && NotizTreffer(notiz, begriff);
}

// On a hit the category file stays open, and SuAktTab and SuEintragIndex name the hit.
void TSuFenst::Suchen(TObject*) {
    U.SuAktTab = U.SuStartTab;
    const UpperCaseFinder begriff(U.SuBegriff);
    while (U.SuAktTab <= U.SuTabAnzahl - 1) {
        if (KategorieTreffer(begriff)) {
            U.SuGefunden = true;
            return;
        }
        SuDateiZu();
        U.SuEintragIndex = -1;
        ++U.SuAktTab;
    }
}

// A missing or unreadable file is an empty category; the end of the file or a failed read
// ends the category.
bool TSuFenst::KategorieTreffer(const UpperCaseFinder& begriff) {
    ScanPass = ReadDataFile(P.Files, DataFileName(P.ProgPfad, U.SuAktTab), U.SuEintragIndex + 1,
                            TWindowContext::LockZeit, P.LoadWait);
    if (!ScanPass.IsOpen()) return false;
    for (;;) {
        ++U.SuEintragIndex;
        if (!ScanPass.Next()) return false;
        if (SatzTreffer(ScanPass.Reader().Kopf(), ScanPass.Reader().Notiz(), begriff)) return true;
    }
}

void TSuFenst::SuDateiZu() { ScanPass = {}; }

}  // namespace quillox
