// Category switching: loading the current category and laying the editor strip out for its
// kind, and the command "Tab Liste" with the category chooser.
#include <cmath>
#include <initializer_list>
#include <string>

#include "main/haupt.h"
#include "main/note_panel.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "main/tab_fenst.h"
#include "main/tab_fenst_unit.h"
#include "reports/sel_fenst_unit.h"
#include "shared/einstellungen.h"

namespace quillox {

using namespace platform::forms;

namespace {

// The note panel's width for a window `width` wide and the category kind's ratio. Without a
// usable ratio the panel keeps its width.
void NotePanelWidth(TControl& panel, int width, float ratio) {
    if (auto size = PanelBreiteAusRatio(width, ratio)) panel.SetSize(static_cast<int>(*size));
}

// The quantity and customer parts of the caption shared by Edit3 and Edit2 ("Menge / Kunde"):
// the text before the first "/" and at most 10 characters behind it, not trimmed. Without a
// "/" the whole caption and its first 10 characters.
struct TMengeKunde {
    std::string Menge;
    std::string Kunde;
};

TMengeKunde TeileEditText2(const std::string& text) {
    constexpr size_t kKundeLaenge = 10;
    size_t slash = text.find('/');
    if (slash == std::string::npos) return {text, text.substr(0, kKundeLaenge)};
    return {text.substr(0, slash), text.substr(slash + 1, kKundeLaenge)};
}

}  // namespace

void THaupt::TabChanged(TObject*) {
    if (U.StartupDone) TabSet1->SetCursor(crHourGlass);
    FileUPD();
    // After start-up a hidden or minimised window only gets its list reloaded.
    if (!ToolBar3->Showing() && U.StartupDone) {
        TabSet1->SetCursor(crArrow);
        return;
    }
    int tab = TabSet1->TabIndex();
    P.SelFenstUnit.SelTabIndex = static_cast<int16_t>(tab);
    KategorieLayout(tab);
    if (ListBox1->Items().Count() > 0) ListBox1->SetItemIndex(U.TabEntryIndex[size_t(tab)]);
    ListBox1->SetFocus();
    TabSet1->SetCursor(crArrow);
}

void THaupt::KategorieLayout(int tab) {
    U.LayoutDue = false;
    if (E.BestellListe[size_t(tab)]) {
        BestellLayout(tab);
    } else {
        NotizLayout();
    }
}

// Edit1 and Label1 are detached from the strip's scaling while the strip's height changes and
// attached again after their new bottom was set, so that they stand where they are put.
void THaupt::BestellLayout(int tab) {
    const size_t t = size_t(tab);
    NotePanelWidth(*ToolBar1, Width(), U.BestellRatio);
    RadioGroup1->Hide();
    Edit1->Hide();
    Label1->Hide();
    RadioGroup1->Items().Clear();
    RadioGroup1->Items().Add("  " + E.StatusText1Liste[t]);
    RadioGroup1->Items().Add("  " + E.StatusText2Liste[t]);
    RadioGroup1->Items().Add("  " + E.StatusText3Liste[t]);
    RadioGroup1->Items().Add("  " + E.StatusText4Liste[t]);
    RadioGroup1->Show();
    Edit1->SetAlign(TAlign::None);
    Label1->SetAlign(TAlign::None);
    ToolBar3->SetSize(105);
    Edit1->SetBottom(71);
    Edit1->SetAlign(TAlign::Scale);
    Edit1->Show();
    Edit2->Show();
    Edit3->Show();
    ComboBox1->Show();
    Label1->SetBottom(70);
    Label1->SetAlign(TAlign::Scale);
    for (TLabel* label : {Label1, Label2, Label4, Label6, Label7, Label3, Label5}) label->Show();

    TMengeKunde teile = TeileEditText2(E.EditText2Liste[t]);
    MenuItem15->SetCaption("Focus " + E.EditText1Liste[t] + "\\tStrg-Umschalt+F3");
    MenuItem20->SetCaption("Focus " + teile.Menge + "\\tStrg-Umschalt+F5");
    MenuItem21->SetCaption("Focus " + teile.Kunde + "\\tStrg-Umschalt+F7");
    MenuItem22->SetCaption("Focus " + E.EditText3Liste[t] + "\\tStrg-Umschalt+F8");
    for (TMenuItem* item : {MenuItem20, MenuItem21, MenuItem22, MenuItem23, MenuItem38}) {
        item->SetEnabled(true);
    }
    Label1->SetCaption(E.EditText1Liste[t]);
    Label4->SetCaption(E.EditText2Liste[t]);
    Label2->SetCaption(E.EditText3Liste[t]);
}

// The status items of RadioGroup1 and the captions of the disabled menu items stay as the
// last order category left them.
void THaupt::NotizLayout() {
    NotePanelWidth(*ToolBar1, Width(), U.NotizRatio);
    Edit1->SetAlign(TAlign::None);
    Label1->SetAlign(TAlign::None);
    ToolBar3->SetSize(30);
    Edit1->SetBottom(4);
    Edit1->SetAlign(TAlign::Scale);
    for (TControl* control : std::initializer_list<TControl*>{Edit2, Edit3, ComboBox1,
                                                              RadioGroup1}) {
        control->Hide();
    }
    Label1->SetBottom(3);
    Label1->SetCaption("Eintrag");
    Label1->SetAlign(TAlign::Scale);
    for (TLabel* label : {Label2, Label4, Label6, Label7, Label3, Label5}) label->Hide();
    for (TMenuItem* item : {MenuItem20, MenuItem21, MenuItem22, MenuItem23, MenuItem38}) {
        item->SetEnabled(false);
    }
    MenuItem15->SetCaption("Focus Eintrag\\tStrg-Umschalt+F3");
}

int THaupt::TabFenstWahl(const std::string& caption) {
    TTabFenst& fenster = *P.TabFenst;
    int tab = TabSet1->TabIndex();
    fenster.SetCaption(caption);
    fenster.ListBox1->Clear();
    for (int i = 0; i < E.TabAnzahl; ++i) fenster.ListBox1->Items().Add(E.TabNrListe[size_t(i)]);
    P.TabFenstUnit.TabFenstIndex = tab;
    fenster.ListBox1->SetItemIndex(tab);
    fenster.ListBox1->SetFocus();
    fenster.ShowModal();
    return P.TabFenstUnit.TabFenstIndex;
}

void THaupt::TabFensterShow(TObject*) {
    // Leaving an editor ends its record edit, so the switch below is not refused.
    ListBox1->SetFocus();
    int gewaehlt = TabFenstWahl("MQ-Quillox Tab Liste");
    ListBox1->SetFocus();
    if (gewaehlt == TabSet1->TabIndex()) return;

    // Scroll the bar so that the chosen tab is visible: the last visible one when it lies
    // beyond, the first visible one when it lies before.
    int first = TabSet1->FirstIndex();
    int sichtbar = TabSet1->VisibleTabCount();
    if (gewaehlt + 1 > first + sichtbar) TabSet1->SetFirstIndex(gewaehlt - sichtbar + 1);
    if (gewaehlt < TabSet1->FirstIndex()) TabSet1->SetFirstIndex(gewaehlt);
    TabSet1->SetTabIndex(gewaehlt);
}

}  // namespace quillox
