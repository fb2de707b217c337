/*
 * Keeps the items, the selected index and the edit text in step. SetItemIndex writes the item's
 * text, TextSetByProgram finds the index for a text, and the items' observer adjusts the index
 * when lines change. Arrow keys and a newly chosen item both go through SetItemIndex and so raise
 * OnItemFocus, while only UserChoose raises OnItemSelect.
 */
#include "platform/forms/combo_box.h"

#include <algorithm>

namespace platform::forms {

TComboBox::TComboBox(TComponent* owner, std::string name)
    : TCustomEdit(owner, std::move(name), "TComboBox") {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
    items_.SetObserver([this](const TStringsChange& change) { ItemsChanged(change); });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    if (style == style_) return;
    style_ = style;
    Changed(TChange::Appearance);
}

bool TComboBox::TakesInput() const {
    return style_ != TComboBoxStyle::DropDownList && TCustomEdit::TakesInput();
}

void TComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= items_.Count()) index = -1;
    if (index == itemIndex_) return;
    // Stored before SetText so that TextSetByProgram sees the chosen item already matching: with
    // items A, B, A and index 2, a lookup by text could land on 0.
    itemIndex_ = index;
    Changed(TChange::Selection);
    SetText(index < 0 ? std::string() : std::string(items_[index]));
    if (index >= 0 && OnItemFocus) OnItemFocus(this, index);
}

// The position follows the text the program shows, unless the selected item already has it
// (of two items with the same text, the one chosen stays).
void TComboBox::TextSetByProgram() {
    if (itemIndex_ >= 0 && items_[itemIndex_] == Text()) return;
    int index = items_.IndexOf(Text());
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Changed(TChange::Selection);
}

void TComboBox::SetDroppedDown(bool dropped) {
    if (dropped == droppedDown_) return;
    droppedDown_ = dropped;
    Changed(TChange::State);
}

void TComboBox::SetDropDownCount(int count) {
    if (count == dropDownCount_) return;
    dropDownCount_ = count;
    Changed(TChange::Appearance);
}

int TComboBox::VisibleDropDownLines() const {
    // With a drop-down count of 8, three items give 3 lines and an empty list gives 1.
    return std::max(1, std::min(dropDownCount_, items_.Count()));
}

void TComboBox::ItemsChanged(const TStringsChange& change) {
    itemIndex_ = IndexAfterChange(itemIndex_, change);
    Changed(TChange::Items);
}

// A choice is the user's change of the text: refused, like typing, while the box is read-only.
void TComboBox::UserChoose(int index) {
    if (!Enabled() || ReadOnly() || index < 0 || index >= items_.Count()) return;
    // SetItemIndex returns early for an unchanged index, which would leave text typed over the
    // item in place, so it is written back directly.
    if (index == itemIndex_) {
        SetText(std::string(items_[index]));
    } else {
        SetItemIndex(index);
    }
    if (OnItemSelect) OnItemSelect(this, index);
}

void TComboBox::KeyDefault(TKeyCode code) {
    if (code == (kbAlt | kbDown) || code == (kbAlt | kbUp)) {
        if (Enabled()) SetDroppedDown(code == (kbAlt | kbDown));
        return;
    }
    if (code != kbUp && code != kbDown) {
        TCustomEdit::KeyDefault(code);
        return;
    }
    if (items_.Count() == 0 || ReadOnly()) return;
    int last = items_.Count() - 1;
    // Without a selection either key picks item 0. On the last of three items Down gives 3,
    // clamped to 2, and nothing changes.
    int target = itemIndex_ < 0 ? 0 : itemIndex_ + (code == kbDown ? 1 : -1);
    SetItemIndex(std::clamp(target, 0, last));
}

}  // namespace platform::forms
