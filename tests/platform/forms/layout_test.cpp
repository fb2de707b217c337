// The layout engine on the main window's tree and the splash window: docked tool bars, the
// filling list, the splitter, scaled editor strip, vertically centred tool-bar buttons,
// centred panels and windows, and the window's minimum tracking size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/form.h"
#include "platform/forms/gradient.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/panel.h"
#include "platform/forms/size_border.h"
#include "platform/forms/tab_set.h"
#include "platform/forms/toolbar.h"
#include "platform/headless/headless_backend.h"
#include "containers_test_support.h"

namespace platform::forms {
namespace {

using headless::HeadlessBackend;

// Builds windows on a headless back end, puts them through resizes, bar-size changes and
// re-showing, and compares the resulting rectangles with numbers worked out by hand. The two
// fixtures rebuild their window for each test and end by calling Loaded and then Show, while the
// report test builds its own window and never shows it. Controls are created with the form as
// owner, so the checks look them up again by name. The window is 8 wider than its client area
// throughout, and much of the expected arithmetic starts from that difference.
struct Placed {
    const char* name;
    // Left, bottom, width and height inside the parent, with y counted upwards from the parent's
    // bottom edge: a top bar 70 high in a 428 high client area has bottom 358.
    TRect rect;
};

// Checks each control's placed rectangle.
void ExpectPlaced(const TForm& form, const std::vector<Placed>& expected) {
    // A missing name, or a component that is not a control, makes the ASSERT return from this
    // helper. The rest of the list is then skipped, but the calling test goes on.
    for (const Placed& p : expected) {
        auto* c = dynamic_cast<TControl*>(form.FindComponent(p.name));
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(c->BoundsRect(), p.rect) << p.name;
    }
}

// The main window built from its design values, as the form reader would: parent first, then
// the design rectangle, then the alignment.
class MainWindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(2, 2, 635, 475);
        form.SetAlign(TAlign::Center);
        form.SetMinTrackSize(400, 320);
        // The menu takes height from the client area: this window loses 47 (475 to 428), the
        // splash window without a menu only 28. The bars and the filling list divide up what
        // remains.
        form.SetMenu(Create<TMainMenu>(&form, "MainMenu1"));

        TControl* toolBar2 = Dock<TToolbar>("ToolBar2", TAlign::Top, 70);
        Put<TGradient>(toolBar2, "Gradient1", {0, 0, 627, 70}, TAlign::Client);
        TControl* panel1 = Put<TPanel>(toolBar2, "Panel1", {8, 24, 257, 41});
        // Only the left edges differ. The bottom of 4 passed below is also what CenterY works out
        // in a panel 41 high, since (41 - 32) / 2 is 4.5 and the half is dropped.
        const std::pair<const char*, int> buttons[] = {
            {"ExplorerButton1", 6},   {"ExplorerButton2", 47},  {"ExplorerButton3", 93},
            {"ExplorerButton6", 133}, {"ExplorerButton4", 179}, {"ExplorerButton5", 218}};
        for (auto [name, left] : buttons) {
            Put<TExplorerButton>(panel1, name, {left, 4, 32, 32}, TAlign::CenterY);
        }
        Put<TTabSet>(toolBar2, "TabSet1", {-4, 0, 635, 21}, TAlign::Scale);

        // The bar is docked before its children are added, so they meet a parent that already has
        // its design size of 627 x 105. Scaled children take their fractions from that size.
        TControl* toolBar3 = Dock<TToolbar>("ToolBar3", TAlign::Bottom, 105);
        Stub(toolBar3, "Edit3", {15, 40, 34, 22});
        Stub(toolBar3, "Edit2", {53, 40, 190, 22});
        Stub(toolBar3, "ComboBox1", {15, 8, 228, 22});
        Stub(toolBar3, "Edit1", {15, 71, 228, 22});
        Put<TLabel>(toolBar3, "Label1", {252, 70, 125, 20}, TAlign::Scale);
        Put<TLabel>(toolBar3, "Label4", {252, 38, 126, 21}, TAlign::Scale);
        Stub(toolBar3, "RadioGroup1", {381, 6, 243, 98});
        Put<TLabel>(toolBar3, "Label6", {531, 71, 73, 15}, TAlign::Scale);

