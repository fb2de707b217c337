// The selection scan: the data files of the chosen categories, read-only and record by
// record (through the sequential reader), without locks.

#include "reports/sel_aus.h"
#include "reports/sel_fenst.h"
#include "reports/sel_fenst_unit.h"
#include "reports/sel_text.h"
#include "shared/dateinamen.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/window_context.h"

namespace quillox {

namespace {

// The record as the report reads it, as views into the bytes read, so that nothing is copied
// per record. A head shorter than its columns (a NUL in it, or the incomplete last record of a
// file) gives empty fields beyond it, and the note holds what was read of it. A notes
// category's records have no order fields.
void SatzLesen(const TSatzLeser& bytes, bool bestell, TSelSatz& satz) {
    const std::string_view kopf = KopfTextSicht(bytes.Kopf());
    satz.Status = StatusImTabSicht(KopfFeldSicht(kopf, FeldStatus), bestell);
    satz.Artikel = OhneSteuerRandSicht(KopfFeldSicht(kopf, FeldArtikel));
    satz.DatumAngelegt = KopfFeldSicht(kopf, FeldDatumAngelegt);
    satz.Notiz = NotizTextSicht(bytes.Notiz());
    if (!bestell) {
        satz.Menge = satz.Kunde = satz.Lieferant = {};
        satz.DatumBestellt = satz.DatumGeliefert = satz.DatumAusgeliefert = {};
        return;
    }
    satz.Menge = OhneSteuerRandSicht(KopfFeldSicht(kopf, FeldMenge));
    satz.Kunde = OhneSteuerRandSicht(KopfFeldSicht(kopf, FeldKunde));
    satz.Lieferant = OhneSteuerRandSicht(KopfFeldSicht(kopf, FeldLieferant));
    satz.DatumBestellt = KopfFeldSicht(kopf, FeldDatumBestellt);
    satz.DatumGeliefert = KopfFeldSicht(kopf, FeldDatumGeliefert);
    satz.DatumAusgeliefert = KopfFeldSicht(kopf, FeldDatumAusgeliefert);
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
        SelAus.Memo1->Lines().Add(" Keine Daten mit dieser Selektion gefunden !");
    }
}

void TSelFenst::ScanKategorie(int c) {
    TReadPass lesung =
        ReadDataFile(P.Files, DataFileName(P.ProgPfad, c), 0, TWindowContext::LockZeit, P.LoadWait);
    const bool bestell = U.SelEinstellungen.BestellListe[size_t(c)];
    while (lesung.Next()) {
        SatzLesen(lesung.Reader(), bestell, U.SelSatz);
        MemoFuellen();
    }
    // The views end with the reader's block.
    U.SelSatz = {};
}

}  // namespace quillox
