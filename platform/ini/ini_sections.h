#pragma once
// The contents of a text ini file in memory: its sections in the order of their first
// occurrence, each with its entries in file order. Comments and empty lines are not kept.

#include <string>
#include <string_view>
#include <vector>

namespace platform::ini {

struct IniEntry {
    std::string key;
    std::string value;
};

// The section without a name (empty `name`) holds the entries before the first section line.
struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
};

using IniSections = std::vector<IniSection>;

// Section names and keys are equal when they differ at most in the case of the letters A to Z;
// every other byte (umlauts included) must match exactly.
bool SameIniName(std::string_view a, std::string_view b);

// The text without blanks (character 32) at either end; tabs and other bytes stay.
std::string_view TrimBlanks(std::string_view text);

// The first section or entry of that name; nullptr when there is none.
IniSection* FindSection(IniSections& sections, std::string_view name);
const IniSection* FindSection(const IniSections& sections, std::string_view name);
IniEntry* FindEntry(IniSection& section, std::string_view key);
const IniEntry* FindEntry(const IniSection& section, std::string_view key);

}  // namespace platform::ini