        // The right bar comes after the top and bottom bars and gets only the height they leave,
        // 428 - 70 - 105 = 253.
        TControl* toolBar1 = Dock<TToolbar>("ToolBar1", TAlign::Right, 147);
        Stub(toolBar1, "Memo1", {0, 0, 147, 253}, TAlign::Client);
        // Of this rectangle only the width of 5 is certain to last. bdClientRight puts the
        // splitter against the right edge of the area the bars leave, so it ends at bottom 105
        // although 0 is given here.
        auto* sizeBorder = Put<TSizeBorder>(&form, "SizeBorder1", {475, 0, 5, 253});
        sizeBorder->SetBorderAlign(bdClientRight);
        Stub(&form, "ListBox1", {0, 0, 480, 253}, TAlign::Client);

        form.Loaded();
        // Showing centres the window on the screen, so the position 2, 2 given at the start does
        // not survive.
        form.Show();
    }

    // Returns the concrete type so that a caller can go on to set properties of that class, as is
    // done for the splitter. The form is the owner; the parent only decides where the control
    // sits.
    template <class T>
    T* Put(TControl* parent, const char* name, TRect r, TAlign align = TAlign::None) {
        T* c = Create<T>(&form, name);
        Place(c, parent, r, align);
        return c;
    }
    // A control of a class the layout engine treats like any other (edits, lists, the memo).
    void Stub(TControl* parent, const char* name, TRect r, TAlign align = TAlign::Scale) {
        Place(Create<TControl>(&form, name, "TControl"), parent, r, align);
    }
    // The rectangle must be set before the alignment: Scale turns the bounds it finds into
    // fractions of the parent, so the reverse order would record the wrong ones.
    void Place(TControl* c, TControl* parent, TRect r, TAlign align) {
        c->SetParent(parent);
        c->SetBounds(r.left, r.bottom, r.width, r.height);
        c->SetAlign(align);
    }
    // Takes one size instead of a rectangle: the height of a top or bottom bar, the width of a
    // right one. The edge and the client area supply the other three values.
    template <class T>
    T* Dock(const char* name, TAlign edge, int size) {
        T* bar = Create<T>(&form, name);
        bar->SetParent(&form);
        bar->SetSize(size);
        bar->SetAlign(edge);
        return bar;
    }
    // Gives null for an unknown name, and the tests use the result unchecked, so pass only names
    // created in SetUp.
    TControl* Get(const char* name) { return dynamic_cast<TControl*>(form.FindComponent(name)); }

    // The declaration order matters: the application is built on the back end and the form on the
    // application, and destruction runs in reverse.
    HeadlessBackend backend;
    TApplication app{backend};
    TForm form{app, "Haupt", "THaupt"};
};

// Shared by three tests, because neither the design size nor a wider window may move these
// buttons. The higher-panel test reuses only the names and left edges.
const std::vector<Placed> kToolBarButtons = {
    {"ExplorerButton1", {6, 4, 32, 32}},   {"ExplorerButton2", {47, 4, 32, 32}},
    {"ExplorerButton3", {93, 4, 32, 32}},  {"ExplorerButton6", {133, 4, 32, 32}},
    {"ExplorerButton4", {179, 4, 32, 32}}, {"ExplorerButton5", {218, 4, 32, 32}},
};

TEST_F(MainWindowLayout, DesignSizeGivesTheDesignRectangles) {
    EXPECT_EQ(form.ClientWidth(), 627);
    EXPECT_EQ(form.ClientHeight(), 428);
    // Centred on the 1024 x 768 screen.
    EXPECT_EQ(form.BoundsRect(), (TRect{194, 146, 635, 475}));
    ExpectPlaced(form, {
                           {"ToolBar2", {0, 358, 627, 70}},
                           {"Gradient1", {0, 0, 627, 70}},
                           {"Panel1", {8, 24, 257, 41}},
                           {"TabSet1", {-4, 0, 635, 21}},
                           {"ToolBar3", {0, 0, 627, 105}},
                           {"Edit3", {15, 40, 34, 22}},
                           {"Edit2", {53, 40, 190, 22}},
                           {"ComboBox1", {15, 8, 228, 22}},
                           {"Edit1", {15, 71, 228, 22}},
                           {"Label1", {252, 70, 125, 20}},
                           {"Label4", {252, 38, 126, 21}},
                           {"RadioGroup1", {381, 6, 243, 98}},
                           {"Label6", {531, 71, 73, 15}},
                           {"ToolBar1", {480, 105, 147, 253}},
                           {"Memo1", {0, 0, 147, 253}},
                           {"SizeBorder1", {475, 105, 5, 253}},
                           {"ListBox1", {0, 105, 480, 253}},
                       });
    ExpectPlaced(form, kToolBarButtons);
}

