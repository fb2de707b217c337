#include "run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "check.h"
#include "journal.h"
#include "start_data.h"
#include "workstation.h"

namespace quillox::stress {
namespace {

using Clock = std::chrono::steady_clock;

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Whether every path shows the data just prepared through the first one (a network file
// system may take a moment).
bool SameData(const std::vector<std::string>& dirs) {
    const std::string ini = Contents(dirs[0] + "/MQQLOX.INI");
    for (int tries = 0; tries < 100; ++tries, Sleep(100)) {
        bool same = true;
        for (const std::string& dir : dirs) same = same && Contents(dir + "/MQQLOX.INI") == ini;
        if (same) return true;
    }
    return false;
}

pid_t Start(const std::string& self, const TRunPlan& run, int ws, int64_t until) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::vector<std::string> args{self,
                                  "workstation",
                                  run.runDir,
                                  run.dataDirs[ws % run.dataDirs.size()],
                                  std::to_string(ws),
                                  std::to_string(run.workstations),
                                  std::to_string(until),
                                  std::to_string(run.operationsEach),
                                  std::to_string(1000 + ws * 7919 + (until % 100000))};
    for (const std::string& word : SwitchWords(run.switches)) args.push_back(word);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(self.c_str(), argv.data());
    _exit(127);
}

bool AllDone(const TRunPlan& run) {
    for (int ws = 0; ws < run.workstations; ++ws) {
        if (ws != kKilled && !Exists(run.runDir + "/done" + std::to_string(ws))) return false;
    }
    return true;
}

// Waits until the workstation to be killed is halfway, then kills it; with --crash it dies by
// itself in its next delete first. The time it was dead by.
int64_t KillHalfway(const TRunPlan& run, pid_t pid) {
    const auto limit = Clock::now() + std::chrono::seconds(run.seconds * 10 + 60);
    while (!Exists(run.runDir + "/half" + std::to_string(kKilled)) && Clock::now() < limit) {
        Sleep(10);
    }
    const auto ownDeath = Clock::now() + std::chrono::seconds(run.switches.crash ? 20 : 0);
    while (Clock::now() < ownDeath && waitpid(pid, nullptr, WNOHANG) == 0) Sleep(10);
    kill(pid, SIGKILL);
    return MonotonicNs();
}

void Print(const TRunPlan& run, const TFindings& f, double seconds) {
    std::string switches;
    for (const std::string& word : SwitchWords(run.switches)) switches += " " + word;
    const TCounts& c = f.counts;
    std::printf("workstations %d (workstation %d killed), %.1f s, switches:%s\n", run.workstations,
                kKilled, seconds, switches.empty() ? " none" : switches.c_str());
    std::printf("operations %d: ok %d, refused %d, failed %d, dropped %d, in doubt %d\n",
                c.operations, c.ok, c.refused, c.failed, c.dropped, c.inDoubt);
    std::printf("faults injected %lld (in operations shown done %lld), entries checked %d\n",
                static_cast<long long>(c.hits), static_cast<long long>(c.hitsInOk), f.entries);
    std::printf("lost %d, torn %d, duplicated %d, stale %d, resurrected %d, wrong content %d, "
                "unconfirmed %d\n",
                f.lost, f.torn, f.duplicated, f.stale, f.resurrected, f.wrong, f.unconfirmed);
    std::printf("dropped %d%s, leftovers %d%s, locked files %d, stuck scripts %d\n", c.dropped,
                run.switches.dropped ? "" : " (not a fault without --dropped)", f.leftovers,
                run.switches.crash ? "" : " (not checked without --crash)", f.locked, f.stuck);
    for (std::size_t i = 0; i < f.messages.size() && i < 40; ++i) {
        std::printf("  %s\n", f.messages[i].c_str());
    }
    if (f.messages.size() > 40) std::printf("  ... %zu more\n", f.messages.size() - 40);
}

}  // namespace

int Run(const std::string& self, TRunPlan run) {
    std::filesystem::remove_all(run.runDir);
    std::filesystem::create_directories(run.runDir);
    if (run.dataDirs.empty()) run.dataDirs.push_back(run.runDir);
    PrepareData(run.dataDirs[0]);
    if (!SameData(run.dataDirs)) {
        std::printf("the data directories do not show the same data\n");
        return 2;
    }

    const int64_t start = MonotonicNs();
    const int64_t until = run.operationsEach > 0 ? 0 : start + int64_t{run.seconds} * 1'000'000'000;
    std::vector<pid_t> pids;
    for (int ws = 0; ws < run.workstations; ++ws) pids.push_back(Start(self, run, ws, until));
    const int64_t killedAt = KillHalfway(run, pids[kKilled]);

    const auto limit = Clock::now() + std::chrono::seconds(run.seconds * 20 + 60);
    while (!AllDone(run) && Clock::now() < limit) Sleep(50);
    const bool done = AllDone(run);
    // While the survivors wait idle, nobody may hold a lock on a data file.
    const int locked = LockedFiles(run.dataDirs[0]);
    std::ofstream(run.runDir + "/checked") << "checked\n";
    int abnormal = 0;
    for (int ws = 0; ws < run.workstations; ++ws) {
        int status = 0;
        waitpid(pids[ws], &status, 0);
        if (ws != kKilled && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++abnormal;
    }

    TFindings findings =
        Check(run.dataDirs[0], run.runDir, run.workstations, kKilled, killedAt, run.switches);
    findings.locked = locked;
    Print(run, findings, static_cast<double>(MonotonicNs() - start) / 1e9);
    if (!done) std::printf("a workstation did not finish in time\n");
    if (abnormal) std::printf("%d surviving workstations ended abnormally\n", abnormal);
    return findings.Good(run.switches) && done && abnormal == 0 ? 0 : 1;
}

}  // namespace quillox::stress
