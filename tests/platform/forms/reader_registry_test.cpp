/*
 * Checks how a registry maps class names to factories and how a layout loader depends on it. Three
 * tests fill a registry directly and look at return values, size and looked-up entries; the last
 * loads a layout through a registry that lacks a class the layout names. Library classes and forms
 * share one set of names, so whichever registers a name first keeps it.
 */
#include "platform/forms/class_registry.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/forms/edit.h"
#include "platform/forms/label.h"
#include "reader_fixture.h"

namespace platform::forms {
namespace {

using ReaderRegistry = ReaderTest;

TEST(ReaderRegistryPlain, AClassRegisteredTwiceKeepsItsFirstFactory) {
    TClassRegistry registry;
    const TPropertyTable& table = *LibraryClass("TEdit")->properties;
    auto makeEdit = [](TComponent* owner, const std::string& name) -> TComponent* {
        return Create<TEdit>(owner, name);
    };
    auto makeLabel = [](TComponent* owner, const std::string& name) -> TComponent* {
        return Create<TLabel>(owner, name);
    };
    EXPECT_TRUE(registry.Register("TEdit", makeEdit, table));
    // The return value alone does not show which factory survived, so the stored one is run below
    // and its product's class name is checked.
    EXPECT_FALSE(registry.Register("TEdit", makeLabel, table));

    headless::HeadlessBackend backend;
    TApplication app(backend);
    TForm form(app, "Form1", "TForm");
    TComponent* made = registry.Find("TEdit")->create(&form, "Edit1");
    EXPECT_EQ(made->ClassName(), "TEdit");
}

TEST(ReaderRegistryPlain, OverlappingUnitSetsRegisterEachClassOnce) {
    TClassRegistry registry;
    registry.RegisterLibraryClasses({"TImage", "TPanel", "TGradient", "TLabel", "TExplorerButton"});
    EXPECT_FALSE(registry.RegisterForm("TImage"));
    registry.RegisterLibraryClasses({"TListBox", "TGradient", "TExplorerButton"});
    // Five names, then three of which TGradient and TExplorerButton are already there: 5 + 3 - 2 =
    // 6. The refused TImage form adds nothing.
    EXPECT_EQ(registry.Size(), 6u);
    EXPECT_TRUE(registry.RegisterForm("TTabFenst"));
    EXPECT_FALSE(registry.RegisterForm("TTabFenst"));
    EXPECT_TRUE(registry.Find("TTabFenst")->IsForm());
    EXPECT_FALSE(registry.Find("TListBox")->IsForm());
}

TEST(ReaderRegistryPlain, TheLibraryHasNoClassOfAnUnknownName) {
    TClassRegistry registry;
    EXPECT_THROW(registry.RegisterLibraryClass("TButton"), EPlatform);
    EXPECT_EQ(LibraryClass("TButton"), nullptr);
    // The throw must leave no half-made entry behind.
    EXPECT_EQ(registry.Size(), 0u);
}

TEST_F(ReaderRegistry, ALayoutNamingAClassNotRegisteredFails) {
    TClassRegistry small;
    small.RegisterForm("TTest");
    TForm form(app, "Test", "TTest");
    try {
        LoadFormFromText(small, form,
                         "window: Test\nclass: TTest\ncomponents:\n"
                         "  - {name: Edit1, class: TEdit, parent: Test}\n",
                         "test.yaml");
        // Reached when the loader returns without throwing; without it the test would then pass
        // unchecked.
        FAIL();
    } catch (const EFormReader& e) {
        // Lines count from 1: window, class and components take the first three, and the Edit1
        // entry is the fourth.
        EXPECT_EQ(e.Line(), 4);
        EXPECT_EQ(e.Component(), "Edit1");
        EXPECT_EQ(e.Detail(), "unknown class TEdit");
    }
}

}  // namespace
}  // namespace platform::forms
