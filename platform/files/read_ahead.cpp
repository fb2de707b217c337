#include "platform/files/read_ahead.h"

#include <system_error>

namespace platform::files {

ReadAhead::~ReadAhead() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool ReadAhead::Start(std::function<void()> job) {
    Wait();
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Loop(); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(job);
        busy_ = true;
    }
    changed_.notify_all();
    running_ = true;
    return true;
}

void ReadAhead::Wait() {
    if (!running_) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    running_ = false;
}

void ReadAhead::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || job_; });
        if (!job_) return;  // ending, and no job left
        std::function<void()> job = std::move(job_);
        job_ = nullptr;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform::files
