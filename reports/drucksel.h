#pragma once
// The window class of the printer selection window with its test page.

#include "shared/window.h"

namespace quillox {

class TDrucksel : public TWindow {
public:
    TDrucksel(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "Drucksel", "TDrucksel") {}
    std::vector<std::string> UnbuiltHandlers() const override {
        return {"DruckSelzu", "DruckerListShow", "DruckerSelect", "DruckerSysOptions", "Druckstart"};
    }
};

}  // namespace quillox
