#pragma once
// A combo box: an entry field (see TCustomEdit) with a drop-down list of items.
//
// Selecting an item puts its text into the field: setting ItemIndex to another item selects
// it, sets the text (OnChange when the text differs) and then raises OnItemFocus; setting it to
// the item already selected does nothing; -1, or an index the box does not have, takes the
// selection away and empties the text. Text set by the program (SetText) also sets the list's
// position: the first item of exactly that text, or none (-1) when no item has it, without
// OnItemFocus; so Up and Down go on from the text shown. The user's editing of the text leaves
// the selection as it is.
// The items follow the rules of the list box (strings.h, list_box.h): changing them raises no
// event and keeps the selection on its item. A sorted box (Sorted) keeps its items in the
// order of CompareText850 (text_order.h).
//
// The user: choosing an item from the drop-down list (UserChoose) selects it as above (and puts
// its text back when the text was edited since), then raises OnItemSelect; Up and Down select
// the item before or after. Alt+Down opens the drop-down list (DroppedDown), Alt+Up closes
// it; while it is open, the list itself takes the keys (the back end's). A box of the
// DropDownList style takes no typing.
//
// The drop-down shows DropDownCount lines, never more than it has items and always at least
// one (VisibleDropDownLines).

#include <string>

#include "platform/forms/custom_edit.h"
#include "platform/forms/strings.h"

namespace platform::forms {

enum class TComboBoxStyle : int { DropDown = 0, Simple = 1, DropDownList = 2 };

class TComboBox : public TCustomEdit {
public:
    static constexpr int kDefaultWidth = 145;
    static constexpr int kDefaultHeight = 22;
    static constexpr int kDefaultDropDownCount = 8;

    TComboBox(TComponent* owner, std::string name);

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // Whether the drop-down list is open. Setting it opens or closes the list on the screen.
    bool DroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool dropped);

    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count);
    int VisibleDropDownLines() const;

    TItemEvent OnItemFocus;
    TItemEvent OnItemSelect;

    // --- input from the user ---
    void UserChoose(int index);
    // The drop-down list opened or closed on the screen (a click on the arrow, a choice, Esc).
    void UserDroppedDown(bool dropped) { droppedDown_ = dropped; }
    void KeyDefault(TKeyCode code) override;

protected:
    bool TakesInput() const override;
    void TextSetByProgram() override;

private:
    void ItemsChanged(const TStringsChange& change);

    TStrings items_;
    TComboBoxStyle style_ = TComboBoxStyle::DropDown;
    int itemIndex_ = -1;
    bool droppedDown_ = false;
    int dropDownCount_ = kDefaultDropDownCount;
};

}  // namespace platform::forms
