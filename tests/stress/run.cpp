/*
 * Plays the parent's part in one stress run: it writes the start data, forks a process per
 * workstation and steers them through marker files in the run directory. A polling loop calls
 * pauses and watches for the moment to kill one workstation, until the survivors have left their
 * done files or the time limit passes. The survivors then idle while the locks are counted, and
 * end once the "checked" file appears. After they are reaped, the data is checked against the
 * journals and the figures are printed.
 */
#include "run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "check.h"
#include "journal.h"
#include "run_files.h"
#include "start_data.h"
#include "workstation.h"

namespace quillox::stress {
namespace {

using Clock = std::chrono::steady_clock;

// How often the run holds every workstation still to compare its list with the file.
constexpr auto kPauseEvery = std::chrono::seconds(2);
// How long the workstation to be killed has with --crash to die by itself in a delete.
constexpr auto kOwnDeath = std::chrono::seconds(20);

std::string Contents(const std::string& path) {
    return ReadWholeFile(path);
}

// Whether every path shows the data just prepared through the first one (a network file
// system may take a moment).
bool SameData(const std::vector<std::string>& dirs) {
    const std::string ini = Contents(dirs[0] + "/MQQLOX.INI");
    // A hundred tries with 100 ms after each give a slow path about ten seconds, besides the
    // reading itself.
    for (int tries = 0; tries < 100; ++tries, SleepMs(100)) {
        bool same = true;
        for (const std::string& dir : dirs) same = same && Contents(dir + "/MQQLOX.INI") == ini;
        if (same) return true;
    }
    return false;
}

// The workstation processes.
class TProcesses {
public:
    // Must be called for workstations 0, 1, 2 and so on in order, since the position in pids_ and
    // status_ serves as the workstation number. The data paths are dealt out in turn: with two,
    // workstations 0 and 2 take the first, 1 and 3 the second. When `until` is 0 the seed repeats
    // from run to run: workstation 2 gets 1000 + 15838 = 16838.
    void Start(const std::string& self, const TRunPlan& run, int ws, int64_t until) {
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
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(self.c_str(), argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and output buffers
            // copied from the parent, and 127 makes WaitAll count a survivor as abnormal.
            _exit(127);
        }
        pids_.push_back(pid);
        status_.push_back(-1);
    }

    // Whether the process still runs; an ended one is reaped and its status kept.
    bool Alive(int ws) {
        // -1 means not reaped yet. A reaped process number may be given to another process, so it
        // must not be waited for or signalled again; Kill asks here first for that reason.
        if (status_[ws] != -1) return false;
        int status = 0;
        if (waitpid(pids_[ws], &status, WNOHANG) == 0) return true;
        status_[ws] = status;
        return false;
    }

    void Kill(int ws) {
        if (Alive(ws)) kill(pids_[ws], SIGKILL);
    }

    // Waits for all; how many of those not killed did not end well.
    int WaitAll() {
        int abnormal = 0;
        for (std::size_t ws = 0; ws < pids_.size(); ++ws) {
            if (status_[ws] == -1) waitpid(pids_[ws], &status_[ws], 0);
            const int s = status_[ws];
            if (static_cast<int>(ws) != kKilled && !(WIFEXITED(s) && WEXITSTATUS(s) == 0)) {
                ++abnormal;
            }
        }
        return abnormal;
    }

private:
    std::vector<pid_t> pids_;
    std::vector<int> status_;
};

class TRun {
public:
    TRun(const std::string& self, const TRunPlan& run) : self_(self), run_(run) {}

    // The workstations' work with the pauses and the kill; whether all survivors were done.
    bool Work() {
        const int64_t start = MonotonicNs();
        // One absolute deadline for all workstations, or 0 when they count operations instead. The
        // product needs 64 bits: 30 s are 30,000,000,000 ns.
        const int64_t until =
            run_.operationsEach > 0 ? 0 : start + int64_t{run_.seconds} * 1'000'000'000;
        for (int ws = 0; ws < run_.workstations; ++ws) processes_.Start(self_, run_, ws, until);
        const auto limit = Clock::now() + std::chrono::seconds(run_.seconds * 20 + 60);
        auto nextPause = Clock::now() + kPauseEvery;
        while (!AllDone() && Clock::now() < limit) {
            WatchTheKill();
            if (Clock::now() >= nextPause) {
                Pause();
                nextPause = Clock::now() + kPauseEvery;
            }
            SleepMs(10);
        }
        // The loop can end before the halfway file was seen, or while --crash still leaves time
        // for a death in a delete. The check needs a time of the kill in those cases too.
        if (killedAt_ == 0) Kill();
        return AllDone();
    }

    int64_t KilledAt() const { return killedAt_; }
    int Abnormal() { return processes_.WaitAll(); }

private:
    bool AllDone() {
        for (int ws = 0; ws < run_.workstations; ++ws) {
            // The killed workstation may never write its done file. A survivor that ends without
            // writing one keeps this false until the time limit in Work.
            if (ws != kKilled && !Exists(RunFile(run_.runDir, "done", -1, ws))) return false;
        }
        return true;
    }

