// The main window's creation, the start sequence that runs before its first showing, and the
// end of the program from its menu.

#include <string>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "reports/info_dial.h"
#include "main/startlgo.h"
#include "reports/su_fenst_unit.h"
#include "shared/dateinamen.h"
#include "shared/datensatz.h"

namespace quillox {

namespace {

using platform::forms::TFont;

// The fonts by the screen's width: the smaller set above 800 pixels. The main window's font
// serves all its controls without a font of their own, the application font the other
// windows. The entry list keeps a fixed-pitch face for its columns.
void SchriftenWaehlen(THaupt& haupt, platform::forms::TApplication& app) {
    const bool breit = app.ScreenWidth() > 800;
    haupt.SetFont(breit ? TFont{"Helv", 8} : TFont{"Helv", 10});
    app.SetFont(breit ? TFont{"Helv", 8} : TFont{"Helv", 10});
    haupt.TabSet1->SetFont(breit ? TFont{"Helv", 9} : TFont{"Helv", 10});
    haupt.ListBox1->SetFont(TFont{"System VIO", 11});
}

}  // namespace

void THaupt::HauptCreate(TObject*) { SetCursor(platform::forms::crNone); }

void THaupt::ProgStart(TObject* sender) {
    P.StartLgo->Show();
    Hide();
    U.EditorEventsOn = false;
    P.SuFenstUnit.KeinWeiterSuchen = true;
    U.StartupDone = 0;
    U.SatzLaenge = SatzLaenge;
    U.KopfLaenge = KopfLaenge;
    U.NotizLaenge = NotizLaenge;
    U.EndeLaenge = EndeLaenge;
    // Every file of the program lives there, whatever the current directory.
    U.ProgPfad = P.Environment.programDirectory;
    // The list starts a drag with mouse button 2 by itself.
    ListBox1->SetDragMode(1);
    SchriftenWaehlen(*this, P.Application);
    SetUpDataFiles();
    // Taken before the read: a change made while the settings are read counts as one.
    U.IniFileAge = P.Environment.files.Stamp(SetupIniName(U.ProgPfad));
    IniLesen();
    RechIniLesen();
    TabChanged(sender);
    if (ListBox1->Items().Count() > 0) {
        ListBox1->SetItemIndex(U.TabEntryIndex[TabSet1->TabIndex()]);
    }
    // Otherwise the window becomes visible when the showing that runs this is over.
    if (P.Application.ActiveForm() == P.StartLgo) Show();
    ListBox1->SetFocus();
    U.StartupDone = 1;
    P.StartLgo->Close();
}

void THaupt::Progende(TObject*) { P.Application.Halt(0); }

// Both data files ask the settings before they create or write anything, and show the wait
// box while a delete elsewhere keeps a load waiting.
void THaupt::SetUpDataFiles() {
    for (TDatenbank* datenbank : {&U.Datenbank, &U.TargetDatenbank}) {
        datenbank->SetCategoryCheck([this](int n) { return CategoryHeld(n); });
        datenbank->SetWaitDisplay([this](bool wartet) { ShowWait(wartet); });
    }
}

void THaupt::ShowWait(bool wartet) {
    TInfoDial& info = *P.InfoDial;
    if (!wartet) {
        info.Close();
        return;
    }
    info.Label1->SetCaption("Moment... Die Datenbank wird zur Zeit bearbeitet !");
    // The wait comes inside what the user is doing, such as entering a field: the notice
    // leaves the keyboard where it is, so what is typed next goes where the user put it.
    info.ShowInactive();
}

}  // namespace quillox
