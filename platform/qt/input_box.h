#pragma once
// The input box on Qt: the prompt (plain text), one line of entry and the buttons "OK" and
// "Abbruch".
// The line takes only characters code page 850 holds; another one is refused with the bell. It
// takes a pasted text up to its first line break. The box is modal (ModalGuard) and stands
// above `above` (nullptr: none).

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

namespace platform::qt {

// Returns false when cancelled; otherwise `value` holds the text (code page 850).
bool RunInputBox(const QString& title, const QString& prompt, std::string& value,
                 const std::function<void()>& bell, QWidget* above);

}  // namespace platform::qt
