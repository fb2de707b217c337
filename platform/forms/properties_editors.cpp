// The properties and events of the entry fields and the spinner.

#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/memo.h"
#include "platform/forms/properties.h"
#include "platform/forms/up_down.h"

namespace platform::forms {

namespace {

// What every entry field has: the text (set after MaxLength and ReadOnly, it is taken whole).
void AddEditProperties(TPropertyTable& t) {
    // Registered for TCustomEdit, the common base, so the same setters serve the edit, the memo
    // and the combo box.
    t.Property<TCustomEdit>("Text", [](TCustomEdit& e, const TValue& v) { e.SetText(v.Text()); });
    t.Property<TCustomEdit>("MaxLength", [](TCustomEdit& e, const TValue& v) { e.SetMaxLength(v.Int()); });
    t.Property<TCustomEdit>("ReadOnly", [](TCustomEdit& e, const TValue& v) { e.SetReadOnly(v.Bool()); });
    t.Event<TCustomEdit>("OnChange", &TCustomEdit::OnChange);
}

}  // namespace

// The shared entries are copied in by AddEditProperties, not inherited: the base named here is the
// table of all controls. A property meant for every entry field belongs in that helper, one for
// this class alone below the call.
const TPropertyTable& EditProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        AddEditProperties(t);
        t.Property<TEdit>("NumbersOnly", [](TEdit& e, const TValue& v) { e.SetNumbersOnly(v.Bool()); });
        return t;
    }();
    return table;
}

const TPropertyTable& MemoProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        AddEditProperties(t);
        t.Property<TMemo>("Lines", [](TMemo& m, const TValue& v) {
            // Filling the list fires its observer, and TMemo::LinesChanged carries the lines over
            // into the text. Lines and Text thus set the same content, and if a layout gives both,
            // the one applied last stays.
            FillStrings(m.Lines(), v);
        });
        t.Property<TMemo>("WordWrap", [](TMemo& m, const TValue& v) { m.SetWordWrap(v.Bool()); });
        // 0 none, 1 horizontal, 2 vertical, 3 both.
        t.Property<TMemo>("ScrollBars", [](TMemo& m, const TValue& v) {
            // The position in the list equals the TScrollStyle value: "2" becomes Vertical. The
            // list and the enumeration must be changed together.
            m.SetScrollBars(TScrollStyle(v.OneOf({"0", "1", "2", "3"})));
        });
        return t;
    }();
    return table;
}

// The entry field with its drop-down list (Sorted and Items before ItemIndex).
const TPropertyTable& ComboBoxProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        AddEditProperties(t);
        t.Property<TComboBox>("Style", [](TComboBox& c, const TValue& v) {
            // The position is cast to the enumeration, so the names must follow the order of the
            // TComboBoxStyle values.
            c.SetStyle(TComboBoxStyle(v.OneOf({"DropDown", "Simple", "DropDownList"})));
        });
        // Sorting or refilling after an index has been chosen could put another item under the
        // same number, which is why the index comes last of the three.
        t.Property<TComboBox>("Sorted", [](TComboBox& c, const TValue& v) { c.SetSorted(v.Bool()); });
        t.Property<TComboBox>("Items", [](TComboBox& c, const TValue& v) { FillStrings(c.Items(), v); });
        t.Property<TComboBox>("ItemIndex", [](TComboBox& c, const TValue& v) { c.SetItemIndex(v.Int()); });
        t.Property<TComboBox>("DropDownCount", [](TComboBox& c, const TValue& v) {
            c.SetDropDownCount(v.Int());
        });
        t.Event<TComboBox>("OnItemFocus", &TComboBox::OnItemFocus);
        t.Event<TComboBox>("OnItemSelect", &TComboBox::OnItemSelect);
        return t;
    }();
    return table;
}

const TPropertyTable& UpDownProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TUpDown>("Associate", [](TUpDown& u, const TValue& v) {
            // Asks for a TEdit, not just an entry field: a TMemo derives from TCustomEdit directly
            // and is refused. The edit must already be in the form when this runs.
            u.SetAssociate(&Referenced<TEdit>(u, v));
        });
        t.Property<TUpDown>("Min", [](TUpDown& u, const TValue& v) { u.SetMin(v.Int()); });
        t.Property<TUpDown>("Max", [](TUpDown& u, const TValue& v) { u.SetMax(v.Int()); });
        t.Property<TUpDown>("Position", [](TUpDown& u, const TValue& v) {
            int position = v.Int();
            u.SetPosition(position);
            // The position is read back to notice a value that the control did not take over. With
            // Min 0 and Max 10, a position of 12 should be reported and not silently replaced, so
            // both limits have to be set before it.
            if (u.Position() != position) v.Fail("the position lies outside Min and Max");
        });
        t.Property<TUpDown>("Increment", [](TUpDown& u, const TValue& v) { u.SetIncrement(v.Int()); });
        t.Property<TUpDown>("Wrap", [](TUpDown& u, const TValue& v) { u.SetWrap(v.Bool()); });
        t.Property<TUpDown>("ArrowKeys", [](TUpDown& u, const TValue& v) { u.SetArrowKeys(v.Bool()); });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
