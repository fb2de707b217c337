#pragma once
// What the push buttons have in common: a caption, a picture beside it, and a click.
//
// A click of the user (UserClick) raises OnClick only while the button is enabled. A focused
// button is pressed by the space bar, as on the desktop. Return presses no button: a window
// that wants Return to confirm says so in its own key handler.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace platform::forms {

class TButtonControl : public TControl {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const TPicture& Glyph() const { return glyph_; }
    void SetGlyph(TPicture glyph);

    bool CanFocus() const override { return true; }

    // The user clicked the button (mouse release over it, or the space bar).
    void UserClick();
    void KeyDefault(TKeyCode code) override;

protected:
    TButtonControl(TComponent* owner, std::string name, std::string className, int width,
                   int height);

private:
    std::string caption_;
    TPicture glyph_;
};

}  // namespace platform::forms
