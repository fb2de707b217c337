#pragma once
// The platform measures from the lower-left corner (of the parent, of the screen); Qt from the
// upper-left. A rectangle's top in Qt is the parent's height less its bottom and its height;
// the conversion is its own inverse. A point stands for a pixel row, so row 0 from the bottom
// is row height - 1 from the top.

#include <QPoint>
#include <QRect>

#include "platform/forms/types.h"

namespace platform::qt {

// The Qt y of a rectangle's top edge (or, applied to a Qt top, the platform's bottom).
constexpr int FlipRectY(int parentHeight, int y, int height) { return parentHeight - y - height; }

inline QRect ToQtRect(const platform::forms::TRect& r, int parentHeight) {
    return QRect(r.left, FlipRectY(parentHeight, r.bottom, r.height), r.width, r.height);
}

inline platform::forms::TRect FromQtRect(const QRect& r, int parentHeight) {
    return {r.x(), FlipRectY(parentHeight, r.y(), r.height()), r.width(), r.height()};
}

inline QPoint ToQtPoint(platform::forms::TPoint p, int height) {
    return QPoint(p.x, height - 1 - p.y);
}

inline platform::forms::TPoint FromQtPoint(QPoint p, int height) {
    return {p.x(), height - 1 - p.y()};
}

}  // namespace platform::qt
