// Adding an entry to the current category, and the date stamp in the note.
//
// A new entry is appended at the end of the category's data file without a record lock. Its
// position is the file's real record count, taken under the data file's write guard, which
// stays held until the record is written: two workstations adding at the same moment never
// write the same record. When the file holds records the list does not show yet, the list is
// loaded again first, so that the new line is the new record's.

#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/date_time.h"
#include "shared/boxes.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/einstellungen.h"
#include "shared/schreibrecht.h"

namespace quillox {

namespace {

// The head of a new entry with the typed text, created today.
TSatzPuffer NeuerSatz(const std::string& text, bool bestell, const std::string& heute) {
    TSatzPuffer s;
    s.Status = bestell ? "0" : "4";
    s.Reserve = "Res";
    s.Artikel = AufBreite(text.substr(0, FeldArtikel.Laenge), FeldArtikel.Laenge);
    s.Menge = AufBreite(bestell ? "1" : " ", FeldMenge.Laenge);
    s.Kunde = AufBreite("", FeldKunde.Laenge);
    s.Lieferant = AufBreite("", FeldLieferant.Laenge);
    s.DatumAngelegt = heute;
    s.DatumBestellt = AufBreite("", FeldDatumBestellt.Laenge);
    s.DatumGeliefert = AufBreite("", FeldDatumGeliefert.Laenge);
    s.DatumAusgeliefert = AufBreite("", FeldDatumAusgeliefert.Laenge);
    return s;
}

}  // namespace

void THaupt::AddEintrag(TObject*) {
    AutoUPDTimer->Stop();
    AutoSTimer->Stop();
    // An editor that had the focus saves and ends its record edit on leaving.
    ListBox1->SetFocus();
    const std::string text = P.Application.InputBox(
        "MQ - Quillox Neuer Eintrag", "Bitte geben Sie einen neuen Eintrag ein !", "");
    if (text.empty()) {
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
    }

    // Another workstation's entries come first: the new one goes after them.
    if (U.Datenbank.ChangedElsewhere()) {
        ListBox1->BeginUpdate();
        FileUPD();
        ListBox1->EndUpdate();
    }

    // The new record's place is the file's real end, counted under the write guard, which
    // stays held until the record is written.
    U.Datenbank.BeginAppend();
    if (U.Datenbank.GotRecordLock() &&
        U.Datenbank.TargetRecordCount() != ListBox1->Items().Count()) {
        // The file holds records the list does not show yet.
        ListBox1->BeginUpdate();
        FileUPD();
        ListBox1->EndUpdate();
    }
    if (!U.Datenbank.GotRecordLock() ||
        U.Datenbank.TargetRecordCount() != ListBox1->Items().Count()) {
        // Another workstation deletes in the category just now, the file cannot be written,
        // or the list cannot be brought to the file's end: nothing was added.
        const bool ohneSchreibrecht = U.Datenbank.NoPermission();
        FileWriteZu();
        if (ohneSchreibrecht) {
            SchreibrechtFehlt(P.Application, U.Datenbank.DataFileName());
        } else {
            ErrorBox(P.Application, "Der Eintrag konnte nicht gespeichert werden !");
        }
        FileUPD();
        ListBox1->SetItemIndex(U.TabEntryIndex[TabSet1->TabIndex()]);
        ListBox1->SetFocus();
        return;
    }

    const int tab = TabSet1->TabIndex();
    const bool bestell = E.BestellListe[tab];
    const std::string heute = platform::nls::ShortDateText(P.Environment.clock.Now());
    U.SatzPuffer = NeuerSatz(text, bestell, heute);
    // The line has the order form in both kinds of category; in a notes category its last 31
    // characters are blanks, which looks like the notes form a reload shows.
    const std::string zeile = ListZeile(U.SatzPuffer, true);

    ListBox1->BeginUpdate();
    const int index = ListBox1->AddWithImage(zeile, StatusIcon(U.SatzPuffer.Status, bestell));
    U.TabEntryIndex[tab] = index;
    ListBox1->EndUpdate();

    U.EditorEventsOn = false;
    Memo1->Clear();
    // Writes the record at the file's end, the new line's position, under the write guard
    // still held; closes the file, selects and shows the new entry and takes the file's new
    // stamp. A record that could not be written whole is cut off the file again.
    Speichern();

    // A write that failed was reported and the list shows the file again, without the new
    // line: the focus stays in the list.
    if (ListBox1->ItemIndex() != index) {
        U.EditorEventsOn = true;
        return;
    }
    // The posted focus starts a record edit on the new entry when it arrives.
    if (bestell) {
        Edit3->PostFocus();
    } else {
        Memo1->PostFocus();
    }
    U.EditorEventsOn = true;
}

void THaupt::DatZeitSetzen(TObject*) {
    const auto jetzt = P.Environment.clock.Now();
    const std::string zeit = platform::nls::LongTimeText(jetzt).substr(0, 5);
    const std::string datum = platform::nls::ShortDateText(jetzt);
    const std::string stempel = "[" + datum + "  " + zeit + "]";

    // Entering the note starts a record edit on the shown entry.
    Memo1->SetFocus();
    // Every line followed by CR LF, then the stamp as a new last line. Setting the text is a
    // change like typing: the entry is marked changed and stored when the note is left.
    Memo1->SetText(Memo1->Lines().Text() + stempel);
}

}  // namespace quillox
