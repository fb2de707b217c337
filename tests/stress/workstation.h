#pragma once
// One workstation of the stress run: the program's own classes on the headless back end, on
// the shared data directory, each its own process, doing a random mix of operations at full
// speed as a user does them (keys, clicks, drags, answers) and journaling what it started and
// what the screen then showed (journal.h).

#include <cstdint>
#include <string>

#include "switches.h"

namespace quillox::stress {

// Workstation 0 is killed halfway; the last one changes the categories (with --removals).
inline constexpr int kKilled = 0;

struct TWorkstationPlan {
    std::string runDir;   // its journal and the files that tell the run how far it is
    std::string dataDir;  // the shared data, by this workstation's own path to it
    int ws = 0;
    int workstations = 1;
    int64_t untilNs = 0;  // stop at this CLOCK_MONOTONIC time...
    int64_t maxOps = 0;   // ...or after this many operations (0: no limit)
    uint32_t seed = 1;
    TSwitches switches;
};

// Runs the workstation. Halfway through its share it writes the file "half<ws>" into the run
// directory; when it has done its share it ends its last record edit, writes "done<ws>" and
// waits (up to a minute) for "checked" before it ends. Returns the exit code.
int RunWorkstation(const TWorkstationPlan& plan);

}  // namespace quillox::stress
