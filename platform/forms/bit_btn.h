#pragma once
// A raised push button with a caption and a picture beside it (the settings dialog's buttons).

#include <string>

#include "platform/forms/button_control.h"

namespace platform::forms {

class TBitBtn : public TButtonControl {
public:
    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 30;

    TBitBtn(TComponent* owner, std::string name);
};

}  // namespace platform::forms
