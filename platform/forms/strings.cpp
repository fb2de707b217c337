/*
 * Keeps a list of text lines as small records that point into a shared text store, and reports
 * changes to one observer. Adding, inserting and building a line all end in Place, which picks the
 * position and notifies. Replacing or deleting a line only marks its old characters unused; once
 * those outweigh the live ones, the texts are copied into a fresh store and the records repointed.
 * Whole-list loads build a new store before dropping the old one. The observer is called as the
 * last step, when lines and store already agree.
 */
#include "platform/forms/strings.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/forms/text_order.h"

namespace platform::forms {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A list's own texts are few next to the lines of a large list; gathering them is not worth
// it below this many unused characters.
constexpr std::size_t kGatherAbove = 4096;

// The lines as views into `text`.
std::vector<std::string_view> SplitLineViews(std::string_view text) {
    // The views are only good while the caller's text lives, so callers copy them before letting
    // it go.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // The bound on end + 1 keeps a CR as the last character from reading past the text.
        // "a\r\n\r\n" gives "a" from 0 to 1, then an empty line at 3, and stops at 5.
        bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

}  // namespace

int IndexAfterChange(int selected, const TStringsChange& change) {
    if (selected < 0) return -1;
    switch (change.kind) {
        case TStringsChange::Inserted:
            // An insertion at the selected index itself pushes the selected line down: with 3
            // selected, inserting at 3 gives 4 and inserting at 4 leaves 3.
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
    for (std::string_view line : SplitLineViews(text)) lines.emplace_back(line);
    return lines;
}

TStrings::TStrings(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) Add(line);
}

void TStrings::Check(int index) const {
    if (index >= 0 && index < Count()) return;
    throw EPlatform("List index out of bounds (" + std::to_string(index) + ")");
}

TStrings::Line TStrings::LineOf(std::string_view stored, int tag) {
    // Line keeps its length in 32 bits, so a longer text must be refused before the cast would cut
    // it short.
    if (stored.size() > UINT32_MAX) throw EPlatform("Line too long");
    return {stored.data(), static_cast<std::uint32_t>(stored.size()), tag};
}

std::string_view TStrings::Strings(int index) const {
    Check(index);
    return lines_[index].Text();
}

void TStrings::Set(int index, std::string_view text) {
    Check(index);
    Line& line = lines_[index];
    // Forget only counts; the old characters stay in place, so `text` may be a view of this very
    // line. Gathering has to wait until the new text is stored and the record points to it.
    store_.Forget(line.length);
    line = LineOf(store_.Add(text), line.tag);
    GatherWhenMostlyUnused();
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
    // upper_bound passes the searched text first and the element second, hence the lambda's
    // parameter order. The search relies on the lines being in order already.
    auto it = std::upper_bound(lines_.begin(), lines_.end(), text,
                               [](std::string_view t, const Line& line) {
                                   return CompareText850(t, line.Text()) < 0;
                               });
    return static_cast<int>(it - lines_.begin());
}

int TStrings::Add(std::string_view text, int tag) {
    return Place(Count(), store_.Add(text), tag);
}

void TStrings::Insert(int index, std::string_view text, int tag) {
    // The index is checked even in a sorted list, where Place then ignores it.
    if (index != Count()) Check(index);
    Place(index, store_.Add(text), tag);
}

int TStrings::Place(int index, std::string_view stored, int tag) {
    if (sorted_) index = SortedPosition(stored);
    lines_.insert(lines_.begin() + index, LineOf(stored, tag));
    Notify({TStringsChange::Inserted, index});
    return index;
}

void TStrings::Delete(int index) {
    Check(index);
    // The length must be read before erase removes the record.
    store_.Forget(lines_[index].length);
    lines_.erase(lines_.begin() + index);
    GatherWhenMostlyUnused();
    Notify({TStringsChange::Deleted, index});
}

void TStrings::Exchange(int index1, int index2) {
    Check(index1);
    Check(index2);
    std::swap(lines_[index1], lines_[index2]);
    Notify({TStringsChange::Exchanged, index1, index2});
}

void TStrings::Clear() {
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<Line>().swap(lines_);
    store_.Clear();
    Notify({TStringsChange::Reset});
}

void TStrings::Reserve(int lines, std::size_t textBytes) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, lines));
    // With no lines and room for 1000, asking for 100 drops the old room, while asking for 600
    // keeps it. A negative count is taken as 0.
    if (lines_.empty() && lines_.capacity() > 2 * wanted) std::vector<Line>().swap(lines_);
    lines_.reserve(lines_.size() + wanted);
    store_.Reserve(textBytes);
}

void TStrings::ClearKeepingRoom() {
    lines_.clear();
    store_.ClearKeepingRoom();
    Notify({TStringsChange::Reset});
}

void TStrings::ReleaseRoom() {
    if (lines_.capacity() > 2 * lines_.size()) lines_.shrink_to_fit();
    // This moves the texts and ends earlier views, yet raises no notification because no line
    // changes. An emptied list ends with a store without blocks.
    if (store_.Capacity() > 2 * store_.Used()) Gather();
}

void TStrings::Gather() {
    TTextStore gathered;
    gathered.Reserve(store_.Used());
    // Only the pointer changes; length and tag stay. Moving the store afterwards hands over its
    // blocks without moving the characters, so the new pointers remain good.
    for (Line& line : lines_) line.text = gathered.Add(line.Text()).data();
    store_ = std::move(gathered);
}

void TStrings::GatherWhenMostlyUnused() {
    // Both conditions must hold: 5000 unused against 4000 used gathers, but 3000 against 10 does
    // not.
    if (store_.Unused() > kGatherAbove && store_.Unused() > store_.Used()) Gather();
}

int TStrings::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        if (lines_[i].Text() == text) return i;
    }
    return -1;
}

std::string TStrings::Text() const {
    size_t size = 0;
    for (const Line& line : lines_) size += line.length + kLineEnd.size();
    std::string text;
    text.reserve(size);
    for (const Line& line : lines_) {
        text += line.Text();
        text += kLineEnd;
    }
    return text;
}

// The new lines go into a new store: `text` may be a view of the old one.
void TStrings::SetText(std::string_view text) {
    TTextStore store;
    // The text's size is enough for all lines in one block, since line ends are not stored.
    store.Reserve(text.size());
    std::vector<Line> lines;
    for (std::string_view line : SplitLineViews(text)) lines.push_back(LineOf(store.Add(line), kNoTag));
    lines_ = std::move(lines);
    store_ = std::move(store);
    if (sorted_) Sort();
    Notify({TStringsChange::Reset});
}

void TStrings::Assign(const TStrings& other) {
    // Without this, clearing lines_ below would empty the source as well.
    if (&other == this) return;
    TTextStore store;
    store.Reserve(other.store_.Used());
    lines_.clear();
    for (const Line& line : other.lines_) lines_.push_back(LineOf(store.Add(line.Text()), line.tag));
    store_ = std::move(store);
    // The list's own sorted flag decides; the other list's is not taken over.
    if (sorted_) Sort();
    Notify({TStringsChange::Reset});
}

void TStrings::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    // Turning sorting off leaves the lines in their present order, so there is nothing to report.
    if (!sorted_) return;
    Sort();
    Notify({TStringsChange::Reset});
}

void TStrings::Sort() {
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
        return CompareText850(a.Text(), b.Text()) < 0;
    });
}

void TStrings::Notify(TStringsChange change) {
    // Calling an empty std::function would throw, and a list without an observer is allowed.
    if (observer_) observer_(change);
}

}  // namespace platform::forms
