#pragma once
// What the container tests share: a window on the headless back end, and readable rectangles
// in failure messages.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/headless/headless_backend.h"

namespace platform::forms {

inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.bottom << ", " << r.width << " x " << r.height << "}";
}

// A loaded, shown window to put controls on.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() { form.SetBounds(0, 0, 408, 328); }

    // Creates a control owned by the window and puts it on `parent` (the window by default).
    template <class T>
    T* Put(TControl* parent = nullptr) {
        T* c = Create<T>(&form, "Control" + std::to_string(form.Components().size()));
        c->SetParent(parent ? parent : &form);
        return c;
    }
    void ShowWindow() {
        form.Loaded();
        form.Show();
    }

    headless::HeadlessBackend backend;
    TApplication app{backend};
    TForm form{app, "Form1", "TForm"};
};

}  // namespace platform::forms
