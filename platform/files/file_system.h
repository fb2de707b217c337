#pragma once
// The file services of the store: one narrow interface, a real implementation on Linux
// (PosixFileSystem) and a test implementation that injects faults (FaultyFileSystem).
//
// No operation throws. Failures come back as results: a negative handle (the error code,
// negated), -1 for a byte count or a position, false for a lock, delete, rename or replace.

#include <cstdint>
#include <string>

namespace platform::files {

// A handle of an open file; valid when >= 0, a negated error code when < 0.
using Handle = int;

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
    // The file's present length in bytes; -1 on failure.
    virtual int64_t Size(Handle h) = 0;
    // Pushes what was written to the disk; false when that failed.
    virtual bool Flush(Handle h) = 0;
    // Closing releases every lock taken through the handle. A failure is ignored.
    virtual void Close(Handle h) = 0;

    // An exclusive lock on a byte range, also beyond the end of the file. Waits up to waitMs
    // for a conflicting lock of another handle to go away, then gives up.
    virtual bool Lock(Handle h, int64_t offset, int64_t length, int waitMs) = 0;
    virtual bool Unlock(Handle h, int64_t offset, int64_t length) = 0;

    virtual FileStamp Stamp(const std::string& path) = 0;
    virtual bool Delete(const std::string& path) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Puts the file `replacement` in the place of `target` in one step (the target never
    // disappears). On failure the target is left whole.
    virtual bool Replace(const std::string& replacement, const std::string& target) = 0;
};

}  // namespace platform::files
