/*
 * Stores a panel's caption, bevels and alignment and reports each set value through Changed, even
 * an unchanged one, as Caption for the caption and as Appearance for the rest.
 */
#include "platform/forms/panel.h"

namespace platform::forms {

TPanel::TPanel(TComponent* owner, std::string name) : TControl(owner, std::move(name), "TPanel") {}

void TPanel::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(TChange::Caption);
}

void TPanel::SetBevelInner(int bevel) {
    bevelInner_ = bevel;
    Changed(TChange::Appearance);
}

void TPanel::SetBevelOuter(int bevel) {
    bevelOuter_ = bevel;
    Changed(TChange::Appearance);
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Changed(TChange::Appearance);
}

}  // namespace platform::forms
