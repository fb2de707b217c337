#pragma once
// The physical references of the scan benchmarks, timed in the same run as the operation
// beside them: what reading or copying the same bytes costs at the least.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace quillox::bench {

// Reads the files front to back with read(2) in blocks of 1 MiB; the seconds it took.
double ReadReference(const std::vector<std::string>& paths);
// Copies `from` in blocks of 1 MiB into the new file `to` and pushes it to the disk with
// fsync; the seconds that took. The copy is removed afterwards, untimed.
double CopyReference(const std::string& from, const std::string& to);

// Each iteration runs the reference (which times itself) and then the operation, timed here;
// `afterwards` runs untimed after the operation. The benchmark's time is the operation's
// (manual time); the counters give the reference's time ("reference_ms") and the ratio of the
// two ("ratio"). One reference run before the first iteration warms the page cache.
void MeasureBeside(benchmark::State& state, const std::function<double()>& reference,
                   const std::function<void()>& operation,
                   const std::function<void()>& afterwards = {});
// The same for operations that write: before each side is timed, the disk's write-back is
// settled (sync), so that neither side pays for what the other, or the step after it, left to
// write.
void MeasureBesideSettled(benchmark::State& state, const std::function<double()>& reference,
                          const std::function<void()>& operation,
                          const std::function<void()>& afterwards = {});

}  // namespace quillox::bench
