#pragma once
// A step of a test run in a child process: with a time limit, so that a step that would wait
// for ever fails instead of hanging the test, and, when the test runs as root, as the user
// "nobody", so that file permissions really apply, or as a user of the test's own making.
//
//     EXPECT_EQ(RunInChild([&] { return fs.Open(fifo, mode) < 0; }), ChildOutcome::Passed);
//     EXPECT_EQ(RunInChildAs(GroupMember(1), [&] { ... }), ChildOutcome::Passed);
//
// The step runs in a copy of the test process and reports only through its result; it must
// not use the test framework's assertions.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <thread>
#include <vector>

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

// A user of the test's own making, for a test that runs as root. The numbers need no entry
// in the system's list of users and groups, so nothing of the test stays on the machine.
struct ChildIdentity {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;  // the supplementary groups
    mode_t umask = 022;         // Debian's default
};

// The group that the test's users share, and its members 1, 2, ...: each with a primary
// group of its own, as Debian gives every new user.
inline constexpr gid_t kTestGroup = 61000;
inline ChildIdentity GroupMember(int n) {
    const auto id = static_cast<uid_t>(kTestGroup + n);
    return {id, static_cast<gid_t>(id), {kTestGroup}};
}
// A user of its own, in no shared group.
inline ChildIdentity Outsider(int n) {
    const auto id = static_cast<uid_t>(kTestGroup + 100 + n);
    return {id, static_cast<gid_t>(id), {}};
}

inline bool Become(const ChildIdentity& who) {
    umask(who.umask);
    return setgroups(who.groups.size(), who.groups.data()) == 0 && setgid(who.gid) == 0 &&
           setuid(who.uid) == 0;
}

// Runs `step` in a child process after `become` made it who it should be.
inline ChildOutcome RunInChildBecoming(const std::function<bool()>& become,
                                       const std::function<bool()>& step,
                                       std::chrono::milliseconds limit) {
    pid_t pid = fork();
    if (pid < 0) return ChildOutcome::Failed;
    if (pid == 0) _exit(become() && step() ? 0 : 1);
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

inline ChildOutcome RunInChild(const std::function<bool()>& step,
                               ChildUser user = ChildUser::Same,
                               std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    return RunInChildBecoming([user] { return user == ChildUser::Same || BecomeNobody(); },
                              step, limit);
}

// Only a test that runs as root can be another user (CanDropPrivileges).
inline ChildOutcome RunInChildAs(const ChildIdentity& who, const std::function<bool()>& step,
                                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return RunInChildBecoming([&who] { return Become(who); }, step, limit);
}

}  // namespace quillox_test
