#pragma once
// Conversion between code page 850, the code page of every text the program holds, and
// Unicode, which the desktop back end shows and reads. Nothing is replaced silently: a
// character code page 850 cannot hold makes the conversion fail.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::nls {

char32_t Cp850ToUnicode(uint8_t byte);
// nullopt when code page 850 has no such character.
std::optional<uint8_t> UnicodeToCp850(char32_t code);

std::string Cp850ToUtf8(std::string_view cp850);
// nullopt when the UTF-8 is malformed or holds a character code page 850 has not.
std::optional<std::string> Utf8ToCp850(std::string_view utf8);

}  // namespace platform::nls
