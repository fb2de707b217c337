/*
 * Checks the two clocks: the fixed one gives back the time it was set to and moves only by Set or
 * Advance, while the system one can be checked only for plausible ranges.
 */
#include "platform/nls/clock.h"

#include <gtest/gtest.h>

namespace platform::nls {
namespace {

TEST(NlsClock, FixedClockStandsStillUntilSet) {
    FixedClock clock({2026, 3, 14, 15, 9, 26, 535});
    EXPECT_EQ(clock.Now(), (DateTime{2026, 3, 14, 15, 9, 26, 535}));
    clock.Set({1999, 12, 31, 23, 59, 59, 0});
    EXPECT_EQ(clock.Now(), (DateTime{1999, 12, 31, 23, 59, 59, 0}));
}

TEST(NlsClock, FixedClockAdvances) {
    struct Case {
        DateTime from;
        int64_t ms;
        DateTime to;
    };
    // The steps carry through every field up to the year, over a leap day (2024) and a plain
    // February end (2025), and backwards with -1. The last one is 31 * 24 * 3600 * 1000 =
    // 2,678,400,000 ms, more than a 32-bit int holds, hence the LL.
    const Case cases[] = {
        {{2026, 1, 1, 10, 0, 0, 0}, 1, {2026, 1, 1, 10, 0, 0, 1}},
        {{2026, 1, 1, 10, 0, 59, 999}, 1, {2026, 1, 1, 10, 1, 0, 0}},
        {{2024, 2, 28, 23, 59, 59, 500}, 1000, {2024, 2, 29, 0, 0, 0, 500}},
        {{2025, 2, 28, 23, 0, 0, 0}, 3600 * 1000, {2025, 3, 1, 0, 0, 0, 0}},
        {{1999, 12, 31, 23, 59, 59, 999}, 1, {2000, 1, 1, 0, 0, 0, 0}},
        {{2026, 1, 1, 0, 0, 0, 0}, -1, {2025, 12, 31, 23, 59, 59, 999}},
        {{2026, 1, 1, 0, 0, 0, 0}, 31LL * 24 * 3600 * 1000, {2026, 2, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        FixedClock clock(c.from);
        clock.Advance(c.ms);
        EXPECT_EQ(clock.Now(), c.to) << ShortDateText(c.from) << " " << LongTimeText(c.from)
                                     << " + " << c.ms << " ms";
    }
}

// The fields come out in the calendar's own counting (month 1 to 12, the full year), not in
// the C library's.
TEST(NlsClock, SystemClockGivesALocalDateOfToday) {
    // The C library counts years from 1900, so a year passed on unchanged would come out as 126
    // for 2026 and miss the lower bound.
    const DateTime now = SystemClock().Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_LE(now.year, 2200);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LE(now.millisecond, 999);
}

}  // namespace
}  // namespace platform::nls
