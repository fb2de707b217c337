/*
 * Keeps the selected index of a radio group within its items and tells the program about the
 * user's choices. Clicks and arrow keys both end in UserClick, which selects through SetItemIndex
 * and then raises the click, so a handler already sees the new index.
 */
#include "platform/forms/radio_group.h"

#include <algorithm>

namespace platform::forms {

TRadioGroup::TRadioGroup(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TRadioGroup") {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
    items_.SetObserver([this](const TStringsChange&) { ItemsChanged(); });
}

void TRadioGroup::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(TChange::Caption);
}

void TRadioGroup::SetItemIndex(int index) {
    // With three items, 5 becomes 2 and -4 becomes -1. With no items, Count() - 1 is -1, so every
    // index means none.
    int kept = index < 0 ? -1 : std::min(index, items_.Count() - 1);
    if (kept == itemIndex_) return;
    itemIndex_ = kept;
    Changed(TChange::Selection);
}

void TRadioGroup::SetColumns(int columns) {
    if (columns < 1 || columns == columns_) return;
    columns_ = columns;
    Changed(TChange::Appearance);
}

void TRadioGroup::ItemsChanged() {
    Changed(TChange::Items);
    // Setting the same index again clamps it to the new count: 4 becomes 2 when three items are
    // left.
    SetItemIndex(itemIndex_);
}

void TRadioGroup::UserClick(int index) {
    if (!Enabled() || index < 0 || index >= items_.Count()) return;
    SetItemIndex(index);
    Click();
}

void TRadioGroup::KeyDefault(TKeyCode code) {
    bool back = code == kbUp || code == kbLeft;
    bool forward = code == kbDown || code == kbRight;
    if (!back && !forward) {
        TControl::KeyDefault(code);
        return;
    }
    // With nothing selected, either direction goes to the first item. The ends do not wrap around.
    int target = itemIndex_ < 0 ? 0 : itemIndex_ + (forward ? 1 : -1);
    if (target == itemIndex_ || target < 0 || target >= items_.Count()) return;
    UserClick(target);
}

}  // namespace platform::forms
