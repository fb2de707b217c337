#pragma once
// What the entry fields have in common (the edit, the memo and the combo box's edit part): a
// code page 850 text with a caret and a selection, a length limit, a read-only mode, the
// clipboard, and the change event.
//
// Every change of the text raises OnChange once, whoever made it: typing, Backspace, Delete,
// cut and paste by the user, and text set by the program (SetText, only when the new text
// differs). The limits are the user's: MaxLength (0 = none) and ReadOnly refuse what the user
// types or pastes beyond them, while the program's own SetText takes its text whole, also
// beyond MaxLength (callers that want a cut text cut it themselves). A typed text of which
// nothing fits is refused; of a longer one as much goes in as fits.
//
// Keys of the field's own (those that no OnScan consumed): a typed character goes in at the
// caret; Backspace and Delete delete; Left, Right, Home and End move the caret, and with Shift
// select from where the selection began to where the caret goes; Shift+Insert pastes,
// Ctrl+Insert copies, Shift+Delete cuts, and beside them the desktop's Ctrl+V, Ctrl+C, Ctrl+X
// and Ctrl+A (select all). After the program set the text, the caret stands at its end.
//
// A one-line field that the focus enters by the keyboard or the program (Tab, a focus move of
// a handler, a posted focus) selects its whole text once its OnEnter ran, so that what is
// typed replaces it; a click places the caret instead. A multi-line field (the memo) keeps its
// caret either way.

#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/forms/text_buffer.h"

namespace platform::forms {

class TCustomEdit : public TControl {
public:
    const std::string& Text() const { return buffer_.Text(); }
    void SetText(std::string text);
    void Clear() { SetText(""); }
    // See TTextBuffer::Generation: the same generation means only appended to.
    int TextGeneration() const { return buffer_.Generation(); }

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    int SelStart() const { return buffer_.SelStart(); }
    // Puts the caret at `pos` with nothing selected.
    void SetSelStart(int pos);
    int SelLength() const { return buffer_.SelLength(); }
    // Selects `length` characters from SelStart.
    void SetSelLength(int length);
    std::string SelText() const { return buffer_.SelText(); }
    void SelectAll();
    // Where the caret stands: at one end of the selection (at its end for a selection the
    // program made), the anchor at the other.
    int Caret() const { return buffer_.Caret(); }
    int Anchor() const { return buffer_.Anchor(); }

    // The desktop's clipboard. Copy takes the selected text (nothing when none is selected);
    // cut moves it there; paste puts the clipboard's text in place of the selection. Cut and
    // paste are the user's editing: refused while read-only, paste within MaxLength.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    bool CanFocus() const override { return true; }
    void FocusEntered(bool byClick) override;

    // --- input from the user ---
    // Text typed at the caret, in place of the selection.
    void UserType(std::string_view text);
    // The back end reports the field's whole new text (kept within MaxLength).
    void UserSetText(std::string text);
    // The back end reports that the user's editing in the widget (a paste with the middle
    // mouse button) replaced `length` characters from `start` by `text`: taken as typed in
    // place of them, so a single-line field takes the first line of it.
    void UserReplace(int start, int length, std::string_view text);
    // The user selected with the mouse, from `anchor` to `caret`.
    void UserSelect(int anchor, int caret);
    void KeyDefault(TKeyCode code) override;

    TNotifyEvent OnChange;

protected:
    TCustomEdit(TComponent* owner, std::string name, std::string className);

    // What of typed or pasted text this field takes: a single-line field the text up to its
    // first line break.
    virtual std::string Acceptable(std::string_view text) const;
    // Whether the user may change the text now.
    virtual bool TakesInput() const { return !readOnly_; }
    // Whether the field holds several lines.
    virtual bool MultiLine() const { return false; }
    // The text changed: tells the back end and raises OnChange.
    virtual void TextChanged();
    // The program set the text (SetText), changed or not, before OnChange runs.
    virtual void TextSetByProgram() {}
    // The caret or the selection moved.
    void SelectionMoved() { Changed(TChange::Selection); }
    // Moves the caret to `pos`; with `extend` the selection reaches there from its anchor.
    void CaretTo(int pos, bool extend);

    TTextBuffer& Buffer() { return buffer_; }
    const TTextBuffer& Buffer() const { return buffer_; }

private:
    // Puts the user's text in place of the selection, within the limits.
    void InsertByUser(std::string_view text);

    TTextBuffer buffer_;
    int maxLength_ = 0;
    bool readOnly_ = false;
};

}  // namespace platform::forms
