/*
 * Times plain sequential reads and copies made with system calls, in turn with a benchmarked
 * operation, so that both are measured under like conditions. The two references go through one
 * shared buffer and return their own seconds; Measure adds these up beside the operation's and
 * derives the counters from the totals.
 */
#include "physical_reference.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace quillox::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kBlock = std::size_t{1} << 20;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Allocated on the first call and kept for later ones, so the run before the first iteration bears
// that cost. Reads and copies share it: two references must not run at once.
std::vector<char>& Block() {
    static std::vector<char> block(kBlock);
    return block;
}

}  // namespace

double ReadReference(const std::vector<std::string>& paths) {
    const auto start = Clock::now();
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) continue;
        while (::read(fd, Block().data(), kBlock) > 0) {
        }
        ::close(fd);
    }
    return Seconds(start);
}

double CopyReference(const std::string& from, const std::string& to) {
    const auto start = Clock::now();
    const int in = ::open(from.c_str(), O_RDONLY);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ssize_t n = 0;
    while (in >= 0 && out >= 0 && (n = ::read(in, Block().data(), kBlock)) > 0) {
        // Writes n bytes, not kBlock: a 2.5 MiB file ends with a 0.5 MiB read, and the rest of the
        // buffer still holds the block before.
        if (::write(out, Block().data(), static_cast<std::size_t>(n)) != n) break;
    }
    if (out >= 0) ::fsync(out);
    if (out >= 0) ::close(out);
    if (in >= 0) ::close(in);
    const double seconds = Seconds(start);
    ::unlink(to.c_str());
    return seconds;
}

namespace {

void Measure(benchmark::State& state, const std::function<double()>& reference,
             const std::function<void()>& operation, const std::function<void()>& afterwards,
             bool settled) {
    reference();
    double referenceSeconds = 0;
    double operationSeconds = 0;
    for (auto _ : state) {
        if (settled) ::sync();
        referenceSeconds += reference();
        if (settled) ::sync();
        const auto start = Clock::now();
        operation();
        const double seconds = Seconds(start);
        operationSeconds += seconds;
        // Counts as the benchmark's time only when it was registered with UseManualTime.
        state.SetIterationTime(seconds);
        // Empty by default; calling an empty std::function would throw.
        if (afterwards) afterwards();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["reference_ms"] = referenceSeconds / iterations * 1e3;
    // A ratio of sums, so long iterations weigh more: references of 10 and 30 ms with operations
    // of 40 and 60 ms give 100 / 40 = 2.5, not the mean of 4 and 2.
    state.counters["ratio"] = operationSeconds / referenceSeconds;
}

}  // namespace

void MeasureBeside(benchmark::State& state, const std::function<double()>& reference,
                   const std::function<void()>& operation,
                   const std::function<void()>& afterwards) {
    Measure(state, reference, operation, afterwards, false);
}

void MeasureBesideSettled(benchmark::State& state, const std::function<double()>& reference,
                          const std::function<void()>& operation,
                          const std::function<void()>& afterwards) {
    Measure(state, reference, operation, afterwards, true);
}

}  // namespace quillox::bench
