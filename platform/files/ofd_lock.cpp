/*
 * Turns single non-blocking fcntl requests into try, wait and unlock on a byte range: every
 * request goes through SetLock, and LockRangeWithWait polls TryLockRange, using the returned errno
 * to tell a held lock from a real failure.
 */
#include "platform/files/ofd_lock.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace platform::files {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);

bool SetLock(int fd, short type, int64_t offset, int64_t length, int* error) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = offset;
    request.l_len = length;
    request.l_pid = 0;  // required for OFD locks
    while (fcntl(fd, F_OFD_SETLK, &request) != 0) {
        if (errno == EINTR) continue;
        if (error) *error = errno;
        return false;
    }
    return true;
}

bool IsConflict(int error) { return error == EAGAIN || error == EACCES; }

}  // namespace

bool TryLockRange(int fd, LockKind kind, int64_t offset, int64_t length, int* error) {
    // fcntl wants a descriptor open for reading for F_RDLCK and one open for writing for F_WRLCK,
    // and fails with EBADF otherwise.
    short type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
    return SetLock(fd, type, offset, length, error);
}

bool LockRangeWithWait(int fd, int64_t offset, int64_t length, int waitMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int error = 0;
        if (TryLockRange(fd, LockKind::Exclusive, offset, length, &error)) return true;
        if (!IsConflict(error)) return false;
        const auto now = Clock::now();
        if (now >= deadline) return false;
        // The last sleep is cut to the time left, so a final try falls at the deadline: waitMs 12
        // gives tries at about 0, 5, 10 and 12 ms.
        std::this_thread::sleep_for(std::min<Clock::duration>(kPollInterval, deadline - now));
    }
}

bool UnlockRange(int fd, int64_t offset, int64_t length) {
    return SetLock(fd, F_UNLCK, offset, length, nullptr);
}

}  // namespace platform::files
