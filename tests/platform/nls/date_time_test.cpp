/*
 * Checks the date and time texts, whose fields are filled up with zeros to a fixed width.
 */
#include "platform/nls/date_time.h"

#include <gtest/gtest.h>

namespace platform::nls {
namespace {

TEST(NlsDateTime, Texts) {
    struct Case {
        DateTime when;
        const char* date;
        const char* time;
    };
    // Milliseconds are cut and not rounded: 23:59:59.999 stays 23:59:59. The year is filled up to
    // four digits, so 987 gives 0987.
    const Case cases[] = {
        {{2026, 1, 1, 0, 0, 0, 0}, "01.01.2026", "00:00:00"},
        {{1999, 12, 31, 23, 59, 59, 999}, "31.12.1999", "23:59:59"},
        {{2024, 2, 29, 9, 5, 7, 0}, "29.02.2024", "09:05:07"},
        {{2010, 10, 10, 12, 30, 45, 0}, "10.10.2010", "12:30:45"},
        {{987, 3, 4, 13, 0, 1, 0}, "04.03.0987", "13:00:01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortDateText(c.when), c.date);
        EXPECT_EQ(LongTimeText(c.when), c.time);
    }
}

}  // namespace
}  // namespace platform::nls
