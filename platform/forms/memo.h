#pragma once
// A multi-line entry field (see TCustomEdit for the text, the limits, the clipboard and the
// change event). Its text holds the lines separated by CR LF; Lines is the same content as a
// list: an empty rest after the last line break is no line, so Lines.Text() (every line
// followed by CR LF) gives "" for an empty memo and "a\r\n" for the text "a" and for "a\r\n".
//
// Changing Lines changes the text, and every change of the content raises OnChange, from the
// program (SetText, Lines.Add, Lines.Clear, ...) as from the user; Lines.Add appends "line"
// CR LF to the text. Turning the painting off (BeginUpdate, nestable) holds back the drawing
// until the last EndUpdate, which tells the back end once; the change events still run.
//
// Keys of its own besides the field's: Return and keypad Enter put a line break (CR LF) at
// the caret; Up and Down move the caret to the line above or below, Home and End to the start
// and end of its line, with Shift selecting as they go. Typed or pasted line breaks (CR, LF or
// CR LF) become CR LF.

#include <string>
#include <string_view>

#include "platform/forms/custom_edit.h"
#include "platform/forms/strings.h"

namespace platform::forms {

enum class TScrollStyle : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

class TMemo : public TCustomEdit {
public:
    static constexpr int kDefaultWidth = 185;
    static constexpr int kDefaultHeight = 89;

    TMemo(TComponent* owner, std::string name);

    TStrings& Lines() { return lines_; }
    const TStrings& Lines() const { return lines_; }

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    void KeyDefault(TKeyCode code) override;

protected:
    std::string Acceptable(std::string_view text) const override;
    bool MultiLine() const override { return true; }
    void TextChanged() override;

private:
    // The program changed Lines: the text follows.
    void LinesChanged(const TStringsChange& change);
    // Lines follow the text.
    void SplitIntoLines();
    // The back end hears of the change now, or at the last EndUpdate.
    void TellTextChanged();

    int LineStart(int pos) const;
    int LineEnd(int pos) const;
    void CaretToLine(bool up, bool extend);

    TStrings lines_;
    bool splitting_ = false;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = TScrollStyle::None;
    int updateCount_ = 0;
    bool textPending_ = false;
};

}  // namespace platform::forms
