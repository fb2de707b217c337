// What the data-file protocol pays on a network share for answers from the server: the flush of
// every own write, the length and the stamps asked of the server, the pages of a record
// dropped before it is read after a lock. Each step of the protocol is timed twice in the same
// run: through the real file services, and through the same file services with those answers
// taken from what the machine keeps (no flush, no drop, length and stamp from the attributes
// it has). The counter "ratio" is the first over the second.
//
//   save   the record edit of one entry: the record lock, the record read again under it, the
//          write inside the write guard with its stamps, the lock released
//   add    the append of one entry: open, guard, count, lock, write with its stamps, close
//   tick   the auto-update tick's two stamps (the settings file and the data file)
//   seen   the other client: after a save through the first client, how long until the
//          stamp through the second client differs (counter "seen_ms"), asked of the server
//          (/0) and from the attributes the second client keeps (/1)
//
// The directory is a fresh one in the temporary directory, or QUILLOX_BENCH_DIRS
// ("CLIENT1:CLIENT2", two mounts of one network share; tests/netfs/gluster.sh makes them:
//   tests/netfs/gluster.sh <options> -- env QUILLOX_BENCH_DIRS=@MOUNT1@:@MOUNT2@ bench_network_share
// ). It is removed at the end.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/posix_file_system.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"

namespace {

using namespace quillox;
using platform::files::FileStamp;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::files::Origin;
using platform::files::PosixFileSystem;
using Clock = std::chrono::steady_clock;

// The file services with the answers the machine keeps: no flush, no drop, the length and
// the stamp from the attributes it has, as before they were asked of the server.
class CachedAnswers final : public FileSystem {
public:
    explicit CachedAnswers(FileSystem& disk) : disk_(disk) {}
    Handle Open(const std::string& p, OpenMode m) override { return disk_.Open(p, m); }
    Handle CreateTemporary(const std::string& p, std::string& c) override {
        return disk_.CreateTemporary(p, c);
    }
    int64_t Read(Handle h, void* b, int64_t n) override { return disk_.Read(h, b, n); }
    int64_t Write(Handle h, const void* b, int64_t n) override { return disk_.Write(h, b, n); }
    int64_t Seek(Handle h, int64_t o, Origin w) override { return disk_.Seek(h, o, w); }
    int64_t Size(Handle h) override {
        struct stat info {};
        return fstat(h, &info) == 0 ? info.st_size : -1;
    }
    bool Truncate(Handle h, int64_t l) override { return disk_.Truncate(h, l); }
    bool Flush(Handle) override { return true; }
    bool DropCache(Handle, int64_t, int64_t) override { return true; }
    void Close(Handle h) override { disk_.Close(h); }
    bool Lock(Handle h, int64_t o, int64_t l, int w) override { return disk_.Lock(h, o, l, w); }
    bool Unlock(Handle h, int64_t o, int64_t l) override { return disk_.Unlock(h, o, l); }
    FileStamp Stamp(const std::string& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return FileStamp::Missing();
        return {true, int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec,
                info.st_size, info.st_ino, info.st_dev};
    }
    bool Delete(const std::string& p) override { return disk_.Delete(p); }
    bool Rename(const std::string& f, const std::string& t) override { return disk_.Rename(f, t); }
    std::string Resolve(const std::string& p) override { return disk_.Resolve(p); }
    platform::files::Replaced Replace(const std::string& r, const std::string& t) override {
        return disk_.Replace(r, t);
    }
    bool NamesOpenFile(const std::string& p, Handle h) override {
        return disk_.NamesOpenFile(p, h);
    }
    std::vector<std::string> List(const std::string& p) override { return disk_.List(p); }

private:
    FileSystem& disk_;
};

// The benchmark's directory through the first and the second client.
struct Directory {
    std::string one;
    std::string other;
    std::string made;

    Directory() {
        const char* dirs = std::getenv("QUILLOX_BENCH_DIRS");
        std::string first;
        std::string second;
        if (dirs && std::string(dirs).find(':') != std::string::npos) {
            const std::string both(dirs);
            first = both.substr(0, both.find(':'));
            second = both.substr(both.find(':') + 1);
        } else {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "quillox-bench-XXXXXX").string();
            first = second = mkdtemp(pattern.data());
            made = first;
        }
        std::filesystem::create_directories(first + "/bench");
        one = first + "/bench/";
        other = second + "/bench/";
    }
    ~Directory() {
        std::filesystem::remove_all(one);
        if (!made.empty()) std::filesystem::remove_all(made);
    }
};

Directory& Dir() {
    static Directory dir;
    return dir;
}

PosixFileSystem& Disk() {
    static PosixFileSystem disk;
    return disk;
}

