#pragma once
// The back end for tests: no screen. Time is a virtual clock that the test advances
// (virtual_clock.h); message boxes and input boxes are recorded and answered from queues the
// test fills; beeps and the clipboard are plain data; text is measured with a fixed character
// width. The scripted user (scripted_user.h) drives it.

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/backend.h"

namespace platform::headless {

using namespace platform::forms;

// The test's script and the program went apart: the program waits for input that the script
// does not give (a modal window left open, a question nobody answered), or the script gives
// input the program cannot take. Not an std::exception, so no handler frame catches it: it
// unwinds every handler and nested loop up to the test.
struct EHeadlessStuck {
    std::string what;
};

struct RecordedBox {
    std::string text;
    std::string title;
    TMsgButtons buttons;
    TMsgResult answer;
    TMsgIcon icon = TMsgIcon::None;
};

struct RecordedInput {
    std::string title;
    std::string prompt;
    bool answered;
    std::string value;
};

struct RecordedBeep {
    int frequencyHz;
    int durationMs;
};

class HeadlessBackend : public Backend {
public:
    static constexpr int kCharWidth = 7;
    static constexpr int kTextHeight = 14;

    // --- the virtual clock ---
    // SetNow moves the time without running the loop (time a handler's own steps take);
    // AdvanceClock (virtual_clock.h) lets it pass with the loop running.
    int64_t NowMs() override { return nowMs_; }
    void SetNow(int64_t ms) { nowMs_ = ms; }

    // --- answers the test gives in advance ---
    // The next message box returns this answer (after `during` ran, if given: it runs inside
    // the box's nested loop).
    void AnswerNextBox(TMsgResult answer, std::function<void()> during = {});
    // The next input box returns this text (code page 850), or is cancelled.
    void AnswerNextInput(std::string value);
    void CancelNextInput();
    // What runs when the loop next waits for input (inside a modal window): the test's
    // actions, one queued action for each wait.
    void WhenWaiting(std::function<void()> action);

    const std::vector<RecordedBox>& Boxes() const { return boxes_; }
    const std::vector<RecordedInput>& Inputs() const { return inputs_; }
    const std::vector<RecordedBeep>& Beeps() const { return beeps_; }
    void ClearRecords();
    // What the test scripted and the program never asked for ("" when everything was used);
    // it is forgotten then.
    std::string TakeUnusedScript();

    // The modal window that takes the user's input now (the one shown modally last and still
    // open), or nullptr.
    TForm* InnermostModal() const;

    int screenWidth = 1024;
    int screenHeight = 768;
    TPoint pointer{0, 0};
    TPopupMenu* lastPopup = nullptr;
    TPoint lastPopupPos{};

    // --- Backend ---
    void WaitForEvents(int64_t untilMs) override;
    void Wake() override {}
    TMsgResult MessageBox(const std::string& text, const std::string& title, TMsgButtons buttons,
                          TMsgIcon icon) override;
    bool InputQuery(const std::string& title, const std::string& prompt,
                    std::string& value) override;
    void ShowPopupMenu(TPopupMenu& menu, TPoint screenPos) override;
    void Beep(int frequencyHz, int durationMs) override;
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    TPoint PointerPos() override { return pointer; }
    int TextWidth(const TFont& font, const std::string& text) override;
    int TextHeight(const TFont& font) override;
    void FormLoaded(TForm&) override {}
    void FormShown(TForm& form, bool modal) override;
    void FormHidden(TForm& form) override;
    void ControlChanged(TControl&, TChange, const TLineChanges&) override {}
    void FocusChanged(TControl*) override {}

private:
    struct BoxAnswer {
        TMsgResult answer;
        std::function<void()> during;
    };
    struct InputAnswer {
        bool answered;
        std::string value;
    };
    int64_t nowMs_ = 0;
    std::deque<BoxAnswer> boxAnswers_;
    std::deque<InputAnswer> inputAnswers_;
    std::deque<std::function<void()>> waitingActions_;
    std::vector<RecordedBox> boxes_;
    std::vector<RecordedInput> inputs_;
    std::vector<RecordedBeep> beeps_;
    std::string clipboard_;
    std::vector<TForm*> modalForms_;  // in the order they were shown
};

}  // namespace platform::headless
