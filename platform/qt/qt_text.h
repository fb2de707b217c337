#pragma once
// Texts cross into Qt here and nowhere else: the program's code page 850 bytes become Unicode
// for the widgets, and what the user enters comes back as code page 850 when it can.

#include <optional>
#include <string>

#include <QString>

namespace platform::qt {

QString ToQString(const std::string& cp850);
// nullopt when the text holds a character code page 850 has not.
std::optional<std::string> FromQString(const QString& text);

// Multi-line text: the platform ends lines with CR LF, Qt's text widgets with LF. Positions
// count bytes of the platform's text and characters of Qt's, so a CR LF is two against one.
QString ToQtLines(const std::string& cp850);
std::optional<std::string> FromQtLines(const QString& text);
int ToQtPos(const std::string& cp850, int pos);
int FromQtPos(const std::string& cp850, int qtPos);

}  // namespace platform::qt
