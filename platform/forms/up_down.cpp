/*
 * Keeps a spinner's position within its limits and writes it as text into the linked edit. Steps
 * and new limits end in SetPosition, which clamps, reports a real change and refreshes the edit.
 * Spinner and edit point at each other, so both pointers have to change together.
 */
#include "platform/forms/up_down.h"

#include <algorithm>

#include "platform/forms/edit.h"

namespace platform::forms {

TUpDown::TUpDown(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TUpDown") {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
}

TUpDown::~TUpDown() {
    if (associate_) associate_->upDown_ = nullptr;
}

void TUpDown::SetAssociate(TEdit* edit) {
    if (edit == associate_) return;
    if (associate_) associate_->upDown_ = nullptr;
    // An edit has one spinner at a time: the former one loses its link but keeps its position.
    if (edit && edit->upDown_) edit->upDown_->associate_ = nullptr;
    associate_ = edit;
    if (!associate_) return;
    associate_->upDown_ = this;
    ShowPosition();
}

void TUpDown::SetMin(int min) {
    min_ = min;
    SetPosition(position_);
}

void TUpDown::SetMax(int max) {
    max_ = max;
    SetPosition(position_);
}

void TUpDown::SetPosition(int position) {
    // While Min lies above Max, Min wins: SetMin(200) with Max at 100 gives 200.
    int kept = std::max(min_, std::min(position, max_));
    if (kept != position_) {
        position_ = kept;
        Changed(TChange::State);
    }
    ShowPosition();
}

void TUpDown::ShowPosition() {
    if (associate_) associate_->SetText(std::to_string(position_));
}

void TUpDown::UserStep(int direction) {
    if (!Enabled() || direction == 0) return;
    int next = position_ + (direction > 0 ? increment_ : -increment_);
    // With limits 0 to 100 and increment 30, a step up from 90 gives 120, which becomes 0 with
    // wrap (not 20) and 100 without.
    if (next > max_) next = wrap_ ? min_ : max_;
    if (next < min_) next = wrap_ ? max_ : min_;
    SetPosition(next);
    Click();
}

}  // namespace platform::forms
