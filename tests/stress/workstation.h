#pragma once
// One workstation of the stress run: the program's own classes on the headless back end, in
// the shared directory, doing a random mix of adds, edits, status steps, deletes, copies,
// moves, category switches and timer ticks at full speed. It journals what it starts and what
// it saw confirmed.
//
// Each workstation adds entries named "W<ws>-<n>" and only deletes, copies and moves its own,
// each into a category where that entry never was, so that (category, article) names one entry
// for its whole life. Edits of the customer and status steps go to any entry of any workstation.

#include <cstdint>
#include <string>

namespace quillox::stress {

struct TWorkstationPlan {
    std::string dir;
    int ws = 0;
    int64_t untilNs = 0;    // stop at this CLOCK_MONOTONIC time...
    int64_t maxOps = 0;     // ...or after this many operations (0: no limit)
    uint32_t seed = 1;
};

// Runs the workstation. Halfway through its share it writes the file "half<ws>"; when it has
// done its share it ends its last record edit, writes the file "done<ws>" and waits (up to a
// minute) for "checked" before it ends. Returns the exit code.
int RunWorkstation(const TWorkstationPlan& plan);

}  // namespace quillox::stress
