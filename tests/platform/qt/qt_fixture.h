#pragma once
// A Qt back end serving an application with one form, for the tests of the back end.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_backend.h"

namespace platform::qt {

class QtBackendTest : public ::testing::Test {
protected:
    QtBackendTest() {
        backend.SetApplication(app);
        backend.SetBell([this] { ++bells; });
    }
    ~QtBackendTest() override { backend.ForgetForm(form); }

    QtBackend backend;
    TApplication app{backend};
    TForm form{app, "Form1", "TForm"};
    int bells = 0;
};

}  // namespace platform::qt
