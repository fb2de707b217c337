/*
 * Converts between the text of a value and its typed form. The parsers do not skip blanks, so
 * callers trim first, and what the formatters produce parses back to the same value.
 */
#include "platform/ini/ini_values.h"

#include <limits>

#include "platform/ini/ini_sections.h"

namespace platform::ini {

std::optional<int32_t> ParseIniInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches a lone sign as well as empty text.
    if (text.empty()) return std::nullopt;
    // The magnitude is gathered in 64 bits and checked digit by digit, so no digit count can
    // overflow it.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    // The negative limit is one larger: "-2147483648" is accepted, while "2147483648" fails at its
    // last digit.
    int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    // The sign is applied in 64 bits before narrowing, since 2147483648 itself has no 32-bit form.
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::optional<bool> ParseIniBool(std::string_view text) {
    if (SameIniName(text, "True")) return true;
    if (SameIniName(text, "False")) return false;
    return std::nullopt;
}

std::string FormatIniInteger(int32_t value) { return std::to_string(value); }

std::string FormatIniBool(bool value) { return value ? "True" : "False"; }

}  // namespace platform::ini
