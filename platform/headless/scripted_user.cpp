/*
 * Turns a test's calls into simulated input for the application and its controls. Mouse and window
 * actions mostly go through deliver, which checks reachability, places the pointer and hands each
 * input to its own Dispatch; keys go straight to KeyPress. Actions that can hit a script failure
 * run inside act, whose depth counter is shared by nested actions and decides where the failure is
 * reported. Answers and modal actions are only queued in the back end, so they must be given
 * before the input that needs them.
 */
#include "platform/headless/scripted_user.h"

#include <cstdio>
#include <optional>

#include "platform/headless/virtual_clock.h"
#include "platform/nls/cp850.h"
#include "platform/nls/utf8.h"

namespace platform::headless {

namespace {

// DragMode of a control that starts a drag by itself on the drag gesture.
constexpr int kAutomaticDrag = 1;

// Integer division rounds down: a control 75 by 25 gives {37, 12}.
TPoint Centre(const TControl& control) { return {control.Width() / 2, control.Height() / 2}; }

// A point given in a control's coordinates, on the screen (origin at its lower-left corner).
TPoint ScreenPoint(const TControl& control, TPoint at) {
    // Each step adds the offset of the current control within its parent. The loop stops at the
    // control without a parent, whose own position is added afterwards. Point (5, 5) in a button
    // at (20, 10) on a borderless window at (100, 50) becomes (125, 65).
    const TControl* c = &control;
    for (; c->Parent(); c = c->Parent()) {
        at.x += c->Left();
        at.y += c->Bottom();
    }
    at.x += c->Left();
    at.y += c->Bottom();
    auto* form = dynamic_cast<const TForm*>(c);
    // Positions inside a bordered window count from within its frame, so the frame's thickness is
    // added once, at the top of the chain.
    if (form && form->BorderStyle() != TBorderStyle::None) {
        at.x += TForm::kBorder;
        at.y += TForm::kBorder;
    }
    return at;
}

bool EnabledAllTheWay(const TControl& control) {
    // Starts at the control itself, so one disabled container is enough to block everything inside
    // it.
    for (const TControl* c = &control; c; c = c->Parent()) {
        if (!c->Enabled()) return false;
    }
    return true;
}

}  // namespace

ScriptedUser::ScriptedUser(TApplication& app, HeadlessBackend& backend, ScriptFailure onFailure)
    : app_(app), backend_(backend), onFailure_(std::move(onFailure)) {}

ScriptedUser::~ScriptedUser() {
    // Taking the script also clears it. The result is not passed to report, which throws when
    // there is no callback; an exception leaving a destructor would end the process.
    std::string unused = backend_.TakeUnusedScript();
    if (unused.empty()) return;
    std::string what = "the test scripted what the program never asked for: " + unused;
    if (onFailure_) {
        onFailure_(what);
        return;
    }
    std::fprintf(stderr, "%s\n", what.c_str());
}

// --- keyboard ---

void ScriptedUser::press(TKeyCode code) {
    act([this, code] { app_.KeyPress(code); });
}

void ScriptedUser::type(std::string_view utf8) {
    act([this, utf8] {
        size_t pos = 0;
        while (pos < utf8.size()) {
            nls::Utf8Char ch = nls::DecodeUtf8At(utf8, pos);
            // A length of 0 would never move pos on, so the loop must be left here; fail does not
            // return.
            if (ch.length == 0) fail("type() was given malformed UTF-8");
            if (ch.code < 0x20 || ch.code == 0x7F) {
                fail("type() takes printable text; press() keys such as Return and Tab");
            }
            // Moves on before the conversion, so that a skipped character is still passed over.
            pos += ch.length;
            std::optional<uint8_t> byte = nls::UnicodeToCp850(ch.code);
            if (!byte) continue;  // the editor refuses it; the program never sees it
            app_.KeyPress(*byte);
        }
    });
}

// --- mouse ---

void ScriptedUser::clickWith(TControl& control, const std::function<void()>& clickAction) {
    TPoint at = Centre(control);
    // Press and release are separate inputs, so work posted by the press handler runs before the
    // click. The lambdas may hold references because deliver finishes before this method returns.
    deliver(control,
            {[&control, at] { control.UserMouseDown(TMouseButton::Left, ssLeft, at.x, at.y); },
             [&control, at, &clickAction] {
                 clickAction();
                 control.UserMouseUp(TMouseButton::Left, 0, at.x, at.y);
             }});
}

void ScriptedUser::pressThen(TControl& control, const std::function<void()>& action) {
    TPoint at = Centre(control);
    // The action shares the press's Dispatch: an exception leaving the press handling skips the
    // action, while the release remains a separate input.
    deliver(control, {[&control, at, &action] {
                          control.UserMouseDown(TMouseButton::Left, ssLeft, at.x, at.y);
                          action();
                      },
                      [&control, at] { control.UserMouseUp(TMouseButton::Left, 0, at.x, at.y); }});
}

void ScriptedUser::rightClick(TControl& control) {
    TPoint at = Centre(control);
    deliver(control,
            {[&control, at] { control.UserMouseDown(TMouseButton::Right, ssRight, at.x, at.y); },
             [&control, at] { control.UserMouseUp(TMouseButton::Right, 0, at.x, at.y); }});
}

void ScriptedUser::focus(TControl& control) {
    deliver(control, {[&control] { control.Application().SetFocusByClick(&control); }});
}

bool ScriptedUser::drag(TControl& source, TControl& target, int x, int y, TShiftState keys) {
    return drag(source, Centre(source), target, {x, y}, keys);
}

bool ScriptedUser::drag(TControl& source, TPoint pressAt, TControl& target, TPoint dropAt,
                        TShiftState keys) {
    bool accepted = false;
    act([&] {
        if (!reaches(source)) return;
        // Both ends are checked before the first input, so an unreachable target fails the script
        // without a press on the source. A merely disabled target still lets the drag begin.
        bool targetTakes = reaches(target);
        pointTo(source, pressAt);
        app_.Dispatch([&] {
            // The press reports its own button as held, the release does not: with ssCtrl the
            // state is 2 | 16 = 18 here and 2 at the release.
            source.UserMouseDown(TMouseButton::Right, keys | ssRight, pressAt.x, pressAt.y);
        });
        if (source.DragMode() != kAutomaticDrag) {
            app_.Dispatch([&] {
                source.UserMouseUp(TMouseButton::Right, keys, pressAt.x, pressAt.y);
            });
            return;
        }
        app_.Dispatch([&] { app_.BeginDrag(&source); });
        pointTo(target, dropAt);
        // With a disabled target the drag is ended without Enter, Move or drop, and the result
        // stays false.
        if (!targetTakes) {
            app_.Dispatch([&] { app_.EndDrag(); });
            return;
        }
        app_.Dispatch([&] { app_.DragOver(&target, dropAt.x, dropAt.y, TDragState::Enter); });
        // The result comes from the Move answer alone; what Enter returned is not kept.
        app_.Dispatch(
            [&] { accepted = app_.DragOver(&target, dropAt.x, dropAt.y, TDragState::Move); });
        app_.Dispatch([&] { app_.DragDrop(&target, dropAt.x, dropAt.y); });
    });
    return accepted;
}

// --- windows ---

void ScriptedUser::activate(TForm& form) {
    deliver(form, {[this, &form] { app_.ActivateForm(&form); }});
}

void ScriptedUser::close(TForm& form) {
    deliver(form, {[&form] { form.Close(); }});
}

void ScriptedUser::minimize(TForm& form) {
    deliver(form, {[&form] { form.SetWindowState(TWindowState::Minimized); }});
}

void ScriptedUser::restore(TForm& form) {
    act([this, &form] {
        // Only visibility is checked here, without the reachability test of deliver, and the
        // pointer stays where it was.
        if (!form.Visible()) fail(form.Name() + " is not shown");
        app_.Dispatch([this, &form] {
            form.SetWindowState(TWindowState::Normal);
            app_.ActivateForm(&form);
        });
    });
}

// --- answers ---

void ScriptedUser::answerNext(TMsgResult answer, std::function<void()> during) {
    backend_.AnswerNextBox(answer, std::move(during));
}

void ScriptedUser::inputNext(std::string_view utf8) {
    act([this, utf8] {
        // The text is converted as a whole, so one character outside the code page fails the call,
        // whereas type() skips such a character.
        std::optional<std::string> text = nls::Utf8ToCp850(utf8);
        if (!text) fail("inputNext() was given text code page 850 cannot hold");
        backend_.AnswerNextInput(std::move(*text));
    });
}

void ScriptedUser::cancelInput() { backend_.CancelNextInput(); }

void ScriptedUser::whenModal(std::function<void()> action) {
    backend_.WhenWaiting(std::move(action));
}

// --- time and the program's own code ---

void ScriptedUser::advance(int64_t ms) {
    act([this, ms] { AdvanceClock(app_, backend_, ms); });
}

void ScriptedUser::run(const std::function<void()>& code) { act(code); }

// --- delivery ---

void ScriptedUser::deliver(TControl& control,
                           std::initializer_list<std::function<void()>> inputs) {
    act([&] {
        // Checked once, before the first input: a control disabled by its press still gets the
        // release. The control must stay alive until the last input has run.
        if (!reaches(control)) return;
        pointTo(control, Centre(control));
        for (const auto& input : inputs) app_.Dispatch(input);
    });
}

bool ScriptedUser::reaches(TControl& control) {
    if (!control.Showing()) fail(control.Name() + " is not on the screen");
    TForm* modal = backend_.InnermostModal();
    TForm* form = control.OwnerForm();
    // With no modal window open, modal is null and every window passes.
    if (modal && form != modal) {
        fail(control.Name() + " lies in a window that the modal window " + modal->Name() +
             " blocks");
    }
    return EnabledAllTheWay(control);
}

void ScriptedUser::dispatch(const std::function<void()>& input) {
    act([this, &input] { app_.Dispatch(input); });
}

void ScriptedUser::pointTo(TControl& control, TPoint at) {
    backend_.pointer = ScreenPoint(control, at);
}

void ScriptedUser::fail(const std::string& what) { throw EHeadlessStuck{what}; }

void ScriptedUser::act(const std::function<void()>& action) {
    ++depth_;
    try {
        action();
    } catch (const EHeadlessStuck& stuck) {
        // Lowered before the test: a failure in a nested action goes from 2 to 1 and is rethrown,
        // and in the outermost from 1 to 0 and is reported.
        --depth_;
        if (depth_ > 0) throw;  // the outermost action reports it, once
        // May throw again; the counter is already back at 0, and the catch-all below does not see
        // exceptions from this handler.
        report(stuck);
        return;
    } catch (...) {
        // Other exceptions are passed on unreported, but the counter must still be restored, or
        // later failures would count as nested and never be reported.
        --depth_;
        throw;
    }
    --depth_;
}

void ScriptedUser::report(const EHeadlessStuck& stuck) {
    if (onFailure_) {
        onFailure_(stuck.what);
        return;
    }
    std::fprintf(stderr, "scripted user: %s\n", stuck.what.c_str());
    throw stuck;
}

}  // namespace platform::headless
