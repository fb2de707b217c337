// The record locks of the edit cycle. A record edit begins when an entry editor is entered
// with an entry selected: the data file is opened for writing and the end byte of the entry's
// record is locked. It ends when the editor is left (saving a changed entry), and at the
// latest when the auto-save timer moves the focus back to the entry list.
#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "reports/su_fenst_unit.h"
#include "shared/boxes.h"
#include "shared/schreibrecht.h"

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;

namespace {

void Restart(TTimer& timer) {
    timer.Stop();
    timer.Start();
}

}  // namespace

TDatenbank& THaupt::EditedFile() { return U.AppendMode ? U.TargetDatenbank : U.Datenbank; }

void THaupt::Lockon(TObject*) {
    bool memo = Memo1->Focused();
    for (TMenuItem* item : {MenuItem40, MenuItem41, MenuItem42, MenuItem48}) {
        item->SetEnabled(memo);
    }
    Restart(*AutoSTimer);
    AutoUPDTimer->Stop();
    if (EditedFile().RecordEditOpen() || ListBox1->ItemIndex() == -1) return;

    if (U.AppendMode) {
        // The new record's place is the target file's real end, counted under its write guard.
        U.TargetDatenbank.BeginAppend(U.HoldAppend);
        return;
    }
    const int tab = TabSet1->TabIndex();
    // A change made elsewhere: the entry is shown and locked as it is stored now, before
    // anything is typed into it. The editor keeps the focus, so keys typed meanwhile go into
    // the entry as shown.
    if (U.Datenbank.ChangedElsewhere()) {
        FileUPD();
        ListBox1->SetItemIndex(U.TabEntryIndex[size_t(tab)]);
    }
    U.Datenbank.BeginEdit(U.TabEntryIndex[size_t(tab)], U.ShownEntry);
}

void THaupt::Locktest(TObject* sender) {
    if (!U.EditorEventsOn) return;
    // Without a record edit there is no entry to edit (none is selected): nothing is marked
    // changed and nothing refused.
    if (!EditedFile().RecordEditOpen()) return;
    Restart(*AutoSTimer);
    if (EditedFile().Change()) return;

    // Another workstation edits the entry, the file holds another version of it than the
    // editors show, or the file may not be written: the change is dropped. The record edit
    // stays open until the editor is left.
    if (EditedFile().NoPermission()) {
        SchreibrechtFehlt(P.Application, EditedFile().DataFileName());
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
    EditedFile().EndEdit();
    AutoUPDTimer->Start();
}

void THaupt::TabChangebar(TObject*, int, bool& allowChange) {
    // Leaving an editor ends its record edit, saving a changed entry.
    TabSet1->SetFocus();
    if (U.Datenbank.RecordEditOpen()) allowChange = false;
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
