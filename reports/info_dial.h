#pragma once
// The wait box shown while a selection runs. It has no handlers of its own; the selection
// sets its text, shows it and closes it.

#include "generated/reports/infodial_components.h"
#include "shared/window.h"

namespace quillox {

class TInfoDial : public TWindow, public TInfoDialComponents {
public:
    explicit TInfoDial(platform::forms::TApplication& app)
        : TWindow(app, "InfoDial", "TInfoDial") {}
    void Publish(platform::forms::TPublished& p) override;
};

}  // namespace quillox
