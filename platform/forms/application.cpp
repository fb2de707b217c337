/*
 * Runs the message loop of the forms and keeps what they share: the active form, the focused
 * control, the running timers and the source of a drag. Input comes in through Dispatch, which
 * runs it guarded and then works off posted requests and due timers, as RunUntil does between its
 * sleeps. activation_ holds the forms in the order of their last activation, the latest at the
 * back, and decides which form follows a hidden one and which forms lie below a modal one.
 * Handlers may call back into these methods, so several of them check the state again after a
 * handler returns.
 */
#include "platform/forms/application.h"

#include <algorithm>
#include <cstdio>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/line_changes.h"
#include "platform/forms/timer.h"

namespace platform::forms {

namespace {

std::string HexAddress(const void* p) {
    char text[32];
    // Only the low 32 bits are shown: 0x7F12345678 gives 12345678.
    std::snprintf(text, sizeof text, "%08lX", static_cast<unsigned long>(
                                                  reinterpret_cast<uintptr_t>(p) & 0xFFFFFFFFu));
    return text;
}

// A control takes the focus when it can, and neither it nor a control containing it is hidden
// or disabled. Whether its window is shown does not matter: the start sequence focuses the
// entry list while the main window is still hidden.
bool CanTakeFocus(const TControl& c) {
    if (dynamic_cast<const TForm*>(&c)) return true;
    if (!c.CanFocus()) return false;
    for (const TControl* p = &c; p && !dynamic_cast<const TForm*>(p); p = p->Parent()) {
        if (!p->Visible() || !p->Enabled()) return false;
    }
    return true;
}

}  // namespace

TApplication::TApplication(Backend& backend) : backend_(backend) {}

TApplication::~TApplication() = default;

// --- forms ---

void TApplication::AddForm(TForm* form) {
    forms_.push_back(form);
    if (!mainForm_) mainForm_ = form;
}

void TApplication::SetFont(const TFont& font) {
    font_ = font;
    for (TForm* form : forms_) {
        // A form with a font of its own does not change with the application's, and one not yet
        // loaded is not reported to the backend.
        if (!form->IsLoaded() || form->HasOwnFont()) continue;
        backend_.ControlChanged(*form, TChange::Appearance, TLineChanges::Everything());
    }
}

void TApplication::RemoveForm(TForm* form) {
    std::erase(forms_, form);
    std::erase(activation_, form);
    // The next form added then becomes the main form. Unlike FormHidden, no other form is
    // activated here.
    if (mainForm_ == form) mainForm_ = nullptr;
    if (activeForm_ == form) activeForm_ = nullptr;
}

void TApplication::ActivateForm(TForm* form) {
    if (form == activeForm_) return;
    activeForm_ = form;
    // Moves the form to the back without a second entry: activating A in [A, B, C] gives [B, C,
    // A].
    std::erase(activation_, form);
    activation_.push_back(form);
    if (form->OnActivate) form->OnActivate(form);
    // OnActivate may have activated another form or hidden this one; the focus must not be pulled
    // back here then.
    if (activeForm_ != form) return;
    // The control that had the focus in the window last; a window that never had one gives it
    // to its first control in the tab order, as desktop windows do.
    TControl* target = form->ActiveControl();
    if (!target || !CanTakeFocus(*target)) target = form->FindNextControl(nullptr, true);
    SetFocus(target && CanTakeFocus(*target) ? target : form);
}

void TApplication::FormHidden(TForm* form) {
    std::erase(activation_, form);
    if (activeForm_ != form) return;
    activeForm_ = nullptr;
    for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
        if ((*it)->Visible()) {
            // ActivateForm rearranges activation_, which invalidates the iterator, so the loop has
            // to end with this call.
            ActivateForm(*it);
            return;
        }
    }
}

// --- the message loop ---

void TApplication::Post(std::function<void()> request) {
    posted_.push_back(std::move(request));
    backend_.Wake();
}

void TApplication::RunGuarded(const std::function<void()>& fn) {
    ++dispatchDepth_;
    try {
        fn();
    } catch (const std::exception& e) {
        // The depth is lowered before the report, because the report opens a message box and may
        // leave by the exception that Halt throws.
        --dispatchDepth_;
        ReportException(e);
        return;
    } catch (...) {
        // Whatever is not a std::exception is not reported but passes on to the caller, with the
        // depth put right first.
        --dispatchDepth_;
        throw;
    }
    --dispatchDepth_;
}

