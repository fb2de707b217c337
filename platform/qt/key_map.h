#pragma once
// Keys from Qt in the system's numbering: a control or function key is 0x100 plus its
// virtual-key number, plus 0x200 for Ctrl, 0x400 for Shift and 0x800 for Alt; a typed
// character is its code page 850 byte without modifiers; a letter with Ctrl alone is 0x200
// plus the upper-case letter.
//
// Qt reports Shift+Tab as its own key (Backtab); it arrives as Tab with Shift (0x506), the
// code every other key with Shift follows. The space bar types a blank (0x20) like any
// character; only with Ctrl or Alt it is the virtual key Space (0x110). The keypad's Enter is
// told from Return by Qt's keypad flag, which is dropped for every other key.
//
// Ctrl+Shift with a function key arrives as Ctrl+Alt with it (Ctrl+Shift+F5 is 0xB24, as
// Ctrl+Alt+F5): a Linux desktop's X server keeps Ctrl+Alt+F1 to F12 for switching to a text
// console, so the commands on those keys are given with Ctrl+Shift instead.

#include <optional>

#include <QString>
#include <Qt>

#include "platform/forms/key_codes.h"

namespace platform::qt {

using platform::forms::TKeyCode;

// nullopt for a key the system has no code for: a modifier alone, a character code page 850
// cannot hold, a character typed with Ctrl or Alt (but for a letter with Ctrl alone), a key
// outside the table.
std::optional<TKeyCode> MapKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace platform::qt
