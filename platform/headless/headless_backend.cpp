/*
 * Replaces waiting for a person by queues: a box or a wait takes the front entry of its queue, in
 * the order the test filled it, and boxes are recorded with their answers. A question, an input or
 * a wait that finds its queue empty throws EHeadlessStuck instead of blocking. The list of modally
 * shown windows tells where such a wait happened.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/nls/cp850.h"

namespace platform::headless {

namespace {

std::string Counted(size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

void AppendItem(std::string& list, size_t n, const char* what) {
    // A count of zero adds nothing, so an empty list means that nothing is left over. Counts of 2
    // and 1 give "2 message box answers, 1 input box answer".
    if (n == 0) return;
    if (!list.empty()) list += ", ";
    list += Counted(n, what);
}

}  // namespace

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

std::string HeadlessBackend::TakeUnusedScript() {
    std::string unused;
    AppendItem(unused, boxAnswers_.size(), "message box answer");
    AppendItem(unused, inputAnswers_.size(), "input box answer");
    AppendItem(unused, waitingActions_.size(), "action for a modal window");
    boxAnswers_.clear();
    inputAnswers_.clear();
    waitingActions_.clear();
    return unused;
}

TForm* HeadlessBackend::InnermostModal() const {
    for (auto it = modalForms_.rbegin(); it != modalForms_.rend(); ++it) {
        // An entry that is no longer modal or visible is passed over, not removed.
        if ((*it)->Modal() && (*it)->Visible()) return *it;
    }
    return nullptr;
}

void HeadlessBackend::FormShown(TForm& form, bool modal) {
    // Taken out first, so that a window shown again moves to the end and does not stand in the
    // list twice; showing it without modal drops it.
    std::erase(modalForms_, &form);
    if (modal) modalForms_.push_back(&form);
}

void HeadlessBackend::FormHidden(TForm& form) { std::erase(modalForms_, &form); }

void HeadlessBackend::WaitForEvents(int64_t) {
    if (waitingActions_.empty()) {
        TForm* modal = InnermostModal();
        std::string where = modal ? "in the modal window " + modal->Name() : "in its main loop";
        throw EHeadlessStuck{"the program waits for input " + where +
                             " and the test has no more actions for it"};
    }
    // Taken off the queue before it runs, because the action may open another modal window whose
    // wait needs the next entry.
    auto action = std::move(waitingActions_.front());
    waitingActions_.pop_front();
    action();
}

TMsgResult HeadlessBackend::MessageBox(const std::string& text, const std::string& title,
                                       TMsgButtons buttons, TMsgIcon icon) {
    // Without a scripted answer a box with just OK returns Ok; other boxes are recorded with No
    // before the throw below.
    BoxAnswer answer{buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::No, {}};
    bool given = !boxAnswers_.empty();
    if (given) {
        answer = std::move(boxAnswers_.front());
        boxAnswers_.pop_front();
    }
    // Recorded before the throw and before `during`, so the record stays when either unwinds, and
    // boxes opened by `during` come after this one.
    boxes_.push_back({text, title, buttons, answer.answer, icon});
    if (!given && buttons != TMsgButtons::Ok) {
        throw EHeadlessStuck{"a question box nobody answered: " + nls::Cp850ToUtf8(title) + ": " +
                             nls::Cp850ToUtf8(text)};
    }
    if (answer.during) answer.during();
    return answer.answer;
}

bool HeadlessBackend::InputQuery(const std::string& title, const std::string& prompt,
                                 std::string& value) {
    if (inputAnswers_.empty()) {
        inputs_.push_back({title, prompt, false, value});
        throw EHeadlessStuck{"an input box nobody filled: " + nls::Cp850ToUtf8(title) + ": " +
                             nls::Cp850ToUtf8(prompt)};
    }
    InputAnswer answer = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    inputs_.push_back({title, prompt, answer.answered, answer.value});
    // A cancelled input leaves the caller's text as it was, while its record holds an empty value.
    if (answer.answered) value = answer.value;
    return answer.answered;
}

void HeadlessBackend::ShowPopupMenu(TPopupMenu& menu, TPoint screenPos) {
    // The menu is remembered by address and not run; the call returns at once.
    lastPopup = &menu;
    lastPopupPos = screenPos;
}

void HeadlessBackend::Beep(int frequencyHz, int durationMs) {
    beeps_.push_back({frequencyHz, durationMs});
}

int HeadlessBackend::TextWidth(const TFont&, const std::string& text) {
    // A character is one byte in code page 850, so "Hammer" measures 6 * 7 = 42 pixels in any
    // font.
    return kCharWidth * static_cast<int>(text.size());
}

int HeadlessBackend::TextHeight(const TFont&) { return kTextHeight; }

}  // namespace platform::headless
