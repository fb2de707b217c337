// The read ahead: each job runs on one thread other than the caller's, one after another in
// the order started; Wait returns when the last has ended and sees what it wrote; the end of
// the object waits for a job still running.

#include "platform/files/read_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace platform::files {
namespace {

TEST(ReadAhead, RunsEachJobOnItsThreadInTurnAndWaitSeesWhatItDid) {
    ReadAhead ahead;
    EXPECT_FALSE(ahead.Running());
    ahead.Wait();  // nothing started: returns at once

    std::vector<int> done;
    std::thread::id where;
    for (int job = 1; job <= 3; ++job) {
        ASSERT_TRUE(ahead.Start([&, job] {
            // Slow enough that the next Start finds it running.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done.push_back(job);
            if (job == 1) where = std::this_thread::get_id();
            EXPECT_EQ(std::this_thread::get_id(), where);
        }));
        EXPECT_TRUE(ahead.Running());
    }
    ahead.Wait();
    EXPECT_FALSE(ahead.Running());
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(where, std::this_thread::get_id());
}

TEST(ReadAhead, EndsOnlyAfterTheJobStillRunning) {
    std::atomic<bool> ended = false;
    {
        ReadAhead ahead;
        ASSERT_TRUE(ahead.Start([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = true;
        }));
    }
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace platform::files
