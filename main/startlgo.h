#pragma once
// The window class of the splash window shown during the start: no handlers of its own.

#include "shared/window.h"

namespace quillox {

class TStartLgo : public TWindow {
public:
    explicit TStartLgo(platform::forms::TApplication& app)
        : TWindow(app, "StartLgo", "TStartLgo") {}
};

}  // namespace quillox
