#pragma once
// A file system for tests that passes every call on to another one and injects faults into
// chosen calls: a failed open (with a chosen error), write, truncate, flush, rename, replace or
// delete, a short write, a full disk, and a crash after which nothing more reaches the disk;
// or into calls drawn at random, at a given rate. A read, write, positioning or length that
// fails with ESTALE gives kStale, as a handle whose file another client of a network file
// system replaced does.
//
//     PosixFileSystem disk;
//     FaultyFileSystem fs(disk);
//     fs.FailNext(FaultyFileSystem::Op::Open, "Temp");  // the next open of a Temp file fails
//     fs.CrashAfter(3);                                   // three more calls, then the "crash"
//     fs.FailAtRandom(FaultyFileSystem::Op::Read, 500, seed, ".MQT");  // one read in 500 fails
//
// Armed faults wait for their call and are used up by it; random ones stay. Calls may come from
// several threads at once (a scan reads ahead on a thread of its own); each counts towards the
// faults as one call, in the order in which they reach them. The action of BeforeNext runs on the
// thread whose call it precedes, with nothing of this object held, so that it may wait for
// another thread that uses this file system.

#include <cerrno>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/file_system.h"

namespace platform::files {

class FaultyFileSystem final : public FileSystem {
public:
    enum class Op {
        Open, Read, Write, Seek, Size, Truncate, Flush, DropCache, Lock, Unlock, Stamp,
        NamesOpenFile, List, Delete, Rename, Replace
    };

    // The error an injected open failure returns, negated, unless the fault names another.
    static constexpr int kInjectedError = EIO;

    explicit FaultyFileSystem(FileSystem& disk);

    // The nth next call of `op` whose path contains `pathPart` fails ("" matches every path;
    // a handle's path is the one it was opened with; Rename and Replace match either path).
    // A failed open gives the handle -error, a failed replace that error; a failed read,
    // write, positioning or length gives kStale for ESTALE, otherwise -1.
    void FailNext(Op op, const std::string& pathPart = "", int nth = 1,
                  int error = kInjectedError);
    // The next write whose path contains `pathPart` writes only its first k bytes.
    void ShortWriteNext(int64_t k, const std::string& pathPart = "");
    // Runs `action` just before the nth next call of `op` whose path contains `pathPart`: another
    // workstation acting between two steps of this one. The call then goes on as usual.
    void BeforeNext(Op op, const std::string& pathPart, std::function<void()> action, int nth = 1);
    // The disk holds only `bytes` more: a write beyond them is cut short, then writes fail.
    void DiskFullAfter(int64_t bytes);
    // After `ops` more calls (of any kind) the process "dies": every later call fails and
    // nothing more reaches the disk. Close still closes the handle underneath, as the kernel
    // does for a dead process, so that its locks go away.
    void CrashAfter(int ops);
    bool Crashed() const;

    // From now on every call of `op` whose path contains `pathPart` fails with the chance 1 in
    // `oneIn`, drawn from `seed`, as an armed fault fails it (a read: -1, as from a failing
    // device). Calls that an armed fault hits first do not count.
    void FailAtRandom(Op op, int oneIn, uint32_t seed, const std::string& pathPart = "");
    // From now on a write whose path contains `pathPart` and that reaches beyond the file's end
    // finds the disk full with the chance 1 in `oneIn`, drawn from `seed`: it writes what lies
    // within the file's present length and a random part of the rest, and gives that count, or
    // -1 when that is nothing. A write within the file needs no room and is never cut.
    void DiskFullAtRandom(int oneIn, uint32_t seed, const std::string& pathPart = "");
    // From now on every read of a file whose path contains `pathPart` that begins at or beyond
    // `offset` fails, as on a device with a spot it cannot read: every pass over the file gets
    // as far as that spot and no further.
    void BadSpotFrom(int64_t offset, const std::string& pathPart = "");
    // How many calls an injected fault has hit so far: an armed one, a random one, the full
    // disk, the bad spot (the calls that fail after the crash do not count).
    int64_t Hits() const;

