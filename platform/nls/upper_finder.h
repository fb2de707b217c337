#pragma once
// Finding a term in a text as the national upper case sees the text: whether the capitals of
// the text (UpperCase850) hold the term, without taking the capitals of the text first.
//
// The finder looks for the bytes whose capital is the term's first byte (both cases of a
// letter; for I also the dotless ı), sixteen bytes at a time, and only where it finds one
// compares the capitals of the bytes behind it with the rest of the term. A text without such a
// byte costs that look and nothing else. Every capital comes from UpperCase850 itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::nls {

class UpperCaseFinder {
public:
    // Room for the bytes that share one capital: no capital of code page 850 has more than
    // three (I, i and ı).
    static constexpr std::size_t kMostFirstBytes = 3;

    explicit UpperCaseFinder(std::string_view term);

    // Where the capitals of `text` hold the term first, or npos; an empty term is nowhere.
    std::size_t Find(std::string_view text) const;
    bool In(std::string_view text) const { return Find(text) != std::string_view::npos; }

private:
    // Whether the capitals of the bytes from `at` on continue the term after its first byte.
    bool RestAt(const char* at) const;

    std::string term_;
    std::array<std::uint8_t, 256> capital_{};
    // The bytes whose capital is the term's first byte; unused places repeat the first.
    std::array<std::uint8_t, kMostFirstBytes> firstBytes_{};
};

}  // namespace platform::nls
