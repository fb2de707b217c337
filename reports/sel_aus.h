#pragma once
// The report window of the selection: the report in a memo and the "OK" button that empties
// and closes it.

#include <cstdint>

#include "platform/forms/explorer_button.h"
#include "platform/forms/gradient.h"
#include "platform/forms/memo.h"
#include "shared/window.h"

namespace quillox {

class TSelAus : public TWindow {
public:
    explicit TSelAus(platform::forms::TApplication& app) : TWindow(app, "SelAus", "TSelAus") {}
    void Publish(platform::forms::TPublished& p) override;

    platform::forms::TMemo* Memo1 = nullptr;  // the report
    platform::forms::TExplorerButton* ExplorerButton1 = nullptr;  // "OK"
    platform::forms::TGradient* Gradient1 = nullptr;

    void SelAusScan(platform::forms::TObject* sender, uint32_t& keyCode);
    void SelAusZu(platform::forms::TObject* sender);
};

}  // namespace quillox
