#pragma once
// A list of text lines of which one may be selected (ItemIndex, -1 for none).
//
// Selections, whoever makes them: setting ItemIndex to another line selects it and raises
// OnItemFocus with it at once, inside the running handler; setting it to the line already
// selected does nothing; -1, or an index the list does not have, takes the selection away
// and raises nothing. While the painting is off (BeginUpdate, nestable) the selection moves
// all the same but no event runs, and the back end hears of the changes once, at the last
// EndUpdate: of the lines, what happened to them in order (line_changes.h), so that it can
// show just the lines that changed.
//
// Changing the lines raises no event. The selection stays on its line when lines are added,
// inserted or deleted before it, and at its position when lines are replaced or exchanged;
// deleting the selected line, clearing or sorting the list or giving it all new lines leaves
// nothing selected. So replacing line k by appending the new line, exchanging it with line k and
// deleting the last line keeps the list's length, order and selection.
//
// The user: a click on a line (UserSelect) selects it as above and then raises OnClick; a
// double click (UserDoubleClick) selects the line and raises OnItemSelect; Up, Down, Home,
// End, PageUp and PageDown move the selection (raising OnItemFocus, no OnClick), and Return
// or keypad Enter raise OnItemSelect for the selected line.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/line_changes.h"
#include "platform/forms/strings.h"

namespace platform::forms {

class TListBox : public TControl {
public:
    static constexpr int kDefaultWidth = 120;
    static constexpr int kDefaultHeight = 96;
    static constexpr int kDefaultItemHeight = 16;

    TListBox(TComponent* owner, std::string name);

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    // While the painting is off, the cleared lines' room is kept for the lines added until it
    // is on again (TStrings::ClearKeepingRoom).
    void Clear();

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // The number of lines the list shows at once (at least one): the step of PageUp/PageDown.
    int VisibleLines() const;
    // The first line shown while the list is scrolled; the back end reports it.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    // The line at height y in the list (origin at its lower-left corner), counted from the
    // first line shown; -1 outside the list or below its last line.
    int ItemAtPos(int y) const;

    // Painting off and on again.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    bool CanFocus() const override { return true; }

    TItemEvent OnItemFocus;
    TItemEvent OnItemSelect;

    // --- input from the user ---
    void UserSelect(int index);
    void UserDoubleClick(int index);
    void KeyDefault(TKeyCode code) override;

protected:
    TListBox(TComponent* owner, std::string name, std::string className);

private:
    void ItemsChanged(const TStringsChange& change);
    // Tells the back end now, or at the last EndUpdate.
    void Tell(TChange what);
    // Tells the back end of the lines' changes gathered so far.
    void TellLines();
    // The line that a navigation key (Up, Down, Home, End, PageUp, PageDown) selects.
    int LineForKey(TKeyCode code) const;

    TStrings items_;
    int itemIndex_ = -1;
    int itemHeight_ = kDefaultItemHeight;
    int topIndex_ = 0;
    int updateCount_ = 0;
    // The changes of the lines the back end has not heard of yet.
    TLineChanges lineChanges_;
    bool itemsPending_ = false;
    bool selectionPending_ = false;
};

}  // namespace platform::forms
