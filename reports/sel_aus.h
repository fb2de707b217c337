#pragma once
// The window class of the report window of the selection.

#include "shared/window.h"

namespace quillox {

class TSelAus : public TWindow {
public:
    TSelAus(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "SelAus", "TSelAus") {}
    std::vector<std::string> UnbuiltHandlers() const override {
        return {"SelAusScan", "SelAusZu"};
    }
};

}  // namespace quillox
