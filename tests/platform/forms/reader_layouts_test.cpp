// Every window of the program builds from its embedded layout, with every class, property,
// parent and picture resolved.

#include <gtest/gtest.h>

#include "platform/forms/edit.h"
#include "platform/forms/image_list.h"
#include "platform/forms/menu.h"
#include "platform/forms/resources.h"
#include "platform/forms/tab_set.h"
#include "platform/forms/tabbed_notebook.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/up_down.h"
#include "reader_fixture.h"

namespace platform::forms {
namespace {

// Loads the ten embedded layouts into plain forms and checks that each resolves completely, then
// compares chosen values of four windows with their design. A table ties window name, class and
// resource together; the fixture registers the classes from it, and Build looks up the resource in
// it. The forms publish no fields or handlers, so components are fetched by name and type through
// Get, and handlers are allowed to stay unbound. The last test needs no form and asks the resource
// lookup directly.
struct Window {
    const char* name;
    const char* className;
    const char* resource;
};

// A new window needs only a row here: its class is then registered, and the test over all windows
// covers it.
const Window kWindows[] = {
    {"InfoDial", "TInfoDial", "infodial.yaml"}, {"Drucksel", "TDrucksel", "drucksel.yaml"},
    {"Setup", "TSetup", "setup.yaml"},          {"StartLgo", "TStartLgo", "startlgo.yaml"},
    {"TabFenst", "TTabFenst", "tabfenst.yaml"}, {"SelAus", "TSelAus", "selaus.yaml"},
    {"Info", "TInfo", "info.yaml"},             {"SelFenst", "TSelFenst", "selfenst.yaml"},
    {"SuFenst", "TSuFenst", "sufenst.yaml"},    {"Haupt", "THaupt", "haupt.yaml"},
};

class ReaderLayouts : public ReaderTest {
protected:
    // The base constructor has already registered the library classes and TTest; the window
    // classes have to be added before the first Build.
    ReaderLayouts() {
        for (const Window& w : kWindows) registry.RegisterForm(w.className);
    }

    // Builds the window with none of its handlers, as the program does before they exist.
    std::unique_ptr<TForm> Build(const char* name) {
        for (const Window& w : kWindows) {
            // Converted to std::string because comparing two char pointers would compare
            // addresses, not text.
            if (std::string(w.name) != name) continue;
            auto form = std::make_unique<TForm>(app, w.name, w.className);
            TReaderOptions options;
            // Needed because a plain TForm offers no handlers, so a layout that names one would
            // otherwise fail to load.
            options.allowUnboundHandlers = true;
            LoadForm(registry, *form, w.resource, options);
            return form;
        }
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // null returned. The callers use the result unchecked and must pass a name from the table.
        ADD_FAILURE() << "no window " << name;
        return nullptr;
    }

