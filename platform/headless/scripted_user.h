#pragma once
// The user of the tests. Each action reaches the program the way a desktop back end delivers
// it: as one piece of user input inside TApplication::Dispatch (so an exception leaving a
// handler gets the question box, and what the handler posted runs afterwards), through the
// controls' User... entry points. The user also answers the boxes to come, says what to do
// inside the next modal window, and lets virtual time pass.
//
//   HeadlessBackend backend;
//   TApplication app(backend);
//   ScriptedUser user(app, backend, [](const std::string& what) { ADD_FAILURE() << what; });
//   user.whenModal([&] { user.type("Hammer"); user.press(kbReturn); });
//   user.press(kbF9);
//
// When the script and the program go apart (a modal window waits for input the script does
// not give, a question nobody answered, a click on a control that is not on the screen), the
// action unwinds the program's handlers and nested loops up to the outermost action of this
// user, which reports it once to `onFailure` and returns. Without `onFailure` the failure is
// written to the error output and thrown on as EHeadlessStuck.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/forms/application.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/key_codes.h"
#include "platform/headless/headless_backend.h"

namespace platform::headless {

using ScriptFailure = std::function<void(const std::string& what)>;

class ScriptedUser {
public:
    ScriptedUser(TApplication& app, HeadlessBackend& backend, ScriptFailure onFailure = {});
    // Reports what was scripted and never asked for (answers, actions for modal windows).
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // --- keyboard ---
    // One key press, routed to the focused control (its OnScan, else its window's), then,
    // unless consumed, to the control's own handling.
    void press(TKeyCode code);
    // Text typed character by character: each becomes its code page 850 byte and goes the
    // way of a key press. A character code page 850 cannot hold is refused and not delivered,
    // as the desktop editor refuses it. Keys such as Return are pressed, not typed.
    void type(std::string_view utf8);

    // --- mouse (button 1 unless said otherwise), at the control's centre ---
    // Press and release: the press gives a control that takes the focus the focus; the
    // click is the class's own (UserClick for buttons and check boxes, otherwise Click),
    // chosen by the class the control is passed as: pass a button as its class, not TControl.
    template <class Control>
    void click(Control& control) {
        clickWith(control, [&control] {
            if constexpr (requires { control.UserClick(); }) {
                control.UserClick();
            } else {
                control.Click();
            }
        });
    }
    // A click on line `index` of a list (the press selects it), or on item `index` of a
    // radio group.
    template <class Control>
        requires requires(Control& c) { c.UserSelect(0); } || requires(Control& c) {
            c.UserClick(0);
        }
    void click(Control& control, int index) {
        pressThen(control, [&control, index] {
            if constexpr (requires { control.UserSelect(index); }) {
                control.UserSelect(index);
            } else {
                control.UserClick(index);
            }
        });
    }
    // A double click on a line of a list: it selects the line and chooses it.
    template <class List>
        requires requires(List& l) { l.UserDoubleClick(0); }
    void doubleClick(List& list, int line) {
        pressThen(list, [&list, line] { list.UserDoubleClick(line); });
    }
    // Press and release of mouse button 2 (no drag: the pointer does not move).
    void rightClick(TControl& control);
    // The user puts the focus on a control (by the mouse, without clicking anything else).
    void focus(TControl& control);

    // A drag with mouse button 2: pressed on `source` with `keys` held (ssCtrl, ssShift),
    // moved over `target` to (x, y) in the target's coordinates, released there. A source in
    // automatic drag mode (DragMode 1) starts the drag after the press; without one only the
    // press and the release reach the source. Returns whether the target accepted the drop.
    bool drag(TControl& source, TControl& target, int x, int y, TShiftState keys = 0);
    // The same, pressed at `pressAt` in the source's coordinates (over a certain line).
    bool drag(TControl& source, TPoint pressAt, TControl& target, TPoint dropAt,
              TShiftState keys = 0);

