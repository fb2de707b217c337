// The record codec: head columns, note field, list lines, status digits, delete mark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/datensatz.h"

namespace {

using namespace std::string_literals;
using namespace quillox;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The texts are unpadded, except that the last two dates are already ten blanks. Tests that need
// fields at full column width must pad them first, through FelderAuffuellen or by a round trip
// through KopfBytes and KopfFelder.
TSatzPuffer Hobel() {
    return {"1",          "Res",        "Hobel",    "2",       "Meier",
            "Holzbau",    "01.02.2024", "03.02.2024", Blanks(10), Blanks(10)};
}

TEST(KopfTest, FieldsArePaddedToTheirColumns) {
    TSatzPuffer satz = Hobel();
    const std::string kopf = KopfBytes(satz);
    // The s suffix makes the second operand a std::string; two plain literals can't be joined with
    // +. The columns are 1, 3, 30, 4, 25 and 25 bytes and four dates of 10, together 128.
    const std::string expected = "1Res" + "Hobel"s + Blanks(25) + "2   " + "Meier" + Blanks(20) +
                                 "Holzbau" + Blanks(18) + "01.02.2024" + "03.02.2024" + Blanks(20);
    EXPECT_EQ(kopf, expected);
    EXPECT_EQ(kopf.substr(4, 30), "Hobel" + Blanks(25));  // head columns 5-34

    // Padding happens in place and changes only the struct: the head bytes stay equal, since
    // KopfBytes pads short fields anyway. The comparison with KopfFelder below holds only because
    // satz is padded by now; fields read from a full head keep their trailing blanks.
    FelderAuffuellen(satz);
    EXPECT_EQ(satz.Artikel, "Hobel" + Blanks(25));
    EXPECT_EQ(satz.Menge, "2   ");
    EXPECT_EQ(satz.Kunde, "Meier" + Blanks(20));
    EXPECT_EQ(satz.Lieferant, "Holzbau" + Blanks(18));
    EXPECT_EQ(KopfBytes(satz), expected);
    EXPECT_EQ(KopfFelder(KopfText(kopf)), satz);
}

TEST(KopfTest, OverlongFieldsAreCutSoTheHeadStays128Bytes) {
    TSatzPuffer satz = Hobel();
    satz.Artikel = std::string(40, 'A');
    satz.Menge = "123456";
    const std::string kopf = KopfBytes(satz);
    ASSERT_EQ(kopf.size(), 128u);
    // The 40 letters are cut to the column's 30, so the quantity and the customer behind them
    // still start at their own offsets.
    EXPECT_EQ(KopfFeld(kopf, FeldArtikel), std::string(30, 'A'));
    EXPECT_EQ(KopfFeld(kopf, FeldMenge), "1234");
    EXPECT_EQ(KopfFeld(kopf, FeldKunde), "Meier" + Blanks(20));
}

TEST(KopfTest, ShortenedHeadsGiveEmptyOrShorterFieldsAndBlanksWhenWrittenBack) {
    const std::string full = KopfBytes(Hobel());
    const struct {
        const char* what;
        // The first case replaces exactly ten bytes, so its head is still 128 long but its text
        // ends after "1ResHob". In the 50-byte case the first four columns take 38 bytes, which
        // leaves 12 for the customer: "Meier" and 7 blanks.
        std::string bytes;
        TSatzPuffer fields;
    } kCases[] = {
        {"NUL inside the article", "1ResHob\0el"s + full.substr(10),
         {"1", "Res", "Hob", "", "", "", "", "", "", ""}},
        {"NUL at the start", "\0"s + full.substr(1), {"", "", "", "", "", "", "", "", "", ""}},
        {"incomplete last record of 50 bytes", full.substr(0, 50),
         {"1", "Res", "Hobel" + Blanks(25), "2   ", "Meier" + Blanks(7), "", "", "", "", ""}},
        {"more than 128 bytes", full + "xyz", KopfFelder(full)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string text = KopfText(c.bytes);
        const TSatzPuffer fields = KopfFelder(text);
        EXPECT_EQ(fields, c.fields);
        const std::string written = KopfBytes(fields);
        ASSERT_EQ(written.size(), 128u);
        // Bytes behind a NUL are not carried over: what is written back is the readable text,
        // filled with blanks to 128. For "1ResHob" that is 7 bytes and 121 blanks.
        EXPECT_EQ(written, text + Blanks(128 - text.size()));
        // An order line is 30 + 1 + 4 + 1 + 25 = 61 characters, a notes line just the 30 of the
        // article. Both widths hold even when the fields came back short or empty.
        EXPECT_EQ(ListZeile(fields, true).size(), 61u);
        EXPECT_EQ(ListZeile(fields, false).size(), 30u);
    }
}

TEST(KopfTest, AppendedRecordHasStatus0AndBlankLaterDates) {
    TSatzPuffer satz = Hobel();
    satz.Status = "3";
    satz.DatumGeliefert = "04.02.2024";
    // AnhangSatz returns a changed copy. The order date "03.02.2024" and the delivery date set
    // above must both turn blank, while the creation date and the article stay.
    const TSatzPuffer anhang = AnhangSatz(satz);
    EXPECT_EQ(anhang.Status, "0");
    EXPECT_EQ(anhang.DatumAngelegt, "01.02.2024");
    EXPECT_EQ(anhang.DatumBestellt, Blanks(10));
    EXPECT_EQ(anhang.DatumGeliefert, Blanks(10));
    EXPECT_EQ(anhang.DatumAusgeliefert, Blanks(10));
    EXPECT_EQ(anhang.Artikel, satz.Artikel);
    // The caller's record is not modified by the append.
    EXPECT_EQ(satz.Status, "3");
}

TEST(NotizTest, EditorLinesBecomeOneStringWithCrLfAfterEveryLine) {
    const struct {
        std::vector<std::string> lines;
        // The same note in its second form: NotizAusZeilen gets the lines, NotizAusText this text,
        // and both must give the same result. An empty last line adds nothing, so {"abc", ""} and
        // {"abc"} both end as "abc\r\n". A line over 255 bytes is broken: 300 become 255 and 45,
        // each with its own CR LF, while exactly 255 stay whole.
        std::string text;  // the editor's whole text
        std::string notiz;
    } kCases[] = {
        {{}, "", ""},
        {{""}, "", ""},
        {{"abc"}, "abc", "abc\r\n"},
        {{"abc", ""}, "abc\r\n", "abc\r\n"},
        {{"", ""}, "\r\n", "\r\n"},
        {{"a", "", "b"}, "a\r\n\r\nb", "a\r\n\r\nb\r\n"},
        {{"a", "", ""}, "a\r\n\r\n", "a\r\n\r\n"},
        {{std::string(300, 'x'), "b"}, std::string(300, 'x') + "\r\nb",
         std::string(255, 'x') + "\r\n" + std::string(45, 'x') + "\r\nb\r\n"},
        {{std::string(255, 'x')}, std::string(255, 'x'), std::string(255, 'x') + "\r\n"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(NotizAusZeilen(c.lines), c.notiz) << c.text;
        EXPECT_EQ(NotizAusText(c.text), c.notiz) << c.text;
    }
}

TEST(NotizTest, FieldHoldsTheFirst1595BytesAndANulAfterAShorterNote) {
    const std::string n1594 = std::string(1592, 'x') + "\r\n";
    const std::string n1595 = std::string(1593, 'x') + "\r\n";
    const std::string n1596 = std::string(1594, 'x') + "\r\n";  // the cut splits CR and LF
    const struct {
        const char* what;
        std::string notiz;
        // Only this prefix is compared, so the bytes behind the NUL may hold anything. A note of
        // 1595 bytes fills the field and leaves no room for a NUL; readers must therefore also
        // stop at the field's end.
        std::string stored;  // the field up to and including its NUL, or all of it
        std::string readBack;
    } kCases[] = {
        {"empty", "", "\0"s, ""},
        {"three letters typed without Return", NotizAusText("abc"), "abc\r\n\0"s, "abc\r\n"},
        {"1594 bytes", n1594, n1594 + '\0', n1594},
        {"1595 bytes", n1595, n1595, n1595},
        {"1596 bytes", n1596, n1596.substr(0, 1595), n1596.substr(0, 1595)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string feld = NotizFeld(c.notiz);
        ASSERT_EQ(feld.size(), 1595u);
        EXPECT_EQ(feld.substr(0, c.stored.size()), c.stored);
        EXPECT_EQ(NotizText(feld), c.readBack);
    }
    // The 1596-byte note loses its final LF, so a full field can end in a lone CR.
    EXPECT_EQ(NotizFeld(n1596).back(), '\r');
}

TEST(NotizTest, ReadingStopsAtTheFirstNulOrAtTheEndOfShortBytes) {
    EXPECT_EQ(NotizText("ab\r\n\0cd"s), "ab\r\n");
    EXPECT_EQ(NotizText("ab"), "ab");
    EXPECT_EQ(NotizText(std::string(1700, 'z')), std::string(1595, 'z'));
}

TEST(ListZeileTest, OrderAndNotesLinesFromTheColumnsAsStored) {
    // The round trip through the head gives every field its full column width, as in a record read
    // from the file.
    TSatzPuffer satz = KopfFelder(KopfBytes(Hobel()));
    // The four blanks after the 2 are three of the quantity column's padding and one separator.
    EXPECT_EQ(ListZeile(satz, true), "Hobel" + Blanks(25) + " 2    Meier" + Blanks(20));
    EXPECT_EQ(ListZeile(satz, true).size(), 61u);
    EXPECT_EQ(ListZeile(satz, false), "Hobel" + Blanks(25));
    // This article is set without padding: its 7 characters, leading blanks included, get 23 more
    // to fill the 30.
    satz.Artikel = "  Hobel";
    EXPECT_EQ(ListZeile(satz, false), "  Hobel" + Blanks(23));
}

TEST(StatusTest, IconSelectionAndStatusPerCategoryKind) {
    const struct {
        const char* status;
        bool bestell;
        int icon;
        // For orders only 1 to 3 select something other than 0; for notes 4 is a valid choice too.
        // StatusImTab turns an order's "4" into "0" but passes on other unknown values such as
        // "7", "x" or an empty text.
        int auswahl;
        const char* imTab;
    } kCases[] = {
        {"0", true, 0, 0, "0"}, {"1", true, 1, 1, "1"}, {"2", true, 2, 2, "2"},
        {"3", true, 3, 3, "3"}, {"4", true, 0, 0, "0"}, {"7", true, 0, 0, "7"},
        {"x", true, 0, 0, "x"}, {"", true, 0, 0, ""},   {"0", false, 4, 0, "0"},
        {"2", false, 4, 2, "2"}, {"4", false, 4, 4, "4"}, {"^", false, 4, 0, "^"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.status) + (c.bestell ? " order" : " notes"));
        EXPECT_EQ(StatusIcon(c.status, c.bestell), c.icon);
        EXPECT_EQ(StatusAuswahl(c.status, c.bestell), c.auswahl);
        EXPECT_EQ(StatusImTab(c.status, c.bestell), c.imTab);
    }
}

TEST(LoeschMarkeTest, MarkIsThreeCaretsAndANulAndIsRecognisedAtTheHeadStart) {
    EXPECT_EQ(LoeschMarke(), "^^^\0"s);
    const std::string kopf = KopfBytes(Hobel());
    // The mark takes the place of the head's first four bytes, the status and the three behind it,
    // so the rest of the head keeps its columns.
    EXPECT_TRUE(IstLoeschMarkiert(LoeschMarke() + kopf.substr(4)));
    // Three leading carets are enough; the fourth byte need not be the NUL.
    EXPECT_TRUE(IstLoeschMarkiert("^^^^Res"));
    EXPECT_FALSE(IstLoeschMarkiert(kopf));
    EXPECT_FALSE(IstLoeschMarkiert("^^\0^Res"s));
    EXPECT_FALSE(IstLoeschMarkiert("0^^^"));
}

}  // namespace
