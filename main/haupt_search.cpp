// The search commands: F11 opens the search window and brings its hit into view, F12
// continues the last search without showing the window.
#include <string>

#include "main/haupt.h"
#include "main/program.h"
#include "reports/su_fenst.h"
#include "reports/su_fenst_unit.h"
#include "shared/boxes.h"

namespace quillox {

namespace {

// The message is a short text: a very long term loses its end.
constexpr std::size_t kMeldungLaenge = 255;

// Scrolls the tab bar so that the hit's tab is visible, then selects it; the category switch
// loads its list. A tab that is not in the bar changes nothing.
void ZeigeTab(platform::forms::TTabSet& tabs, int tab) {
    if (tab == tabs.TabIndex()) return;
    if (tab + 1 > tabs.FirstIndex() + tabs.VisibleTabCount()) {
        tabs.SetFirstIndex(tab - tabs.VisibleTabCount() + 1);
    }
    if (tab < tabs.FirstIndex()) tabs.SetFirstIndex(tab);
    tabs.SetTabIndex(tab);
}

// A line beyond the list (the file grew elsewhere since the list was loaded) leaves the
// selection as it is.
void ZeigeTreffer(THaupt& h, TSuFenstUnit& su) {
    su.KeinWeiterSuchen = false;
    ZeigeTab(*h.TabSet1, su.SuTabIndex);
    if (su.SuEintragIndex >= h.ListBox1->Items().Count()) return;
    h.ListBox1->SetItemIndex(su.SuEintragIndex);
}

// The term is quoted exactly as the field holds it, neither trimmed nor upper-cased.
void NichtGefunden(TProgram& p) {
    p.SuFenstUnit.KeinWeiterSuchen = true;
    std::string text = "Suchbegriff " + p.SuFenst->Edit1->Text() + " nicht gefunden !";
    ErrorBox(p.Application, text.substr(0, kMeldungLaenge));
}

void Ergebnis(THaupt& h, TProgram& p) {
    if (p.SuFenstUnit.SuGefunden) {
        ZeigeTreffer(h, p.SuFenstUnit);
        return;
    }
    NichtGefunden(p);
}

}  // namespace

// Both commands select another entry: an open record edit ends first, saving what was typed,
// so that nothing typed is lost and the edit's lock is not used for another entry.
void THaupt::SuchFenstShow(TObject*) {
    ListBox1->SetFocus();
    P.SuFenstUnit.SuAbbruch = false;
    P.SuFenst->ShowModal();
    ListBox1->SetFocus();
    if (P.SuFenstUnit.SuAbbruch) return;
    Ergebnis(*this, P);
}

void THaupt::WeiterSuche(TObject* sender) {
    ListBox1->SetFocus();
    P.SuFenst->WeiterSuStart(sender);
    Ergebnis(*this, P);
}

}  // namespace quillox