    // --- controls with their own gestures ---
    // An item chosen from a combo box's drop-down list.
    template <class Combo>
        requires requires(Combo& c) { c.UserChoose(0); }
    void choose(Combo& combo, int item) {
        pressThen(combo, [&combo, item] { combo.UserChoose(item); });
    }
    // A click on tab `tab` of a tab bar.
    template <class TabSet>
        requires requires(TabSet& t) { t.UserClickTab(0); }
    void clickTab(TabSet& tabs, int tab) {
        pressThen(tabs, [&tabs, tab] { tabs.UserClickTab(tab); });
    }
    // A click on the tab of page `page` of a notebook.
    template <class Notebook>
        requires requires(Notebook& n) { n.UserSelectPage(0); }
    void selectPage(Notebook& notebook, int page) {
        pressThen(notebook, [&notebook, page] { notebook.UserSelectPage(page); });
    }
    // One step of a spinner's arrows: +1 up, -1 down.
    template <class UpDown>
        requires requires(UpDown& u) { u.UserStep(1); }
    void step(UpDown& upDown, int direction) {
        pressThen(upDown, [&upDown, direction] { upDown.UserStep(direction); });
    }
    // Drags a size border by `displacement` pixels and lets go.
    template <class Border>
        requires requires(Border& b, int d) {
            b.UserDragBegin();
            b.UserDragMove(d);
            b.UserDragEnd(d);
        }
    void dragBorder(Border& border, int displacement) {
        deliver(border, {[&border] { border.UserDragBegin(); },
                         [&border, displacement] { border.UserDragMove(displacement); },
                         [&border, displacement] { border.UserDragEnd(displacement); }});
    }
    // Chooses a menu item (main menu or an open pop-up menu).
    template <class MenuItem>
        requires requires(MenuItem& m) { m.UserClick(); }
    void chooseMenu(MenuItem& item) {
        dispatch([&item] { item.UserClick(); });
    }

    // --- windows ---
    // The user makes a window the active one (clicks its frame).
    void activate(TForm& form);
    // The close button or the system menu's close command.
    void close(TForm& form);
    void minimize(TForm& form);
    // Back to the normal size from minimised or maximised; the window becomes active.
    void restore(TForm& form);

    // --- answers for what comes ---
    // The next message box gets this answer; `during` runs while it is open (its nested loop:
    // advance the clock there to let timers tick).
    void answerNext(TMsgResult answer, std::function<void()> during = {});
    // The next input box gets this text typed (UTF-8) and confirmed, or is cancelled.
    void inputNext(std::string_view utf8);
    void cancelInput();
    // Runs when the next modal loop waits for input: the user's actions in that window, which
    // should end by closing it.
    void whenModal(std::function<void()> action);

    // --- time ---
    // Lets `ms` milliseconds pass with the loop running (timers tick); also inside a modal
    // window's action or a box's `during`, which is the nested loop.
    void advance(int64_t ms);

    // Runs program code that the test calls itself (showing the first window, a modal showing
    // started from the test), with the same watch over the script as an action.
    void run(const std::function<void()>& code);

private:
    // Press and release of button 1; `clickAction` runs at the release, before OnMouseUp.
    void clickWith(TControl& control, const std::function<void()>& clickAction);
    // Press of button 1 with `action` right after the control's own press handling, release.
    void pressThen(TControl& control, const std::function<void()>& action);
    // Delivers the inputs one after another, each in its own Dispatch, to a control the user
    // reaches with the mouse; the pointer stands at the control's centre.
    void deliver(TControl& control, std::initializer_list<std::function<void()>> inputs);
    // Whether the user can reach the control with the mouse: a control that is not on the
    // screen, or lies in a window blocked by a modal one, is a script failure; a disabled one
    // takes no input (false: nothing happens).
    bool reaches(TControl& control);
    void dispatch(const std::function<void()>& input);
    void act(const std::function<void()>& action);
    [[noreturn]] void fail(const std::string& what);
    void report(const EHeadlessStuck& stuck);
    void pointTo(TControl& control, TPoint at);

    TApplication& app_;
    HeadlessBackend& backend_;
    ScriptFailure onFailure_;
    int depth_ = 0;  // actions of this user on the stack (a modal window's action nests)
};

}  // namespace platform::headless
