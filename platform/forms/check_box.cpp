#include "platform/forms/check_box.h"

namespace platform::forms {

TCheckBox::TCheckBox(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TCheckBox") {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
}

void TCheckBox::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(TChange::Caption);
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Changed(TChange::State);
}

void TCheckBox::UserClick() {
    if (!Enabled()) return;
    SetChecked(!checked_);
    Click();
}

void TCheckBox::KeyDefault(TKeyCode code) {
    // The space bar may arrive as its virtual key or as the typed blank.
    if (code == kbSpace || code == ' ') {
        UserClick();
        return;
    }
    TControl::KeyDefault(code);
}

}  // namespace platform::forms