TEST_F(MainWindowLayout, WideningScalesTheBarsAndTheEditorStrip) {
    // UserResize takes the outer size, so a width of 800 leaves a client width of 792.
    form.UserResize(800, 475);
    EXPECT_EQ(form.ClientWidth(), 792);
    // Scaled controls multiply left and width by 792 / 627 and round to the nearest integer: Edit3
    // goes from 15 to 18.9, so 19, and from 34 to 42.9, so 43. TabSet1's negative left goes from
    // -4 to -5.05, so -5. Bottoms and heights stay because the bars keep their height.
    ExpectPlaced(form, {
                           {"ToolBar2", {0, 358, 792, 70}},
                           {"Gradient1", {0, 0, 792, 70}},
                           {"TabSet1", {-5, 0, 802, 21}},
                           {"ToolBar3", {0, 0, 792, 105}},
                           {"Edit3", {19, 40, 43, 22}},
                           {"Edit2", {67, 40, 240, 22}},
                           {"ComboBox1", {19, 8, 288, 22}},
                           {"Edit1", {19, 71, 288, 22}},
                           {"Label1", {318, 70, 158, 20}},
                           {"Label4", {318, 38, 159, 21}},
                           {"RadioGroup1", {481, 6, 307, 98}},
                           {"Label6", {671, 71, 92, 15}},
                           // The note panel keeps its Size; the list takes the rest.
                           {"ToolBar1", {645, 105, 147, 253}},
                           {"SizeBorder1", {640, 105, 5, 253}},
                           {"ListBox1", {0, 105, 645, 253}},
                           // The button panel is not aligned: it and its buttons stay.
                           {"Panel1", {8, 24, 257, 41}},
                       });
    ExpectPlaced(form, kToolBarButtons);

    // Returning to the design width must give the design numbers again, with no rounding error
    // left over from the trip.
    form.UserResize(635, 475);
    ExpectPlaced(form, {{"TabSet1", {-4, 0, 635, 21}}, {"RadioGroup1", {381, 6, 243, 98}}});
}

TEST_F(MainWindowLayout, HigherWindowGivesTheListAndNotePanelTheHeight) {
    form.UserResize(635, 575);
    // The bars keep their height, so the middle row gets the whole 100: 253 becomes 353. The top
    // bar only moves up, from 358 to 458.
    ExpectPlaced(form, {
                           {"ToolBar2", {0, 458, 627, 70}},
                           {"ToolBar3", {0, 0, 627, 105}},
                           {"ToolBar1", {480, 105, 147, 353}},
                           {"Memo1", {0, 0, 147, 353}},
                           {"SizeBorder1", {475, 105, 5, 353}},
                           {"ListBox1", {0, 105, 480, 353}},
                       });
}

TEST_F(MainWindowLayout, NotePanelSizeMovesTheSplitterAndTheList) {
    // Setting the size is enough to lay out the neighbours again: the list shrinks to 627 - 200 =
    // 427, and the splitter follows to 427 - 5 = 422.
    Get("ToolBar1")->SetSize(200);
    ExpectPlaced(form, {
                           {"ToolBar1", {427, 105, 200, 253}},
                           {"SizeBorder1", {422, 105, 5, 253}},
                           {"ListBox1", {0, 105, 427, 253}},
                       });
}

TEST_F(MainWindowLayout, ToolBarButtonsStayCentredInAHigherPanel) {
    Get("Panel1")->SetHeight(61);
    for (const Placed& p : kToolBarButtons) {
        // (61 - 32) / 2 is 14.5, so 14. The left edge is untouched because CenterY works on the
        // vertical position only.
        EXPECT_EQ(Get(p.name)->BoundsRect(), (TRect{p.rect.left, 14, 32, 32})) << p.name;
    }
}

