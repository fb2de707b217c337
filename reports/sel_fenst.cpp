// The selection window: showing it with its own copy of the settings, its keys, and the two
// ways out, cancel and run.

#include "reports/sel_fenst.h"

#include "platform/forms/key_codes.h"
#include "reports/info_dial.h"
#include "reports/sel_aus.h"
#include "reports/sel_fenst_unit.h"
#include "shared/dateinamen.h"
#include "shared/window_context.h"

namespace quillox {

using namespace platform::forms;

namespace {

// A short text holds at most 255 characters.
std::string KurzText(const std::string& text) { return text.substr(0, 255); }

}  // namespace

TSelFenst::TSelFenst(TWindowContext& context, TSelFenstUnit& unit, TInfoDial& infoDial,
                     TSelAus& selAus)
    : TWindow(context.Application, "SelFenst", "TSelFenst"),
      P(context),
      U(unit),
      InfoDial(infoDial),
      SelAus(selAus) {}

void TSelFenst::Publish(TPublished& p) {
    PublishComponents(p);
    p.Handler("SelfenstScan", this, &TSelFenst::SelfenstScan);
    p.Handler("SelectChange", this, &TSelFenst::SelectChange);
    p.Handler("SelausShow", this, &TSelFenst::SelausShow);
    p.Handler("SelFensShow", this, &TSelFenst::SelFensShow);
    p.Handler("SelfensterZu", this, &TSelFenst::SelfensterZu);
}

void TSelFenst::SelFensShow(TObject*) {
    IniLesen();
    // The first showing sets the defaults; later showings keep the user's choices.
    if (!U.SelFenstGezeigt) {
        RadioGroup1->SetItemIndex(1);
        RadioGroup2->SetItemIndex(0);
        CheckBox1->SetChecked(true);
        CheckBox2->SetChecked(true);
        ComboBox1->SetItemIndex(0);
        U.SelFenstGezeigt = true;
    }
    SetFocus();
    ComboBox2->SetEnabled(RadioGroup1->ItemIndex() != 1);
    if (CheckBox2->Checked()) ComboBox1->SetFocus();
}

void TSelFenst::IniLesen() {
    TEinstellungen& e = U.SelEinstellungen;
    LeseEinstellungen(P.Files, SetupIniName(P.ProgPfad), e);

    ComboBox2->Clear();
    ComboBox2->Items().Clear();
    for (int i = 0; i < e.TabAnzahl; ++i) ComboBox2->Items().Add(e.TabNrListe[size_t(i)]);
    ComboBox2->SetItemIndex(U.SelTabIndex);

    ComboBox1->Clear();
    ComboBox1->Items().Clear();
    for (int i = 0; i < e.LieferAnzahl; ++i) ComboBox1->Items().Add(e.LieferantListe[size_t(i)]);
    ComboBox1->SetText(U.SelLieferant);
}

void TSelFenst::SelectChange(TObject*) {
    ComboBox2->SetEnabled(RadioGroup1->ItemIndex() == 0);
    ComboBox1->SetEnabled(CheckBox2->Checked());
}

// Esc cancels (the key goes on); Return and the keypad's Enter run the selection and are
// consumed.
void TSelFenst::SelfenstScan(TObject* sender, uint32_t& keyCode) {
    if (keyCode == kbEsc) {
        SelfensterZu(sender);
        return;
    }
    if (keyCode == kbReturn || keyCode == kbEnter) {
        keyCode = 0;
        SelausShow(sender);
    }
}

void TSelFenst::SelfensterZu(TObject*) {
    U.SelLieferant = KurzText(ComboBox1->Text());
    U.SelAusGezeigt = false;
    Close();
}

void TSelFenst::SelausShow(TObject*) {
    U.SelLieferant = KurzText(ComboBox1->Text());
    U.SelAusGezeigt = true;

    TInfoDial& info = InfoDial;
    info.Label1->SetCaption("Moment... Selektion wird bearbeitet !");
    info.Show();

    TSelAus& aus = SelAus;
    aus.Memo1->Lines().Clear();
    aus.SetWidth(U.SelHauptWidth - 20);
    aus.SetHeight(U.SelHauptHeight - 40);

    Selektion();

    // The modal showing ends when this handler returns; the report stays open beside the
    // main window.
    Close();
    aus.Show();
    info.Close();
    aus.Memo1->PostFocus();
    aus.SetWindowState(TWindowState::Normal);
}

}  // namespace quillox
