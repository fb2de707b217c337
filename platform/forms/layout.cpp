#include "platform/forms/layout.h"

#include <cmath>

#include "platform/forms/control.h"
#include "platform/forms/size_border.h"

namespace platform::forms {

namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The free area of the parent while the docked bars take their edges.
struct Area {
    int left, bottom, right, top;
};

}  // namespace

void LayoutChildren(TControl& parent) {
    const int w = parent.ClientWidth();
    const int h = parent.ClientHeight();
    Area free{0, 0, w, h};

    // Top and bottom bars first, across the whole width; then left and right bars between
    // them; then what fills the rest.
    for (TControl* c : parent.Controls()) {
        if (!c->Visible()) continue;
        if (c->Align() == TAlign::Top) {
            c->Place({0, free.top - c->Size(), w, c->Size()});
            free.top -= c->Size();
        } else if (c->Align() == TAlign::Bottom) {
            c->Place({0, free.bottom, w, c->Size()});
            free.bottom += c->Size();
        }
    }
    for (TControl* c : parent.Controls()) {
        if (!c->Visible()) continue;
        int height = free.top - free.bottom;
        if (c->Align() == TAlign::Right) {
            c->Place({free.right - c->Size(), free.bottom, c->Size(), height});
            free.right -= c->Size();
        } else if (c->Align() == TAlign::Left) {
            c->Place({free.left, free.bottom, c->Size(), height});
            free.left += c->Size();
        }
    }
    // A splitter placed by its border alignment stands at the right edge of what the docked
    // bars leave, over the last columns of the control that fills it.
    for (TControl* c : parent.Controls()) {
        auto* border = dynamic_cast<TSizeBorder*>(c);
        if (!border || border->BorderAlign() != bdClientRight) continue;
        int width = border->Width();
        c->Place({free.right - width, free.bottom, width, free.top - free.bottom});
    }
    for (TControl* c : parent.Controls()) {
        const TRect& r = c->BoundsRect();
        switch (c->Align()) {
            case TAlign::Client:
                c->Place({free.left, free.bottom, free.right - free.left, free.top - free.bottom});
                break;
            case TAlign::Scale: {
                int left = Round(c->fracLeft_ * w);
                int right = Round(c->fracRight_ * w);
                int bottom = Round(c->fracBottom_ * h);
                int top = Round(c->fracTop_ * h);
                c->Place({left, bottom, right - left, top - bottom});
                break;
            }
            case TAlign::Grow:
                c->Place({r.left, r.bottom, w - c->marginRight_ - r.left,
                          h - c->marginTop_ - r.bottom});
                break;
            case TAlign::Center:
                c->Place({(w - r.width) / 2, (h - r.height) / 2, r.width, r.height});
                break;
            case TAlign::CenterX:
                c->Place({(w - r.width) / 2, r.bottom, r.width, r.height});
                break;
            case TAlign::CenterY:
                c->Place({r.left, (h - r.height) / 2, r.width, r.height});
                break;
            default:
                break;
        }
    }
}

}  // namespace platform::forms
