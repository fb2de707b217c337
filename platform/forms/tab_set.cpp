/*
 * Keeps the captions, the current tab and the scroll position of a tab bar and computes where the
 * tabs stand. Clicks and arrow keys end in SetTabIndex, which asks OnChange before it changes
 * anything. No layout is stored: widths are measured through the back end on each query and added
 * up from firstIndex_, so a new caption counts at once.
 */
#include "platform/forms/tab_set.h"

#include "platform/forms/application.h"

namespace platform::forms {

// --- TTabList ---

void TTabList::Add(std::string caption) {
    captions_.push_back(std::move(caption));
    owner_.TabsChanged();
}

void TTabList::Clear() {
    captions_.clear();
    owner_.TabsChanged();
}

const std::string& TTabList::operator[](int index) const {
    // The result is a reference, so the empty caption needs an object that outlives the call.
    static const std::string kNone;
    if (index < 0 || index >= Count()) return kNone;
    return captions_[size_t(index)];
}

// --- TTabSet ---

TTabSet::TTabSet(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TTabSet") {}

void TTabSet::TabsChanged() { Changed(TChange::Items); }

void TTabSet::SetTabIndex(int index) {
    if (index < 0 || index >= tabs_.Count() || index == tabIndex_) return;
    bool allow = true;
    // tabIndex_ still holds the old tab while the handler runs.
    if (OnChange) OnChange(this, index, allow);
    if (!allow) return;
    tabIndex_ = index;
    Changed(TChange::Selection);
    Click();
}

void TTabSet::SetFirstIndex(int index) {
    if (index < 0 || index >= tabs_.Count() || index == firstIndex_) return;
    firstIndex_ = index;
    Changed(TChange::Appearance);
}

int TTabSet::TabWidth(int index) const {
    return Application().GetBackend().TextWidth(Font(), tabs_[index]) + 2 * kTabPadding;
}

int TTabSet::TabsEndingBy(int right) const {
    int n = 0;
    int x = kIndent;
    // With tabs 50 wide and right at 104, the tabs end at 54, 104 and 154, so two fit.
    for (int i = firstIndex_; i < tabs_.Count(); ++i) {
        x += TabWidth(i);
        if (x > right) break;
        ++n;
    }
    return n;
}

bool TTabSet::Scrollable() const {
    // Measures without the arrows, and must not use VisibleTabCount, which itself asks Scrollable.
    // In a bar 112 wide, three tabs of 50 do not all end by 108, so the arrows appear;
    // VisibleTabCount then measures up to 84 and finds one.
    return firstIndex_ > 0 || firstIndex_ + TabsEndingBy(Width() - kIndent) < tabs_.Count();
}

int TTabSet::VisibleTabCount() const {
    int arrows = Scrollable() ? 2 * kArrowWidth : 0;
    return TabsEndingBy(Width() - arrows - kIndent);
}

TRect TTabSet::TabRect(int index) const {
    if (index < firstIndex_ || index >= tabs_.Count()) return {};
    int x = kIndent;
    for (int i = firstIndex_; i < index; ++i) x += TabWidth(i);
    // A tab that starts before the right edge keeps its full width, even where it runs past the
    // edge.
    if (x >= Width()) return {};
    return {x, 0, TabWidth(index), Height()};
}

int TTabSet::ItemAtPos(int x, int y) const {
    if (y < 0 || y >= Height() || x >= Width()) return -1;
    int left = kIndent;
    for (int i = firstIndex_; i < tabs_.Count() && left < Width(); ++i) {
        int right = left + TabWidth(i);
        // The right end belongs to the next tab: with tabs 50 wide, x = 53 hits the first and 54
        // the second.
        if (x >= left && x < right) return i - firstIndex_;
        left = right;
    }
    return -1;
}

int TTabSet::TabAtPos(int x, int y) const {
    int item = ItemAtPos(x, y);
    return item < 0 ? -1 : firstIndex_ + item;
}

void TTabSet::SetSelectedColor(TColor c) {
    selectedColor_ = c;
    Changed(TChange::Appearance);
}

void TTabSet::SetUnselectedColor(TColor c) {
    unselectedColor_ = c;
    Changed(TChange::Appearance);
}

void TTabSet::SetDitherBackground(bool on) {
    ditherBackground_ = on;
    Changed(TChange::Appearance);
}

void TTabSet::SetTabHeight(int height) {
    tabHeight_ = height;
    Changed(TChange::Appearance);
}

void TTabSet::SetAlignment(int alignment) {
    alignment_ = alignment;
    Changed(TChange::Appearance);
}

void TTabSet::UserClickTab(int index) { SetTabIndex(index); }

void TTabSet::ScrollIntoView(int index) {
    if (index < firstIndex_) {
        SetFirstIndex(index);
        return;
    }
    // The count is taken again after each step because widths differ and the arrows may appear.
    // Stopping at index ends the loop even when that tab is wider than the bar.
    while (firstIndex_ < index && index >= firstIndex_ + VisibleTabCount()) {
        SetFirstIndex(firstIndex_ + 1);
    }
}

void TTabSet::KeyDefault(TKeyCode code) {
    if (code != kbLeft && code != kbRight) {
        TControl::KeyDefault(code);
        return;
    }
    int before = tabIndex_;
    SetTabIndex(code == kbLeft ? tabIndex_ - 1 : tabIndex_ + 1);
    // At either end, or when OnChange refuses, the index stays and the bar does not scroll.
    if (tabIndex_ != before) ScrollIntoView(tabIndex_);
}

}  // namespace platform::forms
