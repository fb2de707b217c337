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
#include "shared/texte.h"

namespace quillox {

using namespace platform::nls::literals;

void THaupt::DeletEintrag(TObject* sender) {
    auto& files = P.Environment.files;
    const int tab = TabSet1->TabIndex();
    // An open record edit is saved before the list may be reloaded below, which would drop
    // what was typed. Nobody can delete elsewhere while the edit holds the file open, so the
    // entry is still at its line.
    if (U.RecordEditOpen) ListBox1->SetFocus();

    // A change made elsewhere: the line may now hold another entry, so only reload. A delete
    // without a question (a move's, whose entry was just appended elsewhere, or a drop on the
    // button) goes on instead of ending silently: the test below deletes the entry only when
    // the line still holds it, and tells the user otherwise.
    if (!U.DeleteWithoutAsking && files.Stamp(U.DataFileName) != U.DataFileAge) FileUPD();
    U.TabEntryIndex[tab] = ListBox1->ItemIndex();
    if (U.TabEntryIndex[tab] == -1) {
        U.DeleteWithoutAsking = false;
        return;
    }

    // Ends an open record edit, saving a changed entry.
    ListBox1->SetFocus();
    AutoUPDTimer->Stop();
    // The entry the question names; the question may stay open for any time.
    const TSatzInhalt gesehen = U.GezeigterSatz;
    if (!U.DeleteWithoutAsking &&
        !QuestionBox(P.Application, "Soll der Eintrag  " + OhneRandBlanks(U.SatzPuffer.Artikel) +
                                        "  wirklich gelöscht werden ?"_cp850)) {
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
    }
    U.DeleteWithoutAsking = false;

    const int index = U.TabEntryIndex[tab];
    TLoeschung loeschung(files, U.DataFileName, U.TempFileName + ".");
    const bool frei = loeschung.Test(U.LockZeit);
    if (!frei || !loeschung.SatzIst(index, gesehen)) {
        loeschung.Schliessen();
        // The line no longer holds the entry the question named: another workstation changed
        // the file meanwhile. The list shows the file as it is now.
        if (frei) {
            FileUPD();
            ListBox1->SetItemIndex(U.TabEntryIndex[tab]);
        }
        ErrorBox(P.Application,
                 "Die Datenbank wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
    }

    const TEigeneAenderung aenderung = loeschung.Entfernen(index);
    loeschung.Schliessen();
    if (!aenderung.Geschrieben) {
        // Otherwise the entry would silently come back with the next reload. The list then
        // shows what the file holds.
        ErrorBox(P.Application, "Der Eintrag konnte nicht gelöscht werden !"_cp850);
        FileUPD();
        ListBox1->SetItemIndex(index);
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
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
    NachEigenerAenderung(U.DataFileAge, aenderung);
    EingabeFocus(sender, U.TabEntryIndex[tab]);
    AutoUPDTimer->Start();
    ListBox1->SetFocus();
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
