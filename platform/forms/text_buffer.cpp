#include "platform/forms/text_buffer.h"

#include <algorithm>

namespace platform::forms {

bool TTextBuffer::SetText(std::string text) {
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

void TTextBuffer::SetSelStart(int pos) {
    selStart_ = std::clamp(pos, 0, Size());
    selLength_ = 0;
}

void TTextBuffer::SetSelLength(int length) {
    selLength_ = std::clamp(length, 0, Size() - selStart_);
}

void TTextBuffer::SelectAll() {
    selStart_ = 0;
    selLength_ = Size();
}

std::string TTextBuffer::SelText() const { return text_.substr(selStart_, selLength_); }

bool TTextBuffer::Replace(std::string_view text, int maxLength) {
    std::string_view put = text;
    if (maxLength > 0) {
        int room = std::max(0, maxLength - (Size() - selLength_));
        put = put.substr(0, std::min<size_t>(put.size(), room));
        bool splitsLineBreak = !put.empty() && put.back() == '\r' && put.size() < text.size() &&
                               text[put.size()] == '\n';
        if (splitsLineBreak) put.remove_suffix(1);
    }
    if (put.empty() && !text.empty()) return false;
    if (put.empty() && selLength_ == 0) return false;
    text_.replace(selStart_, selLength_, put);
    ++generation_;
    SetSelStart(selStart_ + static_cast<int>(put.size()));
    return true;
}

bool TTextBuffer::IsLineBreakAt(int pos) const {
    return pos >= 0 && pos + 1 < Size() && text_[pos] == '\r' && text_[pos + 1] == '\n';
}

int TTextBuffer::StepBack(int pos) const {
    if (pos <= 0) return 0;
    return IsLineBreakAt(pos - 2) ? pos - 2 : pos - 1;
}

int TTextBuffer::StepForward(int pos) const {
    if (pos >= Size()) return Size();
    return IsLineBreakAt(pos) ? pos + 2 : pos + 1;
}

bool TTextBuffer::Backspace() {
    if (selLength_ == 0) {
        int from = StepBack(selStart_);
        selLength_ = selStart_ - from;
        selStart_ = from;
    }
    return DeleteSelection();
}

bool TTextBuffer::DeleteForward() {
    if (selLength_ == 0) selLength_ = StepForward(selStart_) - selStart_;
    return DeleteSelection();
}

void TTextBuffer::CaretLeft() {
    if (selLength_ > 0) {
        SetSelStart(selStart_);
        return;
    }
    SetSelStart(StepBack(selStart_));
}

void TTextBuffer::CaretRight() {
    if (selLength_ > 0) {
        SetSelStart(Caret());
        return;
    }
    SetSelStart(StepForward(selStart_));
}

}  // namespace platform::forms
