#pragma once
// A local calendar date and time of day, and its texts in the German national settings.

#include <string>

namespace platform::nls {

struct DateTime {
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

// The short date format: "DD.MM.YYYY", always 10 characters, with leading zeros.
std::string ShortDateText(const DateTime& when);
// The long time format: "HH:MM:SS", 24 hours, with leading zeros.
std::string LongTimeText(const DateTime& when);

}  // namespace platform::nls
