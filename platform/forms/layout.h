#pragma once
// The layout engine: places the children of a control by their alignments.
//
// - Top, Bottom: tool bars docked to that edge, spanning the whole width, Size high; several
//   stack inwards in the order of the children.
// - Right, Left: docked to that edge, Size wide, between the top and bottom bars.
// - Client: fills what the docked bars leave.
// - Scale: left, right, bottom and top edges at the fractions of the parent's client size
//   taken when the alignment was set.
// - Grow: left and bottom kept, right and top edges at the distances to the parent's edges
//   taken when the alignment was set.
// - Center: centred in the parent. CenterX: centred horizontally, bottom kept. CenterY:
//   centred vertically, left position kept.
// - A splitter (TSizeBorder) with BorderAlign 5: at the right edge of what the docked bars
//   leave, as high as that area, over the last columns of the Client control.
// - None: where it stands.

namespace platform::forms {

class TControl;

void LayoutChildren(TControl& parent);

}  // namespace platform::forms
