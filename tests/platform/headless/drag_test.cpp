// Drag and drop with mouse button 2: a source in automatic drag mode starts the drag after the
// press; the target's drag-over may refuse (the flag arrives set); a drop reaches only a target
// that accepts; the keys held at the press reach the source's press handler.

#include "headless_fixture.h"

namespace platform::headless {
namespace {

// The handlers bound here write to the fixture's log, and the tests judge a drag by that log and
// by the recorded press and drop values.
class DragTest : public HeadlessTest {
protected:
    void SetUp() override {
        Frame(form);
        source = AddControl(form, "ListBox1");
        target = AddControl(form, "TabSet1");
        // AddControl places both controls at (10, 20), so the target is moved to x = 100, clear of
        // the source, which spans x 10 to 50.
        target->SetBounds(100, 20, 200, 20);
        source->SetDragMode(1);
        source->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int, int) {
            pressButton = button;
            pressShift = shift;
        };
        target->OnDragDrop = [this](TObject*, TObject* from, int x, int y) {
            // A drop that names another source logs a different line and so fails the comparison.
            log.push_back(from == source ? "dropped from the list" : "dropped");
            dropAt = {x, y};
        };
        form.Loaded();
        form.Show();
    }

    TForm form{app, "Haupt", "THaupt"};
    TFocusControl* source = nullptr;
    TFocusControl* target = nullptr;
    TMouseButton pressButton = TMouseButton::Left;
    TShiftState pressShift = 0;
    TPoint dropAt{};
};

TEST_F(DragTest, DropReachesOnlyATargetThatAccepts) {
    struct Case {
        const char* target;
        TDragOverEvent dragOver;
        bool dropped;
    };
    // An empty handler refuses the drop, while a handler that does nothing accepts it, because the
    // flag arrives set.
    const Case cases[] = {
        {"leaves the flag", [](TObject*, TObject*, int, int, TDragState, bool&) {}, true},
        {"clears the flag",
         [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; }, false},
        {"has no drag-over handler", {}, false},
    };
    for (const Case& k : cases) {
        log.clear();
        target->OnDragOver = k.dragOver;
        bool accepted = user.drag(*source, *target, 30, 5);
        EXPECT_EQ(accepted, k.dropped) << k.target;
        EXPECT_EQ(log, k.dropped ? LogLines{"dropped from the list"} : LogLines{}) << k.target;
        // The drag must be over after a refusal too, or the next case would start with a source
        // still being dragged.
        EXPECT_EQ(app.DragSource(), nullptr) << k.target;
    }
    // The point given to drag() arrives unchanged, relative to the target and not to the window,
    // where it would be (130, 25).
    EXPECT_EQ(dropAt, (TPoint{30, 5}));
}

TEST_F(DragTest, KeysHeldAtThePressReachTheSourcesPressHandler) {
    for (TShiftState keys : {TShiftState(0), TShiftState(ssCtrl)}) {
        // The target has no drag-over handler here, so the drop is refused; the press comes before
        // that and is still recorded.
        user.drag(*source, *target, 30, 5, keys);
        EXPECT_EQ(pressButton, TMouseButton::Right);
        // The button's own flag is added to the held keys: with Ctrl down the handler gets ssCtrl
        // | ssRight.
        EXPECT_EQ(pressShift, keys | ssRight);
    }
}

TEST_F(DragTest, SourceWithoutAutomaticDragModeStartsNoDrag) {
    source->SetDragMode(0);
    int dragOvers = 0;
    // Leaves the flag set, so a drag that did start would be accepted and show up in the return
    // value and the log.
    target->OnDragOver = [&](TObject*, TObject*, int, int, TDragState, bool&) { ++dragOvers; };
    // With no drag under way, the release goes to the source.
    source->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
        log.push_back("released on the list");
    };
    EXPECT_FALSE(user.drag(*source, *target, 30, 5));
    EXPECT_EQ(dragOvers, 0);
    EXPECT_EQ(log, (LogLines{"released on the list"}));
}

}  // namespace
}  // namespace platform::headless
