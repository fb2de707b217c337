// The item list that lists, boxes, groups and memos share: how a text splits into lines, how
// a sorted list orders its lines, and where a selection goes when lines change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/forms/strings.h"
#include "platform/forms/text_order.h"
#include "platform/nls/cp850.h"
#include "platform/nls/cp850_literal.h"

namespace platform::forms {
namespace {

using namespace platform::nls::literals;

// Copies each line out through Count and operator[], so a test can compare a whole list at once
// and a mismatch prints all of its lines.
std::vector<std::string> LinesOf(const TStrings& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list[i]);
    return lines;
}

// Each row checks both directions: the split made by SetText and the text that Text joins again.
// Text ends every line with CR LF whatever ended it before, so "a\nb\rc" comes back as
// "a\r\nb\r\nc\r\n", and "a" gains a line end it did not have.
TEST(StringsTest, TextSplitsAtEveryKindOfLineEndAndAnEmptyLastPieceIsNoLine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::string joined;
    } cases[] = {
        {"", {}, ""},
        {"a", {"a"}, "a\r\n"},
        {"a\r\n", {"a"}, "a\r\n"},
        {"a\r\n\r\n", {"a", ""}, "a\r\n\r\n"},
        {"a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
        {"a\nb\rc", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
        {"\r\n", {""}, "\r\n"},
    };
    for (const Case& c : cases) {
        TStrings list;
        list.SetText(c.text);
        // PrintToString writes CR and LF as escapes; printed raw, they would make the failing row
        // unreadable.
        EXPECT_EQ(LinesOf(list), c.lines) << "text " << testing::PrintToString(c.text);
        EXPECT_EQ(list.Text(), c.joined) << "text " << testing::PrintToString(c.text);
    }
}

TEST(StringsTest, SortedListTakesEachLineToItsPlaceInTheGermanOrder) {
    TStrings list;
    // Sorting is switched on while the list is empty, so each Add below has to find its own place.
    list.SetSorted(true);
    for (const char* name : {"Zeiss", "bauer", "Ärzte", "Abel", "Müller", "Muller", "abel",
                             "Oster", "Öl", "Straße", "Strasse", "10 Eck"}) {
        list.Add(nls::Utf8ToCp850(name).value());
    }
    // An umlaut counts as its base letter and ß as ss: "Öl" stands before "Oster" because l comes
    // before s. Only a tie is settled by case or accent, which puts "Abel" before "abel" and
    // "Muller" before "Müller".
    std::vector<std::string> expected;
    for (const char* name : {"10 Eck", "Abel", "abel", "Ärzte", "bauer", "Muller", "Müller",
                             "Öl", "Oster", "Strasse", "Straße", "Zeiss"}) {
        expected.push_back(nls::Utf8ToCp850(name).value());
    }
    EXPECT_EQ(LinesOf(list), expected);
}

TEST(StringsTest, AddReturnsTheIndexWhereTheLineWentAndTurningSortedOnSortsOnce) {
    TStrings list{"b", "c", "a"};
    list.SetSorted(true);
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"a", "b", "c"}));
    // The list is a, b, c by now, so "bb" goes between b at 1 and c and gets index 2.
    EXPECT_EQ(list.Add("bb"), 2);
    EXPECT_EQ(list.IndexOf("bb"), 2);
    // IndexOf tells upper from lower case, although the order treats case as a mere tie-break.
    EXPECT_EQ(list.IndexOf("BB"), -1);
}

TEST(StringsTest, TagsTravelWithTheirLines) {
    TStrings list;
    list.Add("a", 10);
    list.Add("b", 11);
    list.Add("c");
    list.Exchange(0, 1);
    list.Set(0, "B");
    EXPECT_EQ(list[0], "B");
    EXPECT_EQ(list.Tag(0), 11);
    EXPECT_EQ(list.Tag(1), 10);
    EXPECT_EQ(list.Tag(2), TStrings::kNoTag);
}

