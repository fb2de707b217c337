#pragma once
// The base of the program's windows: a form that publishes its components and handlers to
// the form reader.

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/published.h"

namespace quillox {

class TWindow : public platform::forms::TForm, public platform::forms::IPublishing {
public:
    TWindow(platform::forms::TApplication& app, std::string name, std::string className)
        : TForm(app, std::move(name), std::move(className)) {}

    void Publish(platform::forms::TPublished&) override {}
};

}  // namespace quillox