// The editor strip goes from the order layout (105 high) to the notes layout (30) and back;
// the two controls whose bottom is set are detached from the scaling around the change.
TEST_F(MainWindowLayout, EditorStripHeightChangeKeepsTheSetPositions) {
    TControl* strip = Get("ToolBar3");
    TControl* edit1 = Get("Edit1");
    // If it stayed scaled, the edit would shrink with the strip, its height of 22 going to about
    // 6. Detached, it keeps its size, and only its bottom is set by hand.
    edit1->SetAlign(TAlign::None);
    strip->SetSize(30);
    edit1->SetBottom(4);
    // Turning scaling back on takes new fractions from the present bounds in the 30 high strip, so
    // this call must not move the edit.
    edit1->SetAlign(TAlign::Scale);
    EXPECT_EQ(edit1->BoundsRect(), (TRect{15, 4, 228, 22}));
    // The list gets what the strip gives up: 428 - 70 - 30 = 328.
    EXPECT_EQ(Get("ListBox1")->BoundsRect(), (TRect{0, 30, 480, 328}));

    edit1->SetAlign(TAlign::None);
    strip->SetSize(105);
    edit1->SetBottom(71);
    edit1->SetAlign(TAlign::Scale);
    // The other controls stayed scaled throughout, so this shows that they are worked out from
    // kept fractions. Edit2's height would be rounded to 6 in the low strip, and scaling that 6
    // back up would give 21 instead of 22.
    ExpectPlaced(form, {
                           {"Edit1", {15, 71, 228, 22}},
                           {"Edit2", {53, 40, 190, 22}},
                           {"ComboBox1", {15, 8, 228, 22}},
                           {"RadioGroup1", {381, 6, 243, 98}},
                           {"Label6", {531, 71, 73, 15}},
                       });
}

TEST_F(MainWindowLayout, HiddenBottomBarGivesUpItsEdge) {
    // A hidden bar takes no part in the docking, so the 105 it held goes to the row above: 253 +
    // 105 = 358, starting at bottom 0.
    Get("ToolBar3")->Hide();
    ExpectPlaced(form, {{"ToolBar1", {480, 0, 147, 358}}, {"ListBox1", {0, 0, 480, 358}}});
}

TEST_F(MainWindowLayout, ResizingStopsAtTheMinimumTrackingSize) {
    struct Case {
        int width, height;
        int expectWidth, expectHeight;
    };
    // Width and height are limited separately: 399 x 475 becomes 400 x 475. The last two cases lie
    // on the limit and one above it, where nothing may be changed.
    const Case cases[] = {
        {300, 200, 400, 320}, {399, 475, 400, 475}, {635, 319, 635, 320},
        {400, 320, 400, 320}, {401, 321, 401, 321},
    };
    for (const Case& c : cases) {
        form.UserResize(c.width, c.height);
        EXPECT_EQ(form.Width(), c.expectWidth) << c.width << " x " << c.height;
        EXPECT_EQ(form.Height(), c.expectHeight) << c.width << " x " << c.height;
        // The layout must follow the limited width, not the requested one. Asking for 300 gives
        // 400, and the list gets 400 - 8 - 147 = 245.
        EXPECT_EQ(Get("ListBox1")->Width(), c.expectWidth - 8 - 147);
    }
}

// The splash window: a gradient filling it and a bevelled panel centred in it, the window
// centred on the screen.
class SplashWindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(200, 209, 399, 182);
        form.SetBorderStyle(TBorderStyle::Single);
        form.SetAlign(TAlign::Center);
        auto* gradient = Create<TGradient>(&form, "Gradient2");
        gradient->SetParent(&form);
        gradient->SetBounds(0, 0, 391, 154);
        gradient->SetAlign(TAlign::Client);
        gradient->SetEndColor(clRed);
        panel = Create<TPanel>(&form, "Panel1");
        panel->SetParent(&form);
        // This is already the centred place in the 391 x 154 client area: (391 - 359) / 2 = 16 and
        // (154 - 118) / 2 = 18.
        panel->SetBounds(16, 18, 359, 118);
        panel->SetAlign(TAlign::Center);
        panel->SetBevelOuter(bvLowered);
        banner = Create<TImage>(&form, "Image9");
        banner->SetParent(panel);
        banner->SetBounds(8, 63, 300, 35);
        banner->SetPicture({"banner", 300, 35});
        banner->SetAutoSize(true);
        form.Loaded();
        form.Show();
    }

    HeadlessBackend backend;
    TApplication app{backend};
    TForm form{app, "StartLgo", "TStartLgo"};
    TPanel* panel = nullptr;
    TImage* banner = nullptr;
};

