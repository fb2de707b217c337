#pragma once
// The national upper-case mapping of code page 850: a-z and every accented small letter whose
// capital code page 850 holds become that capital. ß, ÿ, µ and ƒ have no capital in code page
// 850 and stay; the dotless ı becomes I. Everything that is not a letter stays as it is.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::nls {

uint8_t UpperCase850(uint8_t byte);
std::string UpperCase850(std::string_view cp850);
// The capitals of `cp850` written into `out`, as many bytes as both hold; a view of them.
// It allocates nothing, so that a scan can take the capitals of every field it tests.
std::string_view UpperCase850(std::string_view cp850, std::span<char> out);

}  // namespace platform::nls
