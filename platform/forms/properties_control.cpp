// The properties and events every control has, and what the setters of all classes share.

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/properties.h"
#include "platform/forms/resources.h"

namespace platform::forms {

namespace {

// Turns a number from 0 to 10 into a TAlign by a cast, so the cases must cover just the numbers
// that TAlign defines. There is no return after Fail: the function counts on Fail not coming back,
// as do the other setters that use a value right after such a check.
TAlign AlignValue(const TValue& v) {
    int a = v.Int();
    switch (a) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
            return TAlign(a);
        default:
            v.Fail("no alignment " + v.Text() + " (0 to 10)");
    }
}

TPropertyTable MakeControlProperties() {
    TPropertyTable t(&ComponentProperties());
    // Tables that name this one as their base are for controls, so the child is cast by reference,
    // and a child of another kind would raise std::bad_cast. The parent comes from the layout and
    // can be of the wrong kind, hence the pointer cast and an error with its name.
    t.SetAttacher([](TComponent& child, TComponent& parent) {
        auto* p = dynamic_cast<TControl*>(&parent);
        if (!p) throw EValueError{"the parent " + parent.Name() + " is not a control"};
        dynamic_cast<TControl&>(child).SetParent(p);
    });
    t.Property<TControl>("Left", [](TControl& c, const TValue& v) { c.SetLeft(v.Int()); });
    t.Property<TControl>("Bottom", [](TControl& c, const TValue& v) { c.SetBottom(v.Int()); });
    t.Property<TControl>("Width", [](TControl& c, const TValue& v) { c.SetWidth(v.Int()); });
    t.Property<TControl>("Height", [](TControl& c, const TValue& v) { c.SetHeight(v.Int()); });
    t.Property<TControl>("Align", [](TControl& c, const TValue& v) { c.SetAlign(AlignValue(v)); });
    t.Property<TControl>("Size", [](TControl& c, const TValue& v) { c.SetSize(v.Int()); });
    t.Property<TControl>("ZOrder", [](TControl& c, const TValue& v) { c.SetZOrder(v.Int()); });
    t.Property<TControl>("Visible", [](TControl& c, const TValue& v) { c.SetVisible(v.Bool()); });
    t.Property<TControl>("Enabled", [](TControl& c, const TValue& v) { c.SetEnabled(v.Bool()); });
    t.Property<TControl>("Color", [](TControl& c, const TValue& v) { c.SetColor(v.Color()); });
    t.Property<TControl>("PenColor", [](TControl& c, const TValue& v) { c.SetPenColor(v.Color()); });
    t.Property<TControl>("Font", [](TControl& c, const TValue& v) { c.SetFont(v.Font()); });
    t.Property<TControl>("Cursor", [](TControl& c, const TValue& v) { c.SetCursor(v.Int()); });
    t.Property<TControl>("Hint", [](TControl& c, const TValue& v) { c.SetHint(v.Text()); });
    t.Property<TControl>("ShowHint", [](TControl& c, const TValue& v) { c.SetShowHint(v.Bool()); });
    t.Property<TControl>("TabOrder", [](TControl& c, const TValue& v) { c.SetTabOrder(v.Int()); });
    t.Property<TControl>("TabStop", [](TControl& c, const TValue& v) { c.SetTabStop(v.Bool()); });
    t.Property<TControl>("DragMode", [](TControl& c, const TValue& v) {
        c.SetDragMode(v.OneOf({"0", "1"}));
    });
    t.Property<TControl>("PopupMenu", [](TControl& c, const TValue& v) {
        // The name is looked up at the moment the setter runs, so the menu must already exist in
        // the form. A component of another class is refused by Referenced.
        c.SetPopupMenu(&Referenced<TPopupMenu>(c, v));
    });
    // Design flags of the tables. A control has a font of its own exactly when Font is given,
    // and shows its hint exactly when ShowHint is on, so "false" is what the model does
    // anyway; "true" would contradict a Font given beside it and is refused.
    t.Property<TControl>("ParentFont", [](TControl& c, const TValue& v) {
        // Looks at the control as it stands when this setter runs, so a contradiction shows up
        // only if Font has been applied before.
        if (v.Bool() && c.HasOwnFont()) v.Fail("ParentFont true beside a Font of its own");
    });
    t.Property<TControl>("ParentShowHint", [](TControl& c, const TValue& v) {
        // Depends in the same way on ShowHint having been applied before.
        if (v.Bool() && c.ShowHint()) v.Fail("ParentShowHint true beside ShowHint");
    });

    // Events are registered as pointers to members, so one table serves every control and the
    // handler goes into the instance at hand.
    t.Event<TControl>("OnClick", &TControl::OnClick);
    t.Event<TControl>("OnEnter", &TControl::OnEnter);
    t.Event<TControl>("OnExit", &TControl::OnExit);
    t.Event<TControl>("OnScan", &TControl::OnScan);
    t.Event<TControl>("OnMouseDown", &TControl::OnMouseDown);
    t.Event<TControl>("OnMouseUp", &TControl::OnMouseUp);
    t.Event<TControl>("OnMouseMove", &TControl::OnMouseMove);
    t.Event<TControl>("OnDragOver", &TControl::OnDragOver);
    t.Event<TControl>("OnDragDrop", &TControl::OnDragDrop);
    t.Event<TControl>("OnSetupShow", &TControl::OnSetupShow);
    return t;
}

}  // namespace

// The root of the chain: a table without entries and without an attacher of its own. Derived
// tables keep its address, which holds because the static lives until the program ends.
const TPropertyTable& ComponentProperties() {
    static const TPropertyTable table;
    return table;
}

// A static inside a function is built on first use. Tables in other source files can therefore
// name this one as their base without depending on the order in which files are initialized.
const TPropertyTable& ControlProperties() {
    static const TPropertyTable table = MakeControlProperties();
    return table;
}

// Finds a component by name in the form that owns the asking component. The form's own name is
// compared first, so it wins over a component of the same name. A missing form and an unknown name
// both end in Fail, so the caller gets a reference that needs no null check.
TComponent& ReferencedComponent(TComponent& from, const TValue& value) {
    const std::string& name = value.Text();
    TForm* form = from.OwnerForm();
    if (!form) value.Fail("no form to find " + name + " in");
    if (form->Name() == name) return *form;
    TComponent* c = form->FindComponent(name);
    if (!c) value.Fail("no component named " + name);
    return *c;
}

// Returns a copy of the picture's description. An unknown resource name fails here, while the
// layout is read, and not later when a back end comes to draw it.
TPicture PictureValue(const TValue& value) {
    const std::string& name = value.Text();
    std::optional<TPicture> picture = FindPicture(name);
    if (!picture) value.Fail("no picture resource " + name);
    return *picture;
}

}  // namespace platform::forms
