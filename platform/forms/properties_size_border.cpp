// The properties and events of the splitter.

#include "platform/forms/properties.h"
#include "platform/forms/size_border.h"

namespace platform::forms {

// SetBorderAlign itself takes any integer, so the range check sits in the BorderAlign entry: 3
// fails with the value's line and leaves the splitter unchanged, while 0 and 5 are passed on.
const TPropertyTable& SizeBorderProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TSizeBorder>("BorderAlign", [](TSizeBorder& b, const TValue& v) {
            int align = v.Int();
            if (align != bdNone && align != bdClientRight) v.Fail("BorderAlign is 0 or 5");
            b.SetBorderAlign(align);
        });
        t.Event<TSizeBorder>("OnSizing", &TSizeBorder::OnSizing);
        t.Event<TSizeBorder>("OnSized", &TSizeBorder::OnSized);
        return t;
    }();
    return table;
}

}  // namespace platform::forms
