// Copying and moving the shown entry into another category. Both append a fresh copy of the
// entry (status "0", the later dates blank) at the end of the target's data file, as one
// complete record edit on the target under a lock on the new record's end byte; a move then
// deletes the source without asking. The target is chosen in the category chooser or by
// dragging the entry onto a tab. The current category stays on screen throughout.

#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "shared/boxes.h"
#include "shared/dateinamen.h"
#include "shared/record_io.h"

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;
using platform::files::Handle;
using platform::files::OpenMode;

namespace {

// The end byte of record r, the byte a record lock covers.
int64_t EndByte(const THauptUnit& u, int64_t r) {
    return r * u.SatzLaenge + (u.SatzLaenge - u.EndeLaenge);
}

}  // namespace

void THaupt::LBCopyMan(TObject* sender) {
    KopierenMitAuswahl(sender, "Eintrag kopieren in Kategorie ..", false);
}

void THaupt::LBMoveMan(TObject* sender) {
    KopierenMitAuswahl(sender, "Eintrag verschieben in Kategorie ..", true);
}

void THaupt::KopierenMitAuswahl(TObject* sender, const std::string& caption, bool verschieben) {
    // An editor that had the focus saves and ends its record edit first.
    ListBox1->SetFocus();
    if (ListBox1->ItemIndex() == -1) return;

    const int gewaehlt = TabFenstWahl(caption);
    ListBox1->SetFocus();
    if (gewaehlt == TabSet1->TabIndex() || gewaehlt < 0 || gewaehlt >= E.TabAnzahl) return;

    U.TargetTab = gewaehlt;
    if (!LB1Verschieben(sender) || !verschieben) return;
    U.DeleteWithoutAsking = true;
    DeletEintrag(sender);
}

bool THaupt::LB1Verschieben(TObject* sender) {
    if (ListBox1->ItemIndex() == -1) return false;
    // The append must not write through the handle of a record edit of the current category.
    if (U.RecordEditOpen) FileWriteZu();

    const std::string dataFileName = U.DataFileName;
    const std::string tempFileName = U.TempFileName;
    U.DataFileName = DataFileName(U.ProgPfad, U.TargetTab);
    U.TempFileName = TempFileName(U.ProgPfad, U.TargetTab);
    DragZiehlCountCheck();
    U.AppendMode = true;
    Lockon(sender);

    const bool gesperrt = AnhangSperreNachziehen();
    if (gesperrt) {
        Locktest(sender);
        Speichern();
    } else {
        AnhangVerweigert(sender);
    }
    // A failed write was reported by Speichern; the move must then keep its source.
    const bool geschrieben = gesperrt && U.SatzGeschrieben;

    U.AppendMode = false;
    U.DataFileName = dataFileName;
    U.TempFileName = tempFileName;
    if (!gesperrt) {
        // The source entry again, as its own category's file holds it.
        U.LastShownIndex = -1;
        EingabeFocus(sender, -1);
        ListBox1->PostFocus();
    }
    return geschrieben;
}

bool THaupt::AnhangSperreNachziehen() {
    // Another workstation may have appended to the target between the count and the grant of
    // the lock (it waited for the same byte): count again under the lock and move the lock to
    // the new end, so that two appends never land on the same record. While this handle is
    // open, no delete can shrink the file.
    auto& files = P.Environment.files;
    while (U.GotRecordLock) {
        const int32_t stelle = U.TargetRecordCount;
        DragZiehlCountCheck();
        if (U.TargetRecordCount == stelle) return true;
        files.Unlock(U.WriteHandle, EndByte(U, stelle), U.EndeLaenge);
        U.GotRecordLock =
            files.Lock(U.WriteHandle, EndByte(U, U.TargetRecordCount), U.EndeLaenge, U.LockZeit);
    }
    return false;
}

void THaupt::AnhangVerweigert(TObject*) {
    ErrorBox(P.Application,
             "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
    // Closes the target file without writing and ends the record edit.
    FileWriteZu();
}

void THaupt::DragZiehlCountCheck() {
    U.TargetRecordCount = 0;
    auto& files = P.Environment.files;
    const Handle h = files.Open(U.DataFileName, OpenMode::ReadSharedCreate);
    if (h < 0) return;
    U.TargetRecordCount = static_cast<int32_t>(ZaehleSaetze(files, h));
    files.Close(h);
}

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

    U.TargetTab = tab;
    const bool geschrieben = LB1Verschieben(sender);
    if (!U.CopyOnDrop) {
        if (geschrieben) {
            U.DeleteWithoutAsking = true;
            DeletEintrag(sender);
        }
    } else {
        P.Application.Beep(500, 10);
    }
    U.CopyOnDrop = false;
}

}  // namespace quillox
