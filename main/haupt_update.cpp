// Change detection: other workstations change the category data files and the shared
// settings file while this one runs. The main window remembers the stamps of the current data
// file and of the settings file as of its own last load, read or write, and reloads what
// depends on a file whose stamp differs: on every tick of the auto-update timer, when the
// window is activated or restored, and when the entry list is clicked. The tick also ends the
// possibility to continue the last search.

#include <cstddef>
#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "reports/su_fenst.h"
#include "reports/su_fenst_unit.h"
#include "shared/dateinamen.h"

namespace quillox {

using platform::forms::TWindowState;

namespace {

// Whether the current category's data file was changed elsewhere since the program last
// loaded or wrote it. Never while a record edit is open: a reload would replace what the user
// has typed and not yet saved in the editors, and the edit's end would then write the reloaded
// text over it. The edit's end saves what was typed instead.
//
// Nor while the settings dialog is open or its result not yet read: the dialog may have
// removed the current category and its data file, and a reload would create that file again.
bool DataFileChanged(THauptUnit& u) {
    if (u.Datenbank.RecordEditOpen() || u.SettingsDialogOpen) return false;
    return u.Datenbank.ChangedElsewhere();
}

// Selects the current category's remembered line again; the selection shows its entry.
void SelectTabEntry(THaupt& h, const THauptUnit& u) {
    h.ListBox1->SetItemIndex(u.TabEntryIndex[std::size_t(h.TabSet1->TabIndex())]);
}

}  // namespace

void THaupt::AutoUPD(TObject*) {
    auto& files = P.Environment.files;
    const std::string setupIni = SetupIniName(U.ProgPfad);
    // While this workstation's settings dialog is open the tick does nothing: the settings
    // tables hold the user's edits, and the dialog may have removed the current category. Its
    // close writes the settings, reads them again and loads the category anew.
    if (U.SettingsDialogOpen) return;
    // Taken before the read: a change made while the settings are read counts as one.
    const platform::files::FileStamp stempel = files.Stamp(setupIni);
    if (stempel != U.IniFileAge) {
        const size_t tab = size_t(TabSet1->TabIndex());
        const bool bestellVorher = tab < E.BestellListe.size() && E.BestellListe[tab];
        TabSet1->Tabs().Clear();
        ComboBox1->Items().Clear();
        IniLesen();
        // The current category may be another kind now (removed and added again elsewhere),
        // or have other captions: its editor strip is laid out anew below, and lines built
        // for the other kind are loaded again with the next reload.
        U.LayoutDue = true;
        if (tab < E.BestellListe.size() && E.BestellListe[tab] != bestellVorher) {
            U.Datenbank.ReloadDue();
        }
    }
    U.IniFileAge = stempel;

    if (TabSet1->TabIndex() > TabSet1->Tabs().Count() - 1) {
        // The current category was removed elsewhere: category 0 is loaded.
        TabSet1->SetFirstIndex(0);
        TabSet1->SetTabIndex(0);
    }

    // A search can be continued only until the next tick.
    P.SuFenstUnit.KeinWeiterSuchen = true;
    P.SuFenst->Edit1->Clear();
    P.SuFenst->RadioGroup1->SetItemIndex(0);
    MenuItem53->SetEnabled(false);
    MenuItem56->SetEnabled(false);

    // A minimised window catches up when it is restored.
    if (WindowState() == TWindowState::Minimized) return;
    // During a record edit the stamp stays as it is, so the next tick after the edit still
    // sees a change made elsewhere; the layout waits as well, since it hides and shows the
    // editor that has the focus.
    if (U.Datenbank.RecordEditOpen()) return;
    if (U.LayoutDue) KategorieLayout(TabSet1->TabIndex());
    // The stamp is renewed only by a load or an own write: taken here without a reload, it
    // would hide a change made since the check.
    if (DataFileChanged(U)) {
        FileUPD();
        SelectTabEntry(*this, U);
    }
}

void THaupt::HauptWiederAktiv(TObject*) {
    if (DataFileChanged(U)) {
        FileUPD();
        SelectTabEntry(*this, U);
    }
    ListBox1->PostFocus();
}

void THaupt::HauptRestore(TObject*) {
    if (DataFileChanged(U)) FileUPD();
    if (ListBox1->Items().Count() > 0) SelectTabEntry(*this, U);
    ListBox1->SetFocus();
}

void THaupt::EingabeClick(TObject*) {
    const bool weiterSuchen = !P.SuFenstUnit.KeinWeiterSuchen;
    MenuItem53->SetEnabled(weiterSuchen);
    MenuItem56->SetEnabled(weiterSuchen);
    if (DataFileChanged(U)) {
        FileUPD();
        SelectTabEntry(*this, U);
    }
}

}  // namespace quillox
