// The search window: its showing, its buttons and keys. The scan itself is in su_scan.cpp.
#include "reports/su_fenst.h"

#include <memory>

#include "platform/forms/key_codes.h"
#include "platform/nls/upper.h"
#include "reports/su_fenst_unit.h"
#include "shared/dateinamen.h"
#include "shared/einstellungen.h"
#include "shared/texte.h"
#include "shared/window_context.h"

namespace quillox {

using namespace platform::forms;

TSuFenst::TSuFenst(TWindowContext& context, TSuFenstUnit& unit)
    : TWindow(context.Application, "SuFenst", "TSuFenst"), P(context), U(unit) {}

void TSuFenst::Publish(TPublished& p) {
    PublishComponents(p);
    p.Handler("Edit1Change", this, &TSuFenst::Edit1Change);
    p.Handler("WeiterSuStart", this, &TSuFenst::WeiterSuStart);
    p.Handler("Suchen", this, &TSuFenst::Suchen);
    p.Handler("SuStart", this, &TSuFenst::SuStart);
    p.Handler("IniLesen", this, &TSuFenst::IniLesen);
    p.Handler("SuchFensScan", this, &TSuFenst::SuchFensScan);
    p.Handler("SuchFenstShow", this, &TSuFenst::SuchFenstShow);
    p.Handler("SuFensterZu", this, &TSuFenst::SuFensterZu);
}

// The term and the scope of the last use stay as they were.
void TSuFenst::SuchFenstShow(TObject* sender) {
    IniLesen(sender);
    if (Edit1->Text().empty()) U.KeinWeiterSuchen = true;
    ExplorerButton2->SetVisible(!U.KeinWeiterSuchen);
    Edit1->SetFocus();
}

// The search's own copy of the number of categories and their order flags; the shared
// settings of the main window stay untouched.
void TSuFenst::IniLesen(TObject*) {
    auto einstellungen = std::make_unique<TEinstellungen>();
    LeseEinstellungen(P.Files, SetupIniName(P.ProgPfad), *einstellungen);
    U.SuTabAnzahl = einstellungen->TabAnzahl;
    U.SuBestellListe = einstellungen->BestellListe;
}

void TSuFenst::Edit1Change(TObject*) {
    ExplorerButton2->Hide();
    U.SuGefunden = false;
}

void TSuFenst::SuStart(TObject* sender) {
    U.SuGefunden = false;
    U.SuBegriff = OhneSteuerRand(Edit1->Text());
    if (U.SuBegriff.empty()) return;
    U.SuBegriff = platform::nls::UpperCase850(U.SuBegriff);
    U.SuStartTab = 0;
    U.SuEintragIndex = -1;
    Suchen(sender);
    SuDateiZu();
    if (U.SuGefunden) U.SuTabIndex = U.SuAktTab;
    Close();
}

// Goes on after the last hit with the stored term, whatever Edit1 shows now. Called from the
// main window too, while this window is hidden; closing it then has no effect.
void TSuFenst::WeiterSuStart(TObject* sender) {
    U.SuGefunden = false;
    U.SuStartTab = U.SuAktTab;
    Suchen(sender);
    SuDateiZu();
    if (U.SuGefunden) U.SuTabIndex = U.SuAktTab;
    Close();
}

void TSuFenst::SuchFensScan(TObject* sender, uint32_t& keyCode) {
    if (keyCode == kbEsc) {
        SuFensterZu(sender);
        return;
    }
    if (keyCode == kbReturn || keyCode == kbEnter || keyCode == kbF11) {
        keyCode = 0;
        SuStart(sender);
        return;
    }
    if (keyCode == kbF12) {
        keyCode = 0;
        if (!U.KeinWeiterSuchen) WeiterSuStart(sender);
    }
}

void TSuFenst::SuFensterZu(TObject*) {
    U.SuAbbruch = true;
    Close();
}

}  // namespace quillox
