#pragma once
// The value forms of an ini file: decimal integers and the flag words "True" and "False".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ini {

// An optional "-" or "+" and at least one decimal digit, nothing else, within the range of a
// 32-bit integer; anything else has no value.
std::optional<int32_t> ParseIniInteger(std::string_view text);

// "True" or "False" in any case of the letters A to Z; anything else has no value.
std::optional<bool> ParseIniBool(std::string_view text);

std::string FormatIniInteger(int32_t value);
std::string FormatIniBool(bool value);

}  // namespace platform::ini
