#pragma once
// Colours on Qt: a fixed colour is its RRGGBB; a system colour is taken from the palette of
// the desktop: the button shadow is the palette's dark shade, the 3-D light its light shade,
// grey text the disabled text colour, the dialog background the window colour, the entry
// field colour the base colour. clDefault has no colour of its own (an invalid QColor): the
// widget keeps what its class draws.

#include <QColor>
#include <QPalette>

#include "platform/forms/types.h"

namespace platform::qt {

QColor ToQColor(platform::forms::TColor color, const QPalette& palette);

}  // namespace platform::qt
