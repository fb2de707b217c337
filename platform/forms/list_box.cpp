/*
 * Keeps a selection in step with a list of lines and tells the back end what changed. Edits to
 * items_ come in through its observer as ItemsChanged, which records them and adjusts itemIndex_;
 * user input and program calls meet in SetItemIndex. Both report through Tell, which passes the
 * news on at once or, between BeginUpdate and the last EndUpdate, only sets a pending flag that
 * EndUpdate works off.
 */
#include "platform/forms/list_box.h"

#include <algorithm>

namespace platform::forms {

TListBox::TListBox(TComponent* owner, std::string name)
    : TListBox(owner, std::move(name), "TListBox") {}

TListBox::TListBox(TComponent* owner, std::string name, std::string className)
    : TControl(owner, std::move(name), std::move(className)) {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
    items_.SetObserver([this](const TStringsChange& change) { ItemsChanged(change); });
}

void TListBox::SetItemIndex(int index) {
    if (index < 0 || index >= items_.Count()) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    // The new index is stored and the back end told before the event, so a handler that reads or
    // moves the selection starts from the new state.
    Tell(TChange::Selection);
    if (index < 0 || Updating()) return;
    if (OnItemFocus) OnItemFocus(this, index);
}

void TListBox::SetItemHeight(int height) {
    if (height <= 0 || height == itemHeight_) return;
    itemHeight_ = height;
    Changed(TChange::Appearance);
}

int TListBox::VisibleLines() const { return std::max(1, ClientHeight() / itemHeight_); }

void TListBox::SetTopIndex(int index) {
    topIndex_ = std::clamp(index, 0, std::max(0, items_.Count() - 1));
}

int TListBox::ItemAtPos(int y) const {
    // y grows upwards while lines run downwards. With a height of 96 and lines of 16, y 95 is in
    // the first line shown, y 79 in the next, and y 96 is outside.
    const int fromTop = Height() - 1 - y;
    if (y < 0 || fromTop < 0) return -1;
    const int line = topIndex_ + fromTop / itemHeight_;
    return line < items_.Count() ? line : -1;
}

void TListBox::Clear() {
    if (Updating()) {
        items_.ClearKeepingRoom();
        return;
    }
    items_.Clear();
}

void TListBox::EndUpdate() {
    if (updateCount_ == 0) return;
    if (--updateCount_ > 0) return;
    items_.ReleaseRoom();
    if (itemsPending_) TellLines();
    if (selectionPending_) Changed(TChange::Selection);
    itemsPending_ = false;
    selectionPending_ = false;
}

// The back end hears of the lines before the selection, so that the selection it shows is a
// line it already has.
void TListBox::ItemsChanged(const TStringsChange& change) {
    lineChanges_.Add(change);
    int kept = IndexAfterChange(itemIndex_, change);
    bool moved = kept != itemIndex_;
    itemIndex_ = kept;
    Tell(TChange::Items);
    if (moved) Tell(TChange::Selection);
}

void TListBox::Tell(TChange what) {
    if (!Updating()) {
        if (what == TChange::Items) {
            TellLines();
        } else {
            Changed(what);
        }
        return;
    }
    if (what == TChange::Items) itemsPending_ = true;
    if (what == TChange::Selection) selectionPending_ = true;
}

void TListBox::TellLines() {
    LinesChanged(lineChanges_);
    lineChanges_.Clear();
}

void TListBox::UserSelect(int index) {
    if (index >= 0 && index < items_.Count()) SetItemIndex(index);
    Click();
}

void TListBox::UserDoubleClick(int index) {
    if (index < 0 || index >= items_.Count()) return;
    SetItemIndex(index);
    if (OnItemSelect) OnItemSelect(this, index);
}

namespace {

bool IsNavigationKey(TKeyCode code) {
    switch (code) {
        case kbUp:
        case kbDown:
        case kbHome:
        case kbEnd:
        case kbPageUp:
        case kbPageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

int TListBox::LineForKey(TKeyCode code) const {
    int last = items_.Count() - 1;
    int from = itemIndex_;
    switch (code) {
        case kbUp:
            return from < 0 ? 0 : std::max(0, from - 1);
        case kbDown:
            return from < 0 ? 0 : std::min(last, from + 1);
        case kbHome:
            return 0;
        case kbEnd:
            return last;
        case kbPageUp:
            return std::max(0, from - VisibleLines());
        case kbPageDown:
            return std::min(last, std::max(0, from) + VisibleLines());
        default:
            return from;
    }
}

void TListBox::KeyDefault(TKeyCode code) {
    if (code == kbReturn || code == kbEnter) {
        if (itemIndex_ >= 0 && OnItemSelect) OnItemSelect(this, itemIndex_);
        return;
    }
    if (!IsNavigationKey(code)) {
        TControl::KeyDefault(code);
        return;
    }
    if (items_.Count() > 0) SetItemIndex(LineForKey(code));
}

}  // namespace platform::forms
