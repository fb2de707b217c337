#pragma once
// The file services of the store: one narrow interface, a real implementation on Linux
// (PosixFileSystem) and a test implementation that injects faults (FaultyFileSystem).
//
// No operation throws. Failures come back as results: a negative handle (the error code,
// negated), -1 for a byte count or a position, false for a lock, delete or rename, and for a
// replace a result that tells why it failed. A byte count, a position or a length is kStale
// instead of -1 when the handle's file is gone from the server of a network file system (see
// kStale).
//
// Over a network file system every answer comes from the server, not from what this machine
// keeps of the file: a length or a stamp is asked of the server each time, Flush returns when
// the server has the data, and DropCache makes the next read of a range fetch it again.
//
// Only regular files on a file system whose files have real lengths are opened. A path that
// names anything else (a directory, a FIFO, a device, a socket, a file of /proc or /sys, also
// through a link) is a file that cannot be opened, and no open waits for it.
//
// Links are followed only when they belong to the process's user or to the owner of the
// directory they stand in (the rule Linux applies in sticky shared directories), so that a
// link which somebody else planted in a shared directory never redirects an open, a creation
// or a replacement; such a link is a file that cannot be opened. Nothing is ever created
// through a link: a link whose file is missing cannot be opened either.
//
// A file created in a directory whose group may write it can be written by that group,
// whatever the process's umask. An open for writing that the file's or the directory's
// permissions refuse gives -EACCES or -EPERM, so that a caller can say so.

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::files {

// A handle of an open file; valid when >= 0, a negated error code when < 0.
using Handle = int;

// The result of a read, write, positioning or length through a handle whose file the server of
// a network file system no longer has ("Stale file handle"): another client replaced or removed
// it. The name may well name a file again; open it anew and do the step once more. (The same
// error, negated, is what an open gives for it.)
inline constexpr int64_t kStale = -ESTALE;

enum class OpenMode {
    // Reading; others may read and write; the file must exist.
    ReadShared,
    // Reading; others may read and write; a missing file is created empty.
    ReadSharedCreate,
    // Writing only; others may read and write; a missing file is created; never truncated.
    WriteSharedCreate,
    // Reading only; others may neither read nor write; the file must exist. Fails while any
    // other handle, of this or another process, has the file open.
    ReadExclusive,
    // Reading and writing; others may neither read nor write; the file must exist. Fails like
    // ReadExclusive. Holds a file for a change that nobody may see half done.
    WriteExclusive,
};

enum class Origin { Begin, Current };

// The result of Replace: true when the target was replaced; otherwise the error that stopped
// it: EACCES when the process may not write the target, EPERM when the target's group (or
// owner) cannot be given to the replacement or the directory does not let the process replace
// it, another error code otherwise.
struct Replaced {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// A change marker of a file, compared for equality only: the last-write time in nanoseconds
// together with size and inode, so that a quick second write or a replaced file is a change.
// A missing file has the marker Missing() (the system's "-1").
struct FileStamp {
    bool exists = false;
    int64_t mtimeNs = 0;
    int64_t size = 0;
    uint64_t inode = 0;
    uint64_t device = 0;

    static FileStamp Missing() { return {}; }
    bool operator==(const FileStamp&) const = default;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Handle Open(const std::string& path, OpenMode mode) = 0;
    // Creates a new, empty file named `prefix` followed by characters nobody can predict, never
    // through a link and never an existing file, and opens it for writing (as WriteSharedCreate).
    // Its path goes to `createdPath`. A negative handle on failure.
    virtual Handle CreateTemporary(const std::string& prefix, std::string& createdPath) = 0;
    // Bytes read: n, fewer at the end of the file, 0 at or past it; -1 on failure.
    virtual int64_t Read(Handle h, void* buffer, int64_t n) = 0;
    // Bytes written; -1 on failure (also for a closed or read-only handle).
    virtual int64_t Write(Handle h, const void* buffer, int64_t n) = 0;
    // The new position; -1 on failure.
    virtual int64_t Seek(Handle h, int64_t offset, Origin origin) = 0;
    // The file's present length in bytes, asked of the file itself (over a network file system,
    // of the server), so that another client's append is counted; -1 on failure.
    virtual int64_t Size(Handle h) = 0;
    // Cuts the file (or extends it with zeros) to `length` bytes; false on failure (also for a
    // handle that may not write).
    virtual bool Truncate(Handle h, int64_t length) = 0;
    // Pushes what was written through the handle to the disk (over a network file system, to
    // the server's disk) together with the file's length; false when that failed, which means
    // that what was written may not be in the file. Until it returned, another client may not
    // see the data even after a lock the writer released.
    virtual bool Flush(Handle h) = 0;
    // Drops what this machine keeps in memory of the bytes [offset, offset + length) of the file
    // (length 0: to its end), and of the file's length, so that the next read of them comes
    // from the file (over a network file system, from the server): not from a copy taken
    // before another client wrote them, and not cut at an older length. Bytes written through
    // this machine and not yet flushed stay. Nothing needs dropping where the machine's memory
    // is the file (a local disk). False on failure.
    virtual bool DropCache(Handle h, int64_t offset, int64_t length) = 0;
    // Closing releases every lock taken through the handle. A failure is ignored.
    virtual void Close(Handle h) = 0;

    // An exclusive lock on a byte range, also beyond the end of the file. Waits up to waitMs
    // for a conflicting lock of another handle to go away, then gives up.
    virtual bool Lock(Handle h, int64_t offset, int64_t length, int waitMs) = 0;
    virtual bool Unlock(Handle h, int64_t offset, int64_t length) = 0;

    // The stamp of the file the path names now, asked of the file itself (over a network file
    // system, of the server), so that another client's change shows at once.
    virtual FileStamp Stamp(const std::string& path) = 0;
    // Whether `path` names, now, the very file that `h` has open (the same device and inode,
    // every link on the way followed). False when it names nothing or another file (the file
    // was replaced under its name since the open), and for a handle that is none.
    virtual bool NamesOpenFile(const std::string& path, Handle h) = 0;
    // The paths of the entries in the directory of `prefix` whose names begin with the last
    // part of `prefix`, in no particular order; none when the directory cannot be read.
    virtual std::vector<std::string> List(const std::string& prefix) = 0;
    virtual bool Delete(const std::string& path) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // The file that `path` stands for: every link on the way followed, as Replace follows
    // it, to the path of a file, or, for a path that is no link, to a path where nothing is
    // yet. `path` unchanged when it is no link; "" when a link on the way may not be followed,
    // the links do not end, or they end where nothing is.
    virtual std::string Resolve(const std::string& path) = 0;
    // Puts the file `replacement` in the place of `target` in one step (the target never
    // disappears). The replacement first takes what the target was: its permission bits, its
    // group and, where the process may set it, its owner; a target that does not exist yet
    // gives the permissions a newly created file gets in its directory. A link as the target
    // stays and the file it names is replaced (see Resolve). Fails, leaving the target whole,
    // when the target is no regular file, is a link that may not be followed or whose file is
    // missing, may not be written by the process, or keeps a group the process cannot give
    // the replacement.
    virtual Replaced Replace(const std::string& replacement, const std::string& target) = 0;
};

}  // namespace platform::files
