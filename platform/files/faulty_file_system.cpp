/*
 * Wraps another file system and passes calls on to it, unless an armed fault makes them fail, fall
 * short or run an action first. A call first goes through Survives, which counts towards a
 * simulated crash, and then, except for Close and Resolve, through Trigger, which runs the hooks
 * and picks a fault. Faults are matched by operation and by a part of the path, so the path of
 * each opened handle is kept in paths_ until Close. The armed state is guarded by mutex_, which is
 * released before the wrapped disk or a hook's action is called.
 */
#include "platform/files/faulty_file_system.h"

#include <algorithm>
#include <mutex>

namespace platform::files {
namespace {

// An empty part is found in any path, so a fault armed with one is not limited to certain files.
bool Contains(const std::string& path, const std::string& part) {
    return path.find(part) != std::string::npos;
}

}  // namespace

FaultyFileSystem::FaultyFileSystem(FileSystem& disk) : disk_(disk) {}

// Fires once, on the nth matching call; an nth below 1 counts as 1. The -1 is keepBytes: a
// negative value fails the call outright, while 0 or more shortens a write.
void FaultyFileSystem::FailNext(Op op, const std::string& pathPart, int nth, int error) {
    std::lock_guard guard(mutex_);
    faults_.push_back({op, pathPart, std::max(nth, 1), -1, error});
}

void FaultyFileSystem::ShortWriteNext(int64_t k, const std::string& pathPart) {
    std::lock_guard guard(mutex_);
    faults_.push_back({Op::Write, pathPart, 1, std::max<int64_t>(k, 0), kInjectedError});
}

// The action runs before the nth matching call looks for its fault, so a fault armed by the action
// can already hit that same call.
void FaultyFileSystem::BeforeNext(Op op, const std::string& pathPart, std::function<void()> action,
                                  int nth) {
    std::lock_guard guard(mutex_);
    hooks_.push_back({op, pathPart, std::max(nth, 1), std::move(action)});
}

void FaultyFileSystem::RunHooks(Op op, const std::string& path, const std::string& otherPath) {
    std::unique_lock guard(mutex_);
    // Walks by index and reads the size anew each round, because an action may add hooks and so
    // invalidate iterators and references.
    for (std::size_t i = 0; i < hooks_.size();) {
        Hook& hook = hooks_[i];
        bool matches = hook.op == op &&
                       (Contains(path, hook.pathPart) || Contains(otherPath, hook.pathPart));
        if (!matches || --hook.countdown > 0) {
            ++i;
            continue;
        }
        // The hook is taken out before its action runs, so a matching call made by the action does
        // not start it again. The index stays, as the next hook has moved into its place.
        std::function<void()> action = std::move(hook.action);
        hooks_.erase(hooks_.begin() + static_cast<std::ptrdiff_t>(i));
        // The action may use this file system, also from other threads, and arm new hooks.
        guard.unlock();
        action();
        guard.lock();
    }
}

// The room shrinks by the bytes actually written, including those that overwrite old content; a
// negative diskRoom_ means no limit.
void FaultyFileSystem::DiskFullAfter(int64_t bytes) {
    std::lock_guard guard(mutex_);
    diskRoom_ = std::max<int64_t>(bytes, 0);
}

// With 2, two more calls pass and the third crashes; with 0 the next one does. Nothing here clears
// crashed_, so later calls keep failing.
void FaultyFileSystem::CrashAfter(int ops) {
    std::lock_guard guard(mutex_);
    crashAfter_ = std::max(ops, 0);
}

bool FaultyFileSystem::Crashed() const {
    std::lock_guard guard(mutex_);
    return crashed_;
}

int64_t FaultyFileSystem::Hits() const {
    std::lock_guard guard(mutex_);
    return hits_;
}

// Unlike the faults of FailNext, these stay armed. The generator is shared with DiskFullAtRandom,
// so the seed given last sets the sequence for both; a oneIn of 1 hits each matching call.
void FaultyFileSystem::FailAtRandom(Op op, int oneIn, uint32_t seed, const std::string& pathPart) {
    std::lock_guard guard(mutex_);
    randomFaults_.push_back({op, pathPart, std::max(oneIn, 1)});
    random_.seed(seed);
}

void FaultyFileSystem::DiskFullAtRandom(int oneIn, uint32_t seed, const std::string& pathPart) {
    std::lock_guard guard(mutex_);
    randomFull_.push_back({Op::Write, pathPart, std::max(oneIn, 1)});
    random_.seed(seed);
}

void FaultyFileSystem::BadSpotFrom(int64_t offset, const std::string& pathPart) {
    std::lock_guard guard(mutex_);
    badSpot_ = offset;
    badSpotPath_ = pathPart;
}

// Only the position where the read starts counts: with an offset of 512, a read of 100 bytes from
// 500 passes and one from 512 fails.
bool FaultyFileSystem::OnBadSpot(Handle h) {
    {
        std::lock_guard guard(mutex_);
        if (badSpot_ < 0) return false;
        const auto path = paths_.find(h);
        if (path == paths_.end() || !Contains(path->second, badSpotPath_)) return false;
    }
    // Asks the wrapped disk directly, so this query neither counts towards the crash nor sets off
    // a fault.
    const int64_t position = disk_.Seek(h, 0, Origin::Current);
    if (position < 0) return false;
    std::lock_guard guard(mutex_);
    if (position < badSpot_) return false;
    ++hits_;
    return true;
}

// Takes no lock itself: Trigger calls it with mutex_ held.
bool FaultyFileSystem::RandomHit(Op op, const std::string& path, const std::string& otherPath) {
    for (const RandomFault& fault : randomFaults_) {
        bool matches = fault.op == op &&
                       (Contains(path, fault.pathPart) || Contains(otherPath, fault.pathPart));
        if (matches && random_() % static_cast<uint32_t>(fault.oneIn) == 0) return true;
    }
    return false;
}

// Returns how many of the n bytes may be written. Only a write that makes the file grow can run
// out of room; the part inside the present size still fits. At position 90 of a 100-byte file, a
// hit on 30 bytes gives 10 plus a random 0 to 19, so always fewer than asked.
int64_t FaultyFileSystem::RandomRoom(Handle h, const std::string& path, int64_t n) {
    {
        std::lock_guard guard(mutex_);
        if (n <= 0 || randomFull_.empty()) return n;
    }
    const int64_t position = disk_.Seek(h, 0, Origin::Current);
    const int64_t size = disk_.Size(h);
    if (position < 0 || size < 0 || position + n <= size) return n;
    std::lock_guard guard(mutex_);
    for (const RandomFault& full : randomFull_) {
        if (!Contains(path, full.pathPart)) continue;
        if (random_() % static_cast<uint32_t>(full.oneIn) != 0) continue;
        ++hits_;
        const int64_t within = std::max<int64_t>(0, size - position);
        return within + static_cast<int64_t>(random_() % static_cast<uint64_t>(n - within));
    }
    return n;
}

bool FaultyFileSystem::Survives() {
    std::lock_guard guard(mutex_);
    if (crashed_) return false;
    if (crashAfter_ == 0) {
        crashed_ = true;
        return false;
    }
    if (crashAfter_ > 0) --crashAfter_;
    return true;
}

// Each matching fault counts down on the same call. If several come due together, the first armed
// is returned and the others are used up with it. The random faults are drawn only when none came
// due.
std::optional<FaultyFileSystem::Fault> FaultyFileSystem::Trigger(Op op, const std::string& path,
                                                                 const std::string& otherPath) {
    RunHooks(op, path, otherPath);
    std::lock_guard guard(mutex_);
    std::optional<Fault> fired;
    for (auto it = faults_.begin(); it != faults_.end();) {
        bool matches = it->op == op &&
                       (Contains(path, it->pathPart) || Contains(otherPath, it->pathPart));
        if (!matches || --it->countdown > 0) {
            ++it;
            continue;
        }
        if (!fired) fired = *it;
        it = faults_.erase(it);
    }
    if (!fired && RandomHit(op, path, otherPath)) fired = Fault{op, {}, 0, -1, kInjectedError};
    if (fired) ++hits_;
    return fired;
}

bool FaultyFileSystem::Passes(Op op, const std::string& path, const std::string& otherPath) {
    return Survives() && !Trigger(op, path, otherPath);
}

// 0 lets the call go on; otherwise the value is what the caller returns. ESTALE is passed on as
// kStale, other errors as -1.
int64_t FaultyFileSystem::CountFault(Op op, Handle h) {
    if (!Survives()) return -1;
    auto fault = Trigger(op, PathOf(h));
    if (!fault) return 0;
    return fault->error == ESTALE ? kStale : -1;
}

int FaultyFileSystem::OpenFault(const std::string& path) {
    if (!Survives()) return kInjectedError;
    if (auto fault = Trigger(Op::Open, path)) return fault->error;
    return 0;
}

void FaultyFileSystem::Remember(Handle h, const std::string& path) {
    std::lock_guard guard(mutex_);
    paths_[h] = path;
}

std::string FaultyFileSystem::PathOf(Handle h) const {
    std::lock_guard guard(mutex_);
    auto found = paths_.find(h);
    return found == paths_.end() ? std::string() : found->second;
}

Handle FaultyFileSystem::Open(const std::string& path, OpenMode mode) {
    if (int error = OpenFault(path)) return -error;
    Handle h = disk_.Open(path, mode);
    if (h >= 0) Remember(h, path);
    return h;
}

// The final name is not known yet, so an open fault is matched against the prefix; later calls on
// the handle are matched against the created path.
Handle FaultyFileSystem::CreateTemporary(const std::string& prefix, std::string& createdPath) {
    if (int error = OpenFault(prefix)) return -error;
    Handle h = disk_.CreateTemporary(prefix, createdPath);
    if (h >= 0) Remember(h, createdPath);
    return h;
}

int64_t FaultyFileSystem::Read(Handle h, void* buffer, int64_t n) {
    if (int64_t failure = CountFault(Op::Read, h)) return failure;
    if (OnBadSpot(h)) return -1;
    return disk_.Read(h, buffer, n);
}

// The limits apply one after the other, each to what the last one left. A short write of 10 out of
// 100 bytes with room for 4 writes 4, and the next write fails for lack of room. Such a write can
// add more than one hit.
int64_t FaultyFileSystem::Write(Handle h, const void* buffer, int64_t n) {
    if (!Survives()) return -1;
    int64_t allowed = n;
    if (auto fault = Trigger(Op::Write, PathOf(h))) {
        if (fault->keepBytes < 0) return fault->error == ESTALE ? kStale : -1;
        allowed = std::min(allowed, fault->keepBytes);
    }
    if (!WithinRoom(n, allowed)) return -1;
    const int64_t room = RandomRoom(h, PathOf(h), allowed);
    if (room == 0 && allowed > 0) return -1;
    allowed = room;
    int64_t written = disk_.Write(h, buffer, allowed);
    if (written > 0) UseRoom(written);
    return written;
}

// Judges the full n, not the shortened amount, when counting a hit. With some room left the write
// is cut to it; with none, it fails unless n is 0.
bool FaultyFileSystem::WithinRoom(int64_t n, int64_t& allowed) {
    std::lock_guard guard(mutex_);
    if (diskRoom_ < 0) return true;
    if (diskRoom_ < n) ++hits_;
    if (diskRoom_ == 0 && n > 0) return false;
    allowed = std::min(allowed, diskRoom_);
    return true;
}

void FaultyFileSystem::UseRoom(int64_t written) {
    std::lock_guard guard(mutex_);
    if (diskRoom_ >= 0) diskRoom_ -= written;
}

int64_t FaultyFileSystem::Seek(Handle h, int64_t offset, Origin origin) {
    if (int64_t failure = CountFault(Op::Seek, h)) return failure;
    return disk_.Seek(h, offset, origin);
}

int64_t FaultyFileSystem::Size(Handle h) {
    if (int64_t failure = CountFault(Op::Size, h)) return failure;
    return disk_.Size(h);
}

bool FaultyFileSystem::Truncate(Handle h, int64_t length) {
    return Passes(Op::Truncate, PathOf(h)) && disk_.Truncate(h, length);
}

bool FaultyFileSystem::Flush(Handle h) {
    return Passes(Op::Flush, PathOf(h)) && disk_.Flush(h);
}

bool FaultyFileSystem::DropCache(Handle h, int64_t offset, int64_t length) {
    return Passes(Op::DropCache, PathOf(h)) && disk_.DropCache(h, offset, length);
}

void FaultyFileSystem::Close(Handle h) {
    Survives();  // counts as a call; the handle is closed all the same
    {
        // The path is forgotten before the disk closes the handle: afterwards another thread could
        // be given the same number, and its new entry would be erased.
        std::lock_guard guard(mutex_);
        paths_.erase(h);
    }
    disk_.Close(h);
}

bool FaultyFileSystem::Lock(Handle h, int64_t offset, int64_t length, int waitMs) {
    return Passes(Op::Lock, PathOf(h)) && disk_.Lock(h, offset, length, waitMs);
}

bool FaultyFileSystem::Unlock(Handle h, int64_t offset, int64_t length) {
    return Passes(Op::Unlock, PathOf(h)) && disk_.Unlock(h, offset, length);
}

// A fault looks like a missing file here, as FileStamp carries the result and no error code is
// returned.
FileStamp FaultyFileSystem::Stamp(const std::string& path) {
    if (!Passes(Op::Stamp, path)) return FileStamp::Missing();
    return disk_.Stamp(path);
}

bool FaultyFileSystem::Delete(const std::string& path) {
    return Passes(Op::Delete, path) && disk_.Delete(path);
}

// A fault matches if its part occurs in either the old or the new path.
bool FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    return Passes(Op::Rename, from, to) && disk_.Rename(from, to);
}

bool FaultyFileSystem::NamesOpenFile(const std::string& path, Handle h) {
    if (!Passes(Op::NamesOpenFile, path)) return false;
    return disk_.NamesOpenFile(path, h);
}

std::vector<std::string> FaultyFileSystem::List(const std::string& prefix) {
    if (!Passes(Op::List, prefix)) return {};
    return disk_.List(prefix);
}

// Counts towards the crash but has no operation of its own to arm a fault for.
std::string FaultyFileSystem::Resolve(const std::string& path) {
    if (!Survives()) return "";
    return disk_.Resolve(path);
}

Replaced FaultyFileSystem::Replace(const std::string& replacement, const std::string& target) {
    if (!Survives()) return {kInjectedError};
    if (auto fault = Trigger(Op::Replace, replacement, target)) return {fault->error};
    return disk_.Replace(replacement, target);
}

}  // namespace platform::files
