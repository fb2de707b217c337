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

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;
using platform::files::OpenMode;

namespace {

// The record lock covers the end byte of the record being edited; during an append it is the
// end byte of the record about to be appended, one beyond the target file's end.
int64_t SperrByte(const THauptUnit& u, int tab) {
    int64_t record = u.AppendMode ? u.TargetRecordCount : u.TabEntryIndex[size_t(tab)];
    return record * u.SatzLaenge + (u.SatzLaenge - u.EndeLaenge);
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
    U.WriteHandle = files.Open(U.DataFileName, OpenMode::WriteSharedCreate);
    U.GotRecordLock = U.WriteHandle >= 0 &&
                      files.Lock(U.WriteHandle, SperrByte(U, tab), U.EndeLaenge, U.LockZeit);
    U.RecordEditOpen = true;
}

void THaupt::Locktest(TObject* sender) {
    if (!U.EditorEventsOn) return;
    Restart(*AutoSTimer);
    U.EntryChanged = true;
    if (U.GotRecordLock) return;

    // Another workstation edits the entry: the change is dropped. The record edit stays open
    // until the editor is left.
    U.EntryChanged = false;
    if (U.WriteHandle >= 0) P.Environment.files.Close(U.WriteHandle);
    U.WriteHandle = -1;
    ErrorBox(P.Application,
             "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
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
        // The close releases the lock as well, so a failed release does not matter.
        files.Unlock(U.WriteHandle, SperrByte(U, TabSet1->TabIndex()), U.EndeLaenge);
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
