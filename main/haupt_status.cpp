// The order status: an entry of an order category moves forward one status at a time, after
// a question asked under the entry's record lock, and the status reached gets today's date.

#include <string>
#include <string_view>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "platform/nls/date_time.h"
#include "shared/boxes.h"
#include "shared/datensatz.h"
#include "shared/einstellungen.h"
#include "shared/texte.h"

namespace quillox {

using namespace platform::nls::literals;

namespace {

// The date field of the status reached: "1" ordered, "2" delivered, "3" shipped out.
std::string& DatumDesStatus(TSatzPuffer& s, int status) {
    if (status == 1) return s.DatumBestellt;
    if (status == 2) return s.DatumGeliefert;
    return s.DatumAusgeliefert;
}

}  // namespace

void THaupt::StatusAenderung(TObject* sender) {
    const int chosen = RadioGroup1->ItemIndex();
    // An editor that had the focus saves and ends its record edit on leaving.
    RadioGroup1->SetFocus();
    const int tab = TabSet1->TabIndex();
    if (ListBox1->ItemIndex() == -1) return;
    if (!E.BestellListe[size_t(tab)]) return;

    // The status as the entry was last read or saved; anything but "0" to "3" shows as the
    // first status and counts as it.
    const int current = StatusAuswahl(U.SatzPuffer.Status, true);
    if (chosen != current + 1) {
        RadioGroup1->SetItemIndex(current);
        ListBox1->SetFocus();
        return;
    }

    // The step is decided on the entry as it was shown. When the reload below finds another
    // version of it (another workstation stepped it meanwhile) or another entry at its line,
    // nothing is stepped: the step would be decided on what the user never saw.
    const int zeile = ListBox1->ItemIndex();
    const TSatzInhalt gesehen = U.ShownEntry;
    // The re-show of a reload sets the status group to the stored status.
    if (!EintragWieGesehen(zeile, gesehen)) return;
    RadioGroup1->SetItemIndex(chosen);

    Lockon(sender);
    Locktest(sender);
    if (!U.Datenbank.GotRecordLock()) {
        FileWriteZu();
        return;
    }
    // Lockon reloads a file changed elsewhere since the test above, and its lock is then on
    // the entry stored at the line now, which may be another one: nothing is stepped either.
    if (U.ShownEntry != gesehen) {
        FileWriteZu();
        ErrorBox(P.Application,
                 "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
        ListBox1->SetFocus();
        return;
    }

    const std::string frage = "Soll der Status von  " + OhneRandBlanks(U.SatzPuffer.Artikel) +
                              "  geändert werden ?"_cp850;
    if (!QuestionBox(P.Application, frage)) {
        RadioGroup1->SetItemIndex(current);
        FileWriteZu();
        ListBox1->SetFocus();
        return;
    }

    RadioGroup1->SetItemIndex(chosen);
    TSatzPuffer& s = U.SatzPuffer;
    s.Status = std::to_string(chosen);
    DatumDesStatus(s, chosen) = platform::nls::ShortDateText(P.Environment.clock.Now());
    Label6->SetCaption(s.DatumAngelegt);
    Label7->SetCaption(s.DatumBestellt);
    Label3->SetCaption(s.DatumGeliefert);
    Label5->SetCaption(s.DatumAusgeliefert);

    ListAenderung(sender);
    ListBox1->SetFocus();
}

void THaupt::PopupStatus(TObject* sender) {
    // At the last status the group stays on its last item, and the step is refused.
    RadioGroup1->SetItemIndex(RadioGroup1->ItemIndex() + 1);
    StatusAenderung(sender);
}

}  // namespace quillox
