#pragma once
// A list of text lines (code page 850), each with a number of the caller's own beside it (the
// picture of a line of a picture list), as the lists, boxes, radio groups and memos hold
// their items.
//
// A list that belongs to a control tells it of every change through its observer, so that
// the control keeps its selection in step and tells the back end; the observer runs after the
// change. A sorted list keeps its lines in the order of CompareText850: Add and Insert put a
// line where that order wants it (after the lines equal to it), and turning Sorted on sorts
// the lines once. Replacing or exchanging lines of a sorted list is the caller's business.
//
// The texts live in the list's text store (text_store.h), not in a string each: a line costs
// its characters and a pointer, a length and a tag. A line's text is a view, valid until the
// lines next change.
//
// An index outside the lines is a fault of the program: the class library's exception
// EPlatform "List index out of bounds (<index>)".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/text_store.h"

namespace platform::forms {

// What changed in a list: one line inserted, deleted or replaced at `index`, two lines
// exchanged (`index` and `other`), or all of it (cleared, sorted or assigned anew).
struct TStringsChange {
    enum Kind { Inserted, Deleted, Replaced, Exchanged, Reset };
    Kind kind;
    int index = -1;
    int other = -1;
};

// The index of a selected line after a change: it follows its line when lines are inserted or
// deleted before it, stays at its position when lines are replaced or exchanged, and is
// -1 (nothing selected) when its line was deleted or the whole list changed.
int IndexAfterChange(int selected, const TStringsChange& change);

class TStrings {
public:
    // The number beside a line that was given none.
    static constexpr int kNoTag = -1;

    TStrings() = default;
    TStrings(std::initializer_list<std::string> lines);
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return static_cast<int>(lines_.size()); }
    std::string_view Strings(int index) const;
    std::string_view operator[](int index) const { return Strings(index); }
    // Replaces the text of a line; its tag stays.
    void Set(int index, std::string_view text);
    int Tag(int index) const;
    void SetTag(int index, int tag);

    // Appends a line (a sorted list puts it in its place); returns the line's index.
    int Add(std::string_view text, int tag = kNoTag);
    // Appends a line of `length` characters that `build` writes in place: it is called with
    // the line's room (std::span<char>) before the line is added. Returns the line's index.
    template <class Build>
    int AddBuilt(std::size_t length, int tag, Build&& build);
    // Inserts a line before line `index` (Count() appends); a sorted list puts it in its place.
    void Insert(int index, std::string_view text, int tag = kNoTag);
    void Delete(int index);
    void Exchange(int index1, int index2);
    void Clear();

    // Room for `lines` more lines of `textBytes` characters in all, so that adding them
    // allocates nothing more. The room of an empty list is made what is asked for.
    void Reserve(int lines, std::size_t textBytes);
    // Removes every line like Clear, but keeps the room they took: the lines added next go
    // into it instead of new memory, until ReleaseRoom gives back what was not taken again.
    // A list that is loaded anew line by line then allocates nothing.
    void ClearKeepingRoom();
    void ReleaseRoom();

    // The first line that equals `text` byte for byte, or -1.
    int IndexOf(std::string_view text) const;

    // Every line followed by CR LF.
    std::string Text() const;
    // Replaces the lines by the lines of `text`: CR LF, a lone CR and a lone LF each end a
    // line, and an empty rest after the last line end is no line ("" gives no lines,
    // "a\r\n" one line, "a\r\n\r\n" two).
    void SetText(std::string_view text);
    // Replaces the lines by those of another list, tags included.
    void Assign(const TStrings& other);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);

    // The control that owns the list hears of every change here.
    void SetObserver(std::function<void(const TStringsChange&)> observer) {
        observer_ = std::move(observer);
    }

private:
    // A line's text in the store. A line is shorter than 4 GiB.
    struct Line {
        const char* text = nullptr;
        std::uint32_t length = 0;
        int tag = kNoTag;

        std::string_view Text() const { return {text, length}; }
    };

    void Check(int index) const;
    // Inserts the line of a text already in the store at `index`, or where the order wants it
    // in a sorted list; returns the index.
    int Place(int index, std::string_view stored, int tag);
    static Line LineOf(std::string_view stored, int tag);
    void Sort();
    // Where a new line goes in a sorted list: after the lines that are equal to it.
    int SortedPosition(std::string_view text) const;
    // The lines' texts gathered into a new store of just their size.
    void Gather();
    // Gathers when more than half of the store is texts of lines deleted or replaced.
    void GatherWhenMostlyUnused();
    void Notify(TStringsChange change);

    std::vector<Line> lines_;
    TTextStore store_;
    bool sorted_ = false;
    std::function<void(const TStringsChange&)> observer_;
};

template <class Build>
int TStrings::AddBuilt(std::size_t length, int tag, Build&& build) {
    char* room = store_.New(length);
    build(std::span<char>(room, length));
    return Place(Count(), {room, length}, tag);
}

// The lines of a text as TStrings::SetText splits it.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace platform::forms