    template <class T>
    static T& Get(TForm& form, const char* name) {
        auto* c = dynamic_cast<T*>(form.FindComponent(name));
        // Throws for a missing name and also for a component of another class, which ends the test
        // with a message instead of following a null pointer. The reference stays valid only as
        // long as the form lives.
        if (!c) throw std::runtime_error(std::string("no component ") + name);
        return *c;
    }
};

TEST_F(ReaderLayouts, EveryWindowBuildsFromItsLayout) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<TForm> form;
        // Catching the error here lets the loop go on, so one run reports every window that fails.
        // The continue keeps the checks below away from a null form.
        try {
            form = Build(w.name);
        } catch (const EFormReader& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_TRUE(form->IsLoaded());
        // Loading alone must not show a window; that is left to the program.
        EXPECT_FALSE(form->Visible());
        EXPECT_EQ(form->Align(), TAlign::Center);
        EXPECT_FALSE(form->Components().empty());
    }
}

TEST_F(ReaderLayouts, TheMainWindowHoldsItsDesignValues) {
    auto haupt = Build("Haupt");
    EXPECT_EQ(haupt->Caption(), "MQ - Quillox");
    EXPECT_EQ(haupt->MinTrackWidth(), 400);
    EXPECT_EQ(haupt->MinTrackHeight(), 320);
    EXPECT_EQ(haupt->Menu(), &Get<TMainMenu>(*haupt, "MainMenu1"));

    TMenuItem& newEntry = Get<TMenuItem>(*haupt, "MenuItem2");
    EXPECT_EQ(newEntry.Caption(), "Neuer Eintrag\tF9 ");
    // The shortcut text is what follows the tab in the caption, including the trailing blank.
    EXPECT_EQ(newEntry.ShortCutText(), "F9 ");
    EXPECT_EQ(Get<TMenuItem>(*haupt, "MenuItem27").Caption(), "Tab Liste \tF5");
    EXPECT_EQ(Get<TMenuItem>(*haupt, "MenuItem41").Caption(), "Einf\x81gen\tUmsch-Einfg");
    EXPECT_FALSE(Get<TMenuItem>(*haupt, "MenuItem41").Enabled());
    TMenuItem& shortKeys = Get<TMenuItem>(*haupt, "MenuItem19");
    EXPECT_EQ(shortKeys.Count(), 7);
    // The entry with seven items is itself an item of another entry, so this checks nesting below
    // the top level of the menu.
    EXPECT_EQ(shortKeys.Parent(), &Get<TMenuItem>(*haupt, "MenuItem7"));
    EXPECT_EQ(Get<TMainMenu>(*haupt, "MainMenu1").Count(), 5);
    EXPECT_EQ(Get<TPopupMenu>(*haupt, "PopupMenu1").Count(), 13);
    EXPECT_FALSE(Get<TPopupMenu>(*haupt, "PopupMenu2").AutoPopup());

    TTabSet& tabs = Get<TTabSet>(*haupt, "TabSet1");
    EXPECT_EQ(tabs.Color(), 0x000000u);
    EXPECT_EQ(tabs.SelectedColor(), 0x008000u);
    EXPECT_EQ(tabs.UnselectedColor(), 0xFF0000u);
    EXPECT_EQ(tabs.Font(), (TFont{"Helv", 10}));
    EXPECT_EQ(tabs.Parent(), &Get<TToolbar>(*haupt, "ToolBar2"));

    EXPECT_EQ(Get<TEdit>(*haupt, "Edit3").MaxLength(), 4);
    EXPECT_EQ(Get<TEdit>(*haupt, "Edit3").Color(), 0xCCCCCCu);
    EXPECT_EQ(Get<TToolbar>(*haupt, "ToolBar3").Size(), 105);
    EXPECT_EQ(Get<TToolbar>(*haupt, "ToolBar3").Align(), TAlign::Bottom);

    // What the three tool bars leave is the entry list's; the scaled controls stand at their
    // design places, taken against their parents' design sizes.
    EXPECT_EQ(Get<TControl>(*haupt, "ListBox1").BoundsRect(), (TRect{0, 105, 480, 253}));
    EXPECT_EQ(Get<TControl>(*haupt, "ToolBar2").BoundsRect(), (TRect{0, 358, 627, 70}));
    EXPECT_EQ(tabs.BoundsRect(), (TRect{-4, 0, 635, 21}));
    EXPECT_EQ(Get<TControl>(*haupt, "Edit1").BoundsRect(), (TRect{15, 71, 228, 22}));

    TImageList& marks = Get<TImageList>(*haupt, "ImageList1");
    // Checked with ASSERT because the pictures at 0 and 4 are read next, and a shorter list has no
    // index 4.
    ASSERT_EQ(marks.Count(), 5);
    EXPECT_EQ(marks.Picture(0), (TPicture{"pictures/status_red.png", 20, 20}));
    EXPECT_EQ(marks.Picture(4), (TPicture{"pictures/status_note.png", 20, 20}));
}

TEST_F(ReaderLayouts, TheSplashWindowAndTheSettingsDialog) {
    auto splash = Build("StartLgo");
    EXPECT_EQ(splash->Caption(), "Marrowquist-Soft  Quillox");
    EXPECT_EQ(splash->Cursor(), crNone);
    EXPECT_FALSE(splash->HasSystemMenu());
    EXPECT_EQ(splash->BorderStyle(), TBorderStyle::Single);

    auto setup = Build("Setup");
    auto& notebook = Get<TTabbedNotebook>(*setup, "TabbedNotebook1");
    // Stops the test on a wrong count, since the pages are indexed directly below.
    ASSERT_EQ(notebook.PageCount(), 3);
    EXPECT_EQ(notebook.Pages()[0]->Caption(), "Kategorien (Tab's)");
    // The list belongs to the second page, not to the notebook, so a page has to work as a parent
    // in the layout.
    EXPECT_EQ(Get<TControl>(*setup, "ListBox2").Parent(), notebook.Pages()[1]);
    auto& spinner = Get<TUpDown>(*setup, "UpDown1");
    // The reference to another component must resolve to the very edit on this form. The position
    // and the edit's text then have to agree on 10.
    EXPECT_EQ(spinner.Associate(), &Get<TEdit>(*setup, "Edit10"));
    EXPECT_EQ(spinner.Position(), 10);
    EXPECT_EQ(Get<TEdit>(*setup, "Edit10").Text(), "10");
    EXPECT_TRUE(setup->HasMinimizeButton());
    EXPECT_FALSE(setup->HasMaximizeButton());
}

TEST_F(ReaderLayouts, TheReportGrowsWithItsWindow) {
    auto report = Build("SelAus");
    // Written as design size plus growth: 600 x 500 in all. The window is not shown, so the layout
    // has to follow SetBounds alone.
    report->SetBounds(0, 0, 385 + 215, 388 + 112);
    EXPECT_EQ(Get<TControl>(*report, "Memo1").BoundsRect(), (TRect{13, 59, 350 + 215, 294 + 112}));
    // 377 is the design client width, 385 - 8, and 94 the button's width, so the left edge is 249.
    EXPECT_EQ(Get<TControl>(*report, "ExplorerButton1").Left(), (377 + 215 - 94) / 2);
}

TEST(ReaderResources, PicturesAreFoundWithTheirSizes) {
    EXPECT_TRUE(FindResource("haupt.yaml").has_value());
    EXPECT_FALSE(FindResource("nothing.yaml").has_value());
    // An empty result compares unequal to a picture, so a missing file fails here as surely as a
    // wrong size.
    EXPECT_EQ(FindPicture("pictures/delete_entry.png"), (TPicture{"pictures/delete_entry.png", 24, 24}));
    EXPECT_EQ(FindPicture("pictures/banner_name.png"), (TPicture{"pictures/banner_name.png", 300, 35}));
    // This resource exists, as checked above, but it is a layout; the picture lookup must refuse
    // it.
    EXPECT_FALSE(FindPicture("haupt.yaml").has_value());
}

}  // namespace
}  // namespace platform::forms
