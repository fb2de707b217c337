#pragma once
// Writes the sections of an ini file as its text.

#include <string>

#include "platform/ini/ini_sections.h"

namespace platform::ini {

// For each section: "[name]" and an empty line (not for the section without a name), one line
// key=value per entry, then an empty line; every line ends in CR LF. The section without a name
// comes first, so that its entries are read back before any section line, and is left out
// when it has no entries.
std::string FormatIni(const IniSections& sections);

}  // namespace platform::ini
