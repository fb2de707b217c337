// The note panel's width: it follows the main window's width by the ratio of the current
// category's kind, and the splitter between the entry list and the panel sets it within
// limits and with it that ratio. Next to the splitter the mouse decides whether the list lies
// beneath it or above it.

#include <algorithm>
#include <cmath>

#include "main/haupt.h"
#include "main/note_panel.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "shared/einstellungen.h"

namespace quillox {

using platform::forms::TShiftState;

namespace {

constexpr int kKleinstePanelBreite = 147;
constexpr int kListenRest = 100;  // what the panel leaves of the window at least
constexpr int kZOrderUnten = 1;
constexpr int kZOrderOben = 2;

// The panel width the pointer proposes, kept within its limits; when the window is so narrow
// that the limits collide, the upper one wins. A window narrower than the list's rest (only
// a hand-edited settings file gives one) still leaves the panel one pixel, so that its ratio
// stays usable.
int PanelInGrenzen(int breite, int fensterBreite) {
    if (breite < kKleinstePanelBreite) breite = kKleinstePanelBreite;
    if (breite > fensterBreite - kListenRest) breite = fensterBreite - kListenRest;
    return std::max(breite, 1);
}

// The ratio of window width to panel width of the category kind shown in `tab`.
float& KindRatio(THauptUnit& u, const TEinstellungen& e, int tab) {
    return e.BestellListe[size_t(tab)] ? u.BestellRatio : u.NotizRatio;
}

}  // namespace

void THaupt::HauptSize(TObject*) {
    if (!U.StartupDone || U.SplitterDragging) return;
    const float ratio = KindRatio(U, E, TabSet1->TabIndex());
    if (auto size = PanelBreiteAusRatio(Width(), ratio)) ToolBar1->SetSize(static_cast<int>(*size));
}

void THaupt::SizeStart(TObject*, int& displacement) {
    U.SplitterDragging = true;
    const int w = PanelInGrenzen(ToolBar1->Size() - displacement, Width());
    displacement = ToolBar1->Size() - w;
}

void THaupt::SizeEnde(TObject*, int& displacement) {
    const int w = PanelInGrenzen(ToolBar1->Size() - displacement, Width());
    ToolBar1->SetSize(w);
    float& ratio = KindRatio(U, E, TabSet1->TabIndex());
    ratio = static_cast<float>(Width()) / static_cast<float>(ToolBar1->Size());
    U.SplitterDragging = false;
}

void THaupt::Memo1Bottom(TObject*, TShiftState, int x, int) {
    const int z = x == 0 ? kZOrderUnten : kZOrderOben;
    ListBox1->SetZOrder(z);
    Memo1->SetZOrder(z);
}

// The splitter covers the list's last five pixel columns next to the note panel.
void THaupt::ListBoxBottom(TObject*, TShiftState, int x, int) {
    const int z = x > ListBox1->Width() - 5 ? kZOrderUnten : kZOrderOben;
    ListBox1->SetZOrder(z);
    Memo1->SetZOrder(z);
}

}  // namespace quillox
