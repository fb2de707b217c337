// The note panel's width: it follows the window's width by the ratio of the category kind
// shown, the splitter sets it within its limits and with it that kind's ratio, "Fenstergröße
// speichern" writes the workstation file, and the mouse next to the splitter decides whether
// the list lies beneath it.

#include <filesystem>
#include <string>
#include <vector>

#include "category_files.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using platform::forms::TMenuItem;

constexpr int kBestell = 0;
constexpr int kNotiz = 1;

std::string RechIniText(int width, int height, int sizeNotiz, int sizeBestell) {
    return "[HauptPositionSection]\r\n\r\nHauptWidth=" + std::to_string(width) +
           "\r\nHauptHeight=" + std::to_string(height) +
           "\r\n\r\n[SizePositionSection]\r\n\r\nSizeNotiz=" + std::to_string(sizeNotiz) +
           "\r\nSizeBestell=" + std::to_string(sizeBestell) + "\r\n\r\n";
}

// Category 0 is an order category, category 1 a notes category; no workstation file.
class SplitterTest : public ProgramTest {
protected:
    void StartWithKinds(std::vector<std::string> arguments = {}) {
        WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Notizen", false}}));
        Start(std::move(arguments));
    }
    int Panel() { return Haupt().ToolBar1->Size(); }
    void ShowTab(int tab) { user->clickTab(*Haupt().TabSet1, tab); }
    void Resize(int width) {
        user->run([&] { Haupt().UserResize(width, Haupt().Height()); });
    }
    void Drag(int displacement) { user->dragBorder(*Haupt().SizeBorder1, displacement); }
    void SaveWindowSize() {
        user->chooseMenu(*dynamic_cast<TMenuItem*>(Haupt().FindComponent("MenuItem11")));
    }
};

TEST_F(SplitterTest, ThePanelFollowsTheWindowByTheRatioOfTheKindShown) {
    const struct {
        int tab;
        int at635;
        int at800;
    } cases[] = {{kBestell, 147, 185}, {kNotiz, 320, 403}};
    StartWithKinds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ShowTab(c.tab);
        EXPECT_EQ(Panel(), c.at635);
        Resize(800);
        EXPECT_EQ(Panel(), c.at800);
        Resize(635);
        EXPECT_EQ(Panel(), c.at635);
    }
}

TEST_F(SplitterTest, TheSplitterKeepsThePanelWithinItsLimits) {
    const struct {
        const char* what;
        int displacement;  // from a panel of 147 at a width of 635
        int panel;
    } cases[] = {
        {"to 200", -53, 200},
        {"to 100: the least width", 47, 147},
        {"to 647: the window width less 100", -500, 535},
        {"to exactly 535", -388, 535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithKinds();
        ASSERT_EQ(Panel(), 147);
        Drag(c.displacement);
        EXPECT_EQ(Panel(), c.panel);
        EXPECT_FALSE(program->HauptUnit.SplitterDragging);
        EXPECT_FLOAT_EQ(program->HauptUnit.BestellRatio, 635.0f / float(c.panel));
    }
}

// While the splitter is dragged, its tracking line stays within the limits and a resize of
// the window leaves the panel alone; the release sets the panel and the kind's ratio.
TEST_F(SplitterTest, DuringADragOnlyTheTrackingLineMoves) {
    StartWithKinds();
    auto& border = *Haupt().SizeBorder1;
    user->run([&] {
        border.UserDragBegin();
        border.UserDragMove(-500);
    });
    EXPECT_EQ(border.TrackingDisplacement(), 147 - 535);
    EXPECT_TRUE(program->HauptUnit.SplitterDragging);
    Resize(800);
    EXPECT_EQ(Panel(), 147);
    user->run([&] { border.UserDragEnd(-500); });
    EXPECT_EQ(Panel(), 647) << "the limit is the window's present width less 100";
    EXPECT_FALSE(program->HauptUnit.SplitterDragging);
}

TEST_F(SplitterTest, ADragChangesOnlyTheRatioOfTheKindShown) {
    StartWithKinds();
    Drag(-53);
    ASSERT_EQ(Panel(), 200);
    ShowTab(kNotiz);
    EXPECT_EQ(Panel(), 320);
    ShowTab(kBestell);
    EXPECT_EQ(Panel(), 200);
}

TEST_F(SplitterTest, SavingWritesTheSizesAtThePresentWidth) {
    const struct {
        const char* what;
        int width;
        std::string file;
    } cases[] = {
        {"at 635", 635, RechIniText(635, 475, 320, 200)},
        {"widened to 800", 800, RechIniText(800, 475, 403, 252)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "ZERARUR.INI");
        StartWithKinds();
        Drag(-53);
        Resize(c.width);
        SaveWindowSize();
        EXPECT_EQ(ReadFile("ZERARUR.INI"), c.file);
        EXPECT_TRUE(backend.Boxes().empty());
    }
    // The next start reads what was saved.
    StartWithKinds();
    EXPECT_EQ(Haupt().Width(), 800);
    EXPECT_EQ(Panel(), 252);
}

TEST_F(SplitterTest, SavingKeepsTheOtherKeysAndSections) {
    WriteFile("ZERARUR.INI",
              "[Drucker]\r\n\r\nName=Laser\r\n\r\n"
              "[HauptPositionSection]\r\n\r\nHauptLeft=7\r\nHauptWidth=700\r\n\r\n");
    StartWithKinds();
    SaveWindowSize();
    EXPECT_EQ(ReadFile("ZERARUR.INI"),
              "[Drucker]\r\n\r\nName=Laser\r\n\r\n"
              "[HauptPositionSection]\r\n\r\nHauptLeft=7\r\nHauptWidth=700\r\nHauptHeight=475"
              "\r\n\r\n[SizePositionSection]\r\n\r\nSizeNotiz=320\r\nSizeBestell=147\r\n\r\n");
}

TEST_F(SplitterTest, SavingWritesTheFileTheCommandLineNames) {
    StartWithKinds({"/r", "KASSE"});
    SaveWindowSize();
    EXPECT_EQ(ReadFile("KASSE.INI"), RechIniText(635, 475, 320, 147));
    EXPECT_FALSE(Exists("ZERARUR.INI"));
    EXPECT_EQ(program->HauptUnit.WorkstationTitle, "Arbeitsplatz KASSE");
}

// The splitter covers the list's last five pixel columns: there, and on the note editor's
// left edge, the list lies beneath it; anywhere else above it.
TEST_F(SplitterTest, ThePointerNextToTheSplitterPutsTheListBeneathIt) {
    StartWithKinds();
    THaupt& h = Haupt();
    const int w = h.ListBox1->Width();
    const struct {
        platform::forms::TControl* control;
        int x;
        int zOrder;
    } cases[] = {
        {h.ListBox1, w - 5, 2}, {h.ListBox1, w - 4, 1}, {h.ListBox1, 0, 2},
        {h.ListBox1, w - 1, 1}, {h.Memo1, 1, 2},        {h.Memo1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->Name() + " at " + std::to_string(c.x));
        user->run([&] { c.control->UserMouseMove(0, c.x, 10); });
        EXPECT_EQ(h.ListBox1->ZOrder(), c.zOrder);
        EXPECT_EQ(h.Memo1->ZOrder(), c.zOrder);
    }
}

}  // namespace
}  // namespace quillox::testing
