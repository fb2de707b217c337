// The selection scan: the data files of the chosen categories, read-only and record by
// record, without locks.

#include "main/haupt_unit.h"
#include "main/program.h"
#include "reports/sel_aus.h"
#include "reports/sel_fenst.h"
#include "reports/sel_text.h"
#include "shared/dateinamen.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/record_io.h"

namespace quillox {

namespace {

// The record as the report reads it. A head shorter than its columns (a NUL in it, or the
// incomplete last record of a file) gives empty fields beyond it, and the note holds what
// was read of it.
TSelSatz SatzLesen(const TSatzBytes& bytes, bool bestell) {
    const std::string kopf = KopfText(bytes.Kopf);
    TSelSatz satz;
    satz.Status = KopfFeld(kopf, FeldStatus);
    if (bestell) satz.Status = StatusImTab(satz.Status, true);
    satz.Artikel = OhneSteuerRand(KopfFeld(kopf, FeldArtikel));
    satz.DatumAngelegt = KopfFeld(kopf, FeldDatumAngelegt);
    satz.Notiz = NotizText(bytes.Notiz);
    if (!bestell) return satz;
    satz.Menge = OhneSteuerRand(KopfFeld(kopf, FeldMenge));
    satz.Kunde = OhneSteuerRand(KopfFeld(kopf, FeldKunde));
    satz.Lieferant = OhneSteuerRand(KopfFeld(kopf, FeldLieferant));
    satz.DatumBestellt = KopfFeld(kopf, FeldDatumBestellt);
    satz.DatumGeliefert = KopfFeld(kopf, FeldDatumGeliefert);
    satz.DatumAusgeliefert = KopfFeld(kopf, FeldDatumAusgeliefert);
    return satz;
}

}  // namespace

void TSelFenst::Selektion() {
    U.SelKeineDaten = true;

    // Without a selection in the category box there is nothing to scan.
    const int gewaehlt = ComboBox2->ItemIndex();
    int von = gewaehlt;
    int bis = gewaehlt;
    if (RadioGroup1->ItemIndex() != 0) {
        von = 0;
        bis = ComboBox2->Items().Count() - 1;
    }
    if (gewaehlt < 0) bis = von - 1;

    for (int c = von; c <= bis; ++c) {
        U.SelAktTab = c;
        ScanKategorie(c);
    }

    if (U.SelKeineDaten) {
        P.SelAus->Memo1->Lines().Add(" Keine Daten mit dieser Selektion gefunden !");
    }
}

void TSelFenst::ScanKategorie(int c) {
    platform::files::FileSystem& fs = P.Environment.files;
    const platform::files::Handle h =
        OeffneDatenbank(fs, DataFileName(P.HauptUnit.ProgPfad, c),
                        platform::files::OpenMode::ReadShared, THauptUnit::LockZeit);
    if (h < 0) return;
    const bool bestell = U.SelEinstellungen.BestellListe[size_t(c)];
    TSatzBytes bytes;
    for (int64_t r = 0; LeseSatz(fs, h, r, bytes) > 0; ++r) {
        U.SelSatz = SatzLesen(bytes, bestell);
        MemoFuellen();
    }
    fs.Close(h);
}

}  // namespace quillox
