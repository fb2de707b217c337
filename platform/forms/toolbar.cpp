/*
 * Stores the appearance settings of a tool bar and reports each assignment as an appearance
 * change, even of an equal value.
 */
#include "platform/forms/toolbar.h"

namespace platform::forms {

TToolbar::TToolbar(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TToolbar") {}

void TToolbar::SetBevelStyle(int style) {
    bevelStyle_ = style;
    Changed(TChange::Appearance);
}

void TToolbar::SetCtl3d(bool on) {
    ctl3d_ = on;
    Changed(TChange::Appearance);
}

}  // namespace platform::forms
