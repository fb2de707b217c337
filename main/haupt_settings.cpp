// The shared settings in the main window: reading them into the tables, the tab bar, the
// supplier box and the timers, and the settings dialog with the rebuild after it.

#include <memory>
#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/ini/ini_error.h"
#include "settings/setup.h"
#include "shared/dateinamen.h"
#include "shared/einstellungen.h"

namespace quillox {

// The tab bar and the supplier box must be empty: this appends to them. A file that can
// neither be read nor created throws, and the failure passes up to the caller's report.
void THaupt::IniLesen() {
    LeseEinstellungen(P.Environment.files, SetupIniName(U.ProgPfad), E);
    for (int i = 0; i < E.TabAnzahl; ++i) TabSet1->Tabs().Add(E.TabNrListe[i]);
    // The box is sorted; the table keeps the order of the file.
    for (int j = 0; j < E.LieferAnzahl; ++j) ComboBox1->Items().Add(E.LieferantListe[j]);
    ComboBox1->SetDropDownCount(DropDownLines(E.LieferAnzahl));
    // The timers keep running as they are; the new intervals count from their next start.
    AutoSTimer->SetInterval(E.AutoSaveZeit);
    AutoUPDTimer->SetInterval(E.AutoUPDZeit);
}

// The settings changed elsewhere since this window read them: they are read once more for
// the question, and the category counts as held when it is still there under the name this
// window shows (the tabs follow at the next tick). A file that cannot be read holds nothing.
bool THaupt::CategoryHeld(int n) {
    auto& files = P.Environment.files;
    const std::string setupIni = SetupIniName(U.ProgPfad);
    if (n < 0 || n >= E.TabAnzahl) return false;
    if (files.Stamp(setupIni) == U.IniFileAge) return true;
    auto jetzt = std::make_unique<TEinstellungen>();
    try {
        LeseEinstellungen(files, setupIni, *jetzt);
    } catch (const platform::ini::EIniFile&) {
        return false;
    }
    return n < jetzt->TabAnzahl && jetzt->TabNrListe[n] == E.TabNrListe[n];
}

void THaupt::SetupShowing(TObject* sender) {
    U.SettingsDialogOpen = true;
    try {
        P.Setup->ShowModal();
    } catch (...) {
        U.SettingsDialogOpen = false;
        throw;
    }
    // Nothing runs the message loop from here until the category is loaded anew.
    U.SettingsDialogOpen = false;
    // The file this workstation just wrote is no change made elsewhere; taken before the read.
    const platform::files::FileStamp stempel =
        P.Environment.files.Stamp(SetupIniName(U.ProgPfad));
    // The tab bar keeps its index while its tabs are replaced.
    TabSet1->Tabs().Clear();
    ComboBox1->Items().Clear();
    IniLesen();
    U.IniFileAge = stempel;
    if (TabSet1->TabIndex() > TabSet1->Tabs().Count() - 1) {
        // The current category was deleted in the dialog.
        TabSet1->SetTabIndex(0);
        TabSet1->SetFirstIndex(0);
    }
    TabChanged(sender);
    ListBox1->SetFocus();
}

}  // namespace quillox
