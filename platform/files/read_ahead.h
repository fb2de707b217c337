#pragma once
// One job at a time on a thread of its own: a reader gives it the read of the next block of a
// file and works on the current block meanwhile, so that the kernel's copy of the next bytes
// and the work on the last ones take place at the same time, on two cores.
//
//     ReadAhead ahead;
//     ahead.Start([&] { /* read the next block */ });
//     ...                 // work on the current block
//     ahead.Wait();       // the next block is read; its bytes may be used now
//
// A block is read in some ten microseconds, about as long as a thread that sleeps takes to
// wake, so each side first waits for the other by looking (for up to kLooking), and only then
// sleeps: a scan's hand-over from one block to the next then costs no sleep and no wake.
//
// The thread is made at the first Start and ends with the object, which waits for the job
// still running. Start and Wait are called from one thread; a job must not call them. Whatever
// a job writes is seen by the caller of Wait when it returns.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace platform::files {

class ReadAhead {
public:
    // How long each side looks for the other before it sleeps.
    static constexpr std::chrono::microseconds kLooking{500};

    ReadAhead() = default;
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Runs `job` on the thread, after the job before it has ended. False, with nothing run,
    // when no thread could be made or the machine has one core only, where a second thread
    // would only take turns with the first: the caller does the work itself.
    bool Start(std::function<void()> job);
    // Returns when the job last started has ended; at once when none runs.
    void Wait();
    // Whether a job was started and not yet waited for.
    bool Running() const { return given_.load(std::memory_order_relaxed) != seen_; }

private:
    // The value given_ takes when the thread is to end.
    static constexpr uint64_t kEnding = UINT64_MAX;

    void Loop();

    std::thread thread_;
    std::function<void()> job_;       // the job given last; the thread's while it runs
    std::atomic<uint64_t> given_{0};  // the jobs given so far (kEnding: end)
    std::atomic<uint64_t> done_{0};   // the jobs that have ended
    uint64_t seen_ = 0;               // the caller's: the jobs it has waited for
};

}  // namespace platform::files