    Handle Open(const std::string& path, OpenMode mode) override;
    // Counts as an Open of `prefix`.
    Handle CreateTemporary(const std::string& prefix, std::string& createdPath) override;
    int64_t Read(Handle h, void* buffer, int64_t n) override;
    int64_t Write(Handle h, const void* buffer, int64_t n) override;
    int64_t Seek(Handle h, int64_t offset, Origin origin) override;
    int64_t Size(Handle h) override;
    bool Truncate(Handle h, int64_t length) override;
    bool Flush(Handle h) override;
    bool DropCache(Handle h, int64_t offset, int64_t length) override;
    void Close(Handle h) override;
    bool Lock(Handle h, int64_t offset, int64_t length, int waitMs) override;
    bool Unlock(Handle h, int64_t offset, int64_t length) override;
    FileStamp Stamp(const std::string& path) override;
    // A failed call: the path names another file; a failed list: none.
    bool NamesOpenFile(const std::string& path, Handle h) override;
    std::vector<std::string> List(const std::string& prefix) override;
    bool Delete(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    // Passed on; after the crash "" (nothing may be followed any more).
    std::string Resolve(const std::string& path) override;
    Replaced Replace(const std::string& replacement, const std::string& target) override;

private:
    struct Fault {
        Op op;
        std::string pathPart;
        int countdown;
        int64_t keepBytes;  // < 0: the call fails; otherwise a write keeps this many bytes
        int error;          // the error of a failed open, replace, read, write, positioning or length
    };

    struct RandomFault {
        Op op;
        std::string pathPart;
        int oneIn;
    };

    struct Hook {
        Op op;
        std::string pathPart;
        int countdown;
        std::function<void()> action;
    };

    // Runs the hooks of `op` on this path whose countdown runs out.
    void RunHooks(Op op, const std::string& path, const std::string& otherPath);
    // Counts the call towards the crash; false once crashed.
    bool Survives();
    // Counts the call towards every armed fault of `op` on its path; the faults whose
    // countdown runs out are used up, and the first of them is the one that hits the call.
    std::optional<Fault> Trigger(Op op, const std::string& path, const std::string& otherPath = {});
    // 0 when a call of `op` that gives a number passes; otherwise what it fails with (-1, or
    // kStale).
    int64_t CountFault(Op op, Handle h);
    // Whether a random fault of `op` on this path hits the call.
    bool RandomHit(Op op, const std::string& path, const std::string& otherPath);
    // How many of the `n` bytes a write at the handle's position may write when the disk is
    // full at random; `n` when it is not.
    int64_t RandomRoom(Handle h, const std::string& path, int64_t n);
    // The call survives the crash and no fault of `op` hits it.
    bool Passes(Op op, const std::string& path, const std::string& otherPath = {});
    // 0 when an open of `path` passes; otherwise the error it fails with.
    int OpenFault(const std::string& path);
    void Remember(Handle h, const std::string& path);
    std::string PathOf(Handle h) const;
    // Whether a write of `n` bytes finds room on a disk that DiskFullAfter limits; `allowed`
    // then cut to the room.
    bool WithinRoom(int64_t n, int64_t& allowed);
    // Whether a read through `h` begins on the bad spot.
    bool OnBadSpot(Handle h);
    // Takes the bytes written from the room that is left.
    void UseRoom(int64_t written);

    FileSystem& disk_;
    mutable std::mutex mutex_;  // guards everything below
    std::vector<Fault> faults_;
    std::vector<RandomFault> randomFaults_;
    std::vector<RandomFault> randomFull_;
    std::mt19937 random_;
    std::vector<Hook> hooks_;
    std::unordered_map<Handle, std::string> paths_;
    int64_t diskRoom_ = -1;  // -1: unlimited
    int64_t badSpot_ = -1;   // -1: none
    std::string badSpotPath_;
    int crashAfter_ = -1;    // -1: no crash armed
    bool crashed_ = false;
    int64_t hits_ = 0;
};

}  // namespace platform::files
