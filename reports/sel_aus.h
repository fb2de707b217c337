#pragma once
// The report window of the selection: the report in a memo and the "OK" button that empties
// and closes it.

#include <cstdint>

#include "generated/reports/selaus_components.h"
#include "shared/window.h"

namespace quillox {

class TSelAus : public TWindow, public TSelAusComponents {
public:
    explicit TSelAus(platform::forms::TApplication& app) : TWindow(app, "SelAus", "TSelAus") {}
    void Publish(platform::forms::TPublished& p) override;

    void SelAusScan(platform::forms::TObject* sender, uint32_t& keyCode);
    void SelAusZu(platform::forms::TObject* sender);
};

}  // namespace quillox
