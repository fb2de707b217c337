#include "platform/nls/upper_finder.h"

#include <bit>
#include <cstring>
#include <vector>

#include "platform/nls/upper.h"

namespace platform::nls {

namespace {

// Sixteen bytes compared at once: the compiler's vector type, which every target it builds
// for has (on x86-64 one SSE2 register).
constexpr std::size_t kBlock = 16;
using Block = unsigned char __attribute__((vector_size(kBlock)));

static_assert(std::endian::native == std::endian::little,
              "the first marked byte of a block is the lowest of its words");

// The bytes of a block that pass the test: 0xFF for each, 0 for the others.
Block Passing(Block bytes, const UpperCaseFinder::ByteTest& test) {
    return reinterpret_cast<Block>(((bytes | test.mask) == test.value) | (bytes == test.other));
}

}  // namespace

UpperCaseFinder::UpperCaseFinder(std::string_view term) : term_(term) {
    for (int byte = 0; byte < 256; ++byte) {
        capital_[byte] = UpperCase850(static_cast<std::uint8_t>(byte));
    }
    if (term_.size() > 0) first_ = TestFor(static_cast<std::uint8_t>(term_[0]));
    if (term_.size() > 1) second_ = TestFor(static_cast<std::uint8_t>(term_[1]));
}

UpperCaseFinder::ByteTest UpperCaseFinder::TestFor(std::uint8_t capital) const {
    std::vector<std::uint8_t> bytes;
    for (int byte = 0; byte < 256; ++byte) {
        if (capital_[byte] == capital) bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    if (bytes.empty()) return {0, capital, capital};
    if (bytes.size() == 1) return {0, bytes[0], bytes[0]};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (std::size_t j = i + 1; j < bytes.size(); ++j) {
            const auto bit = static_cast<std::uint8_t>(bytes[i] ^ bytes[j]);
            if (std::popcount(bit) != 1) continue;
            const auto both = static_cast<std::uint8_t>(bytes[i] | bit);
            if (bytes.size() == 2) return {bit, both, both};
            if (bytes.size() == 3) return {bit, both, bytes[3 - i - j]};
        }
    }
    if (bytes.size() == 2) return {0, bytes[0], bytes[1]};
    return {};  // a test that no block can make: every byte passes
}

bool UpperCaseFinder::TermAt(const char* at) const {
    for (std::size_t k = 0; k < term_.size(); ++k) {
        if (capital_[static_cast<std::uint8_t>(at[k])] != static_cast<std::uint8_t>(term_[k])) {
            return false;
        }
    }
    return true;
}

std::size_t UpperCaseFinder::Find(std::string_view text) const {
    if (term_.empty() || text.size() < term_.size()) return std::string_view::npos;
    // The last place where the term can begin.
    const std::size_t last = text.size() - term_.size();
    const char* data = text.data();
    std::size_t i = 0;
    // A block of places needs the sixteen bytes from it and the sixteen after each.
    for (; i + kBlock + 1 <= text.size(); i += kBlock) {
        Block firsts;
        Block seconds;
        std::memcpy(&firsts, data + i, kBlock);
        std::memcpy(&seconds, data + i + 1, kBlock);
        const Block pairs = Passing(firsts, first_) & Passing(seconds, second_);
        std::uint64_t words[2];
        std::memcpy(words, &pairs, kBlock);
        if ((words[0] | words[1]) == 0) continue;
        for (std::size_t half = 0; half < 2; ++half) {
            // Each marked place is a byte 0xFF; its lowest bit stands for it.
            for (std::uint64_t w = words[half] & 0x0101010101010101; w != 0; w &= w - 1) {
                const std::size_t at = i + half * 8 + std::countr_zero(w) / 8;
                if (at > last) return std::string_view::npos;
                if (TermAt(data + at)) return at;
            }
        }
    }
    for (; i <= last; ++i) {
        if (TermAt(data + i)) return i;
    }
    return std::string_view::npos;
}

}  // namespace platform::nls