std::string Satz(int i) {
    TSatzPuffer s{"0", "Res", "E" + std::to_string(i), "1", "", "", "24.12.2026", "", "", ""};
    return KopfBytes(s) + NotizFeld("Notiz " + std::to_string(i)) + SatzEnde;
}

// A data file of 100 records, the settings file beside it.
void Prepare() {
    std::ofstream data(Dir().one + "MQQ0.MQT", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 100; ++i) data << Satz(i);
    std::ofstream(Dir().one + "MQQLOX.INI", std::ios::binary) << "[TabsSection]\r\nTabAnzahl=1\r\n";
}

// Entry i written by the record edit or the append that `d` has open, and the edit ended: false
// when the lock or the write failed.
bool WriteEdited(TDatenbank& d, int i) {
    const std::string satz = Satz(i);
    const bool ok = d.GotRecordLock() &&
                    d.Write(satz.substr(0, KopfLaenge), satz.substr(KopfLaenge, NotizLaenge))
                        .Geschrieben;
    d.EndEdit();
    return ok;
}

// One record edit and save of record r through `fs`: false when a step failed.
bool Save(FileSystem& fs, int r, int i) {
    TDatenbank d(fs, 1000);
    d.SetFile(0, Dir().one + "MQQ0.MQT", Dir().one + "Temp0.TMP");
    d.BeginEdit(r, d.Content(r));
    return WriteEdited(d, i);
}

bool Add(FileSystem& fs, int i) {
    TDatenbank d(fs, 1000);
    d.SetFile(1, Dir().one + "MQQ1.MQT", Dir().one + "Temp1.TMP");
    d.BeginAppend();
    return WriteEdited(d, i);
}

bool Tick(FileSystem& fs) {
    return fs.Stamp(Dir().one + "MQQLOX.INI").exists && fs.Stamp(Dir().one + "MQQ0.MQT").exists;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Times `step` through the real file services and through CachedAnswers in turn; the
// benchmark's time is the real one's.
template <typename Step>
void Paired(benchmark::State& state, Step step) {
    Prepare();
    CachedAnswers cached(Disk());
    double real = 0;
    double kept = 0;
    int i = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool a = step(static_cast<FileSystem&>(Disk()), i);
        const auto t1 = Clock::now();
        const bool b = step(static_cast<FileSystem&>(cached), i);
        const auto t2 = Clock::now();
        if (!a || !b) {
            state.SkipWithError("a step of the protocol failed");
            break;
        }
        real += Seconds(t1 - t0);
        kept += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
        ++i;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["server_us"] = real / n * 1e6;
    state.counters["cached_us"] = kept / n * 1e6;
    state.counters["ratio"] = kept > 0 ? real / kept : 0;
}

void BM_Save(benchmark::State& state) {
    Paired(state, [](FileSystem& fs, int i) { return Save(fs, i % 100, i); });
}

void BM_Add(benchmark::State& state) {
    Paired(state, [](FileSystem& fs, int i) { return Add(fs, i); });
}

void BM_Tick(benchmark::State& state) {
    Paired(state, [](FileSystem& fs, int) { return Tick(fs); });
}

// A save through the first client, then the second client's stamp asked again and again until
// it differs from the one it had before the save: asked of the server (argument 0), or from
// the attributes the second client keeps (argument 1).
void BM_SeenThroughTheOtherClient(benchmark::State& state) {
    Prepare();
    CachedAnswers cached(Disk());
    FileSystem& other = state.range(0) == 0 ? static_cast<FileSystem&>(Disk()) : cached;
    const std::string there = Dir().other + "MQQ0.MQT";
    double seen = 0;
    int64_t asked = 0;
    int i = 0;
    for (auto _ : state) {
        const FileStamp before = other.Stamp(there);
        if (!Save(Disk(), i % 100, i + 1000)) {
            state.SkipWithError("the save failed");
            break;
        }
        const auto saved = Clock::now();
        while (other.Stamp(there) == before) {
            ++asked;
            if (Clock::now() - saved > std::chrono::seconds(5)) break;
        }
        const double d = Seconds(Clock::now() - saved);
        seen += d;
        state.SetIterationTime(d);
        ++i;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["seen_ms"] = seen / n * 1e3;
    state.counters["stamps_asked_again"] = static_cast<double>(asked) / n;
}

BENCHMARK(BM_Save)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_Add)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_Tick)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// Each iteration saves (a flush) while its time is only the wait after the save: a fixed count,
// fewer where the second client may wait for its attribute cache to run out (a second each).
BENCHMARK(BM_SeenThroughTheOtherClient)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK(BM_SeenThroughTheOtherClient)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
