#pragma once
// A splitter: a thin bar the user drags sideways. It reports the drag and resizes nothing
// itself; its handlers decide what the drag changes.
//
// While the user drags, every pointer move raises OnSizing with the horizontal displacement
// since the drag began (pixels, positive to the right); the value the handler leaves is where
// the tracking line is drawn. The release raises OnSized with the final displacement.
//
// Placement: with BorderAlign 5 (bdClientRight) the layout engine puts the splitter at the
// right edge of the area that the docked bars leave to the client control (so at the left edge
// of a bar docked right), as high as that area, its own width wide, over the client control's
// last pixel columns. With BorderAlign 0 it stands where it is placed.

#include <string>

#include "platform/forms/control.h"

namespace platform::forms {

constexpr int bdNone = 0;
constexpr int bdClientRight = 5;

class TSizeBorder : public TControl {
public:
    static constexpr int kDefaultWidth = 5;

    TSizeBorder(TComponent* owner, std::string name);

    int BorderAlign() const { return borderAlign_; }
    void SetBorderAlign(int align);

    bool Dragging() const { return dragging_; }
    // Where the tracking line stands during a drag, relative to the splitter's position.
    int TrackingDisplacement() const { return tracking_; }

    TSizeEvent OnSizing;
    TSizeEvent OnSized;

    // --- the user's drag, delivered by a back end ---
    void UserDragBegin();
    void UserDragMove(int displacement);
    void UserDragEnd(int displacement);

private:
    int borderAlign_ = bdNone;
    bool dragging_ = false;
    int tracking_ = 0;
};

}  // namespace platform::forms
