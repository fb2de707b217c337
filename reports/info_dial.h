#pragma once
// The wait box shown while a selection runs. It has no handlers of its own; the selection
// sets its text, shows it and closes it.

#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "shared/window.h"

namespace quillox {

class TInfoDial : public TWindow {
public:
    explicit TInfoDial(platform::forms::TApplication& app) : TWindow(app, "InfoDial", "TInfoDial") {}
    void Publish(platform::forms::TPublished& p) override;

    platform::forms::TImage* Image1 = nullptr;
    platform::forms::TLabel* Label1 = nullptr;  // the text of the wait box
};

}  // namespace quillox
