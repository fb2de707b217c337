// The properties and events of the lists.

#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/properties.h"

namespace platform::forms {

// Replaces the whole content with the texts of v. The strings are cleared before v is read, so a
// value that is not a list of texts throws with the strings already empty.
void FillStrings(TStrings& strings, const TValue& v) {
    strings.Clear();
    // Strings() returns a fresh vector, so moving its elements out leaves v unchanged.
    for (std::string& line : v.Strings()) strings.Add(std::move(line));
}

const TPropertyTable& ListBoxProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TListBox>("Items", [](TListBox& l, const TValue& v) { FillStrings(l.Items(), v); });
        t.Property<TListBox>("ItemIndex", [](TListBox& l, const TValue& v) { l.SetItemIndex(v.Int()); });
        t.Property<TListBox>("Sorted", [](TListBox& l, const TValue& v) { l.SetSorted(v.Bool()); });
        t.Property<TListBox>("ItemHeight", [](TListBox& l, const TValue& v) { l.SetItemHeight(v.Int()); });
        // Events are given as member pointers, so the one shared table serves every list box.
        t.Event<TListBox>("OnItemFocus", &TListBox::OnItemFocus);
        t.Event<TListBox>("OnItemSelect", &TListBox::OnItemSelect);
        return t;
    }();
    return table;
}

// A picture list's lines get their pictures from the image list that the layout names.
const TPropertyTable& BitmapListBoxProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ListBoxProperties());
        // The list box gets the address of the image list that Referenced returns; no image list
        // is made here.
        t.Property<TBitmapListBox>("Images", [](TBitmapListBox& l, const TValue& v) {
            l.SetImages(&Referenced<TImageList>(l, v));
        });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
