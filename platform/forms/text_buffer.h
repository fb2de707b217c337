#pragma once
// The text of an entry field with its caret and selection, and what the user's editing does
// to them. Positions count the bytes of the code page 850 text, 0 before the first. The
// selection runs between its anchor and the caret, from SelStart over SelLength bytes; with
// nothing selected SelLength is 0 and the anchor is the caret. A selection the program makes
// (SetSelLength, SelectAll) has the caret at its end; one the user makes (ExtendTo, Select)
// has it at either end. A line break CR LF is one step for the caret, Backspace and Delete.

#include <algorithm>
#include <cstdlib>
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

    int SelStart() const { return std::min(anchor_, caret_); }
    int SelLength() const { return std::abs(caret_ - anchor_); }
    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    // Puts the caret at `pos` (kept within the text) with nothing selected.
    void SetSelStart(int pos);
    // Selects `length` bytes from SelStart (kept within the text).
    void SetSelLength(int length);
    void SelectAll();
    // Moves the caret to `pos` and selects from the anchor to there (Shift with a caret key).
    void ExtendTo(int pos);
    // Selects from `anchor` to `caret` (both kept within the text).
    void Select(int anchor, int caret);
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

    int Clamped(int pos) const;

    std::string text_;
    int generation_ = 0;
    int anchor_ = 0;
    int caret_ = 0;
};

}  // namespace platform::forms
