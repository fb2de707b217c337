#pragma once
// The message box on Qt: the title and the text (plain text), an icon, and the system's German
// buttons: "OK", or "Ja" and "Nein". Only Ja answers Yes: Esc, closing the box and Nein answer
// No. The first button is the default. The box is modal (ModalGuard) and stands above
// `above` (nullptr: none).

#include <QString>
#include <QWidget>

#include "platform/forms/backend.h"

namespace platform::qt {

platform::forms::TMsgResult RunMessageBox(const QString& text, const QString& title,
                                          platform::forms::TMsgButtons buttons,
                                          platform::forms::TMsgIcon icon, QWidget* above);

}  // namespace platform::qt
