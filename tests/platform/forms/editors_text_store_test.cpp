// The lines' texts in the list's text store: a list reserved for its lines holds them in one
// piece of memory and keeps it when loaded anew, a line built in place is complete before
// anybody hears of it, and whatever is done to the lines, they are the lines a list of
// strings would hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/strings.h"
#include "platform/forms/text_store.h"

namespace platform::forms {
namespace {

std::string Line(int i) {
    std::string text = "Zeile " + std::to_string(i);
    text.resize(61, ' ');
    return text;
}

// The lines of a reserved list lie one after the other in one piece of memory, and a list
// loaded anew into the room of its cleared lines takes the same memory again.
TEST(TextStoreTest, AReservedListHoldsItsLinesInOnePieceAndKeepsItWhenLoadedAnew) {
    constexpr int kLines = 5000;
    TStrings list;
    list.Add("vorher");
    list.ClearKeepingRoom();
    list.Reserve(kLines, kLines * Line(0).size());
    for (int i = 0; i < kLines; ++i) list.Add(Line(i));
    const char* first = list[0].data();
    for (int i = 0; i < kLines; ++i) {
        ASSERT_EQ(list[i].data(), first + i * Line(0).size()) << "line " << i;
    }

    list.ClearKeepingRoom();
    list.Reserve(kLines, kLines * Line(0).size());
    for (int i = 0; i < kLines; ++i) list.Add(Line(kLines - i));
    list.ReleaseRoom();
    EXPECT_EQ(list[0].data(), first);
    EXPECT_EQ(list[kLines - 1], Line(1));
}

// A text keeps its place while the store grows past what was reserved.
TEST(TextStoreTest, ATextStaysWhereItIsWhileTheStoreGrows) {
    TTextStore store;
    store.Reserve(10);
    std::vector<std::string_view> texts;
    for (int i = 0; i < 3000; ++i) texts.push_back(store.Add(Line(i)));
    texts.push_back(store.Add(texts[7]));  // a copy of a text in the store
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(texts[i], Line(i)) << "text " << i;
    EXPECT_EQ(texts.back(), Line(7));
    EXPECT_EQ(store.Used(), 3001 * Line(0).size());
}

// An empty store keeps its room for about as much text as before, and gives a long list's
// room back when a short one comes.
TEST(TextStoreTest, AnEmptyStoreKeepsItsRoomOnlyForAboutAsMuchText) {
    struct Case {
        std::size_t before;
        std::size_t asked;
        std::size_t capacity;
    } cases[] = {
        {1000, 1000, 1000}, {1000, 600, 1000}, {1000, 400, 400}, {1000, 2000, 2000}, {1000, 0, 0},
    };
    for (const Case& c : cases) {
        TTextStore store;
        store.Reserve(c.before);
        store.New(c.before);
        store.ClearKeepingRoom();
        store.Reserve(c.asked);
        EXPECT_EQ(store.Capacity(), c.capacity) << c.before << " then " << c.asked;
    }
}

// The observer hears of a line built in place when its text is complete; a sorted list puts
// it where the order wants it.
TEST(TextStoreTest, ALineBuiltInPlaceIsCompleteWhenTheListTellsOfIt) {
    for (const bool sorted : {false, true}) {
        TStrings list{"b", "d"};
        list.SetSorted(sorted);
        std::vector<std::string> heard;
        list.SetObserver([&](const TStringsChange& change) {
            if (change.kind == TStringsChange::Inserted) heard.emplace_back(list[change.index]);
        });
        const int index = list.AddBuilt(1, 7, [](std::span<char> text) { text[0] = 'c'; });
        EXPECT_EQ(index, sorted ? 1 : 2);
        EXPECT_EQ(list[index], "c");
        EXPECT_EQ(list.Tag(index), 7);
        EXPECT_EQ(heard, std::vector<std::string>{"c"});
    }
}

// Many changes of every kind, also with texts taken from the list itself, and the lines stay
// those of a plain list of strings (the texts of lines deleted or replaced are gathered away
// on the way).
TEST(TextStoreTest, AfterAnyChangesTheLinesAreThoseOfAListOfStrings) {
    std::mt19937 random(20);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    TStrings list;
    std::vector<std::pair<std::string, int>> expected;
    for (int step = 0; step < 20000; ++step) {
        const int n = static_cast<int>(expected.size());
        const int what = pick(n == 0 ? 3 : 9);
        const std::string text = Line(step).substr(0, static_cast<std::size_t>(pick(62)));
        if (what == 0) {
            list.Add(text, step);
            expected.emplace_back(text, step);
        } else if (what == 1) {
            list.AddBuilt(text.size(), step, [&](std::span<char> room) {
                std::copy(text.begin(), text.end(), room.begin());
            });
            expected.emplace_back(text, step);
        } else if (what == 2) {
            const int at = pick(n + 1);
            list.Insert(at, text, TStrings::kNoTag);
            expected.insert(expected.begin() + at, {text, TStrings::kNoTag});
        } else if (what <= 4) {
            const int at = pick(n);
            list.Set(at, text);
            expected[at].first = text;
        } else if (what == 5) {
            const int at = pick(n);
            const int from = pick(n);
            const std::string_view own = list[from];  // a text of the list itself
            const std::size_t cut = own.empty() ? 0 : 1;
            list.Set(at, own.substr(cut));
            expected[at].first = expected[from].first.substr(cut);
        } else if (what <= 7) {
            const int at = pick(n);
            list.Delete(at);
            expected.erase(expected.begin() + at);
        } else if (pick(50) == 0) {
            list.ClearKeepingRoom();
            expected.clear();
        } else {
            const int a = pick(n);
            const int b = pick(n);
            list.Exchange(a, b);
            std::swap(expected[a], expected[b]);
        }
        if (step % 100 == 0) list.ReleaseRoom();
        ASSERT_EQ(list.Count(), static_cast<int>(expected.size())) << "step " << step;
        for (int i = 0; i < list.Count(); ++i) {
            ASSERT_EQ(list[i], expected[i].first) << "step " << step << ", line " << i;
            ASSERT_EQ(list.Tag(i), expected[i].second) << "step " << step << ", line " << i;
        }
    }
}

}  // namespace
}  // namespace platform::forms
