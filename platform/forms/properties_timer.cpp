// The properties and events of a timer.

#include "platform/forms/properties.h"
#include "platform/forms/timer.h"

namespace platform::forms {

// The table is based on ComponentProperties, not on ControlProperties as the visible parts are. An
// Interval that is not a whole integer throws before the timer is touched.
const TPropertyTable& TimerProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ComponentProperties());
        t.Property<TTimer>("Interval", [](TTimer& timer, const TValue& v) { timer.SetInterval(v.Int()); });
        t.Event<TTimer>("OnTimer", &TTimer::OnTimer);
        return t;
    }();
    return table;
}

}  // namespace platform::forms
