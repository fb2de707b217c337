#pragma once
// The window class of the search window.

#include "platform/forms/edit.h"
#include "platform/forms/radio_group.h"
#include "shared/window.h"

namespace quillox {

class TSuFenst : public TWindow {
public:
    TSuFenst(TProgram& program, platform::forms::TApplication& app)
        : TWindow(program, app, "SuFenst", "TSuFenst") {}
    void Publish(platform::forms::TPublished& p) override {
        p.Field("Edit1", Edit1);
        p.Field("RadioGroup1", RadioGroup1);
    }
    std::vector<std::string> UnbuiltHandlers() const override {
        return {"Edit1Change", "SuFensterZu", "SuStart", "SuchFensScan", "SuchFenstShow", "WeiterSuStart"};
    }

    platform::forms::TEdit* Edit1 = nullptr;              // the search term
    platform::forms::TRadioGroup* RadioGroup1 = nullptr;  // the scope
};

}  // namespace quillox
