#include "platform/nls/date_time.h"

namespace platform::nls {

namespace {

// Appends the last `width` decimal digits of a value that is not negative, with leading
// zeros, so that every field keeps its width.
void AppendDigits(std::string& out, int value, int width) {
    std::string digits(width, '0');
    for (int i = width - 1; i >= 0 && value > 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += digits;
}

}  // namespace

std::string ShortDateText(const DateTime& when) {
    std::string text;
    AppendDigits(text, when.day, 2);
    text += '.';
    AppendDigits(text, when.month, 2);
    text += '.';
    AppendDigits(text, when.year, 4);
    return text;
}

std::string LongTimeText(const DateTime& when) {
    std::string text;
    AppendDigits(text, when.hour, 2);
    text += ':';
    AppendDigits(text, when.minute, 2);
    text += ':';
    AppendDigits(text, when.second, 2);
    return text;
}

}  // namespace platform::nls
