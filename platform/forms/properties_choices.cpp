// The properties of the check box and the radio group.

#include "platform/forms/check_box.h"
#include "platform/forms/properties.h"
#include "platform/forms/radio_group.h"

namespace platform::forms {

// The lambda runs once, when the static is initialized. Later calls return the same table, so
// references to it stay valid until the program ends.
const TPropertyTable& CheckBoxProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TCheckBox>("Caption", [](TCheckBox& c, const TValue& v) { c.SetCaption(v.Text()); });
        t.Property<TCheckBox>("Checked", [](TCheckBox& c, const TValue& v) { c.SetChecked(v.Bool()); });
        return t;
    }();
    return table;
}

// Items come before ItemIndex: the group keeps its index within its items.
const TPropertyTable& RadioGroupProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TRadioGroup>("Caption", [](TRadioGroup& g, const TValue& v) { g.SetCaption(v.Text()); });
        // Fills the group's own list in place, replacing the items it had.
        t.Property<TRadioGroup>("Items", [](TRadioGroup& g, const TValue& v) { FillStrings(g.Items(), v); });
        t.Property<TRadioGroup>("ItemIndex", [](TRadioGroup& g, const TValue& v) {
            int index = v.Int();
            g.SetItemIndex(index);
            // The index is read back because the group does not hold one outside its items. With
            // three items, 5 cannot come back as 5, so the value is reported as an error; with no
            // items yet, even 0 would be.
            if (g.ItemIndex() != index) v.Fail("no item " + v.Text() + " to select");
        });
        t.Property<TRadioGroup>("Columns", [](TRadioGroup& g, const TValue& v) { g.SetColumns(v.Int()); });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
