// The stress run of several workstations on one data directory, each its own process
// (docs/stress.md).
//
//   quillox_stress run <dir> <workstations> <seconds> [<operations each>] [--dir <path>]...
//                  [--faults] [--moves] [--removals] [--crash] [--dropped]
//       prepares the data, starts the workstations, kills workstation 0 halfway through its
//       share (of the seconds, or of the operations when they are given), lets the others
//       finish, checks the files against their journals and prints the figures; exits 0 when
//       no fault was found. The journals go into <dir>, and so do the data unless --dir is
//       given: then the data are prepared through the first --dir, and the workstations take
//       the --dir paths in turn (workstation n the (n mod count)th), so that they can reach
//       one directory by several mounts. The switches are those of switches.h.
//   quillox_stress check <data-dir> <run-dir> <workstations> [switches]
//       checks a run's files again.
//   quillox_stress workstation <run-dir> <data-dir> <ws> <workstations> <until-ns>
//                  <operations> <seed> [switches]
//       one workstation (started by run).

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "check.h"
#include "run.h"
#include "workstation.h"

namespace {

using namespace quillox::stress;

// The switches among `words` from `first` on; false when a word is none.
bool Switches(const std::vector<std::string>& words, std::size_t first, TSwitches& switches) {
    for (std::size_t i = first; i < words.size(); ++i) {
        if (!TakeSwitch(words[i], switches)) return false;
    }
    return true;
}

bool RunPlan(const std::vector<std::string>& args, TRunPlan& plan) {
    plan.runDir = args[1];
    plan.workstations = std::stoi(args[2]);
    plan.seconds = std::stoi(args[3]);
    for (std::size_t i = 4; i < args.size(); ++i) {
        if (args[i] == "--dir" && i + 1 < args.size()) {
            plan.dataDirs.push_back(args[++i]);
        } else if (!TakeSwitch(args[i], plan.switches)) {
            if (args[i].empty() || args[i][0] == '-') return false;
            plan.operationsEach = std::stoll(args[i]);
        }
    }
    return plan.workstations >= 2;
}

int Usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s run <dir> <workstations> <seconds> [<operations each>] "
                 "[--dir <path>]... [--faults] [--moves] [--removals] [--crash] [--dropped]\n"
                 "       %s check <data-dir> <run-dir> <workstations> [switches]\n",
                 self, self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 8 && args[0] == "workstation") {
        TWorkstationPlan plan;
        plan.runDir = args[1];
        plan.dataDir = args[2];
        plan.ws = std::stoi(args[3]);
        plan.workstations = std::stoi(args[4]);
        plan.untilNs = std::stoll(args[5]);
        plan.maxOps = std::stoll(args[6]);
        plan.seed = static_cast<uint32_t>(std::stoul(args[7]));
        if (!Switches(args, 8, plan.switches)) return 2;
        return RunWorkstation(plan);
    }
    if (args.size() >= 4 && args[0] == "check") {
        TSwitches switches;
        if (!Switches(args, 4, switches)) return Usage(argv[0]);
        const TFindings findings =
            Check(args[1], args[2], std::stoi(args[3]), kKilled, 0, switches);
        for (const std::string& m : findings.messages) std::printf("%s\n", m.c_str());
        return findings.Good(switches) ? 0 : 1;
    }
    TRunPlan plan;
    if (args.size() >= 4 && args[0] == "run" && RunPlan(args, plan)) {
        return Run(std::filesystem::read_symlink("/proc/self/exe").string(), plan);
    }
    return Usage(argv[0]);
}
