#pragma once
// The window class of the splash window shown during the start: no handlers of its own.

#include "generated/main/startlgo_components.h"
#include "shared/window.h"

namespace quillox {

class TStartLgo : public TWindow, public TStartLgoComponents {
public:
    explicit TStartLgo(platform::forms::TApplication& app)
        : TWindow(app, "StartLgo", "TStartLgo") {}
    void Publish(platform::forms::TPublished& p) override { PublishComponents(p); }
};

}  // namespace quillox
