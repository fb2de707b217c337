#include "platform/nls/upper.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// The capital of a character below 128 by arithmetic: a to z move to A to Z.
constexpr uint8_t AsciiCapital(uint8_t byte) {
    return static_cast<uint8_t>(byte - (static_cast<uint8_t>(byte - 'a') < 26 ? 0x20 : 0));
}

constexpr bool AsciiHalfIsAToZ() {
    for (int byte = 0; byte < 128; ++byte) {
        if (kUpperTable[byte] != AsciiCapital(static_cast<uint8_t>(byte))) return false;
    }
    return true;
}
static_assert(AsciiHalfIsAToZ(), "below 128 the table maps only a to z");

// Texts are mostly plain ASCII: a piece of 16 characters below 128 (no high bit in either of
// its two words) takes its capitals by arithmetic, which the compiler does for the whole piece
// at once; the table gives the rest.
constexpr std::size_t kStueck = 16;
constexpr uint64_t kHoheBits = 0x8080808080808080;

void StueckGross(const char* in, char* out) {
    uint64_t worte[kStueck / 8];
    std::memcpy(worte, in, kStueck);
    if ((worte[0] | worte[1]) & kHoheBits) {
        for (std::size_t i = 0; i < kStueck; ++i) {
            out[i] = static_cast<char>(kUpperTable[static_cast<uint8_t>(in[i])]);
        }
        return;
    }
    uint8_t stueck[kStueck];
    std::memcpy(stueck, in, kStueck);
    for (uint8_t& byte : stueck) byte = AsciiCapital(byte);
    std::memcpy(out, stueck, kStueck);
}

}  // namespace

uint8_t UpperCase850(uint8_t byte) { return kUpperTable[byte]; }

std::string UpperCase850(std::string_view cp850) {
    std::string out(cp850.size(), '\0');
    UpperCase850(cp850, out);
    return out;
}

std::string_view UpperCase850(std::string_view cp850, std::span<char> out) {
    const std::size_t n = std::min(cp850.size(), out.size());
    std::size_t i = 0;
    for (; i + kStueck <= n; i += kStueck) StueckGross(cp850.data() + i, out.data() + i);
    for (; i < n; ++i) out[i] = static_cast<char>(kUpperTable[static_cast<uint8_t>(cp850[i])]);
    return {out.data(), n};
}

}  // namespace platform::nls
