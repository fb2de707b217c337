/*
 * Reads the system's local time, and moves a settable clock by turning its calendar fields into a
 * count of milliseconds and back. In that count the fields are treated as if they were UTC, so
 * every day has 24 hours.
 */
#include "platform/nls/clock.h"

#include <chrono>
#include <ctime>

namespace platform::nls {

namespace {

using Milliseconds = std::chrono::duration<int64_t, std::milli>;
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Milliseconds>;

TimePoint ToTimePoint(const DateTime& when) {
    using namespace std::chrono;
    // The month must be 1 to 12, but a day past the month's end carries over: 31 April becomes 1
    // May.
    const sys_days date = year_month_day{year{when.year}, month(when.month), day(when.day)};
    return TimePoint(date) + hours{when.hour} + minutes{when.minute} + seconds{when.second} +
           Milliseconds{when.millisecond};
}

DateTime FromTimePoint(TimePoint point) {
    using namespace std::chrono;
    // floor goes to the earlier midnight even before 1970, so the time of day is never negative:
    // one millisecond before 1970 gives 31 December 1969, 23:59:59.999.
    const sys_days date = floor<days>(point);
    const year_month_day ymd{date};
    const hh_mm_ss time{point - date};
    return {int(ymd.year()),       int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()),
            int(time.subseconds().count())};
}

}  // namespace

DateTime SystemClock::Now() const {
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local = {};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(now.tv_nsec / 1000000)};
}

void FixedClock::Advance(int64_t ms) { now_ = FromTimePoint(ToTimePoint(now_) + Milliseconds{ms}); }

}  // namespace platform::nls
