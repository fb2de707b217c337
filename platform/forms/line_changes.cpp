/*
 * Gathers changes of lines into at most kMostSteps steps, merging a change into the last step
 * where Extends allows it; once whole_ is set, further changes are dropped until Clear.
 */
#include "platform/forms/line_changes.h"

namespace platform::forms {

const TLineChanges& TLineChanges::Everything() {
    static const TLineChanges everything = [] {
        TLineChanges changes;
        changes.whole_ = true;
        return changes;
    }();
    return everything;
}

void TLineChanges::Add(const TStringsChange& change) {
    if (whole_) return;
    // Tried before the limit, so a run of appends can go on widening the eighth step; only a ninth
    // separate step turns the record into everything.
    if (Extends(change)) return;
    bool full = static_cast<int>(steps_.size()) == kMostSteps;
    if (change.kind == TStringsChange::Reset || full) {
        steps_.clear();
        whole_ = true;
        return;
    }
    steps_.push_back({change.kind, change.index, 1, change.other});
}

bool TLineChanges::Extends(const TStringsChange& change) {
    if (steps_.empty()) return false;
    TLineStep& last = steps_.back();
    if (change.kind != last.kind) return false;
    switch (change.kind) {
        // Lines inserted at 5, 6 and 7 become one step with index 5 and count 3; index 8 would
        // still join it, 9 would not.
        case TStringsChange::Inserted:
            // A line inserted before, among or right after the lines just inserted.
            if (change.index < last.index || change.index > last.index + last.count) return false;
            ++last.count;
            return true;
        case TStringsChange::Replaced:
            return change.index == last.index;
        default:
            return false;
    }
}

void TLineChanges::Clear() {
    steps_.clear();
    whole_ = false;
}

}  // namespace platform::forms
