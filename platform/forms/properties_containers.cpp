// The properties of panels, tool bars and gradient backgrounds.

#include "platform/forms/gradient.h"
#include "platform/forms/panel.h"
#include "platform/forms/properties.h"
#include "platform/forms/toolbar.h"

namespace platform::forms {

namespace {

// OneOf gives the position of the text in the list, so the order matters: "2" is at position 2,
// which is bvLowered.
int BevelValue(const TValue& v) { return v.OneOf({"0", "1", "2"}); }

}  // namespace

// The position in the list is cast straight to the enumeration, so the names must stand in the
// order of the TAlignment values. "Center" yields 2; a value added to TAlignment needs its name at
// the matching place here.
TAlignment AlignmentValue(const TValue& v) {
    return TAlignment(v.OneOf({"LeftJustify", "RightJustify", "Center"}));
}

const TPropertyTable& PanelProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TPanel>("Caption", [](TPanel& p, const TValue& v) { p.SetCaption(v.Text()); });
        // The panel's setters store whatever number they get, so the limit to the three bevel
        // styles is kept here, by BevelValue.
        t.Property<TPanel>("BevelInner", [](TPanel& p, const TValue& v) { p.SetBevelInner(BevelValue(v)); });
        t.Property<TPanel>("BevelOuter", [](TPanel& p, const TValue& v) { p.SetBevelOuter(BevelValue(v)); });
        t.Property<TPanel>("Alignment", [](TPanel& p, const TValue& v) { p.SetAlignment(AlignmentValue(v)); });
        return t;
    }();
    return table;
}

const TPropertyTable& ToolbarProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        // Passed on as a plain number, without the list of permitted values that the panel's
        // bevels have.
        t.Property<TToolbar>("BevelStyle", [](TToolbar& b, const TValue& v) { b.SetBevelStyle(v.Int()); });
        t.Property<TToolbar>("Ctl3d", [](TToolbar& b, const TValue& v) { b.SetCtl3d(v.Bool()); });
        return t;
    }();
    return table;
}

const TPropertyTable& GradientProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TGradient>("StartColor", [](TGradient& g, const TValue& v) { g.SetStartColor(v.Color()); });
        t.Property<TGradient>("EndColor", [](TGradient& g, const TValue& v) { g.SetEndColor(v.Color()); });
        t.Property<TGradient>("Direction", [](TGradient& g, const TValue& v) {
            // The direction reaches the gradient as a position in this list: 0 for LeftToRight, 1
            // for BottomToTop. Swapping the names would turn existing layouts round.
            g.SetDirection(v.OneOf({"LeftToRight", "BottomToTop"}));
        });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
