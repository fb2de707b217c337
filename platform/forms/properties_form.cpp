// The properties and events of a window.

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/properties.h"

namespace platform::forms {

namespace {

TPropertyTable MakeFormProperties() {
    TPropertyTable t(&ControlProperties());
    t.Property<TForm>("Caption", [](TForm& f, const TValue& v) { f.SetCaption(v.Text()); });
    t.Property<TForm>("BorderStyle", [](TForm& f, const TValue& v) {
        f.SetBorderStyle(TBorderStyle(v.OneOf({"None", "Single", "Sizeable", "Dialog"})));
    });
    // The buttons of the title bar: a list of SystemMenu, Minimize, Maximize; those not
    // named are off.
    t.Property<TForm>("BorderIcons", [](TForm& f, const TValue& v) {
        bool icons[3] = {false, false, false};
        for (const TValue& item : v.Items()) icons[item.OneOf({"SystemMenu", "Minimize", "Maximize"})] = true;
        f.SetSystemMenu(icons[0]);
        f.SetMinimizeButton(icons[1]);
        f.SetMaximizeButton(icons[2]);
    });
    t.Property<TForm>("MinTrackWidth", [](TForm& f, const TValue& v) {
        f.SetMinTrackSize(v.Int(), f.MinTrackHeight());
    });
    t.Property<TForm>("MinTrackHeight", [](TForm& f, const TValue& v) {
        f.SetMinTrackSize(f.MinTrackWidth(), v.Int());
    });
    t.Property<TForm>("Menu", [](TForm& f, const TValue& v) { f.SetMenu(&Referenced<TMainMenu>(f, v)); });
    // A window is shown by the program, never by its layout.
    t.Property<TForm>("Visible", [](TForm&, const TValue& v) {
        if (v.Bool()) v.Fail("a window is shown by the program; its layout can only say false");
    });
    // The font the window was designed in. Windows have no font of their own: they take the
    // application font, which the start sequence chooses by the screen width.
    t.Property<TForm>("DesignFont", [](TForm&, const TValue& v) { (void)v.Font(); });
    // The program icon, one picture shared by every window; the back end shows it.
    t.Property<TForm>("Icon", [](TForm& f, const TValue& v) {
        TPicture icon = PictureValue(v);
        if (icon.width != 32 || icon.height != 32) v.Fail("the program icon is 32 x 32");
        f.SetIcon(icon);
    });

    t.Event<TForm>("OnCreate", &TForm::OnCreate);
    t.Event<TForm>("OnShow", &TForm::OnShow);
    t.Event<TForm>("OnActivate", &TForm::OnActivate);
    t.Event<TForm>("OnRestore", &TForm::OnRestore);
    t.Event<TForm>("OnResize", &TForm::OnResize);
    t.Event<TForm>("OnClose", &TForm::OnClose);
    return t;
}

}  // namespace

const TPropertyTable& FormProperties() {
    static const TPropertyTable table = MakeFormProperties();
    return table;
}

}  // namespace platform::forms
