#pragma once
// The window class of the search window.

#include "shared/window.h"

namespace quillox {

class TSuFenst : public TWindow {
public:
    TSuFenst(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "SuFenst", "TSuFenst") {}
    std::vector<std::string> UnbuiltHandlers() const override {
        return {"Edit1Change", "SuFensterZu", "SuStart", "SuchFensScan", "SuchFenstShow", "WeiterSuStart"};
    }
};

}  // namespace quillox
