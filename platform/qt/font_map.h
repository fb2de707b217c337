#pragma once
// The system's font names on the faces of this desktop: "Helv" and "WarpSans" are
// proportional sans-serif faces ("WarpSans Bold" in bold), "System VIO" and "System
// Monospaced" fixed-pitch faces. Sizes are points. Another name is asked for as it is, with a
// sans-serif face as the fallback.

#include <QFont>

#include "platform/forms/types.h"

namespace platform::qt {

QFont ToQFont(const platform::forms::TFont& font);

}  // namespace platform::qt
