/*
 * Passes jobs to one worker thread through two counters: Start raises given_, the worker runs job_
 * and stores the same number in done_, and Wait then brings the caller's own seen_ level with it.
 * job_ has no lock; the release store on one side and the acquire load in Changed on the other
 * hand it over, and the job's results come back the same way through done_.
 */
#include "platform/files/read_ahead.h"

#include <system_error>

namespace platform::files {
namespace {

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Waits until `word` holds another value than `old`, and gives it: first by looking, for up to
// ReadAhead::kLooking, then asleep.
uint64_t Changed(const std::atomic<uint64_t>& word, uint64_t old) {
    const auto until = std::chrono::steady_clock::now() + ReadAhead::kLooking;
    for (unsigned i = 1;; ++i) {
        const uint64_t now = word.load(std::memory_order_acquire);
        if (now != old) return now;
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
        Pause();
    }
    for (;;) {
        word.wait(old, std::memory_order_acquire);
        const uint64_t now = word.load(std::memory_order_acquire);
        if (now != old) return now;
    }
}

}  // namespace

ReadAhead::~ReadAhead() {
    if (!thread_.joinable()) return;
    Wait();
    // Only after Wait: stored earlier, kEnding could overwrite the number of a job the worker has
    // not picked up, and that job would never run.
    given_.store(kEnding, std::memory_order_release);
    given_.notify_one();
    thread_.join();
}

bool ReadAhead::Start(std::function<void()> job) {
    Wait();
    if (!thread_.joinable()) {
        if (std::thread::hardware_concurrency() == 1) return false;
        try {
            thread_ = std::thread([this] { Loop(); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    job_ = std::move(job);
    // With two jobs waited for, seen_ is 2 and this stores 3, so Running() holds until Wait makes
    // seen_ 3.
    given_.store(seen_ + 1, std::memory_order_release);
    given_.notify_one();
    return true;
}

void ReadAhead::Wait() {
    if (!Running()) return;
    while (done_.load(std::memory_order_acquire) != seen_ + 1) {
        Changed(done_, seen_);
    }
    ++seen_;
}

void ReadAhead::Loop() {
    for (uint64_t ran = 0;;) {
        const uint64_t given = Changed(given_, ran);
        if (given == kEnding) return;
        job_();
        ran = given;
        done_.store(ran, std::memory_order_release);
        done_.notify_one();
    }
}

}  // namespace platform::files
