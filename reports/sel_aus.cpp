#include "reports/sel_aus.h"

#include "platform/forms/key_codes.h"

namespace quillox {

using namespace platform::forms;

void TSelAus::Publish(TPublished& p) {
    PublishComponents(p);
    p.Handler("SelAusScan", this, &TSelAus::SelAusScan);
    p.Handler("SelAusZu", this, &TSelAus::SelAusZu);
}

// Esc, Return and the keypad's Enter close the report, also while the memo has the focus.
// The key is not consumed.
void TSelAus::SelAusScan(TObject* sender, uint32_t& keyCode) {
    if (keyCode == kbEsc || keyCode == kbReturn || keyCode == kbEnter) SelAusZu(sender);
}

// The report is only shown: closing the window discards it.
void TSelAus::SelAusZu(TObject*) {
    Memo1->Lines().Clear();
    Close();
}

}  // namespace quillox