void TApplication::ProcessMessages() {
    for (;;) {
        if (!posted_.empty()) {
            // Taken out of the queue before it runs, so that a request which itself processes
            // messages does not meet itself again. Requests posted meanwhile also run before the
            // next timer tick.
            auto request = std::move(posted_.front());
            posted_.pop_front();
            RunGuarded(request);
            continue;
        }
        TTimer* due = nullptr;
        int64_t now = NowMs();
        for (TTimer* t : timers_) {
            // A timer whose handler is still running is passed over, so a message loop inside that
            // handler cannot enter it a second time. Among the others the one due earliest goes
            // first.
            if (t->running_ && !t->ticking_ && t->nextDueMs_ <= now &&
                (!due || t->nextDueMs_ < due->nextDueMs_)) {
                due = t;
            }
        }
        if (!due) return;
        // One tick however late the loop is; the next keeps the timer's phase.
        due->nextDueMs_ += due->activeInterval_;
        // Due at 1000 with an interval of 100: a loop arriving at 1050 sets the next tick to 1100;
        // one arriving at 1350 finds 1100 already past, drops the missed ticks and sets 1450.
        if (due->nextDueMs_ <= now) due->nextDueMs_ = now + due->activeInterval_;
        due->ticking_ = true;
        try {
            RunGuarded([due] {
                if (due->OnTimer) due->OnTimer(due);
            });
        } catch (...) {
            due->ticking_ = false;  // the timer ticks again when the program goes on
            throw;
        }
        due->ticking_ = false;
    }
}

void TApplication::Run() {
    RunUntil([] { return false; });
}

void TApplication::Terminate() {
    terminated_ = true;
    backend_.Wake();
}

void TApplication::RunUntil(const std::function<bool()>& done) {
    while (!terminated_) {
        ProcessMessages();
        // The condition is asked after the messages and before the sleep, so a handler that
        // fulfils it ends the loop without waiting for another event.
        if (done() || terminated_) return;
        backend_.WaitForEvents(NextTimerDue());
    }
}

void TApplication::Dispatch(const std::function<void()>& input) {
    RunGuarded(input);
    ProcessMessages();
}

void TApplication::Halt(int exitCode) { throw EHalt{exitCode}; }

// --- focus ---

TForm* TApplication::TopModal() const {
    for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
        if ((*it)->Modal() && (*it)->Visible()) return *it;
    }
    return nullptr;
}

bool TApplication::Below(const TForm* form, const TForm* modal) const {
    // In the order [A, M, B] with M modal, A lies below M and B does not. A form that was never
    // activated is not in the list; its position is then the end, so it does not count as below.
    if (form == modal) return false;
    auto position = std::find(activation_.begin(), activation_.end(), form);
    auto modalPosition = std::find(activation_.begin(), activation_.end(), modal);
    return position < modalPosition;
}

void TApplication::SetFocus(TControl* control) { MoveFocus(control, false); }

void TApplication::SetFocusByClick(TControl* control) { MoveFocus(control, true); }

void TApplication::MoveFocus(TControl* control, bool byClick) {
    if (control == focused_) return;
    if (control && !CanTakeFocus(*control)) return;
    TForm* form = control ? control->OwnerForm() : nullptr;
    if (TForm* modal = TopModal(); form && modal && Below(form, modal)) {
        // A timer tick or a handler of the window below asks for its own focus: the modal
        // window keeps the keyboard; the request waits for the window's next activation.
        if (form != control) form->activeControl_ = control;
        return;
    }
    TControl* previous = focused_;
    focused_ = control;
    if (form && form != control) form->activeControl_ = control;
    backend_.FocusChanged(control);
    // The old control's exit runs first; it may move the focus itself, and then the last
    // move wins and this control's enter does not run.
    if (previous && previous == entered_) {
        // entered_ is the control whose enter handler was started last, which can differ from
        // focused_ while handlers move the focus. It is cleared before OnExit, so a focus move
        // inside that handler does not run the same exit twice.
        entered_ = nullptr;
        if (previous->OnExit) previous->OnExit(previous);
    }
    if (!control || focused_ != control) return;
    entered_ = control;
    if (control->OnEnter) control->OnEnter(control);
    // OnEnter may have moved the focus on; the control is told of its entry only if it still has
    // it.
    if (focused_ == control) control->FocusEntered(byClick);
}

void TApplication::PostFocus(TControl* control) {
    // The move happens when the message loop takes the request, not inside this call, and SetFocus
    // checks only then whether the control can take the focus.
    Post([this, control] { SetFocus(control); });
}

void TApplication::Forget(TControl* control) {
    // Drops the pointers without running exit handlers or telling the backend; no other control
    // gets the focus in its place.
    if (focused_ == control) focused_ = nullptr;
    if (entered_ == control) entered_ = nullptr;
    if (dragSource_ == control) dragSource_ = nullptr;
    for (TForm* f : forms_) {
        if (f->activeControl_ == control) f->activeControl_ = nullptr;
    }
}

