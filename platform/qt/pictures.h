#pragma once
// The embedded pictures as Qt pixmaps (loaded once per resource).

#include <QPixmap>

#include "platform/forms/picture.h"

namespace platform::qt {

// A null pixmap for an empty picture or an unknown resource.
QPixmap LoadPicture(const platform::forms::TPicture& picture);

}  // namespace platform::qt
