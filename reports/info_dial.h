#pragma once
// The window class of the wait box of the selection run.

#include "shared/window.h"

namespace quillox {

class TInfoDial : public TWindow {
public:
    TInfoDial(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "InfoDial", "TInfoDial") {}
};

}  // namespace quillox
