#pragma once
// One stress run: prepares the data, starts the workstation processes, kills workstation 0
// halfway through its share, lets the others finish, checks the files against the journals
// and prints the figures.

#include <cstdint>
#include <string>
#include <vector>

#include "switches.h"

namespace quillox::stress {

struct TRunPlan {
    std::string runDir;                 // journals; the data too unless dataDirs are given
    std::vector<std::string> dataDirs;  // one data directory by several paths (mounts)
    int workstations = 4;
    int seconds = 30;
    int64_t operationsEach = 0;  // instead of the seconds, when given
    TSwitches switches;
};

// The exit code: 0 when no fault was found.
int Run(const std::string& self, TRunPlan plan);

}  // namespace quillox::stress
