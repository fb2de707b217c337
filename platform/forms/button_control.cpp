/*
 * Sends clicks and the pressing keys alike through UserClick, so both meet the same enabled check
 * before Click runs.
 */
#include "platform/forms/button_control.h"

namespace platform::forms {

TButtonControl::TButtonControl(TComponent* owner, std::string name, std::string className,
                               int width, int height)
    : TControl(owner, std::move(name), std::move(className)) {
    SetBounds(0, 0, width, height);
}

void TButtonControl::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(TChange::Caption);
}

void TButtonControl::SetGlyph(TPicture glyph) {
    glyph_ = std::move(glyph);
    Changed(TChange::Appearance);
}

void TButtonControl::UserClick() {
    if (!Enabled()) return;
    Click();
}

void TButtonControl::KeyDefault(TKeyCode code) {
    // The space bar may arrive as its virtual key or as the typed blank.
    bool press = code == kbSpace || code == ' ' || code == kbReturn || code == kbEnter;
    // A pressing key is used up here even when the button is hidden or disabled; the base class
    // gets only the other keys.
    if (press) {
        if (Showing()) UserClick();
        return;
    }
    TControl::KeyDefault(code);
}

}  // namespace platform::forms
