// Push buttons (click only while enabled, the space bar, no Return), the tabbed notebook's
// pages, pictures that size themselves, the picture list, and a label's background.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers_test_support.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/tabbed_notebook.h"

namespace platform::forms {
namespace {

// --- buttons: the same behaviour for both classes ---

template <class TButton>
class ButtonTest : public WindowTest {
protected:
    // `button` is made before `other`, and the Tab step of the key test relies on this pair: focus
    // must go from the first to the second.
    void SetUp() override {
        button = Put<TButton>();
        other = Put<TButton>();
        // Only `button` gets a handler, so a press that reached `other` would leave the count
        // unchanged, and the sender check catches an event raised in another control's name.
        button->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        };
        ShowWindow();
    }

    TButton* button = nullptr;
    TButton* other = nullptr;
    // GoogleTest builds a new fixture for each test, so the count starts at 0 every time.
    int clicks = 0;
};

using ButtonClasses = ::testing::Types<TExplorerButton, TBitBtn>;
TYPED_TEST_SUITE(ButtonTest, ButtonClasses);

// The fixture is a template here, so its members are found only through `this->`; a bare `button`
// would not compile.
TYPED_TEST(ButtonTest, ClickRaisesOnClickOnlyWhileEnabled) {
    this->button->UserClick();
    EXPECT_EQ(this->clicks, 1);
    this->button->SetEnabled(false);
    this->button->UserClick();
    EXPECT_EQ(this->clicks, 1);
}

TYPED_TEST(ButtonTest, SpaceBarReturnAndEnterPressTheFocusedButton) {
    this->button->SetFocus();
    this->app.KeyPress(kbSpace);
    this->app.KeyPress(' ');
    this->app.KeyPress(kbReturn);
    this->app.KeyPress(kbEnter);
    // One click for each of the four presses: a key that acted twice, or not at all, would miss
    // the 4.
    EXPECT_EQ(this->clicks, 4);
    // Tab still moves on.
    this->app.KeyPress(kbTab);
    EXPECT_TRUE(this->other->Focused());
}

// A key the window's handler consumed presses nothing, and neither does one after which the
// handler closed the window.
TYPED_TEST(ButtonTest, KeyConsumedOrClosingTheWindowPressesNothing) {
    // The count is never reset between rounds, so a press that slipped through for one key also
    // fails the rounds after it.
    for (uint32_t key : {kbSpace, kbReturn, kbEnter}) {
        // The code comes by reference, and setting it to 0 is how the handler consumes the key.
        // Other keys pass unchanged.
        this->form.OnScan = [key](TObject*, uint32_t& code) {
            if (code == key) code = 0;
        };
        this->button->SetFocus();
        this->app.KeyPress(key);
        EXPECT_EQ(this->clicks, 0) << key;
    }
    // This handler leaves the code as it was, so only the closed window can keep Return from
    // pressing the button. It comes last because the form is closed afterwards.
    this->form.OnScan = [this](TObject*, uint32_t&) { this->form.Close(); };
    this->app.KeyPress(kbReturn);
    EXPECT_EQ(this->clicks, 0);
}

TEST(DefaultSizes, OfTheClassesThatHaveOne) {
    headless::HeadlessBackend backend;
    TApplication app(backend);
    TForm form(app, "Form1", "TForm");
    struct Case {
        TControl* control;
        int width, height;
    };
    const Case cases[] = {
        {Create<TBitBtn>(&form, "BitBtn1"), 100, 30},
        {Create<TLabel>(&form, "Label1"), 100, 20},
    };
    // Nothing has set bounds on these controls, so the sizes read are those they were created
    // with.
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->Width(), c.width) << c.control->ClassName();
        EXPECT_EQ(c.control->Height(), c.height) << c.control->ClassName();
    }
}

// --- the tabbed notebook of the settings dialog ---

class NotebookTest : public WindowTest {
protected:
    void SetUp() override {
        // The notebook's 462 by 410 is what the page area in PagesFillThePageArea follows from:
        // 432 is 462 less 15 on each side, and 325 is 410 less 15 above and 70 below.
        form.SetBounds(165, 62, 469, 475);
        notebook = Put<TTabbedNotebook>();
        notebook->SetBounds(0, 36, 462, 410);
        categories = notebook->AddPage("Kategorien (Tab's)", "Kategorien Einstellungen");
        defaults = notebook->AddPage("Vorgaben", "Bestell / Lieferanten Vorgaben");
        network = notebook->AddPage("Netzwerk", "Netzwerk Einstellungen");
        onCategories = Put<TExplorerButton>(categories);
        onDefaults = Put<TExplorerButton>(defaults);
        // No page is selected here; the tests count on the first page, index 0, being the current
        // one.
        ShowWindow();
    }

    TTabbedNotebook* notebook = nullptr;
    TTabPage* categories = nullptr;
    TTabPage* defaults = nullptr;
    TTabPage* network = nullptr;
    TExplorerButton* onCategories = nullptr;
    TExplorerButton* onDefaults = nullptr;
};

TEST_F(NotebookTest, PagesFillThePageArea) {
    EXPECT_EQ(notebook->PageArea(), (TRect{15, 15, 432, 325}));
    // A page's bounds are relative to the page area, so each starts at 0, 0 and not at 15, 15.
    for (TTabPage* page : notebook->Pages()) {
        EXPECT_EQ(page->BoundsRect(), (TRect{0, 0, 432, 325})) << page->Caption();
    }
    EXPECT_EQ(defaults->Hint(), "Bestell / Lieferanten Vorgaben");
    EXPECT_EQ(notebook->PageByCaption("Netzwerk"), network);
    EXPECT_EQ(notebook->PageByCaption("Setup"), nullptr);
}

