#pragma once
// Reads the text of an ini file into its sections.

#include <string_view>

#include "platform/ini/ini_sections.h"

namespace platform::ini {

// The longest line the reader looks at; the rest of a longer line is dropped.
inline constexpr size_t kMaxIniLineLength = 255;

// Lines end in CR LF or a lone LF; the last line may lack its end. Each line, cut at
// kMaxIniLineLength, is taken as it stands: an empty line is skipped; "[" opens a section named
// by the text up to the first "]" (or the rest of the line); "#", "%" or ";" starts a comment;
// anything else is an entry "key=value" of the current section (no "=": an empty value).
// A section that occurs again continues its first occurrence.
IniSections ParseIni(std::string_view text);

}  // namespace platform::ini
