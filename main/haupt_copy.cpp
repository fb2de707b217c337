// Copying and moving the shown entry into another category. Both append a fresh copy of the
// entry (status "0", the later dates blank) at the end of the target's data file, as one
// complete record edit on the target under a lock on the new record's end byte; a move then
// deletes the source without asking. The target is chosen in the category chooser or by
// dragging the entry onto a tab. The current category stays on screen throughout.

#include <algorithm>
#include <cstdint>
#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "shared/boxes.h"
#include "shared/dateinamen.h"
#include "shared/datenbank.h"
#include "shared/einstellungen.h"
#include "shared/schreibrecht.h"

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;

void THaupt::LBCopyMan(TObject* sender) {
    KopierenMitAuswahl(sender, "Eintrag kopieren in Kategorie ..", false);
}

void THaupt::LBMoveMan(TObject* sender) {
    KopierenMitAuswahl(sender, "Eintrag verschieben in Kategorie ..", true);
}

void THaupt::KopierenMitAuswahl(TObject* sender, const std::string& caption, bool verschieben) {
    // An editor that had the focus saves and ends its record edit first.
    ListBox1->SetFocus();
    const int zeile = ListBox1->ItemIndex();
    if (zeile == -1) return;
    // The entry the command is for. A timer tick while the chooser is open may reload the list
    // and show another entry at this line.
    const TSatzInhalt gesehen = U.ShownEntry;

    const int gewaehlt = TabFenstWahl(caption);
    ListBox1->SetFocus();
    if (gewaehlt == TabSet1->TabIndex() || gewaehlt < 0 || gewaehlt >= E.TabAnzahl) return;
    if (!EintragWieGesehen(zeile, gesehen)) return;

    U.TargetTab = gewaehlt;
    if (verschieben) {
        Verschieben(sender, zeile, gesehen);
    } else {
        LB1Verschieben(sender);
    }
}

// A move is done whole or not at all: the source is held for its delete first, then the copy
// is appended to the target with its locks kept, and only when the source's delete succeeded
// does the copy stay. When the source cannot be held, nothing has changed and the user is told.
void THaupt::Verschieben(TObject* sender, int zeile, const TSatzInhalt& gesehen) {
    AutoUPDTimer->Stop();
    if (!LoeschTest(zeile, gesehen)) return;
    U.HoldAppend = true;
    const bool angehaengt = LB1Verschieben(sender);
    U.HoldAppend = false;
    if (!angehaengt) {
        U.Datenbank.Release();
        U.LastShownIndex = -1;
        EingabeFocus(sender, -1);
        AutoUPDTimer->Start();
        ListBox1->PostFocus();
        return;
    }
    const bool entfernt = RemoveEntry(sender, zeile, true);
    if (!U.TargetDatenbank.EndHeldAppend(entfernt)) {
        // The copy could not be taken back: it stays in the target, and the source keeps its
        // entry. Said rather than left for the user to find.
        ErrorBox(P.Application, "Der Eintrag konnte nicht gelöscht werden !"_cp850);
    }
}

bool THaupt::LB1Verschieben(TObject* sender) {
    if (ListBox1->ItemIndex() == -1) return false;
    // The append must not write through the handle of a record edit of the current category.
    if (U.Datenbank.RecordEditOpen()) FileWriteZu();

    U.TargetDatenbank.SetFile(U.TargetTab, DataFileName(U.ProgPfad, U.TargetTab),
                             TempFileName(U.ProgPfad, U.TargetTab));
    DragZiehlCountCheck();
    U.AppendMode = true;
    // Counts the target's records again under its write guard and locks the new record.
    Lockon(sender);

    const bool gesperrt = U.TargetDatenbank.GotRecordLock();
    if (gesperrt) {
        Locktest(sender);
        Speichern();
    } else {
        AnhangVerweigert(sender);
    }
    // A failed write was reported by Speichern; the move must then keep its source.
    const bool geschrieben = gesperrt && U.RecordWritten;

    U.AppendMode = false;
    // During a move the source is held: the move shows it again when it lets it go.
    if (!gesperrt && !U.HoldAppend) {
        // The source entry again, as its own category's file holds it.
        U.LastShownIndex = -1;
        EingabeFocus(sender, -1);
        ListBox1->PostFocus();
    }
    return geschrieben;
}

void THaupt::AnhangVerweigert(TObject*) {
    if (U.TargetDatenbank.NoPermission()) {
        SchreibrechtFehlt(P.Application, U.TargetDatenbank.DataFileName());
    } else {
        ErrorBox(P.Application,
                 "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
    }
    // Closes the target file without writing and ends the record edit.
    FileWriteZu();
}

// The protocol's count, from the file's length: every record of which the file holds a byte,
// as a head read at each record's start counts them. A missing file is created empty.
void THaupt::DragZiehlCountCheck() { U.TargetDatenbank.RecordCount(); }

void THaupt::LB1Mousedown(TObject*, TMouseButton, TShiftState shift, int, int y) {
    ListBox1->SetFocus();
    if (!(shift & ssRight)) {
        U.CopyOnDrop = false;
        return;
    }
    if (shift & ssCtrl) U.CopyOnDrop = true;
    const int zeile = ListBox1->ItemAtPos(y);
    if (zeile >= 0) ListBox1->SetItemIndex(zeile);
}

void THaupt::List1Dragover(TObject*, TObject*, int, int, TDragState, bool& accept) {
    if (ListBox1->ItemIndex() == -1) accept = false;
}

void THaupt::TablistDragOver(TObject*, TObject*, int x, int y, TDragState, bool& accept) {
    if (ListBox1->ItemIndex() == -1) accept = false;
    const int tab = TabSet1->TabAtPos(x, y);
    if (tab < 0 || tab == TabSet1->TabIndex()) accept = false;
}

void THaupt::TabListDragDrop(TObject* sender, TObject*, int x, int y) {
    const int tab = TabSet1->TabAtPos(x, y);
    if (tab < 0 || tab == TabSet1->TabIndex()) return;

    const int zeile = ListBox1->ItemIndex();
    const TSatzInhalt gesehen = U.ShownEntry;
    U.TargetTab = tab;
    if (!U.CopyOnDrop) {
        if (EintragWieGesehen(zeile, gesehen)) Verschieben(sender, zeile, gesehen);
    } else {
        if (EintragWieGesehen(zeile, gesehen)) LB1Verschieben(sender);
        P.Application.Beep(500, 10);
    }
    U.CopyOnDrop = false;
}

}  // namespace quillox