bool TApplication::ScanKey(uint32_t& keyCode) {
    TControl* target = focused_ ? focused_ : activeForm_;
    if (!target) return keyCode != 0;
    TControl* handler = target;
    // The form's handler is a fallback: it sees the key only when the focused control has none of
    // its own. A handler may change the code, or set it to 0 to swallow the key.
    if (!handler->OnScan) handler = target->OwnerForm();
    if (handler && handler->OnScan) handler->OnScan(handler, keyCode);
    return keyCode != 0;
}

void TApplication::KeyPress(uint32_t keyCode) {
    Dispatch([this, keyCode] {
        // Remembered before the scan handler runs, so the key's default action goes to the control
        // that had the focus when the key came, even if the handler moves it. Without a focused
        // control only the scan takes place.
        TControl* target = focused_;
        uint32_t code = keyCode;
        if (ScanKey(code) && target) target->KeyDefault(code);
    });
}

// --- drag and drop ---

void TApplication::BeginDrag(TControl* source) { dragSource_ = source; }

bool TApplication::DragOver(TControl* target, int x, int y, TDragState state) {
    if (!dragSource_ || !target || !target->OnDragOver) return false;
    // A target with a handler accepts unless the handler clears this; a target without one has
    // already refused above.
    bool accept = true;
    target->OnDragOver(target, dragSource_, x, y, state, accept);
    return accept;
}

void TApplication::DragDrop(TControl* target, int x, int y) {
    TControl* source = dragSource_;
    bool accepted = DragOver(target, x, y, TDragState::Move);
    // The drag is over before OnDragDrop runs, so a drag begun in that handler is not wiped out
    // afterwards; the handler gets the source from the local copy.
    dragSource_ = nullptr;
    if (accepted && target->OnDragDrop) target->OnDragDrop(target, source, x, y);
}

void TApplication::EndDrag() { dragSource_ = nullptr; }

// --- dialogs and services ---

TMsgResult TApplication::MessageBox(const std::string& text, const std::string& title,
                                    TMsgButtons buttons, TMsgIcon icon) {
    return backend_.MessageBox(text, title, buttons, icon);
}

std::string TApplication::InputBox(const std::string& title, const std::string& prompt,
                                   const std::string& defaultText) {
    std::string value = defaultText;
    if (backend_.InputQuery(title, prompt, value)) return value;
    // Cancelling gives the default text, so the caller cannot tell it from confirming the default
    // unchanged.
    return defaultText;
}

void TApplication::Beep(int frequencyHz, int durationMs) { backend_.Beep(frequencyHz, durationMs); }

int TApplication::ScreenWidth() { return backend_.ScreenWidth(); }

int TApplication::ScreenHeight() { return backend_.ScreenHeight(); }

// --- timers ---

void TApplication::StartTimer(TTimer& timer) {
    if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) {
        timers_.push_back(&timer);
    }
    // A sleeping loop has worked out its wake time without this timer and must do so anew.
    backend_.Wake();
}

void TApplication::StopTimer(TTimer& timer) { std::erase(timers_, &timer); }

int64_t TApplication::NextTimerDue() const {
    int64_t next = -1;
    for (const TTimer* t : timers_) {
        // Ticking timers are left out as in ProcessMessages; otherwise a loop inside a timer's
        // handler would be woken for a tick it then skips. The result is a point in time, or -1
        // when no timer waits.
        if (t->running_ && !t->ticking_ && (next < 0 || t->nextDueMs_ < next)) next = t->nextDueMs_;
    }
    return next;
}

// --- exception reports ---

bool TApplication::AskEndProgram(const std::exception& e) {
    std::string text = std::string(e.what()) + " at " + HexAddress(&e) + " !" + "\n" +
                       "Programm beenden ?";
    return MessageBox(text, "Exception", TMsgButtons::YesNo, TMsgIcon::Error) == TMsgResult::Yes;
}

void TApplication::ReportException(const std::exception& e) {
    if (!AskEndProgram(e)) return;
    ReportFatal(std::string(e.what()) + " at " + HexAddress(&e));
    // Reached only after the user chose to end the program; with any other answer the loop goes on
    // after the failed handler.
    Halt(0);
}

void TApplication::ReportFatal(const std::string& message) {
    MessageBox("Exception occured: " + message + "\n" + "Program is terminated.",
               "Exception occured", TMsgButtons::Ok, TMsgIcon::Error);
}

}  // namespace platform::forms
