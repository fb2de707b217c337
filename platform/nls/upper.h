#pragma once
// The national upper-case mapping of code page 850: a-z and every accented small letter whose
// capital code page 850 holds become that capital. ß, ÿ, µ and ƒ have no capital in code page
// 850 and stay; the dotless ı becomes I. Everything that is not a letter stays as it is.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::nls {

uint8_t UpperCase850(uint8_t byte);
std::string UpperCase850(std::string_view cp850);

}  // namespace platform::nls
