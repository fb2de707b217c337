// Deleting an entry. The record leaves the data file by compaction: it is marked, every
// unmarked record is copied into a new temporary file, and that copy takes the data file's
// place in one step, so later records move one place towards the start and record index and
// list line stay the same number.
//
// The delete runs only after an exclusive open of the data file found no other workstation
// using it, and it keeps the file to itself until the copy has taken its place (TLoeschung).
// It deletes only the entry the question named: when the record at that line is no longer
// that entry, nothing is deleted.

#include <cstdint>
#include <string>
#include <string_view>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "shared/boxes.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/schreibrecht.h"
#include "shared/texte.h"

namespace quillox {

using namespace platform::nls::literals;

void THaupt::DeletEintrag(TObject* sender) {
    const int tab = TabSet1->TabIndex();
    // An open record edit is saved before the list may be reloaded below, which would drop
    // what was typed.
    if (U.Datenbank.RecordEditOpen()) ListBox1->SetFocus();
    U.TabEntryIndex[tab] = ListBox1->ItemIndex();
    if (U.TabEntryIndex[tab] == -1) {
        U.DeleteWithoutAsking = false;
        return;
    }

    // Ends an open record edit, saving a changed entry.
    ListBox1->SetFocus();
    AutoUPDTimer->Stop();
    // The entry the question names; the question may stay open for any time. A change made
    // elsewhere loads the list again first: the delete goes on when the entry still stands at
    // its line, and the user is told when it does not.
    const int index = U.TabEntryIndex[tab];
    const TSatzInhalt gesehen = U.ShownEntry;
    if (!EintragWieGesehen(index, gesehen)) {
        U.DeleteWithoutAsking = false;
        AutoUPDTimer->Start();
        return;
    }
    if (!U.DeleteWithoutAsking &&
        !QuestionBox(P.Application, "Soll der Eintrag  " + OhneRandBlanks(U.SatzPuffer.Artikel) +
                                        "  wirklich gelöscht werden ?"_cp850)) {
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
    }
    U.DeleteWithoutAsking = false;

    if (!LoeschTest(index, gesehen)) return;
    RemoveEntry(sender, index);
}

bool THaupt::LoeschTest(int index, const TSatzInhalt& gesehen) {
    const bool frei = U.Datenbank.Hold();
    if (frei && U.Datenbank.RecordIs(index, gesehen)) return true;
    U.Datenbank.Release();
    // The line no longer holds the entry the question named: another workstation changed the
    // file meanwhile. The list shows the file as it is now.
    if (frei) {
        FileUPD();
        ListBox1->SetItemIndex(U.TabEntryIndex[TabSet1->TabIndex()]);
    }
    if (U.Datenbank.NoPermission()) {
        SchreibrechtFehlt(P.Application, U.Datenbank.DataFileName());
    } else {
        ErrorBox(P.Application,
                 "Die Datenbank wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
    }
    AutoUPDTimer->Start();
    ListBox1->SetFocus();
    return false;
}

bool THaupt::RemoveEntry(TObject* sender, int index, bool unmarkOnFailure) {
    const int tab = TabSet1->TabIndex();
    const TEigeneAenderung aenderung = U.Datenbank.Remove(index, unmarkOnFailure);
    if (!aenderung.Geschrieben) {
        // Otherwise the entry would silently come back with the next reload. The list then
        // shows what the file holds.
        ErrorBox(P.Application, "Der Eintrag konnte nicht gelöscht werden !"_cp850);
        FileUPD();
        ListBox1->SetItemIndex(index);
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return false;
    }

    ListBox1->BeginUpdate();
    ListBox1->Items().Delete(index);
    ListBox1->EndUpdate();
    // The re-show finds the file's new stamp and reloads the list from the compacted file.
    // It must not take the new line for the one already shown (the deleted first line): the
    // compaction may also have dropped records marked by an earlier delete, and the list
    // has to lose their lines too.
    U.LastShownIndex = -1;
    if (index >= 1) {
        ListBox1->SetItemIndex(index - 1);
    } else if (ListBox1->Items().Count() > 0) {
        ListBox1->SetItemIndex(0);
    }

    if (ListBox1->ItemIndex() == -1) {
        U.EditorEventsOn = false;
        EditorenLeeren();
        U.EditorEventsOn = true;
    }

    U.LastShownIndex = -1;
    // When the re-show above did not reload the list, the compacted file is the one it shows.
    U.Datenbank.AfterOwnChange(aenderung);
    EingabeFocus(sender, U.TabEntryIndex[tab]);
    AutoUPDTimer->Start();
    ListBox1->SetFocus();
    return true;
}

void THaupt::DragOverLoesch(TObject*, TObject*, int, int, platform::forms::TDragState,
                            bool& accept) {
    if (ListBox1->ItemIndex() == -1) accept = false;
}

void THaupt::DragLoesch(TObject* sender, TObject*, int, int) {
    U.DeleteWithoutAsking = true;
    DeletEintrag(sender);
}

}  // namespace quillox
