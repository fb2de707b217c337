// The properties of a label.

#include "platform/forms/label.h"
#include "platform/forms/properties.h"

namespace platform::forms {

// The table is built once, on the first call, and lives until the program ends. A value of the
// wrong kind throws in its TValue accessor, before the label's setter is called.
const TPropertyTable& LabelProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TLabel>("Caption", [](TLabel& l, const TValue& v) { l.SetCaption(v.Text()); });
        t.Property<TLabel>("Alignment", [](TLabel& l, const TValue& v) { l.SetAlignment(AlignmentValue(v)); });
        t.Property<TLabel>("ParentColor", [](TLabel& l, const TValue& v) { l.SetParentColor(v.Bool()); });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