TEST_F(SplashWindowLayout, CentredOnTheScreenWithItsPanelCentred) {
    EXPECT_EQ(form.ClientWidth(), 391);
    EXPECT_EQ(form.ClientHeight(), 154);
    // (1024 - 399) / 2 is 312.5, so 312, and (768 - 182) / 2 = 293.
    EXPECT_EQ(form.BoundsRect(), (TRect{312, 293, 399, 182}));
    ExpectPlaced(form, {
                           {"Gradient2", {0, 0, 391, 154}},
                           {"Panel1", {16, 18, 359, 118}},
                           {"Image9", {8, 63, 300, 35}},
                       });
}

TEST_F(SplashWindowLayout, PanelStaysCentredAndTheGradientFills) {
    struct Case {
        int width, height;
        TRect gradient, panel;
    };
    // The last case makes the client area, 293 wide, narrower than the panel. Centring then gives
    // a negative left, (293 - 359) / 2 = -33, so the panel sticks out equally on both sides
    // instead of being moved or shrunk.
    const Case cases[] = {
        {500, 300, {0, 0, 492, 272}, {66, 77, 359, 118}},
        {399, 182, {0, 0, 391, 154}, {16, 18, 359, 118}},
        {301, 150, {0, 0, 293, 122}, {-33, 2, 359, 118}},
    };
    for (const Case& c : cases) {
        form.UserResize(c.width, c.height);
        ExpectPlaced(form, {{"Gradient2", c.gradient}, {"Panel1", c.panel}});
    }
    // The panel's children keep their places inside it.
    EXPECT_EQ(banner->BoundsRect(), (TRect{8, 63, 300, 35}));
}

TEST_F(SplashWindowLayout, SmallerScreenStillCentresTheWindow) {
    backend.screenWidth = 800;
    backend.screenHeight = 600;
    // The new screen size takes effect when the window is shown again, so it has to be hidden
    // first.
    form.Hide();
    form.Show();
    // (800 - 399) / 2 is 200.5, so 200, and (600 - 182) / 2 = 209. These equal the design
    // position, but the first Show had already moved the window to 312, 293, so the values must
    // come from a new centring.
    EXPECT_EQ(form.BoundsRect(), (TRect{200, 209, 399, 182}));
}

// The report window: its memo keeps left and bottom and grows with the window; the button
// stays centred horizontally at its bottom position.
TEST(ReportWindowLayout, MemoGrowsAndButtonStaysCentred) {
    HeadlessBackend backend;
    TApplication app{backend};
    TForm form{app, "SelAus", "TSelAus"};
    form.SetBounds(207, 106, 385, 388);
    auto* memo = Create<TPanel>(&form, "Memo1");
    memo->SetParent(&form);
    memo->SetBounds(13, 59, 350, 294);
    // Grow keeps the distance to all four edges, so a change in window size is added to the memo's
    // width and height.
    memo->SetAlign(TAlign::Grow);
    auto* button = Create<TExplorerButton>(&form, "ExplorerButton1");
    button->SetParent(&form);
    button->SetBounds(141, 9, 94, 30);
    button->SetAlign(TAlign::CenterX);
    form.Loaded();

    struct Case {
        int width, height;
        TRect memo, button;
    };
    // Going from 385 x 388 to 600 x 500 adds 215 and 112, so the memo becomes 350 + 215 = 565 by
    // 294 + 112 = 406. The button's left is (600 - 8 - 94) / 2 = 249. The last case shrinks below
    // the design size by the same rule.
    const Case cases[] = {
        {385, 388, {13, 59, 350, 294}, {141, 9, 94, 30}},
        {600, 500, {13, 59, 565, 406}, {249, 9, 94, 30}},
        {300, 200, {13, 59, 265, 106}, {99, 9, 94, 30}},
    };
    for (const Case& c : cases) {
        form.UserResize(c.width, c.height);
        EXPECT_EQ(memo->BoundsRect(), c.memo) << c.width;
        EXPECT_EQ(button->BoundsRect(), c.button) << c.width;
    }
}

}  // namespace
}  // namespace platform::forms
