#include "platform/nls/upper.h"

#include <array>

#include "platform/nls/cp850_table.h"

namespace platform::nls {

namespace {

// The simple Unicode capital of the small letters that code page 850 holds; other code points
// come back unchanged. ÿ, µ and ƒ are left out: their capitals lie outside code page 850.
constexpr char32_t UnicodeCapital(char32_t code) {
    if (code >= U'a' && code <= U'z') return code - 0x20;
    // Latin-1 à to þ; ÷ sits among them and is no letter.
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    if (code == 0x131) return U'I';  // dotless ı
    return code;
}

constexpr uint8_t CapitalByte(int byte) {
    const char32_t code = kCp850ToUnicode[byte];
    const auto capital = FindCp850(UnicodeCapital(code));
    if (!capital) return static_cast<uint8_t>(byte);
    return *capital;
}

constexpr std::array<uint8_t, 256> MakeUpperTable() {
    std::array<uint8_t, 256> table = {};
    for (int byte = 0; byte < 256; ++byte) table[byte] = CapitalByte(byte);
    return table;
}

constexpr std::array<uint8_t, 256> kUpperTable = MakeUpperTable();

}  // namespace

uint8_t UpperCase850(uint8_t byte) { return kUpperTable[byte]; }

std::string UpperCase850(std::string_view cp850) {
    std::string out(cp850);
    for (char& c : out) c = static_cast<char>(UpperCase850(static_cast<uint8_t>(c)));
    return out;
}

}  // namespace platform::nls
