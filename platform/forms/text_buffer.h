#pragma once
// The text of an entry field with its caret and selection, and what the user's editing does
// to them. Positions count the bytes of the code page 850 text, 0 before the first. The
// selection runs from SelStart over SelLength bytes and the caret stands at its end; with
// nothing selected SelLength is 0. A line break CR LF is one step for the caret, Backspace
// and Delete.

#include <string>
#include <string_view>

namespace platform::forms {

class TTextBuffer {
public:
    const std::string& Text() const { return text_; }
    int Size() const { return static_cast<int>(text_.size()); }
    // Replaces the whole text; the caret goes to its end. True when the text changed.
    bool SetText(std::string text);
    // Adds to the end; the caret goes to the end.
    void Append(std::string_view text);
    // Counts the changes of the text other than appending at its end. While it stays the
    // same, the text is the text of before with something appended, so a back end that
    // showed it only needs to show what was appended.
    int Generation() const { return generation_; }

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    int Caret() const { return selStart_ + selLength_; }
    // Puts the caret at `pos` (kept within the text) with nothing selected.
    void SetSelStart(int pos);
    // Selects `length` bytes from SelStart (kept within the text).
    void SetSelLength(int length);
    void SelectAll();
    std::string SelText() const;

    // Replaces the selection by `text`, or by as much of it as keeps the text within
    // `maxLength` bytes (0: no limit); a line break is not cut in two. When nothing of a
    // non-empty `text` fits, nothing changes. The caret goes behind what was put in.
    // True when the text changed.
    bool Replace(std::string_view text, int maxLength);
    bool DeleteSelection() { return Replace("", 0); }
    // Deletes the selection, or else the character before (Backspace) or at (Delete) the caret.
    bool Backspace();
    bool DeleteForward();

    // Caret moves: a selection collapses to its start (left) or end (right) first.
    void CaretLeft();
    void CaretRight();

    // Where the step before or after `pos` lands (over a whole CR LF).
    int StepBack(int pos) const;
    int StepForward(int pos) const;

private:
    bool IsLineBreakAt(int pos) const;

    std::string text_;
    int generation_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace platform::forms
