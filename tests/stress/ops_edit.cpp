// The edits: a marker line typed at the end of the note, a customer or a quantity typed over,
// a status step. Each goes to a hot entry or to any line, as the user would: the editor
// entered, the keys typed, the editor left with Esc, which saves.

#include <string>

#include "main/haupt.h"
#include "marks.h"
#include "platform/forms/key_codes.h"
#include "platform/headless/headless_backend.h"
#include "start_data.h"
#include "station.h"

namespace quillox::stress {
namespace {

using namespace platform::forms;

// A note of this many lines loses the first half of them with its next edit, so that it
// always fits its record.
constexpr int kMostNoteLines = 100;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void TStation::EditNote() {
    if (!ShowTarget(false)) return;
    TTyped typed = TypeIntoNote();
    LeaveEdit(typed);
}

TStation::TTyped TStation::TypeIntoNote() {
    auto& memo = *H().Memo1;
    user_->focus(memo);
    // What the keys go into: the entry and the note as the screen shows them now.
    TOperation operation = Here("note");
    operation.marker = NoteMarker(plan_.ws, ++seq_);
    const std::string note = memo.Text();
    const TNoteLines lines = NoteLines(note);
    std::size_t cut = 0;
    if (lines.markers.size() + lines.junk.size() >= kMostNoteLines) {
        cut = LineStart(note, kMostNoteLines / 2);
        operation.trimmed = NoteLines(note.substr(0, cut)).markers;
    }
    operation.base = NoteLines(note.substr(cut)).markers;
    Begin(operation);

    if (cut > 0) {
        user_->run([&] { memo.UserSelect(0, static_cast<int>(cut)); });
        user_->press(kbDelete);
    }
    int64_t lockT = 0;
    if (backend_.Boxes().empty()) {
        // The marker goes on a line of its own at the end.
        const int end = static_cast<int>(memo.Text().size());
        user_->run([&] { memo.UserSelect(end, end); });
        if (!memo.Text().empty() && !EndsWith(memo.Text(), "\r\n")) user_->press(kbReturn);
        if (backend_.Boxes().empty()) lockT = TypeKeys(operation.marker);
    }
    const bool taken = memo.Focused() && EndsWith(memo.Text(), operation.marker);
    return {operation, lockT, taken, taken ? "" : Screen()};
}

void TStation::EditCustomer() {
    EditField(*H().Edit2, "customer", CustomerValue(plan_.ws, ++seq_));
}

void TStation::EditQuantity() {
    EditField(*H().Edit3, "quantity", QuantityValue(plan_.ws, ++seq_));
}

void TStation::EditField(TEdit& field, const std::string& op, const std::string& value) {
    if (!ShowTarget(true) || !OrderCategory()) return;
    user_->focus(field);
    TOperation operation = Here(op);
    (op == "customer" ? operation.customer : operation.quantity) = value;
    Begin(operation);
    user_->run([&] { field.UserSetText(value); });
    const int64_t lockT = backend_.Boxes().empty() ? MonotonicNs() : 0;
    const bool taken = field.Focused() && field.Text() == value;
    TTyped typed{operation, lockT, taken, taken ? "" : Screen()};
    LeaveEdit(typed);
}

void TStation::StepStatus() {
    if (!ShowTarget(true) || !OrderCategory()) return;
    const int status = H().RadioGroup1->ItemIndex();
    if (status < 0 || status >= 3) return;
    TOperation operation = Here("step");
    operation.status = std::to_string(status + 1);
    Begin(operation);
    // The question comes under the record lock.
    int64_t lockT = 0;
    user_->answerNext(TMsgResult::Yes, [&] { lockT = MonotonicNs(); });
    user_->click(*H().RadioGroup1, status + 1);
    const std::string told = Told();
    if (!told.empty()) return End(told, operation, lockT);
    // After the step, a reload for a change elsewhere may show another entry at the line, and
    // the group its status: the step is then judged by the file alone.
    const bool stepped = Asked() && (H().RadioGroup1->ItemIndex() == status + 1 ||
                                     Shown() != operation.article);
    End(stepped ? "ok" : "dropped", operation, lockT);
}

}  // namespace quillox::stress
