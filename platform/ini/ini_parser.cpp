/*
 * Turns the text into sections in one pass: lines are split off one at a time, and a reader files
 * each under the section that is current at that point, so the order of the lines decides where an
 * entry belongs. The line end is removed before the length cut, so the cut counts only the line's
 * own characters. The sections are moved out at the end, after which the reader must not take
 * further lines.
 */
#include "platform/ini/ini_parser.h"

#include <utility>

namespace platform::ini {

namespace {

class IniReader {
public:
    void TakeLine(std::string_view line) {
        if (line.empty()) return;
        char first = line.front();
        if (first == '[') {
            OpenSection(SectionName(line));
            return;
        }
        if (first == '#' || first == '%' || first == ';') return;
        AddEntry(line);
    }

    IniSections TakeSections() { return std::move(sections_); }

private:
    static std::string_view SectionName(std::string_view line) {
        std::string_view name = line.substr(1);
        size_t close = name.find(']');
        if (close == std::string_view::npos) return name;
        return name.substr(0, close);
    }

    void OpenSection(std::string_view name) {
        for (size_t i = 0; i < sections_.size(); ++i) {
            if (SameIniName(sections_[i].name, name)) {
                current_ = i;
                return;
            }
        }
        sections_.push_back(IniSection{std::string(name), {}});
        current_ = sections_.size() - 1;
    }

    void AddEntry(std::string_view line) {
        // Entries ahead of any section line go to the section with the empty name, and a later
        // "[]" line continues that same one.
        if (current_ == kNone) OpenSection("");
        size_t equals = line.find('=');
        // Without "=" the position is npos, so the key is the whole line. Only the first "="
        // splits: "a = b=c" gives key "a" and value "b=c".
        std::string_view key = line.substr(0, equals);
        std::string_view value;
        if (equals != std::string_view::npos) value = line.substr(equals + 1);
        sections_[current_].entries.push_back(
            IniEntry{std::string(TrimBlanks(key)), std::string(TrimBlanks(value))});
    }

    static constexpr size_t kNone = static_cast<size_t>(-1);
    IniSections sections_;
    // An index rather than a pointer, because adding a section can move the others in memory.
    size_t current_ = kNone;
};

// The line starting at `pos` without its line end; `pos` moves to the next line.
std::string_view NextLine(std::string_view text, size_t& pos) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // For a last line without "\n" this lands one past the text's size, which still ends the
    // caller's loop.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

IniSections ParseIni(std::string_view text) {
    IniReader reader;
    size_t pos = 0;
    while (pos < text.size()) {
        std::string_view line = NextLine(text, pos);
        reader.TakeLine(line.substr(0, kMaxIniLineLength));
    }
    return reader.TakeSections();
}

}  // namespace platform::ini
