// The keyboard of the main window: the F-keys run the entry commands, Ctrl+Alt with an F-key
// moves the focus to a field, Esc returns to the entry list and Return walks through the
// input fields. Besides: the focus commands of the menu, the note editor's clipboard
// commands and the two pop-up menus opened at the mouse pointer.
//
// A key counts only with exactly the modifiers named, since the whole code is compared.

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/forms/key_codes.h"
#include "reports/su_fenst_unit.h"
#include "shared/einstellungen.h"

namespace quillox {

using namespace platform::forms;

namespace {

using Kommando = void (THaupt::*)(TObject*);

// The entry command of an F-key that both key handlers run; nullptr for any other key.
// F7, F12, Return and Enter differ between the handlers and are not in here.
Kommando KommandoDerTaste(TKeyCode code) {
    switch (code) {
    case kbF2: return &THaupt::LBCopyMan;
    case kbF3: return &THaupt::LBMoveMan;
    case kbF4: return &THaupt::DeletEintrag;
    case kbF5: return &THaupt::TabFensterShow;
    case kbF6: return &THaupt::SelfenstShow;
    case kbF9: return &THaupt::AddEintrag;
    case kbF11: return &THaupt::SuchFenstShow;
    default: return nullptr;
    }
}

// The control that a focus key moves to (Esc and Ctrl+Alt with F2, F3, F5, F7, F8, F9);
// nullptr for any other key. The key asks for the focus in a notes category too; a field
// hidden there does not take it, so the focus stays where it was.
TControl* FocusZiel(THaupt& h, TKeyCode code) {
    switch (code) {
    case kbEsc:
    case kbCtrlAlt | kbF2: return h.ListBox1;
    case kbCtrlAlt | kbF3: return h.Edit1;
    case kbCtrlAlt | kbF5: return h.Edit3;
    case kbCtrlAlt | kbF7: return h.Edit2;
    case kbCtrlAlt | kbF8: return h.ComboBox1;
    case kbCtrlAlt | kbF9: return h.Memo1;
    default: return nullptr;
    }
}

// Where Return leads from the input field that has the focus: article, quantity, customer,
// note in an order category, article to note in a notes category; the supplier box leads to
// the note. nullptr when none of the input fields has the focus.
TControl* NaechstesFeld(THaupt& h, bool bestell) {
    if (h.Edit2->Focused()) return h.Memo1;
    if (h.Edit3->Focused()) return h.Edit2;
    if (h.Edit1->Focused()) return bestell ? static_cast<TControl*>(h.Edit3) : h.Memo1;
    if (h.ComboBox1->Focused()) return h.Memo1;
    return nullptr;
}

// Opens a pop-up menu at the mouse pointer's position on the screen.
void AmZeigerOeffnen(TPopupMenu& menu) {
    const TPoint zeiger = menu.Application().GetBackend().PointerPos();
    menu.Popup(zeiger.x, zeiger.y);
}

}  // namespace

// The window, the entry list and the input fields. Commands consume their key before they
// run; the focus keys leave it to the control's own handling.
void THaupt::ShorKeyScan(TObject* sender, uint32_t& keyCode) {
    if (keyCode == kbF12) {
        keyCode = 0;
        if (!P.SuFenstUnit.KeinWeiterSuchen) WeiterSuche(sender);
        return;
    }
    if (Kommando kommando = KommandoDerTaste(keyCode)) {
        keyCode = 0;
        (this->*kommando)(sender);
        return;
    }
    if (TControl* ziel = FocusZiel(*this, keyCode)) {
        ziel->SetFocus();
        return;
    }
    if (keyCode == (kbCtrlAlt | kbF10)) {
        keyCode = 0;
        PopupStatus(sender);
        return;
    }
    if (keyCode != kbReturn && keyCode != kbEnter) return;
    TControl* naechstes = NaechstesFeld(*this, E.BestellListe[size_t(TabSet1->TabIndex())]);
    if (!naechstes) return;
    keyCode = 0;
    naechstes->SetFocus();
}

// The note editor: the same commands and focus keys, and F7 for the date stamp, but no key
// is consumed, so that Return stays a line break; F12 does nothing here.
void THaupt::Memo1KeyScan(TObject* sender, uint32_t& keyCode) {
    if (Kommando kommando = KommandoDerTaste(keyCode)) {
        (this->*kommando)(sender);
        return;
    }
    if (keyCode == kbF7) {
        DatZeitSetzen(sender);
        return;
    }
    if (TControl* ziel = FocusZiel(*this, keyCode)) {
        ziel->SetFocus();
        return;
    }
    if (keyCode == (kbCtrlAlt | kbF10)) PopupStatus(sender);
}

// --- the focus commands of the menu ---

void THaupt::FocusArtikel(TObject*) { Edit1->SetFocus(); }
void THaupt::FocusMenge(TObject*) { Edit3->SetFocus(); }
void THaupt::FocusKunde(TObject*) { Edit2->SetFocus(); }
void THaupt::FocusLierfer(TObject*) { ComboBox1->SetFocus(); }
void THaupt::FocusNotiz(TObject*) { Memo1->SetFocus(); }

// --- the note editor's clipboard ---

void THaupt::Memo1Copy(TObject*) { Memo1->CopyToClipboard(); }

// From the note's pop-up menu another field may have the focus: the note takes it first,
// which opens its record edit before the text changes. Without an entry to edit there is no
// record edit, and the note's text stays as it is.
void THaupt::Memo1Paste(TObject*) {
    Memo1->SetFocus();
    if (!U.Datenbank.RecordEditOpen()) return;
    Memo1->PasteFromClipboard();
}

void THaupt::Memo1Cut(TObject*) {
    Memo1->SetFocus();
    if (!U.Datenbank.RecordEditOpen()) return;
    Memo1->CutToClipboard();
}
void THaupt::Memo1Markall(TObject*) { Memo1->SelectAll(); }

// --- the pop-up menus ---

// Any button released over the entry list focuses it; the right one also opens its menu.
void THaupt::Popup1Showing(TObject*, TMouseButton button, TShiftState, int, int) {
    ListBox1->SetFocus();
    if (button == TMouseButton::Right) AmZeigerOeffnen(*PopupMenu1);
}

void THaupt::Popup2showing(TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == TMouseButton::Right) AmZeigerOeffnen(*PopupMenu2);
}

}  // namespace quillox
