/*
 * Keeps a list of tagged lines, optionally in sorted order, and reports what changed. Single lines
 * enter through Place, which picks the position and notifies the observer; SetText, Assign and
 * SetSorted rework the whole list, sort it if needed and report Reset. The changes are made in
 * lines_ before Notify runs, so an observer can read the new state and pass the change to
 * IndexAfterChange to move its selection.
 */
#include "platform/forms/strings.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/forms/text_order.h"

namespace platform::forms {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

int IndexAfterChange(int selected, const TStringsChange& change) {
    if (selected < 0) return -1;
    switch (change.kind) {
        case TStringsChange::Inserted:
            // A line inserted at the selected index pushes the selected one down, hence <=: with 3
            // selected, inserting at 3 gives 4, inserting at 4 leaves 3.
            return change.index <= selected ? selected + 1 : selected;
        case TStringsChange::Deleted:
            if (change.index == selected) return -1;
            return change.index < selected ? selected - 1 : selected;
        case TStringsChange::Replaced:
        case TStringsChange::Exchanged:
            return selected;
        case TStringsChange::Reset:
            return -1;
    }
    return selected;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A text that ends in a line end leaves start at its size, so no empty last line is added;
    // "a\n\nb" still gives "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // The bounds test keeps a CR at the very end from reading past the text. Only CR before LF
        // is a pair; LF CR counts as two line ends.
        bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

TStrings::TStrings(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) lines_.push_back({line});
}

void TStrings::Check(int index) const {
    if (index >= 0 && index < Count()) return;
    throw EPlatform("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStrings::Strings(int index) const {
    Check(index);
    return lines_[index].text;
}

void TStrings::Set(int index, std::string text) {
    Check(index);
    lines_[index].text = std::move(text);
    Notify({TStringsChange::Replaced, index});
}

int TStrings::Tag(int index) const {
    Check(index);
    return lines_[index].tag;
}

void TStrings::SetTag(int index, int tag) {
    Check(index);
    lines_[index].tag = tag;
    Notify({TStringsChange::Replaced, index});
}

int TStrings::SortedPosition(std::string_view text) const {
    // The binary search relies on lines_ being in CompareText850 order, which Set and Exchange do
    // not restore. With "a", "b", "b", "c", a new "b" gets index 3.
    auto it = std::upper_bound(lines_.begin(), lines_.end(), text,
                               [](std::string_view t, const Line& line) {
                                   return CompareText850(t, line.text) < 0;
                               });
    return static_cast<int>(it - lines_.begin());
}

int TStrings::Add(std::string text, int tag) { return Place(Count(), std::move(text), tag); }

void TStrings::Insert(int index, std::string text, int tag) {
    // The index is checked even for a sorted list, where Place then replaces it.
    if (index != Count()) Check(index);
    Place(index, std::move(text), tag);
}

int TStrings::Place(int index, std::string text, int tag) {
    // The position must be found before the next line moves the text away.
    if (sorted_) index = SortedPosition(text);
    lines_.insert(lines_.begin() + index, Line{std::move(text), tag});
    Notify({TStringsChange::Inserted, index});
    return index;
}

void TStrings::Delete(int index) {
    Check(index);
    lines_.erase(lines_.begin() + index);
    Notify({TStringsChange::Deleted, index});
}

void TStrings::Exchange(int index1, int index2) {
    Check(index1);
    Check(index2);
    std::swap(lines_[index1], lines_[index2]);
    Notify({TStringsChange::Exchanged, index1, index2});
}

void TStrings::Clear() {
    lines_.clear();
    room_.clear();
    Notify({TStringsChange::Reset});
}

void TStrings::ClearKeepingRoom() {
    room_.clear();
    // The swap hands the old lines with their string buffers to room_ and leaves lines_ empty; the
    // reserve then spares regrowth until as many lines are back.
    room_.swap(lines_);
    lines_.reserve(room_.size());
    Notify({TStringsChange::Reset});
}

int TStrings::AddText(std::string_view text, int tag) {
    std::string line;
    if (!room_.empty()) {
        // Moving the string takes over its buffer, which assign reuses when it is large enough.
        // Taking from the back shifts no other element.
        line = std::move(room_.back().text);
        room_.pop_back();
    }
    line.assign(text);
    return Place(Count(), std::move(line), tag);
}

// Swapping with a temporary frees the vector's own storage too, which clear() would keep.
void TStrings::ReleaseRoom() { std::vector<Line>().swap(room_); }

int TStrings::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        if (lines_[i].text == text) return i;
    }
    return -1;
}

std::string TStrings::Text() const {
    size_t size = 0;
    // Adding up the size first lets the text be built in one allocation: "a" and "" need 3 + 2
    // bytes.
    for (const Line& line : lines_) size += line.text.size() + kLineEnd.size();
    std::string text;
    text.reserve(size);
    for (const Line& line : lines_) {
        text += line.text;
        text += kLineEnd;
    }
    return text;
}

void TStrings::SetText(std::string_view text) {
    lines_.clear();
    // The new lines carry kNoTag; the tags of the old ones are lost.
    for (std::string& line : SplitLines(text)) lines_.push_back({std::move(line)});
    if (sorted_) Sort();
    Notify({TStringsChange::Reset});
}

void TStrings::Assign(const TStrings& other) {
    if (&other == this) return;
    lines_ = other.lines_;
    // The other list may be unsorted; this list keeps its own sorted_ setting and observer.
    if (sorted_) Sort();
    Notify({TStringsChange::Reset});
}

void TStrings::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    // Turning sorting off leaves the lines where they are, so there is nothing to report.
    if (!sorted_) return;
    Sort();
    Notify({TStringsChange::Reset});
}

void TStrings::Sort() {
    // CompareText850 gives 0 only for identical texts, so stability matters for their tags: these
    // keep their earlier order.
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
        return CompareText850(a.text, b.text) < 0;
    });
}

void TStrings::Notify(TStringsChange change) {
    if (observer_) observer_(change);
}

}  // namespace platform::forms
