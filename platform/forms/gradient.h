#pragma once
// A background area filled with a colour gradient from StartColor to EndColor. It takes no
// input; it is usually aligned to fill its parent, behind the other controls.

#include <string>

#include "platform/forms/control.h"

namespace platform::forms {

// Directions of a gradient: where StartColor lies.
constexpr int gdLeftToRight = 0;
constexpr int gdBottomToTop = 1;

class TGradient : public TControl {
public:
    TGradient(TComponent* owner, std::string name);

    TColor StartColor() const { return startColor_; }
    void SetStartColor(TColor c);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor c);
    int Direction() const { return direction_; }
    void SetDirection(int direction);

private:
    TColor startColor_ = clBlack;
    TColor endColor_ = 0xFFFFFF;
    int direction_ = gdLeftToRight;
};

}  // namespace platform::forms
