#pragma once
// The system's font names on the faces of this desktop: "Helv" and "WarpSans" are
// proportional sans-serif faces ("WarpSans Bold" in bold), "System VIO" and "System
// Monospaced" fixed-pitch faces. Sizes are points, except for "System VIO", the screen's
// character-cell face, whose size is its height in pixels: so its characters are as narrow as
// the layouts that use it expect (the entry list's line of 61 characters and its picture fit
// the list's 480 pixels, about 6.6 pixels a character), whatever the screen's resolution.
// Another name is asked for as it is, with a sans-serif face as the fallback.

#include <QFont>

#include "platform/forms/types.h"

namespace platform::qt {

QFont ToQFont(const platform::forms::TFont& font);

}  // namespace platform::qt
