#pragma once
// Open-file-description locks (F_OFD_SETLK) on byte ranges of an open descriptor.
//
// An OFD lock belongs to the open file, not to the process: two descriptors opened separately
// conflict even inside one process, and closing one descriptor never drops the locks of
// another. Classic F_SETLK locks would be lost whenever any descriptor of the file is closed.

#include <cstdint>

namespace platform::files {

enum class LockKind { Shared, Exclusive };

// Takes the lock at once or not at all. On failure, *error (when given) holds the errno.
bool TryLockRange(int fd, LockKind kind, int64_t offset, int64_t length, int* error = nullptr);

// Tries again every few milliseconds while another descriptor holds a conflicting lock,
// until it is granted or waitMs have passed; waitMs 0 tries once.
bool LockRangeWithWait(int fd, int64_t offset, int64_t length, int waitMs);

bool UnlockRange(int fd, int64_t offset, int64_t length);

}  // namespace platform::files
