#include "platform/files/posix_file_system.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files/ofd_lock.h"
#include "platform/files/posix_file_kind.h"
#include "platform/files/posix_new_files.h"
#include "platform/files/posix_place.h"

namespace platform::files {
namespace {

int OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::ReadShared: return O_RDONLY;
        case OpenMode::ReadSharedCreate: return O_RDONLY | O_CREAT;
        case OpenMode::WriteSharedCreate: return O_RDWR | O_CREAT;
        // The exclusive modes take their lock through a handle that may write.
        case OpenMode::ReadExclusive:
        case OpenMode::WriteExclusive: return O_RDWR;
    }
    return O_RDONLY;
}

bool MayRead(OpenMode mode) { return mode != OpenMode::WriteSharedCreate; }
bool MayWrite(OpenMode mode) {
    return mode == OpenMode::WriteSharedCreate || mode == OpenMode::WriteExclusive;
}
bool MayLock(OpenMode mode) {
    return mode == OpenMode::WriteSharedCreate || mode == OpenMode::ReadExclusive ||
           mode == OpenMode::WriteExclusive;
}
bool IsExclusive(OpenMode mode) {
    return mode == OpenMode::ReadExclusive || mode == OpenMode::WriteExclusive;
}

// 16 hexadecimal digits from the kernel's random source.
bool RandomSuffix(std::string& suffix) {
    unsigned char bytes[8];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return false;
    static const char digits[] = "0123456789abcdef";
    suffix.clear();
    for (unsigned char b : bytes) {
        suffix += digits[b >> 4];
        suffix += digits[b & 15];
    }
    return true;
}

bool IsRecordRange(int64_t offset, int64_t length) {
    return offset >= 0 && length > 0 && offset <= PosixFileSystem::kShareSentinel - length;
}

