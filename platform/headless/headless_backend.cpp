#include "platform/headless/headless_backend.h"

namespace platform::headless {

void HeadlessBackend::AnswerNextBox(TMsgResult answer, std::function<void()> during) {
    boxAnswers_.push_back({answer, std::move(during)});
}

void HeadlessBackend::AnswerNextInput(std::string value) {
    inputAnswers_.push_back({true, std::move(value)});
}

void HeadlessBackend::CancelNextInput() { inputAnswers_.push_back({false, {}}); }

void HeadlessBackend::WhenWaiting(std::function<void()> action) {
    waitingActions_.push_back(std::move(action));
}

void HeadlessBackend::ClearRecords() {
    boxes_.clear();
    inputs_.clear();
    beeps_.clear();
}

void HeadlessBackend::WaitForEvents(int64_t) {
    if (waitingActions_.empty()) {
        throw EHeadlessStuck{"the program waits for input (a modal window is open) and the test "
                             "has no more actions for it"};
    }
    auto action = std::move(waitingActions_.front());
    waitingActions_.pop_front();
    action();
}

TMsgResult HeadlessBackend::MessageBox(const std::string& text, const std::string& title,
                                       TMsgButtons buttons, TMsgIcon) {
    BoxAnswer answer{buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::No, {}};
    bool given = !boxAnswers_.empty();
    if (given) {
        answer = std::move(boxAnswers_.front());
        boxAnswers_.pop_front();
    }
    boxes_.push_back({text, title, buttons, answer.answer});
    if (!given && buttons != TMsgButtons::Ok) {
        throw EHeadlessStuck{"a question box nobody answered: " + title + ": " + text};
    }
    if (answer.during) answer.during();
    return answer.answer;
}

bool HeadlessBackend::InputQuery(const std::string& title, const std::string& prompt,
                                 std::string& value) {
    if (inputAnswers_.empty()) {
        inputs_.push_back({title, prompt, false, value});
        throw EHeadlessStuck{"an input box nobody filled: " + title + ": " + prompt};
    }
    InputAnswer answer = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    inputs_.push_back({title, prompt, answer.answered, answer.value});
    if (answer.answered) value = answer.value;
    return answer.answered;
}

void HeadlessBackend::ShowPopupMenu(TPopupMenu& menu, TPoint screenPos) {
    lastPopup = &menu;
    lastPopupPos = screenPos;
}

void HeadlessBackend::Beep(int frequencyHz, int durationMs) {
    beeps_.push_back({frequencyHz, durationMs});
}

int HeadlessBackend::TextWidth(const TFont&, const std::string& text) {
    return kCharWidth * static_cast<int>(text.size());
}

int HeadlessBackend::TextHeight(const TFont&) { return kTextHeight; }

}  // namespace platform::headless
