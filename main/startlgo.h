#pragma once
// The window class of the splash window shown during the start: no handlers of its own.

#include "shared/window.h"

namespace quillox {

class TStartLgo : public TWindow {
public:
    TStartLgo(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "StartLgo", "TStartLgo") {}
};

}  // namespace quillox
