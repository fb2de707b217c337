// The operations on whole entries: adding with F9, deleting with F4 or by a drop on the
// delete button, copying and moving through the chooser (F2, F3) or by a drag onto a tab.

#include <string>

#include "main/haupt.h"
#include "main/tab_fenst.h"
#include "marks.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/key_codes.h"
#include "platform/headless/headless_backend.h"
#include "shared/texte.h"
#include "start_data.h"
#include "station.h"

namespace quillox::stress {
namespace {

using namespace platform::forms;

// How often a workstation tries a refused move again (with --moves), as the message asks.
constexpr int kMoveRetries = 2;

}  // namespace

void TStation::Add() {
    TOperation operation = Here("add");
    operation.article = "W" + std::to_string(plan_.ws) + "-" + std::to_string(++seq_);
    const bool notes = !OrderCategory();
    operation.status = notes ? "4" : "0";
    operation.quantity = notes ? "" : "1";
    Begin(operation);
    user_->inputNext(operation.article);
    user_->press(kbF9);
    const std::string told = Told();
    if (!told.empty()) return End(told, operation);
    if (LineOf(operation.article) < 0) {
        // The category was removed elsewhere while the add ran: its file went, and the new
        // entry with it if it was written; the list shows the category empty until the tick.
        const bool gone = !H().CategoryHeld(operation.cat);
        return End(gone ? "gone" : "dropped", operation);
    }
    End("ok", operation);
    own_[operation.article] = {operation.cat};
    visited_[operation.article] = {operation.cat};
}

TPoint TStation::PressOnSelected() {
    // The selected line scrolled to the top of the list, so that the press lands on it.
    auto& list = *H().ListBox1;
    const int line = list.ItemIndex();
    user_->run([&] { list.SetTopIndex(line); });
    return {10, list.Height() - 3};
}

void TStation::DeleteByKey() { Delete(false); }
void TStation::DeleteByDrop() { Delete(true); }

void TStation::Delete(bool byDrop) {
    const std::string article = ShowOwnEntry();
    if (article.empty()) return;
    TOperation operation = Here("delete");
    Begin(operation);
    bool dropped = true;
    if (byDrop) {
        auto* button = dynamic_cast<TExplorerButton*>(H().FindComponent("ExplorerButton2"));
        dropped = button && user_->drag(*H().ListBox1, PressOnSelected(), *button, {5, 5});
    } else {
        user_->answerNext(TMsgResult::Yes);
        user_->press(kbF4);
    }
    const std::string told = Told();
    if (!told.empty()) return End(told, operation);
    const bool done = dropped && (byDrop || Asked()) && LineOf(article) < 0;
    End(done ? "ok" : "dropped", operation);
    if (done) own_[article].erase(operation.cat);
}

void TStation::CopyByChooser() { CopyOrMove(false, false); }
void TStation::MoveByChooser() { CopyOrMove(true, false); }
void TStation::CopyByDrag() { CopyOrMove(false, true); }
void TStation::MoveByDrag() { CopyOrMove(true, true); }

void TStation::CopyOrMove(bool move, bool byDrag) {
    const std::string article = ShowOwnEntry();
    if (article.empty()) return;
    const int target = NewTargetFor(article);
    if (target < 0) return;
    if (byDrag && H().TabSet1->TabRect(target).width <= 0) return;
    TOperation operation = Here(move ? "move" : "copy");
    operation.toCat = target;
    operation.toTab = TabName(target);
    operation.status = "0";
    visited_[article].insert(target);

    std::string outcome = CarryOut(operation, move, byDrag);
    // A refused move changed nothing: the user tries again, as the message asks.
    for (int retry = 0; move && plan_.switches.moves && outcome == "refused" &&
                        retry < kMoveRetries && Shown() == article;
         ++retry) {
        outcome = CarryOut(operation, move, byDrag);
    }
    if (outcome != "ok") return;
    own_[article].insert(target);
    if (move) own_[article].erase(operation.cat);
}

std::string TStation::CarryOut(TOperation& operation, bool move, bool byDrag) {
    backend_.ClearRecords();
    // What the target gets: the entry as the editors show it, with status "0".
    operation.customer = OhneRandBlanks(H().Edit2->Text());
    operation.quantity = OhneRandBlanks(H().Edit3->Text());
    operation.base = NoteLines(H().Memo1->Text()).markers;
    Begin(operation);
    bool chosen = false;
    if (byDrag) {
        const auto tab = H().TabSet1->TabRect(operation.toCat);
        const TPoint drop{tab.left + 2, tab.height / 2};
        const TShiftState keys = move ? TShiftState{0} : TShiftState{ssCtrl};
        chosen = user_->drag(*H().ListBox1, PressOnSelected(), *H().TabSet1, drop, keys);
    } else {
        user_->whenModal([&] {
            chosen = true;
            user_->click(*program_->TabFenst->ListBox1, operation.toCat);
            user_->press(kbReturn);
        });
        user_->press(move ? kbF3 : kbF2);
    }
    std::string outcome = Told();
    if (outcome.empty()) {
        const bool done = chosen && !(move && LineOf(operation.article) >= 0);
        outcome = done ? "ok" : "dropped";
    }
    End(outcome, operation);
    return outcome;
}

}  // namespace quillox::stress
