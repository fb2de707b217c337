#pragma once
// The setting of tests on the headless back end: the back end, the application and a scripted
// user whose script failures (a modal window left open, a question nobody answered) fail the
// running test; a plain control that takes the focus; a log of the events a test binds.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/component.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/scripted_user.h"

namespace platform::headless {

// Reports a failure of the script as a failure of the running test.
inline ScriptFailure FailTheTest() {
    return [](const std::string& what) { ADD_FAILURE() << "scripted user: " << what; };
}

// A control that takes the focus and records the keys that reach its own handling.
class TFocusControl : public TControl {
public:
    TFocusControl(TComponent* owner, std::string name)
        : TControl(owner, std::move(name), "TFocusControl") {}
    bool CanFocus() const override { return true; }
    void KeyDefault(TKeyCode code) override {
        keys.push_back(code);
        TControl::KeyDefault(code);
    }
    std::vector<TKeyCode> keys;
};

class HeadlessTest : public ::testing::Test {
protected:
    // A window of 400 x 300 at (100, 200), ready to be shown once its controls exist.
    static void Frame(TForm& form) { form.SetBounds(100, 200, 400, 300); }

    // A control that takes the focus, owned by the window of `parent`, at (10, 20) 40 x 30.
    static TFocusControl* AddControl(TControl& parent, std::string name, int tabOrder = 0) {
        auto* control = Create<TFocusControl>(parent.OwnerForm(), std::move(name));
        control->SetParent(&parent);
        control->SetBounds(10, 20, 40, 30);
        control->SetTabOrder(tabOrder);
        return control;
    }

    // An event handler that writes `entry` into the log.
    TNotifyEvent Log(const std::string& entry) {
        return [this, entry](TObject*) { log.push_back(entry); };
    }
    // Enter and exit of a control, logged as "<name>.enter" and "<name>.exit".
    void LogFocus(TControl& control) {
        control.OnEnter = Log(control.Name() + ".enter");
        control.OnExit = Log(control.Name() + ".exit");
    }

    HeadlessBackend backend;
    TApplication app{backend};
    ScriptedUser user{app, backend, FailTheTest()};
    std::vector<std::string> log;
};

using LogLines = std::vector<std::string>;

}  // namespace platform::headless
