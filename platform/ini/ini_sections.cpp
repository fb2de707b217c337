/*
 * Sections and entries are found by a linear search from the front, so where names repeat, the
 * first one wins and later ones stay hidden. Names are compared byte by byte with only A to Z
 * folded, whatever the locale.
 */
#include "platform/ini/ini_sections.h"

#include <utility>

namespace platform::ini {

namespace {

char LowerAsciiLetter(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

}  // namespace

bool SameIniName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAsciiLetter(a[i]) != LowerAsciiLetter(b[i])) return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    // Empty or all-blank text ends here, so the search from the back below must find something.
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

const IniSection* FindSection(const IniSections& sections, std::string_view name) {
    for (const IniSection& section : sections) {
        if (SameIniName(section.name, name)) return &section;
    }
    return nullptr;
}

IniSection* FindSection(IniSections& sections, std::string_view name) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    // Removing const again is allowed because the caller passed modifiable sections.
    return const_cast<IniSection*>(FindSection(std::as_const(sections), name));
}

const IniEntry* FindEntry(const IniSection& section, std::string_view key) {
    for (const IniEntry& entry : section.entries) {
        if (SameIniName(entry.key, key)) return &entry;
    }
    return nullptr;
}

IniEntry* FindEntry(IniSection& section, std::string_view key) {
    return const_cast<IniEntry*>(FindEntry(std::as_const(section), key));
}

}  // namespace platform::ini
