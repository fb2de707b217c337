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

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;
using platform::files::Handle;
using platform::files::OpenMode;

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
    const TSatzInhalt gesehen = U.GezeigterSatz;

    const int gewaehlt = TabFenstWahl(caption);
    ListBox1->SetFocus();
    if (gewaehlt == TabSet1->TabIndex() || gewaehlt < 0 || gewaehlt >= E.TabAnzahl) return;
    if (!EintragWieGesehen(zeile, gesehen)) return;

    U.TargetTab = gewaehlt;
    if (!LB1Verschieben(sender) || !verschieben) return;
    U.DeleteWithoutAsking = true;
    DeletEintrag(sender);
}

bool THaupt::LB1Verschieben(TObject* sender) {
    if (ListBox1->ItemIndex() == -1) return false;
    // The append must not write through the handle of a record edit of the current category.
    if (U.RecordEditOpen) FileWriteZu();
    // What is appended is what the editors show; the file must still hold it.
    if (!EintragWieGesehen(ListBox1->ItemIndex(), U.GezeigterSatz)) return false;

    const std::string dataFileName = U.DataFileName;
    const std::string tempFileName = U.TempFileName;
    U.DataFileName = DataFileName(U.ProgPfad, U.TargetTab);
    U.TempFileName = TempFileName(U.ProgPfad, U.TargetTab);
    DragZiehlCountCheck();
    U.AppendMode = true;
    // Counts the target's records again under its write guard and locks the new record.
    Lockon(sender);

    const bool gesperrt = U.GotRecordLock;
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

void THaupt::AnhangVerweigert(TObject*) {
    ErrorBox(P.Application,
             "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
    // Closes the target file without writing and ends the record edit.
    FileWriteZu();
}

void THaupt::DragZiehlCountCheck() {
    U.TargetRecordCount = 0;
    auto& files = P.Environment.files;
    const Handle h = OeffneDatenbank(files, U.DataFileName, OpenMode::ReadSharedCreate, U.LockZeit);
    if (h < 0) return;
    // The protocol's count, from the file's length: every record of which the file holds a
    // byte, as a head read at each record's start counts them. A length that cannot be had
    // counts none, as a file that cannot be read has none.
    U.TargetRecordCount = static_cast<int32_t>(std::max<int64_t>(0, Satzanzahl(files, h)));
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