int OpenRetrying(const char* path, int flags, mode_t permissions = 0666) {
    for (;;) {
        int fd = ::open(path, flags | O_CLOEXEC, permissions);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

bool LinkThenUnlink(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    if (::unlink(from.c_str()) == 0) return true;
    ::unlink(to.c_str());
    return false;
}

// The replacement `fd` gets what the file at `place` is: group, owner where the process may
// set it, and permission bits (after the owner, whose change clears set-id bits). The file is
// looked at through an open for writing, which proves that the process may write it. A file
// that is not there yet gives the permissions of a new file in its directory. 0 or the error.
int TakeIdentity(int fd, const Place& place) {
    if (!place.exists) {
        if (fchmod(fd, NewFileMode()) != 0) return errno;
        return GiveGroupAccess(fd, place.directory.Get()) ? 0 : errno;
    }
    Descriptor old(::openat(place.directory.Get(), place.name.c_str(),
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!old) return errno;
    if (int error = RefusedFileError(old.Get())) return error;
    struct stat info {};
    if (fstat(old.Get(), &info) != 0) return errno;
    if (fchown(fd, info.st_uid, info.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
        return EPERM;
    }
    return fchmod(fd, info.st_mode & 07777) == 0 ? 0 : errno;
}

// Whether the name at `place` names the very file that `fd` has open.
bool IsFileAt(const Place& place, int fd) {
    struct stat named {};
    struct stat opened {};
    return fstatat(place.directory.Get(), place.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

void SyncDirectory(const Place& place) {
    Descriptor directory(::openat(place.directory.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory) fsync(directory.Get());
}

// The attributes of a file as its file system has them now: a network file system asks its
// server rather than answer from what it keeps (AT_STATX_FORCE_SYNC). Through a descriptor
// when `path` is empty. 0, or the errno.
int StatFromServer(int fd, const std::string& path, unsigned mask, struct statx& info) {
    const int flags = AT_STATX_FORCE_SYNC | (path.empty() ? AT_EMPTY_PATH : 0);
    const int dir = path.empty() ? fd : AT_FDCWD;
    return statx(dir, path.c_str(), flags, mask, &info) == 0 ? 0 : errno;
}

// Whether the file lies on a file system of this machine's own kernel, whose page cache is the
// file itself, so that no other machine writes it behind the cache's back: ext2 to ext4, XFS,
// Btrfs, F2FS, tmpfs and overlayfs (a container's root). Anything else, among them FUSE, NFS
// and SMB, may be another machine's.
bool IsLocalFileSystem(int fd) {
    struct statfs info {};
    if (fstatfs(fd, &info) != 0) return false;
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0xEF53:      // ext2, ext3, ext4
        case 0x58465342:  // XFS
        case 0x9123683E:  // Btrfs
        case 0xF2F52010:  // F2FS
        case 0x01021994:  // tmpfs
        case 0x794C7630:  // overlayfs
            return true;
        default:
            return false;
    }
}

// What a failed read, write or length query gives: kStale when the server no longer has the
// handle's file.
int64_t FailureOf(int error) { return error == ESTALE ? kStale : -1; }

}  // namespace

// The open never waits (O_NONBLOCK, cleared once the file is known to be a regular one), so
// that a FIFO in a file's place does not hold it until somebody opens the other end.
Handle PosixFileSystem::Open(const std::string& path, OpenMode mode) {
    int fd = OpenPlace(path, OpenFlags(mode));
    if (fd < 0) return fd;
    if (int error = RefusedFileError(fd)) {
        ::close(fd);
        return -error;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return Register(fd, mode);
}

Handle PosixFileSystem::CreateTemporary(const std::string& prefix, std::string& createdPath) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string suffix;
        if (!RandomSuffix(suffix)) return -EIO;
        std::string path = prefix + suffix;
        int fd = OpenRetrying(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -errno;
        createdPath = path;
        return Register(fd, OpenMode::WriteSharedCreate);
    }
    return -EEXIST;
}

void PosixFileSystem::DelayShareLocks(int oneIn, int ms, uint32_t seed) {
    delayOneIn_ = oneIn;
    delayMs_ = ms;
    delaySeed_ = seed;
}

Handle PosixFileSystem::Register(int fd, OpenMode mode) {
    if (delayOneIn_ > 0) {
        // A linear congruential step: the tests' draws repeat with their seed.
        delaySeed_ = delaySeed_ * 1664525u + 1013904223u;
        if ((delaySeed_ >> 16) % static_cast<uint32_t>(delayOneIn_) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
        }
    }
    LockKind kind = IsExclusive(mode) ? LockKind::Exclusive : LockKind::Shared;
    int error = 0;
    if (!TryLockRange(fd, kind, kShareSentinel, 1, &error)) {
        ::close(fd);
        return (error == EAGAIN || error == EACCES) ? -EBUSY : -error;
    }
    std::lock_guard guard(mutex_);
    modes_[fd] = mode;
    return fd;
}

int64_t PosixFileSystem::Read(Handle h, void* buffer, int64_t n) {
    auto mode = ModeOf(h);
    if (!mode || !MayRead(*mode) || n < 0) return -1;
    auto* bytes = static_cast<char*>(buffer);
    int64_t done = 0;
    while (done < n) {
        ssize_t got = ::read(h, bytes + done, static_cast<size_t>(n - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return done > 0 ? done : FailureOf(errno);
        if (got == 0) break;
        done += got;
    }
    return done;
}

int64_t PosixFileSystem::Write(Handle h, const void* buffer, int64_t n) {
    auto mode = ModeOf(h);
    if (!mode || !MayWrite(*mode) || n < 0) return -1;
    const auto* bytes = static_cast<const char*>(buffer);
    int64_t done = 0;
    while (done < n) {
        ssize_t put = ::write(h, bytes + done, static_cast<size_t>(n - done));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return done > 0 ? done : FailureOf(errno);
        if (put == 0) return done > 0 ? done : -1;
        done += put;
    }
    return done;
}

int64_t PosixFileSystem::Seek(Handle h, int64_t offset, Origin origin) {
    if (!ModeOf(h)) return -1;
    int whence = origin == Origin::Begin ? SEEK_SET : SEEK_CUR;
    return ::lseek(h, offset, whence);  // -1 also when the position would be negative
}

int64_t PosixFileSystem::Size(Handle h) {
    if (!ModeOf(h)) return -1;
    struct statx info {};
    if (int error = StatFromServer(h, "", STATX_SIZE, info)) return FailureOf(error);
    return static_cast<int64_t>(info.stx_size);
}

bool PosixFileSystem::Truncate(Handle h, int64_t length) {
    auto mode = ModeOf(h);
    if (!mode || !MayWrite(*mode) || length < 0) return false;
    while (ftruncate(h, length) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool PosixFileSystem::Flush(Handle h) {
    if (!ModeOf(h)) return false;
    while (fdatasync(h) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool PosixFileSystem::DropCache(Handle h, int64_t offset, int64_t length) {
    if (!ModeOf(h) || offset < 0 || length < 0) return false;
    // There the pages are the file: dropping them would only cost a read from the disk.
    if (IsLocalFileSystem(h)) return true;
    // The kernel keeps the pages the range covers only in part; a record shares its pages with
    // its neighbours, so the range is taken out to whole pages.
    const int64_t page = sysconf(_SC_PAGESIZE);
    const int64_t start = offset / page * page;
    const int64_t end = length == 0 ? 0 : (offset + length + page - 1) / page * page;
    if (posix_fadvise(h, start, length == 0 ? 0 : end - start, POSIX_FADV_DONTNEED) != 0) {
        return false;
    }
    // A read stops at the length the kernel has of the file; a network file system's client
    // keeps it for a while, and bytes another client appended since would read as the end.
    struct statx info {};
    return StatFromServer(h, "", STATX_SIZE, info) == 0;
}

void PosixFileSystem::Close(Handle h) {
    {
        std::lock_guard guard(mutex_);
        if (modes_.erase(h) == 0) return;
    }
    ::close(h);  // releases every lock taken through this descriptor
}

bool PosixFileSystem::Lock(Handle h, int64_t offset, int64_t length, int waitMs) {
    auto mode = ModeOf(h);
    if (!mode || !MayLock(*mode) || !IsRecordRange(offset, length)) return false;
    return LockRangeWithWait(h, offset, length, waitMs < 0 ? 0 : waitMs);
}

bool PosixFileSystem::Unlock(Handle h, int64_t offset, int64_t length) {
    auto mode = ModeOf(h);
    if (!mode || !MayLock(*mode) || !IsRecordRange(offset, length)) return false;
    return UnlockRange(h, offset, length);
}

FileStamp PosixFileSystem::Stamp(const std::string& path) {
    struct statx info {};
    if (path.empty() || StatFromServer(-1, path, STATX_BASIC_STATS, info) != 0) {
        return FileStamp::Missing();
    }
    FileStamp stamp;
    stamp.exists = true;
    stamp.mtimeNs = int64_t{info.stx_mtime.tv_sec} * 1'000'000'000 + info.stx_mtime.tv_nsec;
    stamp.size = static_cast<int64_t>(info.stx_size);
    stamp.inode = info.stx_ino;
    stamp.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    return stamp;
}

bool PosixFileSystem::NamesOpenFile(const std::string& path, Handle h) {
    if (!ModeOf(h)) return false;
    struct stat named {};
    struct stat opened {};
    return ::stat(path.c_str(), &named) == 0 && fstat(h, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

std::vector<std::string> PosixFileSystem::List(const std::string& prefix) {
    const std::filesystem::path pattern(prefix);
    const std::string start = pattern.filename().string();
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path directory =
        pattern.has_parent_path() ? pattern.parent_path() : std::filesystem::path(".");
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) paths.push_back((pattern.parent_path() / name).string());
    }
    return paths;
}

bool PosixFileSystem::Delete(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // File systems without RENAME_NOREPLACE: link fails on an existing target as well.
    if (errno == EINVAL || errno == ENOSYS) return LinkThenUnlink(from, to);
    return false;
}

std::string PosixFileSystem::Resolve(const std::string& path) {
    Place place;
    if (FindPlace(path, place) != 0) return "";
    if (place.throughLink && !place.exists) return "";
    return place.path;
}

Replaced PosixFileSystem::Replace(const std::string& replacement, const std::string& target) {
    Place place;
    if (int error = FindPlace(target, place)) return {-error};
    // Nothing is created through a link.
    if (place.throughLink && !place.exists) return {ENOENT};
    Descriptor fd(OpenRetrying(replacement.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    if (!fd) return {errno};
    if (int error = RefusedFileError(fd.Get())) return {error};
    if (int error = TakeIdentity(fd.Get(), place)) return {error};
    if (fsync(fd.Get()) != 0) return {errno};
    if (::renameat(AT_FDCWD, replacement.c_str(), place.directory.Get(), place.name.c_str()) != 0) {
        return {errno};
    }
    // Somebody who may write the directory can put another file under the replacement's name
    // before the rename; that is no success.
    if (!IsFileAt(place, fd.Get())) return {ESTALE};
    // The target is replaced now; a failed flush of the directory cannot undo that.
    SyncDirectory(place);
    return {};
}

std::optional<OpenMode> PosixFileSystem::ModeOf(Handle h) const {
    std::lock_guard guard(mutex_);
    auto found = modes_.find(h);
    if (found == modes_.end()) return std::nullopt;
    return found->second;
}

}  // namespace platform::files
