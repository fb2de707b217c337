// A program built without a sound system: every beep is the desktop's bell.
#include "platform/qt/tone.h"

namespace platform::qt {

bool PlayTone(int, int) { return false; }

}  // namespace platform::qt
