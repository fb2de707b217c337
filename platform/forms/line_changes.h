#pragma once
// What happened to the lines of a list since the back end last heard of them, so that a back
// end can show just the lines that changed: the changes in the order they happened, or
// "everything" (Whole), when the lines were cleared, sorted or given anew, or when more
// changed than is worth telling line by line, which a back end shows by taking all lines
// anew. A back end's view may pay for an inserted or deleted line about what it pays for all
// lines anew, so more than a few steps (kMostSteps) are everything.
//
// A line inserted right beside lines inserted just before (a run of appends) widens that
// insertion, and a line replaced again right after its replacement (its text, then its
// picture) is still one replacement.

#include <vector>

#include "platform/forms/strings.h"

namespace platform::forms {

// One step: `count` lines inserted from `index` on, the line at `index` deleted or replaced,
// or the lines at `index` and `other` exchanged. Indexes count as the lines stood when the
// step happened.
struct TLineStep {
    TStringsChange::Kind kind;
    int index;
    int count = 1;
    int other = -1;

    bool operator==(const TLineStep&) const = default;
};

class TLineChanges {
public:
    static constexpr int kMostSteps = 8;

    // The changes of a control that tells no lines one by one: everything.
    static const TLineChanges& Everything();

    // Takes in the next change of the lines.
    void Add(const TStringsChange& change);
    // Forgets what was taken in: nothing has changed.
    void Clear();

    bool Whole() const { return whole_; }
    // The steps in their order; none when Whole.
    const std::vector<TLineStep>& Steps() const { return steps_; }

private:
    // Whether the change only widens or repeats the last step.
    bool Extends(const TStringsChange& change);

    std::vector<TLineStep> steps_;
    bool whole_ = false;
};

}  // namespace platform::forms
