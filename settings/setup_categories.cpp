// The categories page of the settings dialog: showing, storing, renaming, adding and deleting
// categories. Names and their number live in ListBox1 until the close writes them; the order
// flag and the captions go into the settings tables at once.

#include "platform/forms/application.h"
#include "platform/nls/cp850_literal.h"
#include "settings/setup.h"
#include "settings/setup_text.h"
#include "settings/setup_unit.h"
#include "shared/boxes.h"
#include "shared/dateinamen.h"
#include "shared/einstellungen_keys.h"
#include "shared/window_context.h"

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;

namespace {

// A category name holds at most this many characters (Edit8's limit).
constexpr size_t kTabNameLaenge = 15;

}  // namespace

// Reads the list's own selection; the index of the event is not needed.
void TSetup::TabListFocus(TObject*, int) {
    if (ListBox1->ItemIndex() < 0) return;
    CheckBox1->SetEnabled(true);
    U.SetupTabIndex = static_cast<int16_t>(ListBox1->ItemIndex());
    const int i = U.SetupTabIndex;
    CheckBox1->SetChecked(E.BestellListe[i]);
    Edit8->SetText(std::string(ListBox1->Items()[i]));
    BitBtn2->SetEnabled(i == ListBox1->Items().Count() - 1);
    if (i == 0) BitBtn2->SetEnabled(false);
    CaptionFieldsActive(CheckBox1->Checked());
    ShowCaptions(E.EditText1Liste[i], E.EditText2Liste[i], E.EditText3Liste[i],
                 E.StatusText1Liste[i], E.StatusText2Liste[i], E.StatusText3Liste[i],
                 E.StatusText4Liste[i]);
}

// Stores all eight values every time, also those of inactive fields (which show the tables'
// own values).
void TSetup::BezExit(TObject*) {
    if (ListBox1->ItemIndex() < 0) return;
    U.SetupTabIndex = static_cast<int16_t>(ListBox1->ItemIndex());
    const int i = U.SetupTabIndex;
    E.BestellListe[i] = CheckBox1->Checked();
    E.EditText1Liste[i] = Edit1->Text();
    E.EditText2Liste[i] = Edit2->Text();
    E.EditText3Liste[i] = Edit3->Text();
    E.StatusText1Liste[i] = Edit4->Text();
    E.StatusText2Liste[i] = Edit5->Text();
    E.StatusText3Liste[i] = Edit6->Text();
    E.StatusText4Liste[i] = Edit7->Text();
}

// Replacing the line keeps the selection and raises no selection event.
void TSetup::TabAendern(TObject*) {
    if (ListBox1->ItemIndex() < 0) return;
    ListBox1->Items().Set(ListBox1->ItemIndex(), Edit8->Text());
}

// The flag itself reaches the table when the check box loses the focus (BezExit).
void TSetup::Check1Click(TObject*) { CaptionFieldsActive(CheckBox1->Checked()); }

// Only the last category can be deleted, never category 0, so every other category keeps its
// index and its data file. The tables are neither shifted nor cleared: the close writes only
// as many categories as the list holds, and removes the data file when it writes the settings
// that drop the category, so that no other workstation's entry goes into a file that nobody
// will show.
void TSetup::TabLoeschen(TObject*) {
    const int selected = ListBox1->ItemIndex();
    if (selected <= 0) return;
    const std::string frage = "Soll die Kategorie "_cp850 +
                              OhneSteuerRand(ListBox1->Items()[selected]) +
                              "  wirklich gelöscht werden ?"_cp850;
    if (!QuestionBox(P.Application, frage)) return;
    const int last = ListBox1->Items().Count() - 1;
    ListBox1->SetItemIndex(last);
    U.RemovedCategories[last] = true;
    ListBox1->Items().Delete(last);
    ListBox1->SetItemIndex(ListBox1->Items().Count() - 1);
    // There is room for another category again.
    BitBtn3->SetEnabled(true);
}

void TSetup::TabHinzu(TObject*) {
    if (ListBox1->Items().Count() >= kMaxKategorien) {
        BitBtn3->SetEnabled(false);
        return;
    }
    const std::string name =
        P.Application.InputBox("MQ-Quillox  Neue Kategorie(Tab) hinzufügen"_cp850,
                               "Bitte den Namen der neuen Kategorie !"_cp850, "");
    if (name.empty()) return;
    const int index = ListBox1->Items().Add(Vorne(name, kTabNameLaenge));
    U.SetupTabIndex = static_cast<int16_t>(index);
    ListBox1->SetItemIndex(index);
    ShowCaptions(kVorgabeEditText1, kVorgabeEditText2, kVorgabeEditText3, kVorgabeStatusText1,
                 kVorgabeStatusText2, kVorgabeStatusText3, kVorgabeStatusText4);
    CheckBox1->SetEnabled(true);
    CheckBox1->SetChecked(false);
    CaptionFieldsActive(false);
    // The clear flag and the default captions go into the tables at once: a close through the
    // system menu, which leaves no field, would otherwise write the captions the tables still
    // hold at that index. Leaving the check box stores them again (BezExit).
    BezExit(this);
    CheckBox1->SetFocus();
}

}  // namespace quillox
