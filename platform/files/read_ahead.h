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
// The thread is made at the first Start and ends with the object, which waits for the job
// still running. Start and Wait are called from one thread; a job must not call them. Whatever
// a job writes is seen by the caller of Wait when it returns.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::files {

class ReadAhead {
public:
    ReadAhead() = default;
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Runs `job` on the thread, after the job before it has ended. False, with nothing run,
    // when no thread could be made: the caller does the work itself.
    bool Start(std::function<void()> job);
    // Returns when the job last started has ended; at once when none runs.
    void Wait();
    // Whether a job was started and not yet waited for.
    bool Running() const { return running_; }

private:
    void Loop();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;  // the job to run, empty while none waits for the thread
    bool busy_ = false;          // a job is given and has not ended
    bool ending_ = false;
    bool running_ = false;       // the caller's view: started and not waited for
};

}  // namespace platform::files
