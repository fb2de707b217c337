#pragma once
// A framed group of choices (Items), of which one is selected (ItemIndex, -1 for none).
//
// The group keeps its index within its items: the program's SetItemIndex takes an index past
// the last item as the last item (so "index + 1" at the last item stays there) and a negative
// one as no selection; when items go away, an index beyond the new last item becomes the last
// (none when the group is emptied). Setting the index from the program raises no event.
// A click of the user on an item (UserClick, only while enabled) selects it and then raises
// OnClick, also when it was selected already. Up and Left, Down and Right move to the item
// before or after, as a click on it.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/strings.h"

namespace platform::forms {

class TRadioGroup : public TControl {
public:
    static constexpr int kDefaultWidth = 185;
    static constexpr int kDefaultHeight = 105;

    TRadioGroup(TComponent* owner, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    bool CanFocus() const override { return true; }

    void UserClick(int index);
    void KeyDefault(TKeyCode code) override;

private:
    void ItemsChanged();

    std::string caption_;
    TStrings items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

}  // namespace platform::forms
