/*
 * Keeps a label's caption, alignment and colour choice and reports changes through Changed; an
 * unchanged caption is not reported.
 */
#include "platform/forms/label.h"

namespace platform::forms {

TLabel::TLabel(TComponent* owner, std::string name) : TControl(owner, std::move(name), "TLabel") {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
}

void TLabel::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(TChange::Caption);
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Changed(TChange::Appearance);
}

void TLabel::SetParentColor(bool on) {
    parentColor_ = on;
    Changed(TChange::Appearance);
}

// Without a parent the own colour is returned, even if that is clDefault.
TColor TLabel::DrawColor() const {
    bool inherit = parentColor_ || Color() == clDefault;
    if (inherit && Parent()) return Parent()->Color();
    return Color();
}

}  // namespace platform::forms
