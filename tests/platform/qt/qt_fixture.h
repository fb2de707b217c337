#pragma once
// A Qt back end serving an application with one form, for the tests of the back end.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_backend.h"

namespace platform::qt {

class QtBackendTest : public ::testing::Test {
protected:
    QtBackendTest() {
        backend.SetApplication(app);
        backend.SetTone([this](int frequencyHz, int durationMs) {
            tones.emplace_back(frequencyHz, durationMs);
            return soundSystem;
        });
        backend.SetBell([this] { ++bells; });
    }
    ~QtBackendTest() override { backend.ForgetForm(form); }

    QtBackend backend;
    TApplication app{backend};
    TForm form{app, "Form1", "TForm"};
    // The beeps' tones, played when there is a sound system, else the bells rung instead.
    std::vector<std::pair<int, int>> tones;
    bool soundSystem = false;
    int bells = 0;
};

}  // namespace platform::qt
