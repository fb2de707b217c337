#pragma once
// A picture on a window. With AutoSize the control takes the size of its picture (keeping its
// left and bottom edges); with Stretch the picture is drawn to the control's size, otherwise
// at its own size.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace platform::forms {

class TImage : public TControl {
public:
    TImage(TComponent* owner, std::string name);

    const TPicture& Picture() const { return picture_; }
    void SetPicture(TPicture picture);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

private:
    void FitToPicture();

    TPicture picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
};

}  // namespace platform::forms
