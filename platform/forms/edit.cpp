/*
 * Adds a digits-only filter for typed and pasted text and a hand-over of Up and Down to an
 * associated spinner; TCustomEdit does the rest.
 */
#include "platform/forms/edit.h"

#include <algorithm>

#include "platform/forms/up_down.h"

namespace platform::forms {

namespace {

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TEdit::TEdit(TComponent* owner, std::string name) : TCustomEdit(owner, std::move(name), "TEdit") {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
}

TEdit::~TEdit() {
    // The spinner points back at this field, so its pointer is cleared before the field is gone.
    if (upDown_) upDown_->associate_ = nullptr;
}

std::string TEdit::Acceptable(std::string_view text) const {
    std::string line = TCustomEdit::Acceptable(text);
    // All or nothing: "12a" gives an empty text, not "12".
    if (numbersOnly_ && !AllDigits(line)) return "";
    return line;
}

void TEdit::KeyDefault(TKeyCode code) {
    bool arrow = code == kbUp || code == kbDown;
    if (arrow && upDown_ && upDown_->ArrowKeys()) {
        upDown_->UserStep(code == kbUp ? 1 : -1);
        return;
    }
    TCustomEdit::KeyDefault(code);
}

}  // namespace platform::forms
