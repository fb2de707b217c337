#pragma once
// Texts cross into Qt here and nowhere else: the program's code page 850 bytes become Unicode
// for the widgets, and what the user enters comes back as code page 850 when it can.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace platform::qt {

QString ToQString(std::string_view cp850);
// nullopt when the text holds a character code page 850 has not.
std::optional<std::string> FromQString(const QString& text);

// Texts on the screen are shown as they are, never as markup or as a resource to load: every
// text may come from a file or from the user. Labels and message boxes take plain text; these
// make the other places plain:
// - a caption of a button, a check box, a tab or a menu item: "&" marks no mnemonic;
QString PlainCaption(std::string_view cp850);
// - a window's title: "[*]" is no placeholder for a changed document;
QString PlainTitle(const std::string& cp850);
// - a tool tip, which Qt takes as markup when it looks like some: the text written as markup
//   that shows it literally (empty stays empty: no tool tip).
QString PlainToolTip(const std::string& cp850);

// Multi-line text: the platform ends lines with CR LF, Qt's text widgets with LF. Positions
// count bytes of the platform's text and characters of Qt's, so a CR LF is two against one.
QString ToQtLines(const std::string& cp850);
std::optional<std::string> FromQtLines(const QString& text);
int ToQtPos(const std::string& cp850, int pos);
int FromQtPos(const std::string& cp850, int qtPos);

}  // namespace platform::qt
