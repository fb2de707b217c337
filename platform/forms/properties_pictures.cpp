// The properties of pictures on windows and of picture lists. A picture is named by its
// resource ("pictures/ball_red.png"); its size comes from the picture itself.

#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/properties.h"

namespace platform::forms {

const TPropertyTable& ImageProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        t.Property<TImage>("Picture", [](TImage& i, const TValue& v) { i.SetPicture(PictureValue(v)); });
        t.Property<TImage>("AutoSize", [](TImage& i, const TValue& v) { i.SetAutoSize(v.Bool()); });
        t.Property<TImage>("Stretch", [](TImage& i, const TValue& v) { i.SetStretch(v.Bool()); });
        return t;
    }();
    return table;
}

const TPropertyTable& ImageListProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ComponentProperties());
        t.Property<TImageList>("Width", [](TImageList& l, const TValue& v) { l.SetWidth(v.Int()); });
        t.Property<TImageList>("Height", [](TImageList& l, const TValue& v) { l.SetHeight(v.Int()); });
        // The pictures in index order, each of the list's size (Width and Height come first).
        t.Property<TImageList>("Pictures", [](TImageList& l, const TValue& v) {
            l.Clear();
            for (const TValue& item : v.Items()) {
                TPicture p = PictureValue(item);
                if (p.width != l.Width() || p.height != l.Height()) {
                    item.Fail(p.resource + " is " + std::to_string(p.width) + " x " +
                              std::to_string(p.height) + ", the list holds " +
                              std::to_string(l.Width()) + " x " + std::to_string(l.Height()));
                }
                l.Add(p.resource);
            }
        });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
