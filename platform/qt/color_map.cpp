/*
 * Turns a form colour into a QColor, either from its own bytes or from the given palette.
 */
#include "platform/qt/color_map.h"

namespace platform::qt {

namespace fk = platform::forms;

QColor ToQColor(fk::TColor color, const QPalette& palette) {
    // Tested first, so clDefault never reaches the palette lookup.
    if (color == fk::clDefault) return {};
    if (!fk::IsSystemColor(color)) {
        // 0x123456 gives red 0x12, green 0x34 and blue 0x56.
        return QColor(int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF));
    }
    switch (color) {
    case fk::clBtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case fk::cl3DLight:
        return palette.color(QPalette::Active, QPalette::Light);
    case fk::clGrayText:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case fk::clWindow:
        return palette.color(QPalette::Active, QPalette::Base);
    case fk::clWindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case fk::clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case fk::clDlgWindow:
    // A system colour without a case of its own gets the window colour as well.
    default:
        return palette.color(QPalette::Active, QPalette::Window);
    }
}

}  // namespace platform::qt