    // Halfway through its share the workstation is killed; with --crash it first has time to
    // die by itself in its next delete.
    void WatchTheKill() {
        if (killedAt_ != 0) return;
        if (dyingSince_ == Clock::time_point{}) {
            if (!Exists(RunFile(run_.runDir, "half", -1, kKilled))) return;
            dyingSince_ = Clock::now();
        }
        const bool waits = run_.switches.crash && Clock::now() < dyingSince_ + kOwnDeath;
        // Without --crash the kill follows in the same call that first sees the halfway file. With
        // it, the kill comes after 20 s or once the process is found dead; in the latter case no
        // signal is sent and only the time is noted.
        if (!waits || !processes_.Alive(kKilled)) Kill();
    }

    void Kill() {
        processes_.Kill(kKilled);
        // For a workstation that died by itself this is when its death was noticed, which can be a
        // whole pause later.
        killedAt_ = MonotonicNs();
    }

    // Every workstation still running plays each phase of a pause, and then goes on.
    void Pause() {
        // Counted up first, so that the first pause is number 1, which the workstations look for
        // as their own count plus one.
        ++pauses_;
        for (const char* phase : kPausePhases) {
            Touch(RunFile(run_.runDir, phase, pauses_));
            AwaitAll(phase);
        }
        Touch(RunFile(run_.runDir, kPauseEnd, pauses_));
    }

    void AwaitAll(const std::string& what) {
        // One limit for all workstations together, not 60 s for each. Dead ones are not waited
        // for, and when the time is up the run moves on to the next phase.
        const auto limit = Clock::now() + std::chrono::seconds(60);
        for (int ws = 0; ws < run_.workstations; ++ws) {
            while (processes_.Alive(ws) && !Exists(RunFile(run_.runDir, what, pauses_, ws)) &&
                   Clock::now() < limit) {
                SleepMs(1);
            }
        }
    }

    std::string self_;
    const TRunPlan& run_;
    TProcesses processes_;
    Clock::time_point dyingSince_{};
    int64_t killedAt_ = 0;
    int pauses_ = 0;
};

void Print(const TRunPlan& run, const TFindings& f, double seconds) {
    std::string switches;
    for (const std::string& word : SwitchWords(run.switches)) switches += " " + word;
    const TCounts& c = f.counts;
    std::printf("workstations %d (workstation %d killed), %.1f s, switches:%s\n", run.workstations,
                kKilled, seconds, switches.empty() ? " none" : switches.c_str());
    std::printf("operations %d: ok %d, refused %d, failed %d, dropped %d, in doubt %d\n",
                c.operations, c.ok, c.refused, c.failed, c.dropped, c.inDoubt);
    std::printf("faults injected %lld (in operations shown done %lld), entries checked %d, "
                "lists compared %d\n",
                static_cast<long long>(c.hits), static_cast<long long>(c.hitsInOk), f.entries,
                c.lists);
    std::printf("lost %d, torn %d, duplicated %d, stale %d, resurrected %d, wrong content %d, "
                "unconfirmed %d\n",
                f.lost, f.torn, f.duplicated, f.stale, f.resurrected, f.wrong, f.unconfirmed);
    const char* droppedNote = run.switches.dropped ? "" : " (not a fault without --dropped)";
    const char* leftoversNote = run.switches.crash ? "" : " (not checked without --crash)";
    std::printf("stale lists %d, dropped %d%s, leftovers %d%s, locked files %d, "
                "stuck scripts %d\n",
                f.staleLists, c.dropped, droppedNote, f.leftovers, leftoversNote, f.locked, f.stuck);
    for (std::size_t i = 0; i < f.messages.size() && i < 40; ++i) {
        std::printf("  %s\n", f.messages[i].c_str());
    }
    if (f.messages.size() > 40) std::printf("  ... %zu more\n", f.messages.size() - 40);
}

}  // namespace

int Run(const std::string& self, TRunPlan run) {
    // Has to come before the workstations start: a "half0" or "checked" left by an earlier run
    // would be taken for this run's.
    EmptyDirectory(run.runDir);
    if (run.dataDirs.empty()) run.dataDirs.push_back(run.runDir);
    PrepareData(run.dataDirs[0]);
    if (!SameData(run.dataDirs)) {
        std::printf("the data directories do not show the same data\n");
        return 2;
    }

    const int64_t start = MonotonicNs();
    TRun work(self, run);
    const bool done = work.Work();
    // While the survivors wait idle, nobody may hold a lock on a data file.
    const int locked = LockedFiles(run.dataDirs[0]);
    // Has to follow the lock count and precede Abnormal, which blocks until the processes have
    // exited, while the survivors wait for this file.
    Touch(RunFile(run.runDir, "checked"));
    const int abnormal = work.Abnormal();

    TFindings findings = Check(run.dataDirs[0], run.runDir, run.workstations, kKilled,
                               work.KilledAt(), run.switches);
    findings.locked = locked;
    Print(run, findings, static_cast<double>(MonotonicNs() - start) / 1e9);
    if (!done) std::printf("a workstation did not finish in time\n");
    if (abnormal) std::printf("%d surviving workstations ended abnormally\n", abnormal);
    return findings.Good(run.switches) && done && abnormal == 0 ? 0 : 1;
}

}  // namespace quillox::stress
