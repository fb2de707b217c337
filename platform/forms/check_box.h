#pragma once
// A box with a check mark and a caption. The mark set by the program (SetChecked) raises no
// event; a click of the user (UserClick, or the space bar while it has the focus) toggles the
// mark and then raises OnClick, only while the box is enabled.

#include <string>

#include "platform/forms/control.h"

namespace platform::forms {

class TCheckBox : public TControl {
public:
    static constexpr int kDefaultWidth = 130;
    static constexpr int kDefaultHeight = 20;

    TCheckBox(TComponent* owner, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    bool CanFocus() const override { return true; }

    void UserClick();
    void KeyDefault(TKeyCode code) override;

private:
    std::string caption_;
    bool checked_ = false;
};

}  // namespace platform::forms
