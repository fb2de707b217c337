/*
 * Tracks one drag of the splitter from begin to end and passes its displacements to the handlers.
 * Moves and releases without a begun drag are ignored.
 */
#include "platform/forms/size_border.h"

namespace platform::forms {

TSizeBorder::TSizeBorder(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TSizeBorder") {
    SetCursor(crHSplit);
    SetWidth(kDefaultWidth);
}

void TSizeBorder::SetBorderAlign(int align) {
    if (align == borderAlign_) return;
    borderAlign_ = align;
    if (Parent()) Parent()->Realign();
}

void TSizeBorder::UserDragBegin() {
    if (!Enabled()) return;
    dragging_ = true;
    tracking_ = 0;
}

void TSizeBorder::UserDragMove(int displacement) {
    if (!dragging_) return;
    if (OnSizing) OnSizing(this, displacement);
    // Taken after the handler, so the tracking line stands where the handler leaves it.
    tracking_ = displacement;
    Changed(TChange::Appearance);
}

void TSizeBorder::UserDragEnd(int displacement) {
    if (!dragging_) return;
    // The drag is over before OnSized runs, so its handler sees Dragging() as false.
    dragging_ = false;
    tracking_ = 0;
    Changed(TChange::Appearance);
    if (OnSized) OnSized(this, displacement);
}

}  // namespace platform::forms
