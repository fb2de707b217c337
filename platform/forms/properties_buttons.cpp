// The properties of the push buttons (TExplorerButton, TBitBtn).

#include "platform/forms/button_control.h"
#include "platform/forms/properties.h"

namespace platform::forms {

// The table is built on the first call and shared from then on. Glyph goes through PictureValue,
// so a name without a picture resource fails instead of leaving the button without a picture.
const TPropertyTable& ButtonProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TButtonControl>("Caption", [](TButtonControl& b, const TValue& v) { b.SetCaption(v.Text()); });
        t.Property<TButtonControl>("Glyph", [](TButtonControl& b, const TValue& v) { b.SetGlyph(PictureValue(v)); });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
