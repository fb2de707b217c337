/*
 * Builds the values that edits write and finds the markers again in a note's text. NoteLines sorts
 * lines by what ParseMarker accepts, so NoteMarker and ParseMarker must change together. LineStart
 * splits at the same CR LF, so its offsets fall on NoteLines' line borders.
 */
#include "marks.h"

#include <charconv>

namespace quillox::stress {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a" or an overflowing one gives nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

}  // namespace

std::string NoteMarker(int ws, int seq) {
    return std::to_string(ws) + "#" + std::to_string(seq) + ";";
}

std::string CustomerValue(int ws, int seq) {
    return "K" + std::to_string(ws) + "#" + std::to_string(seq);
}

std::string QuantityValue(int ws, int seq) {
    std::string value(4, '0');
    value[0] = kDigits[ws % 36];
    // Fills from the right: ws 2, seq 37 gives "2011"; seq repeats after 46656 (36 cubed) values.
    for (int i = 3, rest = seq; i >= 1; --i, rest /= 36) value[i] = kDigits[rest % 36];
    return value;
}

std::optional<TMarker> ParseMarker(std::string_view line) {
    const auto hash = line.find('#');
    if (hash == std::string_view::npos || line.empty() || line.back() != ';') return {};
    const auto ws = Number(line.substr(0, hash));
    // The length leaves out "#" and ";": in "2#17;" it is 5 - 1 - 2 = 2. The ";" check above keeps
    // it from going below zero.
    const auto seq = Number(line.substr(hash + 1, line.size() - hash - 2));
    if (!ws || !seq) return {};
    return TMarker{*ws, *seq};
}

TNoteLines NoteLines(std::string_view note) {
    TNoteLines lines;
    while (!note.empty()) {
        const auto end = note.find(kLineEnd);
        const std::string_view line = note.substr(0, end);
        if (ParseMarker(line)) {
            lines.markers.emplace_back(line);
        } else if (!line.empty()) {
            // Empty lines count as neither.
            lines.junk.emplace_back(line);
        }
        if (end == std::string_view::npos) break;
        note.remove_prefix(end + kLineEnd.size());
    }
    return lines;
}

std::size_t LineStart(std::string_view note, int n) {
    std::size_t position = 0;
    for (int i = 0; i < n; ++i) {
        const auto end = note.find(kLineEnd, position);
        if (end == std::string_view::npos) return note.size();
        position = end + kLineEnd.size();
    }
    return position;
}

}  // namespace quillox::stress
