// The properties and events of menus and their items. An item's parent is its menu, or the
// item whose submenu it belongs to.

#include "platform/forms/menu.h"
#include "platform/forms/properties.h"

namespace platform::forms {

const TPropertyTable& MenuProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ComponentProperties());
        t.Property<TMenu>("Font", [](TMenu& m, const TValue& v) { m.SetFont(v.Font()); });
        return t;
    }();
    return table;
}

const TPropertyTable& PopupMenuProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&MenuProperties());
        t.Property<TPopupMenu>("AutoPopup", [](TPopupMenu& m, const TValue& v) { m.SetAutoPopup(v.Bool()); });
        return t;
    }();
    return table;
}

const TPropertyTable& MenuItemProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ComponentProperties());
        t.SetAttacher([](TComponent& child, TComponent& parent) {
            auto& item = dynamic_cast<TMenuItem&>(child);
            if (auto* menu = dynamic_cast<TMenu*>(&parent)) return menu->Add(&item);
            if (auto* owner = dynamic_cast<TMenuItem*>(&parent)) return owner->Add(&item);
            throw EValueError{"the parent " + parent.Name() + " is neither a menu nor a menu item"};
        });
        // "\t" (backslash, t) in a caption becomes the tab before the shortcut text.
        t.Property<TMenuItem>("Caption", [](TMenuItem& i, const TValue& v) { i.SetCaption(v.Text()); });
        t.Property<TMenuItem>("Enabled", [](TMenuItem& i, const TValue& v) { i.SetEnabled(v.Bool()); });
        t.Property<TMenuItem>("Checked", [](TMenuItem& i, const TValue& v) { i.SetChecked(v.Bool()); });
        t.Property<TMenuItem>("Visible", [](TMenuItem& i, const TValue& v) { i.SetVisible(v.Bool()); });
        t.Event<TMenuItem>("OnClick", &TMenuItem::OnClick);
        return t;
    }();
    return table;
}

}  // namespace platform::forms
