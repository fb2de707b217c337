// The finder in the national capitals finds exactly what finding the term in the capitals of
// the text finds: for every pair of one-byte term and one-byte text, for every pair of bytes
// by its capitals, and for random texts of all 256 codes with terms taken from them, across
// the finder's blocks of sixteen.

#include "platform/nls/upper_finder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/nls/cp850.h"
#include "platform/nls/upper.h"

namespace platform::nls {
namespace {

// What the finder must give: the term's place in the capitals of the text.
std::size_t InCapitals(std::string_view text, std::string_view term) {
    if (term.empty()) return std::string_view::npos;
    return UpperCase850(text).find(term);
}

TEST(NlsUpperFinder, EveryOneByteTermInEveryOneByteText) {
    for (int t = 0; t < 256; ++t) {
        const std::string term(1, static_cast<char>(t));
        const UpperCaseFinder finder(term);
        for (int b = 0; b < 256; ++b) {
            const std::string text(1, static_cast<char>(b));
            ASSERT_EQ(finder.Find(text), InCapitals(text, term)) << "term " << t << ", text " << b;
        }
    }
}

// Every pair of bytes, at places on both sides of a block boundary, found by the capitals of
// the pair: the finder's test of the first two bytes lets every byte pass that it must.
TEST(NlsUpperFinder, EveryPairOfBytesByItsCapitals) {
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 256; ++y) {
            const std::string pair = {static_cast<char>(x), static_cast<char>(y)};
            const UpperCaseFinder finder(UpperCase850(pair));
            for (const std::size_t at : {std::size_t{7}, std::size_t{15}, std::size_t{16}}) {
                std::string text(40, '.');
                text.replace(at, 2, pair);
                ASSERT_EQ(finder.Find(text), InCapitals(text, UpperCase850(pair)))
                    << "bytes " << x << ", " << y << " at " << at;
            }
        }
    }
}

TEST(NlsUpperFinder, GermanWordsInAnyCase) {
    struct Case {
        const char* text;
        const char* term;
        std::size_t at;
    } cases[] = {
        {"Schraube M8", "SCHRAUBE", 0},
        {"eine schraube", "SCHRAUBE", 5},
        {"Größe", "GRÖßE", 0},
        {"größe", "GRÖSSE", std::string_view::npos},  // ß has no capital
        {"Straße", "straße", std::string_view::npos},  // the term is taken as it is
        {"dıe", "DIE", 0},                             // the dotless ı is an I
        {"", "A", std::string_view::npos},
        {"abc", "", std::string_view::npos},
    };
    for (const Case& c : cases) {
        const std::string text = Utf8ToCp850(c.text).value();
        const std::string term = Utf8ToCp850(c.term).value();
        EXPECT_EQ(UpperCaseFinder(term).Find(text), c.at) << c.text << " / " << c.term;
        EXPECT_EQ(UpperCaseFinder(term).Find(text), InCapitals(text, term)) << c.text;
    }
}

// Texts of every length up to several blocks, of all codes or of a few letters in both cases
// (so that candidates and near misses are many); terms cut from the text's capitals, from the
// text itself, or at random.
TEST(NlsUpperFinder, RandomTextsAndTermsFindWhatTheCapitalsHold) {
    std::mt19937 random(850);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::string few = Utf8ToCp850("aAiIıeEéÉßnN \r\n").value();
    for (int round = 0; round < 200000; ++round) {
        std::string text(static_cast<std::size_t>(pick(70)), '\0');
        const bool fewOnly = pick(2) == 0;
        for (char& c : text) {
            c = fewOnly ? few[static_cast<std::size_t>(pick(static_cast<int>(few.size())))]
                        : static_cast<char>(pick(256));
        }
        std::string term;
        const int kind = pick(3);
        if (kind < 2 && !text.empty()) {
            const std::size_t from = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
            const std::size_t length = 1 + static_cast<std::size_t>(pick(6));
            term = text.substr(from, length);
            if (kind == 0) term = UpperCase850(term);
            if (pick(4) == 0) term.back() = static_cast<char>(pick(256));  // a near miss
        } else {
            term.resize(static_cast<std::size_t>(pick(4)));
            for (char& c : term) c = few[static_cast<std::size_t>(pick(static_cast<int>(few.size())))];
        }
        ASSERT_EQ(UpperCaseFinder(term).Find(text), InCapitals(text, term))
            << "round " << round << ": " << testing::PrintToString(text) << " / "
            << testing::PrintToString(term);
    }
}

}  // namespace
}  // namespace platform::nls
