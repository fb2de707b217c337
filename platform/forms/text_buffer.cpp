/*
 * Edits a text together with an anchor and a caret, both of which stay between 0 and Size().
 * Typing and deleting meet in Replace, which swaps the selected range for new bytes; Backspace and
 * DeleteForward first select one step when nothing is selected. SetText and Append bypass it, and
 * Append leaves generation_ alone.
 */
#include "platform/forms/text_buffer.h"

#include <algorithm>

namespace platform::forms {

bool TTextBuffer::SetText(std::string text) {
    // Compared before the move empties the argument. An equal text keeps the generation but still
    // sends the caret to the end.
    bool changed = text != text_;
    text_ = std::move(text);
    if (changed) ++generation_;
    SetSelStart(Size());
    return changed;
}

void TTextBuffer::Append(std::string_view text) {
    text_ += text;
    SetSelStart(Size());
}

int TTextBuffer::Clamped(int pos) const { return std::clamp(pos, 0, Size()); }

void TTextBuffer::SetSelStart(int pos) {
    anchor_ = Clamped(pos);
    caret_ = anchor_;
}

void TTextBuffer::SetSelLength(int length) {
    anchor_ = SelStart();
    // A negative length selects nothing. In 10 bytes, start 8 with length 5 puts the caret at 10.
    caret_ = std::clamp(anchor_ + length, anchor_, Size());
}

void TTextBuffer::SelectAll() {
    anchor_ = 0;
    caret_ = Size();
}

void TTextBuffer::ExtendTo(int pos) { caret_ = Clamped(pos); }

void TTextBuffer::Select(int anchor, int caret) {
    anchor_ = Clamped(anchor);
    caret_ = Clamped(caret);
}

std::string TTextBuffer::SelText() const { return text_.substr(SelStart(), SelLength()); }

bool TTextBuffer::Replace(std::string_view text, int maxLength) {
    std::string_view put = text;
    int start = SelStart();
    int length = SelLength();
    if (maxLength > 0) {
        // The selected bytes give up their room: 10 bytes with 2 selected and a limit of 12 leave
        // 4.
        int room = std::max(0, maxLength - (Size() - length));
        put = put.substr(0, std::min<size_t>(put.size(), room));
        bool splitsLineBreak = !put.empty() && put.back() == '\r' && put.size() < text.size() &&
                               text[put.size()] == '\n';
        // With room for 3, "ab\r\n" is cut to "ab".
        if (splitsLineBreak) put.remove_suffix(1);
    }
    // Without this, text that does not fit would still delete the selection.
    if (put.empty() && !text.empty()) return false;
    if (put.empty() && length == 0) return false;
    text_.replace(start, length, put);
    ++generation_;
    SetSelStart(start + static_cast<int>(put.size()));
    return true;
}

bool TTextBuffer::IsLineBreakAt(int pos) const {
    return pos >= 0 && pos + 1 < Size() && text_[pos] == '\r' && text_[pos + 1] == '\n';
}

int TTextBuffer::StepBack(int pos) const {
    if (pos <= 0) return 0;
    // From 3 in "a\r\nb" the step lands on 1; IsLineBreakAt rejects the negative position that pos
    // 1 gives.
    return IsLineBreakAt(pos - 2) ? pos - 2 : pos - 1;
}

int TTextBuffer::StepForward(int pos) const {
    if (pos >= Size()) return Size();
    return IsLineBreakAt(pos) ? pos + 2 : pos + 1;
}

bool TTextBuffer::Backspace() {
    // At position 0 the anchor stays on the caret, so Replace finds nothing to delete and returns
    // false.
    if (anchor_ == caret_) anchor_ = StepBack(caret_);
    return DeleteSelection();
}

bool TTextBuffer::DeleteForward() {
    if (anchor_ == caret_) anchor_ = StepForward(caret_);
    return DeleteSelection();
}

void TTextBuffer::CaretLeft() {
    if (SelLength() > 0) {
        SetSelStart(SelStart());
        return;
    }
    SetSelStart(StepBack(caret_));
}

void TTextBuffer::CaretRight() {
    if (SelLength() > 0) {
        SetSelStart(SelStart() + SelLength());
        return;
    }
    SetSelStart(StepForward(caret_));
}

}  // namespace platform::forms
