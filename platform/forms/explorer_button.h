#pragma once
// A flat push button with a picture and an optional caption, as in tool bars and the small
// windows. Its hint shows as a tooltip.

#include <string>

#include "platform/forms/button_control.h"

namespace platform::forms {

class TExplorerButton : public TButtonControl {
public:
    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 30;

    TExplorerButton(TComponent* owner, std::string name);
};

}  // namespace platform::forms
