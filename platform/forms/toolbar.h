#pragma once
// A tool bar: a container docked to an edge of its window (Align Top, Bottom or Right), Size
// pixels high (top, bottom) or wide (right). The layout engine gives it its rectangle.

#include <string>

#include "platform/forms/control.h"

namespace platform::forms {

class TToolbar : public TControl {
public:
    TToolbar(TComponent* owner, std::string name);

    int BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(int style);
    bool Ctl3d() const { return ctl3d_; }
    void SetCtl3d(bool on);

private:
    int bevelStyle_ = 0;
    bool ctl3d_ = true;
};

}  // namespace platform::forms
