// The suppliers page of the settings dialog: showing, renaming, adding and deleting
// suppliers. The suppliers live in ListBox2, in their own order, until the close writes them.

#include <string>

#include "platform/forms/application.h"
#include "platform/nls/cp850_literal.h"
#include "settings/setup.h"
#include "settings/setup_text.h"
#include "settings/setup_unit.h"
#include "shared/boxes.h"
#include "shared/window_context.h"

namespace quillox {

using namespace platform::forms;
using namespace platform::nls::literals;

namespace {

// A supplier name holds at most this many characters (Edit9's limit).
constexpr size_t kLieferantLaenge = 25;

}  // namespace

// Reads the list's own selection; the index of the event is not needed.
void TSetup::LieferlistFocus(TObject*, int) {
    const int selected = ListBox2->ItemIndex();
    BitBtn4->SetEnabled(selected >= 0);
    if (selected < 0) return;
    U.SetupLieferIndex = static_cast<int16_t>(selected);
    Edit9->SetText(std::string(ListBox2->Items()[selected]));
}

// Replacing the line keeps the selection and raises no selection event.
void TSetup::LieferAendern(TObject*) {
    ListBox2->SetFocus();
    if (ListBox2->ItemIndex() < 0) return;
    ListBox2->Items().Set(ListBox2->ItemIndex(), Edit9->Text());
}

// Whichever line goes, the last line is selected afterwards.
void TSetup::LieferLoeschen(TObject*) {
    const int selected = ListBox2->ItemIndex();
    if (selected < 0) return;
    const std::string frage = "Soll der Lieferant  "_cp850 +
                              OhneSteuerRand(ListBox2->Items()[selected]) +
                              "  wirklich gelöscht werden ?"_cp850;
    if (!QuestionBox(P.Application, frage)) return;
    ListBox2->Items().Delete(selected);
    Edit9->Clear();
    ListBox2->SetItemIndex(ListBox2->Items().Count() - 1);
    BitBtn4->SetEnabled(ListBox2->ItemIndex() >= 0);
}

// Names are neither trimmed nor compared with the others: duplicates are allowed. The settings
// tables hold kMaxLieferanten suppliers, and the reader would drop any further one, so the
// list takes no more.
void TSetup::LieferHinzu(TObject*) {
    if (ListBox2->Items().Count() >= kMaxLieferanten) {
        ErrorBox(P.Application, "Es können höchstens "_cp850 + std::to_string(kMaxLieferanten) +
                                    " Lieferanten eingetragen werden !");
        return;
    }
    const std::string name =
        P.Application.InputBox("MQ-Quillox  Neuen Lieferanten hinzufügen"_cp850,
                               "Bitte den Namen des neuen Lieferanten ein !"_cp850, "");
    if (name.empty()) return;
    const int index = ListBox2->Items().Add(Vorne(name, kLieferantLaenge));
    U.SetupLieferIndex = static_cast<int16_t>(index);
    ListBox2->SetItemIndex(index);
}

}  // namespace quillox
