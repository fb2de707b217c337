// The properties and events of a tab bar.

#include "platform/forms/properties.h"
#include "platform/forms/tab_set.h"

namespace platform::forms {

// Built once, on the first call, and shared by every tab bar. Unlike the label's Alignment, the
// one here is read as a plain integer.
const TPropertyTable& TabSetProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TTabSet>("Tabs", [](TTabSet& s, const TValue& v) {
            // The old captions go first, so the list in the layout replaces them and is not
            // appended.
            s.Tabs().Clear();
            for (std::string& caption : v.Strings()) s.Tabs().Add(std::move(caption));
        });
        t.Property<TTabSet>("TabIndex", [](TTabSet& s, const TValue& v) {
            int index = v.Int();
            s.SetTabIndex(index);
            // The index is read back after it is set, so one that the tab bar did not take is
            // reported with its line. The range rule itself stays in TTabSet.
            if (s.TabIndex() != index) v.Fail("no tab " + v.Text() + " to select");
        });
        t.Property<TTabSet>("TabHeight", [](TTabSet& s, const TValue& v) { s.SetTabHeight(v.Int()); });
        t.Property<TTabSet>("Alignment", [](TTabSet& s, const TValue& v) { s.SetAlignment(v.Int()); });
        t.Property<TTabSet>("SelectedColor", [](TTabSet& s, const TValue& v) { s.SetSelectedColor(v.Color()); });
        t.Property<TTabSet>("UnselectedColor", [](TTabSet& s, const TValue& v) { s.SetUnselectedColor(v.Color()); });
        t.Property<TTabSet>("DitherBackground", [](TTabSet& s, const TValue& v) { s.SetDitherBackground(v.Bool()); });
        t.Event<TTabSet>("OnChange", &TTabSet::OnChange);
        return t;
    }();
    return table;
}

}  // namespace platform::forms
