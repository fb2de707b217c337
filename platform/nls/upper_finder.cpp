#include "platform/nls/upper_finder.h"

#include <bit>
#include <cstring>

#include "platform/nls/upper.h"

namespace platform::nls {

namespace {

// Sixteen bytes compared at once: the compiler's vector types, which every target it builds
// for has (on x86-64 one SSE2 register).
constexpr std::size_t kBlock = 16;
using Block = unsigned char __attribute__((vector_size(kBlock)));

static_assert(std::endian::native == std::endian::little,
              "the first marked byte of a block is the lowest of its words");

}  // namespace

UpperCaseFinder::UpperCaseFinder(std::string_view term) : term_(term) {
    for (int byte = 0; byte < 256; ++byte) {
        capital_[byte] = UpperCase850(static_cast<std::uint8_t>(byte));
    }
    if (term_.empty()) return;
    const auto first = static_cast<std::uint8_t>(term_[0]);
    std::size_t n = 0;
    for (int byte = 0; byte < 256 && n < kMostFirstBytes; ++byte) {
        if (capital_[byte] == first) firstBytes_[n++] = static_cast<std::uint8_t>(byte);
    }
    // A first byte that is no capital is the capital of no byte: nothing is found, which the
    // term's first byte itself, repeated, gives as well (its capital differs from it).
    if (n == 0) firstBytes_[n++] = first;
    for (; n < kMostFirstBytes; ++n) firstBytes_[n] = firstBytes_[0];
}

bool UpperCaseFinder::RestAt(const char* at) const {
    for (std::size_t k = 1; k < term_.size(); ++k) {
        if (capital_[static_cast<std::uint8_t>(at[k])] != static_cast<std::uint8_t>(term_[k])) {
            return false;
        }
    }
    return capital_[static_cast<std::uint8_t>(at[0])] == static_cast<std::uint8_t>(term_[0]);
}

std::size_t UpperCaseFinder::Find(std::string_view text) const {
    if (term_.empty() || text.size() < term_.size()) return std::string_view::npos;
    // The last place where the term can begin.
    const std::size_t last = text.size() - term_.size();
    const char* data = text.data();
    std::size_t i = 0;
    for (; i + kBlock <= text.size(); i += kBlock) {
        Block bytes;
        std::memcpy(&bytes, data + i, kBlock);
        const auto marks = (bytes == firstBytes_[0]) | (bytes == firstBytes_[1]) |
                           (bytes == firstBytes_[2]);
        std::uint64_t words[2];
        std::memcpy(words, &marks, kBlock);
        for (std::size_t half = 0; half < 2; ++half) {
            // Each marked byte is 0xFF; its lowest bit stands for it.
            for (std::uint64_t w = words[half] & 0x0101010101010101; w != 0; w &= w - 1) {
                const std::size_t at = i + half * 8 + std::countr_zero(w) / 8;
                if (at > last) return std::string_view::npos;
                if (RestAt(data + at)) return at;
            }
        }
    }
    for (; i <= last; ++i) {
        if (RestAt(data + i)) return i;
    }
    return std::string_view::npos;
}

}  // namespace platform::nls
