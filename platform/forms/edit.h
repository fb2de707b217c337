#pragma once
// A single-line entry field (see TCustomEdit for the text, the limits and the change event).
// With NumbersOnly it takes typed and pasted text only when it is all digits. A spinner
// (TUpDown) whose Associate it is steps with the Up and Down keys here when its ArrowKeys are
// on, also while the field is read-only.

#include <string>
#include <string_view>

#include "platform/forms/custom_edit.h"

namespace platform::forms {

class TUpDown;

class TEdit : public TCustomEdit {
public:
    static constexpr int kDefaultWidth = 120;
    static constexpr int kDefaultHeight = 22;

    TEdit(TComponent* owner, std::string name);
    ~TEdit() override;

    bool NumbersOnly() const { return numbersOnly_; }
    void SetNumbersOnly(bool on) { numbersOnly_ = on; }

    // The spinner that shows its position here, or nullptr.
    TUpDown* UpDown() const { return upDown_; }

    void KeyDefault(TKeyCode code) override;

protected:
    std::string Acceptable(std::string_view text) const override;

private:
    friend class TUpDown;
    bool numbersOnly_ = false;
    TUpDown* upDown_ = nullptr;
};

}  // namespace platform::forms
