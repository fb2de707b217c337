#pragma once
// What the push buttons have in common: a caption, a picture beside it, and a click.
//
// A click of the user (UserClick) raises OnClick only while the button is enabled. A focused
// button is pressed by the space bar, Return and the keypad's Enter, as on the desktop, once
// the window's key handler left the key unconsumed (a window that gives Return a meaning of
// its own consumes it there), and only while the button is still on the screen (the handler
// may have closed its window).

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

    // The user clicked the button (mouse release over it, or the space bar or Return).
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
