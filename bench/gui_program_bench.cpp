// The program's own process on the Qt back end (offscreen unless QT_QPA_PLATFORM says
// otherwise), as a user sees it, beside the physical reference of each step in the same run
// (read(2) of the same bytes in 1 MiB blocks): the start until the list shows, beyond the
// start of the same program on categories without entries; the switch to the other category
// until its list shows; the search command with a term that no entry holds. And the memory of
// that process: resident after the start of an empty program (the base), resident with the
// other category's list shown (steady), its peak over the whole run, and the bytes a line
// takes beyond the base.
//
// Each iteration starts two new processes of this program file (see gui_program_child.h) on
// directories of two order categories, one without entries, one with `records` each. A
// category of 1,000,000 entries is 1.7 GB. The directories are removed at the end.
//
// Counters: start_ratio, switch_ratio, search_ratio (the step's time over its reference's),
// base_MiB, steady_MiB, peak_MiB, peak_over_steady, line_bytes.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench_directory.h"
#include "gui_program_child.h"
#include "physical_reference.h"

extern char** environ;

namespace quillox::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What the process reported: the step's time and its resident and peak memory.
struct Figures {
    double seconds = 0;
    double residentMiB = 0;
    double peakMiB = 0;
};

// One process of the program, talked to through its standard input and output.
class ProgramProcess {
public:
    explicit ProgramProcess(const std::string& dir) {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        // The offscreen platform's notes on what it cannot do are no report.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::vector<char*> argv = {self.data(), const_cast<char*>(kGuiChildOption),
                                   const_cast<char*>(dir.c_str()), nullptr};
        started_ = Clock::now();
        if (posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = ::fdopen(toChild[1], "w");
        out_ = ::fdopen(fromChild[0], "r");
    }
    ~ProgramProcess() {
        if (in_) {
            std::fputs("quit\n", in_);
            std::fclose(in_);
        }
        if (out_) std::fclose(out_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Waits for the report of the start; its time counts from the process's creation.
    bool Shown(Figures& figures) {
        if (!Read("shown", figures)) return false;
        figures.seconds = Seconds(Clock::now() - started_);
        return true;
    }
    // Gives a command and waits for its report.
    bool Do(const char* command, Figures& figures) {
        if (!in_ || std::fprintf(in_, "%s\n", command) < 0 || std::fflush(in_) != 0) return false;
        return Read("done", figures);
    }

private:
    bool Read(const std::string& word, Figures& figures) {
        char line[256];
        if (!out_ || !std::fgets(line, sizeof line, out_)) return false;
        std::istringstream fields(line);
        std::string what;
        fields >> what;
        if (what != word) return false;
        double ns = 0;
        if (word == "done") fields >> ns;
        double residentKiB = 0;
        double peakKiB = 0;
        fields >> residentKiB >> peakKiB;
        figures = {ns * 1e-9, residentKiB / 1024, peakKiB / 1024};
        return static_cast<bool>(fields);
    }

    pid_t pid_ = -1;
    Clock::time_point started_;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

std::string Directory(int records) {
    return (std::filesystem::temp_directory_path() /
            ("quillox-gui-bench-" + std::to_string(::getpid()) + "-" + std::to_string(records)))
        .string();
}

std::string DataFile(const std::string& dir, int category) {
    return dir + "/MQQ" + std::to_string(category) + ".MQT";
}

void BM_ProgramProcess(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const std::string empty = Directory(0);
    const std::string full = Directory(records);
    WriteProgramFiles(empty, 0);
    if (!std::filesystem::exists(DataFile(full, 1))) WriteProgramFiles(full, records);
    const std::vector<std::string> first = {DataFile(full, 0)};
    const std::vector<std::string> second = {DataFile(full, 1)};
    const std::vector<std::string> both = {DataFile(full, 0), DataFile(full, 1)};
    ReadReference(both);  // the page cache warmed

    double start = 0, startReference = 0, switching = 0, switchReference = 0;
    double search = 0, searchReference = 0;
    Figures base, steady, last;
    bool ok = true;
    for (auto _ : state) {
        Figures emptyStart;
        {
            ProgramProcess program(empty);
            ok = ok && program.Shown(emptyStart);
        }
        base = emptyStart;
        startReference += ReadReference(first);
        ProgramProcess program(full);
        Figures shown;
        ok = ok && program.Shown(shown);
        start += shown.seconds - emptyStart.seconds;

        switchReference += ReadReference(second);
        ok = ok && program.Do("switch", steady);
        switching += steady.seconds;

        searchReference += ReadReference(both);
        ok = ok && program.Do("search", last);
        search += last.seconds;
        state.SetIterationTime(shown.seconds);
    }
    if (!ok) state.SkipWithError("the program's process did not report as expected");
    state.counters["start_ratio"] = start / startReference;
    state.counters["switch_ratio"] = switching / switchReference;
    state.counters["search_ratio"] = search / searchReference;
    state.counters["base_MiB"] = base.residentMiB;
    state.counters["steady_MiB"] = steady.residentMiB;
    state.counters["peak_MiB"] = last.peakMiB;
    state.counters["peak_over_steady"] = last.peakMiB / steady.residentMiB;
    state.counters["line_bytes"] = (steady.residentMiB - base.residentMiB) * 1024 * 1024 / records;
}

}  // namespace

}  // namespace quillox::bench

int main(int argc, char** argv) {
    using namespace quillox::bench;
    if (argc == 3 && std::string(argv[1]) == kGuiChildOption) return RunGuiChild(argc, argv, argv[2]);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    for (const int records : {100'000, 1'000'000}) {
        benchmark::RegisterBenchmark("ProgramProcess", BM_ProgramProcess)
            ->Arg(records)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(records > 100'000 ? 3 : 5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const int records : {0, 100'000, 1'000'000}) std::filesystem::remove_all(Directory(records));
    return 0;
}
