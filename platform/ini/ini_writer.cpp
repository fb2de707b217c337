#include "platform/ini/ini_writer.h"

namespace platform::ini {

namespace {

constexpr const char* kLineEnd = "\r\n";

void AppendSection(std::string& text, const IniSection& section) {
    if (!section.name.empty()) {
        text += "[" + section.name + "]" + kLineEnd;
        text += kLineEnd;
    }
    for (const IniEntry& entry : section.entries) {
        text += entry.key + "=" + entry.value + kLineEnd;
    }
    text += kLineEnd;
}

}  // namespace

std::string FormatIni(const IniSections& sections) {
    std::string text;
    if (const IniSection* nameless = FindSection(sections, "")) AppendSection(text, *nameless);
    for (const IniSection& section : sections) {
        if (!section.name.empty()) AppendSection(text, section);
    }
    return text;
}

}  // namespace platform::ini
