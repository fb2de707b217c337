#pragma once
// Where today's date and the time of day come from. The program is given a Clock; the real
// program uses the system's local time, tests and the headless back end a clock they set.

#include <cstdint>

#include "platform/nls/date_time.h"

namespace platform::nls {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// The local time of the system, as the C library's time-zone settings give it.
class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

// A clock that stands still until it is set or advanced. Advancing counts in a plain calendar
// with no daylight-saving changes.
class FixedClock : public Clock {
public:
    FixedClock() = default;
    explicit FixedClock(const DateTime& now) : now_(now) {}

    DateTime Now() const override { return now_; }
    void Set(const DateTime& now) { now_ = now; }
    // Moves the clock forward (or, with a negative value, back) by `ms` milliseconds.
    void Advance(int64_t ms);

private:
    DateTime now_ = {2000, 1, 1, 0, 0, 0, 0};
};

}  // namespace platform::nls
