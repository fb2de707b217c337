#pragma once
// The application object: the forms, the one message loop (posted requests, timers, modal
// nesting), the input focus, the exception frame around every handler the loop runs, and
// access to the back end's dialogs and services.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/forms/backend.h"
#include "platform/forms/types.h"

namespace platform::forms {

class TControl;
class TForm;
class TTimer;

using platform::EPlatform;

// Ends the program at once with an exit code; unwinds every loop and handler. Not an
// std::exception, so no handler frame catches it.
struct EHalt {
    int exitCode = 0;
};

class TApplication {
public:
    explicit TApplication(Backend& backend);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    Backend& GetBackend() { return backend_; }

    // --- forms ---
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);
    // A window was hidden: when it was the active one, the window active before it becomes
    // active again and gets the focus back.
    void FormHidden(TForm* form);
    const std::vector<TForm*>& Forms() const { return forms_; }
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }
    // The active window: the one shown last, or the one a modal window returned to.
    TForm* ActiveForm() const { return activeForm_; }
    // The user (or the desktop) made a window the active one.
    void ActivateForm(TForm* form);

    // The font of every window that has none of its own, also of those made before it was set.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // --- the message loop ---
    // Runs a request when the loop next gets to it, after the running handler returned.
    void Post(std::function<void()> request);
    // Runs what is due: the posted requests in order, then the ticks of due timers, each
    // inside the exception frame. Back ends call it from their event loop.
    void ProcessMessages();
    // The main loop: runs until Terminate (or until the main window closed).
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // A nested loop that runs until `done` says so (modal windows).
    void RunUntil(const std::function<bool()>& done);
    // Runs one piece of input from the user inside the exception frame, then what it posted.
    void Dispatch(const std::function<void()>& input);
    // Ends the program at once (unwinds every loop and handler with EHalt).
    [[noreturn]] void Halt(int exitCode);

    // --- focus ---
    TControl* Focused() const { return focused_; }
    // Moves the focus at once. A control in a window below an open modal window does not take
    // it: it becomes that window's active control, which gets the focus when the window is
    // active again after the modal window has closed.
    void SetFocus(TControl* control);
    // The same, for a click of the mouse button on the control (its FocusEntered says so).
    void SetFocusByClick(TControl* control);
    void PostFocus(TControl* control);
    // A control goes away: it no longer holds the focus or a drag (no events run).
    void Forget(TControl* control);
    // Routes a key to the focused control: its OnScan, else its window's OnScan. Returns
    // true when the key was not consumed and goes on to the control's own handling.
    bool ScanKey(uint32_t& keyCode);
    // A key press of the user: routed, then (unless consumed) the control's own handling.
    void KeyPress(uint32_t keyCode);

    // --- drag and drop ---
    void BeginDrag(TControl* source);
    TControl* DragSource() const { return dragSource_; }
    // Asks the target whether it accepts the dragged source (the flag arrives true).
    bool DragOver(TControl* target, int x, int y, TDragState state);
    // Drops on the target when it accepts; ends the drag either way.
    void DragDrop(TControl* target, int x, int y);
    void EndDrag();

    // --- dialogs and services of the desktop ---
    TMsgResult MessageBox(const std::string& text, const std::string& title, TMsgButtons buttons,
                          TMsgIcon icon = TMsgIcon::None);
    // The input box: returns the text, or `defaultText` when cancelled.
    std::string InputBox(const std::string& title, const std::string& prompt,
                         const std::string& defaultText);
    void Beep(int frequencyHz, int durationMs);
    int ScreenWidth();
    int ScreenHeight();

    // --- timers (used by TTimer) ---
    void StartTimer(TTimer& timer);
    void StopTimer(TTimer& timer);
    int64_t NowMs() { return backend_.NowMs(); }
    // The time the next timer is due, or -1 when none runs.
    int64_t NextTimerDue() const;

    // Reports an exception that left a handler: the question box; Yes ends the program
    // through the last-resort report.
    void ReportException(const std::exception& e);
    // The question box alone: true when the user answered Yes (end the program).
    bool AskEndProgram(const std::exception& e);
    // The last-resort report of the outermost frame.
    void ReportFatal(const std::string& message);

private:
    void RunDueTimers();
    // The modal window shown last and still open, or nullptr.
    TForm* TopModal() const;
    // Whether `form` lies below the open modal window `modal` (it was active before it).
    bool Below(const TForm* form, const TForm* modal) const;
    void MoveFocus(TControl* control, bool byClick);
    void RunGuarded(const std::function<void()>& fn);

    Backend& backend_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    std::vector<TForm*> activation_;  // shown windows, the most recently activated last
    TFont font_{"Helv", 10};
    std::deque<std::function<void()>> posted_;
    std::vector<TTimer*> timers_;
    TControl* focused_ = nullptr;
    TControl* entered_ = nullptr;  // the control whose OnEnter ran last and not yet its OnExit
    TControl* dragSource_ = nullptr;
    bool terminated_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace platform::forms
