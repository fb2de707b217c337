// The record locks of the edit cycle. A record edit begins when an entry editor is entered
// with an entry selected: the data file is opened for writing and the end byte of the entry's
// record is locked. It ends when the editor is left (saving a changed entry), and at the
// latest when the auto-save timer moves the focus back to the entry list.
#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "shared/boxes.h"
#include "shared/schreibrecht.h"

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;
using platform::files::OpenMode;

namespace {

// The record a record edit locks: the entry being edited; during an append the record about
// to be appended, one beyond the target file's end.
int64_t GesperrterSatz(const THauptUnit& u, int tab) {
    return u.AppendMode ? int64_t{u.TargetRecordCount} : int64_t{u.TabEntryIndex[size_t(tab)]};
}

void Restart(TTimer& timer) {
    timer.Stop();
    timer.Start();
}

}  // namespace

void THaupt::Lockon(TObject*) {
    bool memo = Memo1->Focused();
    for (TMenuItem* item : {MenuItem40, MenuItem41, MenuItem42, MenuItem48}) {
        item->SetEnabled(memo);
    }
    Restart(*AutoSTimer);
    AutoUPDTimer->Stop();
    if (U.RecordEditOpen || ListBox1->ItemIndex() == -1) return;

    auto& files = P.Environment.files;
    int tab = TabSet1->TabIndex();
    // A change made elsewhere: lock the entry as it is stored now.
    if (!U.AppendMode && !(files.Stamp(U.DataFileName) == U.DataFileAge)) {
        FileUPD();
        ListBox1->SetItemIndex(U.TabEntryIndex[size_t(tab)]);
        if (Memo1->Focused()) ListBox1->PostFocus();
    }
    U.WriteHandle = OeffneDatenbank(files, U.DataFileName, OpenMode::WriteSharedCreate, U.LockZeit);
    U.GotRecordLock = U.AppendMode ? AnhangSperren() : SatzSperren(tab);
    U.RecordEditOpen = true;
}

bool THaupt::SatzSperren(int tab) {
    auto& files = P.Environment.files;
    const int64_t r = U.TabEntryIndex[size_t(tab)];
    if (!SperreSatz(files, U.WriteHandle, r, U.LockZeit)) return false;
    // The lock may have come after a wait, or the change came within the same stamp step: the
    // editors may show an older version of the entry than the file now holds. Nothing typed
    // on that copy may be written; the first change is refused and the stored version shown.
    if (LeseInhalt(files, U.DataFileName, r, U.LockZeit) == U.GezeigterSatz) return true;
    EntsperreSatz(files, U.WriteHandle, r);
    return false;
}

bool THaupt::AnhangSperren() {
    // The new record's place is the file's real end, counted under the write guard, which
    // stays held until the record was written: no other append and no delete comes between.
    auto& files = P.Environment.files;
    const int64_t stelle = AnhangBeginnen(files, U.WriteHandle, U.LockZeit);
    if (stelle < 0) return false;
    U.TargetRecordCount = static_cast<int32_t>(stelle);
    if (SperreSatz(files, U.WriteHandle, stelle, U.LockZeit)) return true;
    SchreibWacheFreigeben(files, U.WriteHandle);
    return false;
}

void THaupt::Locktest(TObject* sender) {
    if (!U.EditorEventsOn) return;
    // Without a record edit there is no entry to edit (none is selected): nothing is marked
    // changed and nothing refused. The change stays in the editor and is never written.
    if (!U.RecordEditOpen) return;
    Restart(*AutoSTimer);
    U.EntryChanged = true;
    if (U.GotRecordLock) return;

    // Another workstation edits the entry, or the file may not be written: the change is
    // dropped. The record edit stays open until the editor is left.
    U.EntryChanged = false;
    const bool ohneSchreibrecht = OhneSchreibrecht(U.WriteHandle);
    if (U.WriteHandle >= 0) P.Environment.files.Close(U.WriteHandle);
    U.WriteHandle = -1;
    if (ohneSchreibrecht) {
        SchreibrechtFehlt(P.Application, U.DataFileName);
    } else {
        ErrorBox(P.Application,
                 "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
    }
    ListBox1->PostFocus();
    U.LastShownIndex = -1;
    EingabeFocus(sender, -1);
}

void THaupt::ComboChange(TObject* sender) {
    if (!U.EditorEventsOn) return;
    Lockon(sender);
    Locktest(sender);
}

void THaupt::FileWriteZu() {
    U.EntryChanged = false;
    if (U.WriteHandle >= 0) {
        auto& files = P.Environment.files;
        // The close releases the locks as well, so a failed release does not matter.
        EntsperreSatz(files, U.WriteHandle, GesperrterSatz(U, TabSet1->TabIndex()));
        files.Close(U.WriteHandle);
        U.WriteHandle = -1;
    }
    U.RecordEditOpen = false;
    AutoUPDTimer->Start();
}

void THaupt::TabChangebar(TObject*, int, bool& allowChange) {
    // Leaving an editor ends its record edit, saving a changed entry.
    TabSet1->SetFocus();
    if (U.RecordEditOpen) allowChange = false;
}

void THaupt::FocusEintrag(TObject* sender) {
    bool weiter = !P.SuFenstUnit.KeinWeiterSuchen;
    MenuItem53->SetEnabled(weiter);
    MenuItem56->SetEnabled(weiter);
    for (TMenuItem* item : {MenuItem40, MenuItem41, MenuItem42, MenuItem48}) {
        item->SetEnabled(false);
    }
    // The editor that had the focus saves and ends its record edit on leaving; the list's
    // enter handler runs this handler once more, nested, and finds the list focused.
    ListBox1->SetFocus();
    EingabeFocus(sender, -1);
    AutoSTimer->Stop();
}

}  // namespace quillox
