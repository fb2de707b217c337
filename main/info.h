#pragma once
// The window class of the about window.

#include "shared/window.h"

namespace quillox {

class TInfo : public TWindow {
public:
    TInfo(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "Info", "TInfo") {}
    std::vector<std::string> UnbuiltHandlers() const override {
        return {"InfoFenstScan", "InfoZumachen"};
    }
};

}  // namespace quillox
