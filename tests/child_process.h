#pragma once
// A step of a test run in a child process: with a time limit, so that a step that would wait
// for ever fails instead of hanging the test, and, when the test runs as root, as the user
// "nobody", so that file permissions really apply.
//
//     EXPECT_EQ(RunInChild([&] { return fs.Open(fifo, mode) < 0; }), ChildOutcome::Passed);
//
// The step runs in a copy of the test process and reports only through its result; it must
// not use the test framework's assertions.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

namespace quillox_test {

enum class ChildOutcome { Passed, Failed, Hung };

enum class ChildUser { Same, Unprivileged };

// The user and group "nobody", or 65534 where the system names no such user.
inline uid_t NobodyUid() {
    const passwd* entry = getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}
inline gid_t NobodyGid() {
    const passwd* entry = getpwnam("nobody");
    return entry ? entry->pw_gid : 65534;
}

// Whether a child can become "nobody": only a process running as root can.
inline bool CanDropPrivileges() { return geteuid() == 0; }

inline bool BecomeNobody() {
    if (!CanDropPrivileges()) return true;  // already an ordinary user
    return setgroups(0, nullptr) == 0 && setgid(NobodyGid()) == 0 && setuid(NobodyUid()) == 0;
}

inline std::ostream& operator<<(std::ostream& out, ChildOutcome outcome) {
    switch (outcome) {
        case ChildOutcome::Passed: return out << "Passed";
        case ChildOutcome::Failed: return out << "Failed";
        case ChildOutcome::Hung: return out << "Hung";
    }
    return out;
}

inline ChildOutcome RunInChild(const std::function<bool()>& step,
                               ChildUser user = ChildUser::Same,
                               std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    pid_t pid = fork();
    if (pid < 0) return ChildOutcome::Failed;
    if (pid == 0) {
        bool ready = user == ChildUser::Same || BecomeNobody();
        _exit(ready && step() ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildOutcome::Passed
                                                                  : ChildOutcome::Failed;
        }
        if (done < 0) return ChildOutcome::Failed;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return ChildOutcome::Hung;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace quillox_test
