// The settings dialog: its components and handlers, the opening, and the closing that
// writes the shared settings file.

#include "settings/setup.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/nls/cp850_literal.h"
#include "settings/setup_unit.h"
#include "shared/boxes.h"
#include "shared/einstellungen.h"
#include "shared/window_context.h"

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;

TSetup::TSetup(TWindowContext& context, TSetupUnit& unit)
    : TWindow(context.Application, "Setup", "TSetup"), P(context), U(unit), E(unit.Einstellungen) {}

void TSetup::Publish(TPublished& p) {
    PublishComponents(p);
    p.Handler("TabListFocusier", this, &TSetup::TabListFocusier);
    p.Handler("LieferListFocusier", this, &TSetup::LieferListFocusier);
    p.Handler("LieferLoeschen", this, &TSetup::LieferLoeschen);
    p.Handler("LieferAendern", this, &TSetup::LieferAendern);
    p.Handler("LieferlistFocus", this, &TSetup::LieferlistFocus);
    p.Handler("LieferHinzu", this, &TSetup::LieferHinzu);
    p.Handler("SetupClose", this, &TSetup::SetupClose);
    p.Handler("TabListFocus", this, &TSetup::TabListFocus);
    p.Handler("BezExit", this, &TSetup::BezExit);
    p.Handler("TabLoeschen", this, &TSetup::TabLoeschen);
    p.Handler("TabHinzu", this, &TSetup::TabHinzu);
    p.Handler("Check1Click", this, &TSetup::Check1Click);
    p.Handler("SetupOeffnen", this, &TSetup::SetupOeffnen);
    p.Handler("SetupClosing", this, &TSetup::SetupClosing);
    p.Handler("TabAendern", this, &TSetup::TabAendern);
}

namespace {

// Milliseconds as whole seconds, a half to the even neighbour (10500 -> 10, 11500 -> 12).
int Sekunden(int32_t ms) { return static_cast<int>(std::lrint(ms / 1000.0)); }

}  // namespace

// Each showing starts with no selection in either list, so every field of a category or a
// supplier stays inactive until the user selects a line.
void TSetup::SetupOeffnen(TObject*) {
    UpDown1->SetPosition(Sekunden(E.AutoSaveZeit));
    UpDown2->SetPosition(Sekunden(E.AutoUPDZeit));
    ListBox2->Clear();
    for (int j = 0; j < std::clamp(E.LieferAnzahl, 0, kMaxLieferanten); ++j)
        ListBox2->Items().Add(E.LieferantListe[j]);
    ListBox1->Clear();
    for (int i = 0; i < std::clamp(E.TabAnzahl, 0, kMaxTabs); ++i)
        ListBox1->Items().Add(E.TabNrListe[i]);
    U.CategoriesAtOpen = ListBox1->Items().Count();
    U.RemovedCategories = {};
    CaptionFieldsActive(false);
    CheckBox1->SetEnabled(false);
    Edit8->Clear();
    BitBtn4->SetEnabled(false);
    BitBtn2->SetEnabled(false);
    // A click at the limit of categories disabled "Hinzufügen"; a list read anew with room
    // for another category takes it again.
    if (ListBox1->Items().Count() < kMaxKategorien) BitBtn3->SetEnabled(true);
}

// Every way of leaving the dialog writes the file. A file that cannot be written passes the
// ini class's failure on to the message loop, which reports it and asks whether to end the
// program: No goes back to the dialog, still open with the user's work, and the next close
// tries again. A category added at a number whose old data file is still in use elsewhere
// keeps the dialog open with a message, the settings unwritten.
void TSetup::SetupClosing(TObject*, TCloseAction& action) {
    if (IniSchreib()) return;
    ErrorBox(P.Application, "Die Einstellungen konnten nicht gespeichert werden !"_cp850);
    action = TCloseAction::None;
}

void TSetup::SetupClose(TObject*) { Close(); }

void TSetup::TabListFocusier(TObject*) { ListBox1->SetFocus(); }

void TSetup::LieferListFocusier(TObject*) { ListBox2->SetFocus(); }

void TSetup::CaptionFieldsActive(bool active) {
    for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) {
        edit->SetEnabled(active);
        edit->SetColor(active ? clWindow : clLtGray);
    }
}

void TSetup::ShowCaptions(const std::string& t1, const std::string& t2, const std::string& t3,
                          const std::string& s1, const std::string& s2, const std::string& s3,
                          const std::string& s4) {
    Edit1->SetText(t1);
    Edit2->SetText(t2);
    Edit3->SetText(t3);
    Edit4->SetText(s1);
    Edit5->SetText(s2);
    Edit6->SetText(s3);
    Edit7->SetText(s4);
}

}  // namespace quillox
