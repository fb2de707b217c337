#pragma once
// What the form reader's tests share: an application on the headless back end, a registry
// with every class of the class library, and a form to build.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/forms/application.h"
#include "platform/forms/class_registry.h"
#include "platform/forms/form.h"
#include "platform/forms/form_reader.h"
#include "platform/headless/headless_backend.h"

namespace platform::forms {

class ReaderTest : public ::testing::Test {
protected:
    ReaderTest() {
        registry.RegisterLibraryClasses(LibraryClassNames());
        registry.RegisterForm("TTest");
    }

    // Expects the load to fail with an error at that line and component whose detail holds
    // `detail`.
    void ExpectFailure(TForm& form, const std::string& text, int line,
                       const std::string& component, const std::string& detail,
                       const TReaderOptions& options = {}) {
        try {
            LoadFormFromText(registry, form, text, "test.yaml", options);
            ADD_FAILURE() << "loaded, expected: " << detail;
        } catch (const EFormReader& e) {
            EXPECT_EQ(e.Source(), "test.yaml");
            EXPECT_EQ(e.Line(), line) << e.what();
            EXPECT_EQ(e.Window(), form.Name()) << e.what();
            EXPECT_EQ(e.Component(), component) << e.what();
            EXPECT_NE(e.Detail().find(detail), std::string::npos) << e.what();
        }
    }

    headless::HeadlessBackend backend;
    TApplication app{backend};
    TClassRegistry registry;
};

}  // namespace platform::forms
