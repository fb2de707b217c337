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
    // Without entries it would be a lone empty line, which the next reading drops: a rewrite
    // of a file just written must change nothing.
    const IniSection* nameless = FindSection(sections, "");
    if (nameless != nullptr && !nameless->entries.empty()) AppendSection(text, *nameless);
    for (const IniSection& section : sections) {
        if (!section.name.empty()) AppendSection(text, section);
    }
    return text;
}

}  // namespace platform::ini
