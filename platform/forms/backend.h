#pragma once
// What a back end provides to the component model: a clock, a way to wait for input, the
// desktop's dialogs and services, and drawing of what the model holds. The model calls it;
// user input comes back through the controls' User... entry points, delivered inside
// TApplication::Dispatch.

#include <cstdint>
#include <string>

#include "platform/forms/types.h"

namespace platform::forms {

class TControl;
class TForm;
class TLineChanges;
class TPopupMenu;
enum class TChange;

enum class TMsgButtons { Ok, YesNo };
enum class TMsgIcon { None, Error, Warning, Information, Question };
enum class TMsgResult { Ok, Yes, No, Cancel };

class Backend {
public:
    virtual ~Backend() = default;

    // Monotonic milliseconds; the timers run on this clock.
    virtual int64_t NowMs() = 0;
    // Waits for input and delivers it, at most until the given time (or until Wake). The
    // loop calls it when it has nothing to dispatch.
    virtual void WaitForEvents(int64_t untilMs) = 0;
    // Something was posted or a timer was started: the loop has work before the next wait.
    virtual void Wake() = 0;

    // --- dialogs ---
    virtual TMsgResult MessageBox(const std::string& text, const std::string& title,
                                  TMsgButtons buttons, TMsgIcon icon) = 0;
    // Returns false when the user cancelled; `value` holds the text typed.
    virtual bool InputQuery(const std::string& title, const std::string& prompt,
                            std::string& value) = 0;
    // Opens a pop-up menu at a screen position; a chosen item is clicked through Dispatch.
    virtual void ShowPopupMenu(TPopupMenu& menu, TPoint screenPos) = 0;

    // --- desktop services ---
    virtual void Beep(int frequencyHz, int durationMs) = 0;
    virtual std::string ClipboardText() = 0;          // code page 850
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual TPoint PointerPos() = 0;                  // screen, origin lower left
    // Text measurement in pixels for the font.
    virtual int TextWidth(const TFont& font, const std::string& text) = 0;
    virtual int TextHeight(const TFont& font) = 0;

    // --- drawing ---
    virtual void FormLoaded(TForm& form) = 0;         // every component of its layout exists
    virtual void FormShown(TForm& form, bool modal) = 0;
    virtual void FormHidden(TForm& form) = 0;
    // The form goes away with its components: the back end lets go of whatever it drew.
    virtual void FormDestroyed(TForm&) {}
    // Something of the control changed; with Items, `lines` says which lines changed and how
    // (with any other aspect it is TLineChanges::Everything()).
    virtual void ControlChanged(TControl& control, TChange what, const TLineChanges& lines) = 0;
    virtual void FocusChanged(TControl* focused) = 0;
};

}  // namespace platform::forms
