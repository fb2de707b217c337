#include "main/tab_fenst.h"

#include "main/tab_fenst_unit.h"
#include "platform/forms/key_codes.h"

namespace quillox {

using namespace platform::forms;

TTabFenst::TTabFenst(TApplication& app, TTabFenstUnit& unit)
    : TWindow(app, "TabFenst", "TTabFenst"), U(unit) {}

void TTabFenst::Publish(TPublished& p) {
    PublishComponents(p);
    p.Handler("TabfenstScan", this, &TTabFenst::TabfenstScan);
    p.Handler("TabfensterClose", this, &TTabFenst::TabfensterClose);
    p.Handler("ListboxSelect", this, &TTabFenst::ListboxSelect);
}

// Esc closes the chooser and leaves TabFenstIndex as the caller preset it; Return and the
// keypad's Enter choose the selected line. No key is consumed.
void TTabFenst::TabfenstScan(TObject* sender, uint32_t& keyCode) {
    if (keyCode == kbEsc) Close();
    if (keyCode == kbReturn || keyCode == kbEnter) TabfensterClose(sender);
}

void TTabFenst::TabfensterClose(TObject*) {
    U.TabFenstIndex = ListBox1->ItemIndex();
    Close();
}

void TTabFenst::ListboxSelect(TObject* sender, int) { TabfensterClose(sender); }

}  // namespace quillox