TEST_F(NotebookTest, OnlyTheCurrentPageIsShown) {
    struct Case {
        int set;
        int expect;
    };
    // The order matters: 3 and -1 are outside 0 to 2 and must leave the page set before them,
    // which is 2.
    const Case cases[] = {{0, 0}, {2, 2}, {3, 2}, {-1, 2}, {1, 1}};
    for (const Case& c : cases) {
        notebook->SetPageIndex(c.set);
        EXPECT_EQ(notebook->PageIndex(), c.expect) << c.set;
        for (int i = 0; i < notebook->PageCount(); ++i) {
            EXPECT_EQ(notebook->Pages()[size_t(i)]->Visible(), i == c.expect) << c.set << " " << i;
        }
    }
}

TEST_F(NotebookTest, ControlsOfAHiddenPageTakeNoFocus) {
    onDefaults->SetFocus();
    EXPECT_FALSE(onDefaults->Focused());
    onCategories->SetFocus();
    EXPECT_TRUE(onCategories->Focused());
    notebook->UserSelectPage(1);
    app.KeyPress(kbTab);
    EXPECT_TRUE(onDefaults->Focused());
}

// Ctrl+PgDn and Ctrl+PgUp turn the pages from a control on the page too, and wrap around;
// Right and Left on the notebook stop at the ends. Tab leads from the tabs into the page.
TEST_F(NotebookTest, KeyboardTurnsThePages) {
    onCategories->SetFocus();
    // The point is on the notebook but below its pages, which end at 15 + 325 = 340.
    notebook->UserMouseDown(TMouseButton::Left, 0, 30, 380);  // a click leaves the focus
    EXPECT_TRUE(onCategories->Focused());
    app.KeyPress(kbCtrl | kbPageDown);
    EXPECT_EQ(notebook->PageIndex(), 1);
    // The control that had the focus is now on a hidden page, so the notebook takes it; the plain
    // arrow keys below need it there.
    EXPECT_TRUE(notebook->Focused());
    struct Step {
        TKeyCode key;
        int page;
    };
    // Starting from page 1, Right goes to 2 and stays, Ctrl+PgDn wraps to 0, Ctrl+PgUp wraps back
    // to 2, and Left goes to 1, 0 and stays.
    const Step steps[] = {{kbRight, 2},           {kbRight, 2}, {kbCtrl | kbPageDown, 0},
                          {kbCtrl | kbPageUp, 2}, {kbLeft, 1},  {kbLeft, 0},
                          {kbLeft, 0}};
    for (const Step& step : steps) {
        app.KeyPress(step.key);
        EXPECT_EQ(notebook->PageIndex(), step.page) << std::hex << step.key;
    }
    app.KeyPress(kbTab);
    EXPECT_TRUE(onCategories->Focused());
}

// --- pictures ---

TEST_F(WindowTest, ImageWithAutoSizeTakesItsPicturesSize) {
    auto* sized = Put<TImage>();
    auto* fixed = Put<TImage>();
    for (TImage* image : {sized, fixed}) image->SetBounds(8, 21, 36, 43);
    sized->SetAutoSize(true);
    for (TImage* image : {sized, fixed}) image->SetPicture({"pictures/banner.png", 300, 35});
    // Only width and height follow the picture; the position 8, 21 stays.
    EXPECT_EQ(sized->BoundsRect(), (TRect{8, 21, 300, 35}));
    EXPECT_EQ(fixed->BoundsRect(), (TRect{8, 21, 36, 43}));
    // Turning AutoSize on later fits the picture at once.
    fixed->SetAutoSize(true);
    EXPECT_EQ(fixed->BoundsRect(), (TRect{8, 21, 300, 35}));
}

TEST_F(WindowTest, ImageListHandsOutItsPicturesAtItsSize) {
    auto* list = Create<TImageList>(&form, "ImageList1");
    list->SetWidth(20);
    list->SetHeight(20);
    for (const char* name : {"red", "violet", "yellow", "green", "grey"}) {
        list->Add(std::string("pictures/") + name + ".png");
    }
    EXPECT_EQ(list->Count(), 5);
    // The index counts from 0, so 4 is the fifth picture, and it carries the list's 20 by 20. An
    // index outside 0 to 4 gives an empty picture.
    EXPECT_EQ(list->Picture(4), (TPicture{"pictures/grey.png", 20, 20}));
    EXPECT_TRUE(list->Picture(5).Empty());
    EXPECT_TRUE(list->Picture(-1).Empty());
}

// --- a label's background ---

TEST_F(WindowTest, LabelIsDrawnInItsParentsColourUnlessItHasItsOwn) {
    auto* panel = Put<TPanel>();
    panel->SetColor(clBtnShadow);
    auto* label = Put<TLabel>(panel);
    EXPECT_EQ(label->DrawColor(), clBtnShadow);
    // Setting a colour ends the following of the parent; SetParentColor(true) takes it up again,
    // and the label's own colour no longer counts.
    label->SetColor(0xCCCCCC);
    EXPECT_EQ(label->DrawColor(), 0xCCCCCCu);
    label->SetParentColor(true);
    EXPECT_EQ(label->DrawColor(), clBtnShadow);
}

}  // namespace
}  // namespace platform::forms
