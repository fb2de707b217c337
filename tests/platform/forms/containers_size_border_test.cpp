// The splitter reports a drag and resizes nothing: every move asks OnSizing with the
// displacement and keeps what the handler left as the tracking line; the release tells
// OnSized the final displacement.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "containers_test_support.h"
#include "platform/forms/size_border.h"

namespace platform::forms {
namespace {

class SizeBorderTest : public WindowTest {
protected:
    void SetUp() override {
        border = Put<TSizeBorder>();
        border->SetBounds(300, 0, 5, 253);
        // A handler that keeps the tracking line between 50 to the left and 20 to the right.
        border->OnSizing = [this](TObject* sender, int& displacement) {
            EXPECT_EQ(sender, border);
            sizing.push_back(displacement);
            displacement = std::clamp(displacement, -50, 20);
        };
        border->OnSized = [this](TObject*, int& displacement) { sized.push_back(displacement); };
        ShowWindow();
    }

    TSizeBorder* border = nullptr;
    std::vector<int> sizing;
    std::vector<int> sized;
};

TEST_F(SizeBorderTest, MovesAskOnSizingAndKeepTheTrackingLine) {
    struct Move {
        int displacement;
        int tracking;
    };
    const Move moves[] = {{-30, -30}, {-80, -50}, {35, 20}, {0, 0}, {20, 20}};
    border->UserDragBegin();
    for (const Move& m : moves) {
        border->UserDragMove(m.displacement);
        EXPECT_TRUE(border->Dragging());
        EXPECT_EQ(border->TrackingDisplacement(), m.tracking) << m.displacement;
    }
    EXPECT_EQ(sizing, (std::vector<int>{-30, -80, 35, 0, 20}));
    EXPECT_TRUE(sized.empty());
}

TEST_F(SizeBorderTest, ReleaseTellsOnSizedAndMovesNothing) {
    border->UserDragBegin();
    border->UserDragMove(-80);
    border->UserDragEnd(-90);
    EXPECT_EQ(sized, (std::vector<int>{-90}));
    EXPECT_FALSE(border->Dragging());
    EXPECT_EQ(border->BoundsRect(), (TRect{300, 0, 5, 253}));
}

TEST_F(SizeBorderTest, MovesOutsideADragAreNotReported) {
    border->UserDragMove(10);
    border->UserDragEnd(10);
    border->SetEnabled(false);
    border->UserDragBegin();
    border->UserDragMove(10);
    border->UserDragEnd(10);
    EXPECT_TRUE(sizing.empty());
    EXPECT_TRUE(sized.empty());
}

TEST_F(SizeBorderTest, ReleaseWithoutAMoveStillEndsTheDrag) {
    border->UserDragBegin();
    border->UserDragEnd(0);
    EXPECT_EQ(sized, (std::vector<int>{0}));
    EXPECT_TRUE(sizing.empty());
}

}  // namespace
}  // namespace platform::forms
