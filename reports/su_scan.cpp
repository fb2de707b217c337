// The search scan: reads the data files of the categories read-only, record by record, from
// the scan position on, and stops at the first record that contains the term. It takes no
// record locks and writes nothing; others may write the files meanwhile.
#include <string>

#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/upper.h"
#include "reports/su_fenst.h"
#include "reports/su_text.h"
#include "shared/dateinamen.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/record_io.h"

namespace quillox {

using platform::files::OpenMode;
using platform::nls::UpperCase850;

namespace {

// The note is tested in pieces of a short text: 255 characters each, every piece beginning
// with the last character of the piece before.
constexpr std::size_t kStueckLaenge = 255;
constexpr std::size_t kStueckSchritt = kStueckLaenge - 1;

bool FeldTreffer(const std::string& kopfText, TFeld feld, bool getrimmt,
                 const std::string& begriff) {
    std::string text = KopfFeld(kopfText, feld);
    if (getrimmt) text = OhneSteuerRand(text);
    return Enthaelt(UpperCase850(text), begriff);
}

// The head is tested as the entry list shows it: as text up to its first NUL, so a record
// that a delete marked with "^^^" is not found by the fields behind the mark.
bool EintragTreffer(const std::string& kopfBytes, bool bestell, const std::string& begriff) {
    const std::string kopf = KopfText(kopfBytes);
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
bool NotizTreffer(const std::string& notizBytes, const std::string& begriff) {
    const std::string notiz = NotizText(notizBytes);
    for (std::size_t start = 0;; start += kStueckSchritt) {
        if (Enthaelt(UpperCase850(notiz.substr(start, kStueckLaenge)), begriff)) return true;
        if (start + kStueckLaenge >= notiz.size()) return false;
    }
}

}  // namespace

// The scope is read from RadioGroup1 for every record: the one shown when the scan runs.
bool TSuFenst::SatzTreffer(const std::string& kopf, const std::string& notiz) const {
    const int wo = RadioGroup1->ItemIndex();
    const bool bestell = U.SuBestellListe[std::size_t(U.SuAktTab)];
    if (wo != kNurNotizen && EintragTreffer(kopf, bestell, U.SuBegriff)) return true;
    return wo != kNurEintrag && NotizTreffer(notiz, U.SuBegriff);
}

// On a hit the category file stays open, and SuAktTab and SuEintragIndex name the hit.
void TSuFenst::Suchen(TObject*) {
    U.SuAktTab = U.SuStartTab;
    while (U.SuAktTab <= U.SuTabAnzahl - 1) {
        if (KategorieTreffer()) {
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
bool TSuFenst::KategorieTreffer() {
    auto& files = P.Environment.files;
    SuDatei = OeffneDatenbank(files, DataFileName(P.HauptUnit.ProgPfad, U.SuAktTab),
                              OpenMode::ReadShared, THauptUnit::LockZeit);
    if (SuDatei < 0) return false;
    TSatzBytes satz;
    for (;;) {
        ++U.SuEintragIndex;
        if (LeseSatz(files, SuDatei, U.SuEintragIndex, satz) <= 0) return false;
        if (SatzTreffer(satz.Kopf, satz.Notiz)) return true;
    }
}

void TSuFenst::SuDateiZu() {
    if (SuDatei < 0) return;
    P.Environment.files.Close(SuDatei);
    SuDatei = -1;
}

}  // namespace quillox
