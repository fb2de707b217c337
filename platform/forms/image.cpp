/*
 * Keeps a picture with its display options; a new picture or a change of AutoSize goes through
 * FitToPicture, which may resize the control.
 */
#include "platform/forms/image.h"

namespace platform::forms {

TImage::TImage(TComponent* owner, std::string name) : TControl(owner, std::move(name), "TImage") {}

void TImage::SetPicture(TPicture picture) {
    picture_ = std::move(picture);
    Changed(TChange::Appearance);
    FitToPicture();
}

void TImage::SetAutoSize(bool on) {
    autoSize_ = on;
    FitToPicture();
}

void TImage::SetStretch(bool on) {
    stretch_ = on;
    Changed(TChange::Appearance);
}

void TImage::FitToPicture() {
    // An empty picture leaves the current size alone.
    if (!autoSize_ || picture_.Empty()) return;
    SetBounds(Left(), Bottom(), picture_.width, picture_.height);
}

}  // namespace platform::forms
