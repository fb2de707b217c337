// The entry list and the entry editors: loading the current category into the list, showing
// the selected entry in the editors, and taking the editors' changes into the record when an
// editor is left.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "main/haupt.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "platform/nls/date_time.h"
#include "reports/su_fenst_unit.h"
#include "shared/boxes.h"
#include "shared/dateinamen.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/einstellungen.h"
#include "shared/record_io.h"
#include "shared/satz_leser.h"
#include "shared/texte.h"

namespace quillox {

using namespace platform::nls::literals;

namespace {

std::string Abgeschnitten(const std::string& text, std::size_t breite) {
    return text.substr(0, breite);
}

}  // namespace

void THaupt::FileUPD() {
    AutoUPDTimer->Stop();
    AutoUPDTimer->Start();
    AutoSTimer->Stop();

    const int n = TabSet1->TabIndex();
    const bool gezeigt = U.Datenbank.Category() == n;
    U.Datenbank.SetFile(n, DataFileName(U.ProgPfad, n), TempFileName(U.ProgPfad, n));
    // An open or read that fails (a passing fault of the device or the share) is tried once
    // more at once; when that fails too, the list shows what could be read, or keeps the
    // category's list it showed when nothing could be read, and the next check loads it again.
    for (int versuch = 0; versuch < 2; ++versuch) {
        TReadPass lesung = U.Datenbank.Load(U.LoadWait);
        // A delete elsewhere still holds the file: the list of the category stays as it is,
        // and the next check loads it again. A category is never shown empty for that.
        if (lesung.Busy() && gezeigt && versuch == 0) return;
        if (lesung.Busy() && versuch > 0) break;
        if (ListeLaden(lesung, E.BestellListe[n], gezeigt)) break;
        U.Datenbank.ReloadDue();
    }

    EditorenLeeren();
    U.ShownEntry = {};
    RadioGroup1->SetItemIndex(0);
    U.EditorEventsOn = true;
}

// The list anew from a pass over the data file; false when a read failed on the way. A pass
// that failed before its first record leaves the list as it is when `behalten`: it shows the
// category already.
bool THaupt::ListeLaden(TReadPass& lesung, bool bestell, bool behalten) {
    bool weiter = lesung.Next();
    if (!weiter && lesung.Failed() && behalten) return false;
    U.LastShownIndex = -1;
    U.EditorEventsOn = false;
    ListBox1->BeginUpdate();
    ListBox1->Clear();
    Memo1->Clear();
    // Only the heads are used; a file that was not opened has no records, so the list stays
    // empty. The list takes room for the records the file holds now, and each line is built in
    // its place.
    const std::size_t laenge = ListZeilenLaenge(bestell);
    const int saetze = static_cast<int>(std::clamp<int64_t>(lesung.RecordCount(), 0, INT_MAX));
    ListBox1->Items().Reserve(saetze, std::size_t(saetze) * laenge);
    for (; weiter; weiter = lesung.Next()) {
        const TKopfSicht felder = KopfFelderSicht(KopfTextSicht(lesung.Reader().Kopf()));
        U.SatzPuffer.Status = felder.Status;
        U.SatzPuffer.Reserve = felder.Reserve;
        ListBox1->AddWithImage(laenge, StatusIcon(felder.Status, bestell),
                               [&](std::span<char> zeile) { ListZeile(felder, bestell, zeile); });
    }
    ListBox1->EndUpdate();
    return !lesung.Failed();
}

void THaupt::EditorenLeeren() {
    EnableEditors(false);
    Memo1->Clear();
    Edit1->Clear();
    Edit3->Clear();
    Edit2->Clear();
    ComboBox1->Clear();
    Label6->SetCaption("");
    Label7->SetCaption("");
    Label3->SetCaption("");
    Label5->SetCaption("");
}

// Without a shown entry there is nothing the editors' text could be saved into: they take no
// keys then. The program's own filling (the date stamp, the re-show) still reaches them.
void THaupt::EnableEditors(bool eintragGezeigt) {
    for (platform::forms::TCustomEdit* editor :
         std::initializer_list<platform::forms::TCustomEdit*>{Edit1, Edit2, Edit3, ComboBox1,
                                                               Memo1}) {
        editor->SetReadOnly(!eintragGezeigt);
    }
}

void THaupt::EingabeFocus(TObject*, int index) {
    AutoSTimer->Stop();
    AutoUPDTimer->Stop();
    AutoUPDTimer->Start();

    const int tab = TabSet1->TabIndex();
    const int zeile = ListBox1->ItemIndex();
    U.TabEntryIndex[tab] = zeile;
    SetCaption("MQ-Quillox  " + TabSet1->Tabs()[tab] + " " + std::to_string(zeile + 1) +
               " / " + std::to_string(ListBox1->Items().Count()));
    const bool weiterSuchen = !P.SuFenstUnit.KeinWeiterSuchen;
    MenuItem53->SetEnabled(weiterSuchen);
    MenuItem56->SetEnabled(weiterSuchen);

    if (zeile == U.LastShownIndex) return;
    U.LastShownIndex = index;
    if (U.TabEntryIndex[tab] == -1) return;

    if (!U.LineReloaded && U.Datenbank.ChangedElsewhere()) {
        FileUPD();
        // Runs this handler once more, nested, for the reloaded line. A load cut short leaves
        // a reload due, which the next check makes: the nested run does not load again.
        U.LineReloaded = true;
        ListBox1->SetItemIndex(U.TabEntryIndex[tab]);
        U.LineReloaded = false;
    }

    U.EditorEventsOn = false;
    // A record that cannot be read (the file cannot be opened, or it shrank elsewhere and no
    // longer has the line) reads as an empty head and note: the editors come out empty.
    TSatzBytes satz;
    U.ShownEntry = U.Datenbank.Content(U.TabEntryIndex[tab], &satz);

    const bool bestell = E.BestellListe[tab];
    const std::string kopf = KopfText(satz.Kopf);
    const std::string status = StatusImTab(KopfFeld(kopf, FeldStatus), bestell);
    U.SatzPuffer.Status = status;
    RadioGroup1->SetItemIndex(StatusAuswahl(status, bestell));

    TSatzPuffer& s = U.SatzPuffer;
    s.Artikel = KopfFeld(kopf, FeldArtikel);
    Edit1->SetText(OhneRandBlanks(s.Artikel));
    s.Menge = KopfFeld(kopf, FeldMenge);
    Edit3->SetText(OhneRandBlanks(s.Menge));
    s.Kunde = KopfFeld(kopf, FeldKunde);
    Edit2->SetText(OhneRandBlanks(s.Kunde));
    s.Lieferant = KopfFeld(kopf, FeldLieferant);
    ComboBox1->SetText(OhneRandBlanks(s.Lieferant));
    s.DatumAngelegt = KopfFeld(kopf, FeldDatumAngelegt);
    Label6->SetCaption(s.DatumAngelegt);
    s.DatumBestellt = KopfFeld(kopf, FeldDatumBestellt);
    Label7->SetCaption(s.DatumBestellt);
    s.DatumGeliefert = KopfFeld(kopf, FeldDatumGeliefert);
    Label3->SetCaption(s.DatumGeliefert);
    s.DatumAusgeliefert = KopfFeld(kopf, FeldDatumAusgeliefert);
    Label5->SetCaption(s.DatumAusgeliefert);

    Memo1->Clear();
    Memo1->BeginUpdate();
    Memo1->SetText(NotizText(satz.Notiz));
    Memo1->EndUpdate();
    EnableEditors(U.ShownEntry.Vorhanden);
    U.EditorEventsOn = true;
}

bool THaupt::EintragWieGesehen(int zeile, const TSatzInhalt& gesehen) {
    // A change made elsewhere: the list is loaded again, and the command goes on when the
    // entry still stands at its line as it was seen.
    if (zeile >= 0 && U.Datenbank.ChangedElsewhere()) {
        FileUPD();
        ListBox1->SetItemIndex(zeile);
    }
    if (zeile >= 0 && ListBox1->ItemIndex() == zeile && U.ShownEntry == gesehen &&
        U.Datenbank.Content(zeile) == gesehen) {
        return true;
    }
    // Another workstation changed or removed the entry, or the line now holds another one.
    FileUPD();
    ListBox1->SetItemIndex(U.TabEntryIndex[TabSet1->TabIndex()]);
    ErrorBox(P.Application,
             "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
    ListBox1->SetFocus();
    return false;
}

void THaupt::ListAenderung(TObject*) {
    if (!U.Datenbank.EntryChanged() || ListBox1->ItemIndex() < 0) {
        FileWriteZu();
        return;
    }
    TSatzPuffer& s = U.SatzPuffer;
    s.Artikel = Abgeschnitten(Edit1->Text(), FeldArtikel.Laenge);
    s.Menge = Abgeschnitten(Edit3->Text(), FeldMenge.Laenge);
    s.Kunde = Abgeschnitten(Edit2->Text(), FeldKunde.Laenge);
    const int tab = TabSet1->TabIndex();
    const bool bestell = E.BestellListe[tab];
    const int icon = StatusIcon(s.Status, bestell);
    s.Artikel = AufBreite(s.Artikel, FeldArtikel.Laenge);
    s.Menge = AufBreite(s.Menge, FeldMenge.Laenge);
    s.Kunde = AufBreite(s.Kunde, FeldKunde.Laenge);

    // The line is replaced in place, which keeps the list's length, order and selection.
    const int zeile = U.TabEntryIndex[tab];
    ListBox1->BeginUpdate();
    if (zeile >= 0 && zeile < ListBox1->Items().Count()) {
        ListBox1->Items().Set(zeile, ListZeile(s, bestell));
        ListBox1->SetImage(zeile, icon);
    }
    ListBox1->EndUpdate();
    Speichern();
}

void THaupt::Aenderung(TObject* sender) {
    AutoUPDTimer->Stop();
    AutoSTimer->Stop();
    if (!U.Datenbank.EntryChanged() || ListBox1->ItemIndex() < 0) {
        FileWriteZu();
        return;
    }
    TSatzPuffer& s = U.SatzPuffer;
    const std::string lieferant = Abgeschnitten(ComboBox1->Text(), FeldLieferant.Laenge);
    if (OhneRandBlanks(lieferant) == OhneRandBlanks(s.Lieferant)) {
        Speichern();
        return;
    }

    // The supplier changed: an entry that was ordered is ordered anew today.
    const int auswahl = RadioGroup1->ItemIndex();
    if (auswahl > 0) {
        s.DatumBestellt = platform::nls::ShortDateText(P.Environment.clock.Now());
        Label7->SetCaption(s.DatumBestellt);
    }
    s.Lieferant = lieferant;
    if (auswahl <= 1) {
        Speichern();
        return;
    }

    // Delivered or shipped out: back to ordered.
    RadioGroup1->SetItemIndex(1);
    s.Status = "1";
    s.DatumGeliefert = std::string(FeldDatumGeliefert.Laenge, ' ');
    s.DatumAusgeliefert = std::string(FeldDatumAusgeliefert.Laenge, ' ');
    Label3->SetCaption("");
    Label5->SetCaption("");
    ListAenderung(sender);

    if (U.Datenbank.ChangedElsewhere()) FileUPD();
    ListBox1->SetItemIndex(U.TabEntryIndex[TabSet1->TabIndex()]);
    ListBox1->SetFocus();
}

}  // namespace quillox
