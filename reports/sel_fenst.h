#pragma once
// The window class of the selection window.

#include "shared/window.h"

namespace quillox {

class TSelFenst : public TWindow {
public:
    TSelFenst(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "SelFenst", "TSelFenst") {}
    std::vector<std::string> UnbuiltHandlers() const override {
        return {"SelFensShow", "SelausShow", "SelectChange", "SelfenstScan", "SelfensterZu"};
    }
};

}  // namespace quillox
