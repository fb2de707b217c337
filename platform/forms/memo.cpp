/*
 * Keeps one content in two forms, a text buffer and a list of lines, and carries a change of
 * either over to the other. A changed text arrives in TextChanged, which refills the list; a
 * changed list arrives through its observer in LinesChanged, which edits the buffer. While the
 * list is being refilled, splitting_ makes the observer ignore it, so the two do not chase each
 * other. Both paths end in TellTextChanged and then OnChange.
 */
#include "platform/forms/memo.h"

#include <algorithm>

namespace platform::forms {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

bool HasBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

TMemo::TMemo(TComponent* owner, std::string name) : TCustomEdit(owner, std::move(name), "TMemo") {
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
    lines_.SetObserver([this](const TStringsChange& change) { LinesChanged(change); });
}

void TMemo::SetWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    Changed(TChange::Appearance);
}

void TMemo::SetScrollBars(TScrollStyle style) {
    if (style == scrollBars_) return;
    scrollBars_ = style;
    Changed(TChange::Appearance);
}

// An EndUpdate without a BeginUpdate is ignored, so the count stays at zero or above. With two
// nested BeginUpdate calls and three changes between, the second EndUpdate makes the one Changed
// call.
void TMemo::EndUpdate() {
    if (updateCount_ == 0) return;
    if (--updateCount_ > 0) return;
    if (!textPending_) return;
    textPending_ = false;
    Changed(TChange::Text);
}

std::string TMemo::Acceptable(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsBreak(text[i])) {
            out += text[i];
            continue;
        }
        out += kLineEnd;
        // Skips the LF of a pair so that it counts once: "a\r\nb" keeps one break, while "a\n\rb"
        // gets two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

void TMemo::TextChanged() {
    // The list is refilled first, so an OnChange handler finds Lines matching the text.
    SplitIntoLines();
    TellTextChanged();
    if (OnChange) OnChange(this);
}

void TMemo::TellTextChanged() {
    if (Updating()) {
        textPending_ = true;
        return;
    }
    Changed(TChange::Text);
}

void TMemo::SplitIntoLines() {
    splitting_ = true;
    lines_.SetText(Text());
    splitting_ = false;
}

void TMemo::LinesChanged(const TStringsChange& change) {
    if (splitting_) return;
    // A line added at the end is appended to the buffer; other changes rewrite the whole text.
    // Adding "b" to the text "a" first closes the open line, giving "a\r\nb\r\n".
    bool appended = change.kind == TStringsChange::Inserted && change.index == lines_.Count() - 1;
    if (appended) {
        const std::string& text = Text();
        if (!text.empty() && !IsBreak(text.back())) Buffer().Append(kLineEnd);
        Buffer().Append(lines_[change.index]);
        Buffer().Append(kLineEnd);
    } else {
        Buffer().SetText(lines_.Text());
    }
    // A line given with line breaks in it is several lines of the memo.
    bool newText =
        change.kind == TStringsChange::Inserted || change.kind == TStringsChange::Replaced;
    // The index is used only after an insertion or replacement, when the line is still there;
    // after a removal it could point past the end.
    if (change.kind == TStringsChange::Reset || (newText && HasBreak(lines_[change.index]))) {
        SplitIntoLines();
    }
    TellTextChanged();
    if (OnChange) OnChange(this);
}

int TMemo::LineStart(int pos) const {
    const std::string& text = Text();
    while (pos > 0 && !IsBreak(text[pos - 1])) --pos;
    return pos;
}

int TMemo::LineEnd(int pos) const {
    const std::string& text = Text();
    int size = static_cast<int>(text.size());
    while (pos < size && !IsBreak(text[pos])) ++pos;
    return pos;
}

// Keeps the column, cut to the length of the target line: in "abcd\r\nx", Down from position 2
// aims at 6 + 2 = 8 and stops at 7. On the first or last line the target stays the caret. Lines
// end at breaks in the text, so word wrap plays no part.
void TMemo::CaretToLine(bool up, bool extend) {
    int caret = Buffer().Caret();
    int start = LineStart(caret);
    int column = caret - start;
    int target = caret;
    if (up && start > 0) {
        // Relies on StepBack crossing CR LF as one step, since prevEnd has to be the end of the
        // line above.
        int prevEnd = Buffer().StepBack(start);
        target = std::min(LineStart(prevEnd) + column, prevEnd);
    }
    int end = LineEnd(caret);
    if (!up && end < Buffer().Size()) {
        int nextStart = Buffer().StepForward(end);
        target = std::min(nextStart + column, LineEnd(nextStart));
    }
    CaretTo(target, extend);
}

void TMemo::KeyDefault(TKeyCode code) {
    switch (code) {
        case kbReturn:
        case kbEnter:
            UserType(kLineEnd);
            return;
        case kbUp:
        case kbDown:
        case kbShift | kbUp:
        case kbShift | kbDown:
            CaretToLine((code & ~kbShift) == kbUp, (code & kbShift) != 0);
            return;
        case kbHome:
        case kbShift | kbHome:
            CaretTo(LineStart(Buffer().Caret()), (code & kbShift) != 0);
            return;
        case kbEnd:
        case kbShift | kbEnd:
            CaretTo(LineEnd(Buffer().Caret()), (code & kbShift) != 0);
            return;
        default:
            TCustomEdit::KeyDefault(code);
    }
}

}  // namespace platform::forms
