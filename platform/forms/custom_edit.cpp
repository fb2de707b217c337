#include "platform/forms/custom_edit.h"

#include "platform/forms/application.h"

namespace platform::forms {

TCustomEdit::TCustomEdit(TComponent* owner, std::string name, std::string className)
    : TControl(owner, std::move(name), std::move(className)) {}

void TCustomEdit::SetText(std::string text) {
    bool changed = buffer_.SetText(std::move(text));
    TextSetByProgram();
    if (changed) TextChanged();
}

void TCustomEdit::SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Changed(TChange::State);
}

void TCustomEdit::SetSelStart(int pos) {
    buffer_.SetSelStart(pos);
    SelectionMoved();
}

void TCustomEdit::SetSelLength(int length) {
    buffer_.SetSelLength(length);
    SelectionMoved();
}

void TCustomEdit::SelectAll() {
    buffer_.SelectAll();
    SelectionMoved();
}

void TCustomEdit::FocusEntered(bool byClick) {
    if (byClick || MultiLine()) return;
    SelectAll();
}

void TCustomEdit::CaretTo(int pos, bool extend) {
    if (extend) {
        buffer_.ExtendTo(pos);
    } else {
        buffer_.SetSelStart(pos);
    }
    SelectionMoved();
}

void TCustomEdit::UserSelect(int anchor, int caret) {
    buffer_.Select(anchor, caret);
    SelectionMoved();
}

// Does not ask TakesInput, so copying also works in a field that refuses edits. An empty selection
// leaves the clipboard as it was.
void TCustomEdit::CopyToClipboard() {
    if (buffer_.SelLength() == 0) return;
    Application().GetBackend().SetClipboardText(buffer_.SelText());
}

void TCustomEdit::CutToClipboard() {
    if (!TakesInput() || buffer_.SelLength() == 0) return;
    // Copied first, because the deletion removes the text that the clipboard needs.
    CopyToClipboard();
    if (buffer_.DeleteSelection()) TextChanged();
}

void TCustomEdit::PasteFromClipboard() {
    InsertByUser(Application().GetBackend().ClipboardText());
}

void TCustomEdit::UserType(std::string_view text) { InsertByUser(text); }

void TCustomEdit::InsertByUser(std::string_view text) {
    if (!TakesInput()) return;
    std::string acceptable = Acceptable(text);
    // Text beginning with a line break leaves nothing to insert; returning here keeps the selected
    // text from being replaced by nothing.
    if (acceptable.empty()) return;
    if (buffer_.Replace(acceptable, maxLength_)) TextChanged();
}

void TCustomEdit::UserReplace(int start, int length, std::string_view text) {
    if (!TakesInput()) return;
    buffer_.Select(start, start + length);
    // Empty text means deleting the range, which InsertByUser would ignore.
    if (!text.empty()) {
        InsertByUser(text);
        return;
    }
    if (buffer_.DeleteSelection()) TextChanged();
}

void TCustomEdit::UserSetText(std::string text) {
    if (!TakesInput()) return;
    if (maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_) text.resize(maxLength_);
    if (buffer_.SetText(std::move(text))) TextChanged();
}

// Keeps the text up to the first line break: "ab\r\ncd" gives "ab". Without a break the search
// returns npos, and substr takes everything.
std::string TCustomEdit::Acceptable(std::string_view text) const {
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

void TCustomEdit::TextChanged() {
    // The back end is told before the handler runs, so if OnChange sets the text again, its notice
    // follows this one in order.
    Changed(TChange::Text);
    if (OnChange) OnChange(this);
}

// An editing key ends here even when the field refuses the edit, so Backspace in such a field is
// not passed on to the parent.
void TCustomEdit::KeyDefault(TKeyCode code) {
    switch (code) {
        case kbBackspace:
            if (TakesInput() && buffer_.Backspace()) TextChanged();
            return;
        case kbDelete:
            if (TakesInput() && buffer_.DeleteForward()) TextChanged();
            return;
        case kbShift | kbInsert:
            PasteFromClipboard();
            return;
        case kbCtrl | kbInsert:
            CopyToClipboard();
            return;
        case kbShift | kbDelete:
        case kbCtrlX:
            CutToClipboard();
            return;
        case kbCtrlV:
            PasteFromClipboard();
            return;
        case kbCtrlC:
            CopyToClipboard();
            return;
        case kbCtrlA:
            SelectAll();
            return;
        case kbLeft:
            buffer_.CaretLeft();
            SelectionMoved();
            return;
        case kbRight:
            buffer_.CaretRight();
            SelectionMoved();
            return;
        case kbShift | kbLeft:
            CaretTo(buffer_.StepBack(buffer_.Caret()), true);
            return;
        case kbShift | kbRight:
            CaretTo(buffer_.StepForward(buffer_.Caret()), true);
            return;
        case kbHome:
        case kbShift | kbHome:
            // The Shift bit decides between extending the selection and simply moving the caret.
            CaretTo(0, (code & kbShift) != 0);
            return;
        case kbEnd:
        case kbShift | kbEnd:
            CaretTo(buffer_.Size(), (code & kbShift) != 0);
            return;
        default:
            break;
    }
    // Codes from the space up to kbVirtual are characters and take the same route as typed text,
    // with its checks and length limit. What remains goes to TControl, which handles Tab and
    // offers other keys to the parent.
    if (code >= ' ' && code < kbVirtual) {
        UserType(std::string(1, static_cast<char>(CharOf(code))));
        return;
    }
    TControl::KeyDefault(code);
}

}  // namespace platform::forms
