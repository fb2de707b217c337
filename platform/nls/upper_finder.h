#pragma once
// Finding a term in a text as the national upper case sees the text: whether the capitals of
// the text (UpperCase850) hold the term, without taking the capitals of the text first.
//
// The finder looks, sixteen places at a time, for a byte whose capital is the term's first
// byte (both cases of a letter; for I also the dotless ı) followed by one whose capital is its
// second, and only where it finds such a pair compares the capitals of the bytes behind it
// with the rest of the term. A text without such a pair costs that look and nothing else.
// Every capital comes from UpperCase850 itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::nls {

class UpperCaseFinder {
public:
    explicit UpperCaseFinder(std::string_view term);

    // Where the capitals of `text` hold the term first, or npos; an empty term is nowhere.
    std::size_t Find(std::string_view text) const;
    bool In(std::string_view text) const { return Find(text) != std::string_view::npos; }

    // The bytes whose capital is one byte of the term, as a test that sixteen bytes take at
    // once: a byte passes when (byte | mask) == value or byte == other. Two cases of a letter
    // differ in one bit, which the mask leaves out; a third byte (ı beside I and i) is the
    // other. A byte that is no capital lets its own byte pass, which the comparison after it
    // refuses.
    struct ByteTest {
        std::uint8_t mask = 0xFF;  // every byte passes
        std::uint8_t value = 0xFF;
        std::uint8_t other = 0xFF;
    };

private:
    ByteTest TestFor(std::uint8_t capital) const;
    // Whether the capitals of the bytes from `at` on are the term.
    bool TermAt(const char* at) const;

    std::string term_;
    std::array<std::uint8_t, 256> capital_{};
    ByteTest first_;
    ByteTest second_;
};

}  // namespace platform::nls
