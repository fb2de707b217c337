/*
 * Holds two colours and a direction for the back end to draw; each setter reports an appearance
 * change, even when the value stays the same.
 */
#include "platform/forms/gradient.h"

namespace platform::forms {

TGradient::TGradient(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TGradient") {}

void TGradient::SetStartColor(TColor c) {
    startColor_ = c;
    Changed(TChange::Appearance);
}

void TGradient::SetEndColor(TColor c) {
    endColor_ = c;
    Changed(TChange::Appearance);
}

void TGradient::SetDirection(int direction) {
    direction_ = direction;
    Changed(TChange::Appearance);
}

}  // namespace platform::forms
