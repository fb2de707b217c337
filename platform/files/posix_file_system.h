#pragma once
// The file services on Linux.
//
// Handles are file descriptors of regular files only: a path is opened without waiting and
// without following a link on its last name (links are stepped through one by one under the
// link rule, see posix_place.h), and the opened descriptor is then looked at (see
// posix_file_kind.h), so that a FIFO, a device or a file of /proc in a file's place is refused
// at once.
// A small table remembers each handle's open mode, so that a write through a reading handle or
// a read through the writing handle is refused (-1), and a closed or foreign descriptor is no
// handle at all.
//
// Record locks are open-file-description locks (see ofd_lock.h): two handles conflict
// whether they belong to two processes or to one. An exclusive lock needs a descriptor open
// for writing, so the writing mode and the exclusive mode open the file for reading and
// writing internally (so both need write permission on the file); the mode table still
// refuses the direction the mode does not allow. Locks through the two shared reading modes
// are refused.
//
// Share modes do not exist on Linux and are emulated among the processes that use this
// class: every open holds a shared lock on the byte kShareSentinel, far beyond any record;
// ReadExclusive and WriteExclusive hold it exclusively. An exclusive open therefore fails while anyone else has
// the file open, and every other open fails while it is held. Record locks may not reach the
// sentinel.

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/files/file_system.h"

namespace platform::files {

class PosixFileSystem final : public FileSystem {
public:
    // The byte whose lock stands for "the file is open"; record locks stay below it.
    static constexpr int64_t kShareSentinel = int64_t{1} << 62;

    Handle Open(const std::string& path, OpenMode mode) override;
    Handle CreateTemporary(const std::string& prefix, std::string& createdPath) override;
    int64_t Read(Handle h, void* buffer, int64_t n) override;
    int64_t Write(Handle h, const void* buffer, int64_t n) override;
    int64_t Seek(Handle h, int64_t offset, Origin origin) override;
    // statx on the descriptor (AT_EMPTY_PATH) with AT_STATX_FORCE_SYNC, as Stamp.
    int64_t Size(Handle h) override;
    bool Truncate(Handle h, int64_t length) override;
    // fdatasync: the data and the length, without the times, which nobody reads back from the
    // disk after a crash.
    bool Flush(Handle h) override;
    // posix_fadvise(POSIX_FADV_DONTNEED) over the whole pages the range touches (the kernel
    // keeps a page the range covers only in part): the kernel drops their clean pages, also of
    // a FUSE or NFS file; then the length asked of the server, as Size does, since a read ends
    // at the length the kernel has. Nothing on a local file system (ext4, XFS, Btrfs, F2FS,
    // tmpfs, overlayfs), whose pages are the file: there it would only cost a read from the
    // disk. A FUSE mount keeps a file's pages across closes and opens, so a new open alone
    // does not read anew.
    bool DropCache(Handle h, int64_t offset, int64_t length) override;
    void Close(Handle h) override;

    bool Lock(Handle h, int64_t offset, int64_t length, int waitMs) override;
    bool Unlock(Handle h, int64_t offset, int64_t length) override;

    // Last-write time in nanoseconds, size, inode and device, by statx with
    // AT_STATX_FORCE_SYNC (as Size): a network file system asks its server instead of
    // answering from the attributes it keeps for a while (a FUSE mount's attribute timeout,
    // the NFS client's attribute cache). The kernel stamps the mtime
    // from its coarse clock (a few milliseconds on ext4), so a second write of the same size
    // within the same tick leaves the stamp as it was; a write one tick later changes it.
    FileStamp Stamp(const std::string& path) override;
    bool NamesOpenFile(const std::string& path, Handle h) override;
    std::vector<std::string> List(const std::string& prefix) override;
    bool Delete(const std::string& path) override;
    // Refuses an existing target, as the desktop platform did.
    bool Rename(const std::string& from, const std::string& to) override;
    std::string Resolve(const std::string& path) override;
    // Gives the replacement the target's identity through its descriptor, flushes it to the
    // disk, renames it over the target in one step, then flushes the directory. Fails also
    // (ESTALE) when, after the rename, the target is not the replacement's file (somebody put
    // another file under the replacement's name in the meantime).
    Replaced Replace(const std::string& replacement, const std::string& target) override;

    // For tests of several workstations: from now on one open in `oneIn` (drawn from `seed`)
    // waits `ms` milliseconds between opening the file and taking its share lock, as an open
    // on a slow network file system may. A delete elsewhere can replace the file in that
    // moment, so that the open holds a file its name no longer names.
    void DelayShareLocks(int oneIn, int ms, uint32_t seed);

private:
    std::optional<OpenMode> ModeOf(Handle h) const;
    // Takes the sentinel for `mode` and enters the handle into the mode table; closes the
    // descriptor and gives the negated error when the sentinel is taken elsewhere.
    Handle Register(int fd, OpenMode mode);

    mutable std::mutex mutex_;  // guards modes_; a lock wait in one thread, unlock in another
    std::unordered_map<Handle, OpenMode> modes_;
    int delayOneIn_ = 0;
    int delayMs_ = 0;
    uint32_t delaySeed_ = 0;
};

}  // namespace platform::files
