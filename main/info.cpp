#include "main/info.h"

#include "platform/forms/key_codes.h"

namespace quillox {

using namespace platform::forms;

TInfo::TInfo(TApplication& app) : TWindow(app, "Info", "TInfo") {}

void TInfo::Publish(TPublished& p) {
    PublishComponents(p);
    p.Handler("InfoFenstScan", this, &TInfo::InfoFenstScan);
    p.Handler("InfoZumachen", this, &TInfo::InfoZumachen);
}

// Esc, Return and the keypad's Enter close the window; no key is consumed.
void TInfo::InfoFenstScan(TObject*, uint32_t& keyCode) {
    if (keyCode == kbEsc) Close();
    if (keyCode == kbReturn || keyCode == kbEnter) Close();
}

void TInfo::InfoZumachen(TObject*) { Close(); }

}  // namespace quillox
