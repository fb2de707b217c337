#pragma once
// The setting of the editor and list tests: a shown window on the headless back end that
// counts what the controls tell it, a scripted user, and a log of the events a test binds.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/component.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/line_changes.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/scripted_user.h"

namespace platform::forms {

using headless::HeadlessBackend;
using headless::ScriptedUser;

// Records every change a control reports to the back end, and the last changes of lines.
class CountingBackend : public HeadlessBackend {
public:
    void ControlChanged(TControl& control, TChange what, const TLineChanges& lines) override {
        changes.push_back({&control, what});
        if (what == TChange::Items) lastLines = lines;
    }
    int Told(const TControl& control, TChange what) const {
        int n = 0;
        for (const auto& [c, w] : changes) n += (c == &control && w == what) ? 1 : 0;
        return n;
    }
    std::vector<std::pair<const TControl*, TChange>> changes;
    TLineChanges lastLines;
};

using LogLines = std::vector<std::string>;

class EditorsTest : public ::testing::Test {
protected:
    EditorsTest() { form.SetBounds(100, 200, 400, 300); }

    // A control of class T on the window; call Show() when all exist.
    template <class T>
    T* Add(std::string name) {
        T* control = Create<T>(&form, std::move(name));
        control->SetParent(&form);
        return control;
    }
    void Show() {
        form.Loaded();
        form.Show();
    }

    TNotifyEvent Log(std::string entry) {
        return [this, entry](TObject*) { log.push_back(entry); };
    }
    // An item event logged as "<entry> <index>".
    TItemEvent LogItem(std::string entry) {
        return [this, entry](TObject*, int index) {
            log.push_back(entry + " " + std::to_string(index));
        };
    }

    CountingBackend backend;
    TApplication app{backend};
    TForm form{app, "Form1", "TForm"};
    ScriptedUser user{app, backend, [](const std::string& what) {
                          ADD_FAILURE() << "scripted user: " << what;
                      }};
    LogLines log;
};

}  // namespace platform::forms
