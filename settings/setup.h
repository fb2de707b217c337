#pragma once
// The window class of the settings dialog.

#include "shared/window.h"

namespace quillox {

class TSetup : public TWindow {
public:
    TSetup(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "Setup", "TSetup") {}
    std::vector<std::string> UnbuiltHandlers() const override {
        return {"BezExit", "Check1Click", "LieferAendern", "LieferHinzu", "LieferListFocusier", "LieferLoeschen", "LieferlistFocus", "SetupClose", "SetupClosing", "SetupOeffnen", "TabAendern", "TabHinzu", "TabListFocus", "TabListFocusier", "TabLoeschen"};
    }
};

}  // namespace quillox