// A list loaded anew into the room of its cleared lines: the same lines, tags, order and
// changes as cleared and added anew, also beyond the room and after it was given back.
TEST(StringsTest, LinesAddedIntoTheRoomOfClearedLinesAreTheLinesAdded) {
    using K = TStringsChange;
    const std::string lang1 = "eine recht lange Zeile, die nicht in den String selbst passt";
    const std::string lang2 = "eine andere lange Zeile, auch zu lang fuer den String selbst";
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        TStrings list;
        list.SetSorted(sorted);
        std::vector<K::Kind> changes;
        list.SetObserver([&](const TStringsChange& change) { changes.push_back(change.kind); });
        list.Add(lang1, 1);
        list.Add("b", 1);
        // Drops the two inserts of the first load, so the record starts with the clearing.
        changes.clear();

        list.ClearKeepingRoom();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.Add("z", 7), 0);
        // The line that stood at index 1 had tag 1. This one is added without a tag and must read
        // kNoTag, not the tag left in the reused room. Sorted, it goes before "z" and gets index
        // 0.
        EXPECT_EQ(list.Add(lang2), sorted ? 0 : 1);
        list.ReleaseRoom();
        list.Add("c", 9);

        const std::vector<std::string> expected = sorted
                                                      ? std::vector<std::string>{"c", lang2, "z"}
                                                      : std::vector<std::string>{"z", lang2, "c"};
        EXPECT_EQ(LinesOf(list), expected);
        // Tags are looked up by text because the positions differ between the sorted and the
        // unsorted run.
        EXPECT_EQ(list.Tag(list.IndexOf("z")), 7);
        EXPECT_EQ(list.Tag(list.IndexOf("c")), 9);
        EXPECT_EQ(list.Tag(list.IndexOf(lang2)), TStrings::kNoTag);
        // Clearing two lines is reported as one Reset, not as two deletions, and ReleaseRoom
        // reports nothing.
        EXPECT_EQ(changes, (std::vector<K::Kind>{K::Reset, K::Inserted, K::Inserted, K::Inserted}));
    }
}

TEST(StringsTest, AnIndexOutsideTheLinesIsTheClassLibrarysException) {
    TStrings list{"a"};
    EXPECT_THROW(list[1], EPlatform);
    EXPECT_THROW(list.Delete(-1), EPlatform);
    // Insert accepts 0 up to and including Count: with one line, 2 is out of range and 1 appends.
    EXPECT_THROW(list.Insert(2, "x"), EPlatform);
    list.Insert(1, "b");  // Count appends
    EXPECT_EQ(list[1], "b");
}

TEST(StringsTest, ASelectionFollowsItsLineAndIsLostWithIt) {
    using K = TStringsChange;
    // An insert at or before the selected index moves it down (3 becomes 4), and a deletion before
    // it moves it up (3 becomes 2). Deleting the selected line or a Reset gives -1, and -1 stays
    // -1. An exchange of 3 and 9 leaves the index at 3.
    struct Case {
        TStringsChange change;
        int selectedBefore;
        int selectedAfter;
    } cases[] = {
        {{K::Inserted, 5}, 3, 3},  {{K::Inserted, 3}, 3, 4}, {{K::Inserted, 0}, 3, 4},
        {{K::Deleted, 5}, 3, 3},   {{K::Deleted, 3}, 3, -1}, {{K::Deleted, 1}, 3, 2},
        {{K::Replaced, 3}, 3, 3},  {{K::Exchanged, 3, 9}, 3, 3},
        {{K::Reset}, 3, -1},       {{K::Inserted, 0}, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndexAfterChange(c.selectedBefore, c.change), c.selectedAfter)
            << "kind " << c.change.kind << " at " << c.change.index << ", selected "
            << c.selectedBefore;
    }
}

TEST(TextOrderTest, CaseAndAccentsCountOnlyWhenTheTextsAreOtherwiseEqual) {
    // By bytes "Bauer" would come first, since capitals have the lower codes.
    EXPECT_LT(CompareText850("abel", "Bauer"), 0);
    EXPECT_LT(CompareText850("Abel", "abel"), 0);
    EXPECT_EQ(CompareText850("Abel", "Abel"), 0);
    EXPECT_LT(CompareText850("Mu"_cp850, "Mü"_cp850), 0);
    // Together with the check above, this places ü between u and v, not behind z.
    EXPECT_LT(CompareText850("Mü"_cp850, "Mv"_cp850), 0);
    // The key can be longer than its text: ß becomes two letters, so 14 characters give a key of
    // 15.
    EXPECT_EQ(SortKey850("Straße Ölmühle"_cp850), "STRASSE OLMUHLE");
}

}  // namespace
}  // namespace platform::forms
