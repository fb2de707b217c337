// The memo: its text and its lines, the change event for every change of the content, the
// line break of Return, the line-wise caret keys, and painting off.

#include <string>

#include "editors_fixture.h"
#include "platform/forms/memo.h"

namespace platform::forms {
namespace {

class MemoTest : public EditorsTest {
protected:
    void SetUp() override {
        memo = Add<TMemo>("Memo1");
        Show();
        memo->OnChange = [this](TObject*) { ++changes; };
        user.focus(*memo);
    }
    TMemo* memo = nullptr;
    int changes = 0;
};

TEST_F(MemoTest, LinesAreTheTextSplitAtItsLineBreaks) {
    struct Case {
        std::string text;
        int lines;
        std::string linesText;
    } cases[] = {
        {"", 0, ""},
        {"eins", 1, "eins\r\n"},
        {"eins\r\n", 1, "eins\r\n"},
        {"eins\r\nzwei", 2, "eins\r\nzwei\r\n"},
        {"eins\r\n\r\n", 2, "eins\r\n\r\n"},
    };
    for (const Case& c : cases) {
        memo->SetText(c.text);
        EXPECT_EQ(memo->Lines().Count(), c.lines) << testing::PrintToString(c.text);
        EXPECT_EQ(memo->Lines().Text(), c.linesText) << testing::PrintToString(c.text);
    }
}

TEST_F(MemoTest, ChangingTheLinesChangesTheTextAndRaisesChangeEachTime) {
    memo->SetText("eins");
    changes = 0;
    memo->Lines().Add("zwei");
    memo->Lines().Add("");
    memo->Lines().Add(" ");
    EXPECT_EQ(memo->Text(), "eins\r\nzwei\r\n\r\n \r\n");
    EXPECT_EQ(memo->Lines().Count(), 4);
    memo->Lines().Delete(0);
    memo->Lines().Set(0, "erste");
    EXPECT_EQ(memo->Text(), "erste\r\n\r\n \r\n");
    memo->Lines().Clear();
    EXPECT_EQ(memo->Text(), "");
    EXPECT_EQ(changes, 6);
}

// What the note's date stamp does: the lines, each with its line end, then the stamp as a new
// last line without one, set as the whole text, a change like typing.
TEST_F(MemoTest, AStampAppendedToTheLinesTextIsANewLastLine) {
    struct Case {
        std::string note;
        int linesAfter;
    } cases[] = {{"", 1}, {"erste\r\nzweite", 3}, {"erste\r\nzweite\r\n", 3}};
    const std::string stamp = "[24.12.2024  18:05]";
    for (const Case& c : cases) {
        memo->SetText(c.note);
        changes = 0;
        memo->SetText(memo->Lines().Text() + stamp);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(memo->Lines().Count(), c.linesAfter) << testing::PrintToString(c.note);
        EXPECT_EQ(memo->Lines()[c.linesAfter - 1], stamp);
    }
}

TEST_F(MemoTest, ReturnPutsALineBreakAtTheCaret) {
    user.type("abcd");
    user.press(kbLeft);
    user.press(kbLeft);
    user.press(kbReturn);
    EXPECT_EQ(memo->Text(), "ab\r\ncd");
    EXPECT_EQ(memo->Lines().Count(), 2);
    user.press(kbEnter);
    EXPECT_EQ(memo->Text(), "ab\r\n\r\ncd");
    user.press(kbBackspace);
    user.press(kbBackspace);
    EXPECT_EQ(memo->Text(), "abcd");
    EXPECT_EQ(changes, 8);
}

TEST_F(MemoTest, CaretKeysGoByLine) {
    memo->SetText("erste\r\nab\r\ndritte");
    struct Case {
        int caret;
        TKeyCode key;
        int caretAfter;
    } cases[] = {
        {3, kbDown, 9},    // column 3 lies beyond "ab": its end
        {9, kbDown, 13},   // the end of "ab", column 2 of "dritte"
        {12, kbUp, 8},
        {2, kbUp, 2},      // the first line: stays
        {13, kbHome, 11},
        {8, kbEnd, 9},
    };
    for (const Case& c : cases) {
        memo->SetSelStart(c.caret);
        user.press(c.key);
        EXPECT_EQ(memo->SelStart(), c.caretAfter) << "from " << c.caret << " key " << c.key;
    }
}

// With Shift the caret keys select by line as they move.
TEST_F(MemoTest, ShiftWithTheCaretKeysSelectsByLine) {
    memo->SetText("erste\r\nab\r\ndritte");
    memo->SetSelStart(3);
    user.press(kbShift | kbDown);  // to the end of "ab"
    EXPECT_EQ(memo->SelText(), "te\r\nab");
    user.press(kbShift | kbEnd);
    user.press(kbShift | kbDown);
    EXPECT_EQ(memo->SelText(), "te\r\nab\r\ndr");
    user.press(kbShift | kbHome);
    EXPECT_EQ(memo->SelText(), "te\r\nab\r\n");
    user.press(kbShift | kbUp);
    user.press(kbShift | kbUp);
    user.press(kbShift | kbHome);  // from the anchor back to the start of the first line
    EXPECT_EQ(memo->SelText(), "ers");
    EXPECT_EQ(memo->Caret(), 0);
}

TEST_F(MemoTest, PastedLineBreaksBecomeCrLfAndCutAndPasteAreChanges) {
    backend.SetClipboardText("a\nb\rc");
    user.press(kbShift | kbInsert);
    EXPECT_EQ(memo->Text(), "a\r\nb\r\nc");
    memo->SelectAll();
    memo->CutToClipboard();
    EXPECT_EQ(memo->Text(), "");
    EXPECT_EQ(backend.ClipboardText(), "a\r\nb\r\nc");
    EXPECT_EQ(changes, 2);
}

TEST_F(MemoTest, LinesAddedWithPaintingOffAreToldToTheBackEndOnce) {
    int before = backend.Told(*memo, TChange::Text);
    memo->BeginUpdate();
    for (int i = 0; i < 50; ++i) memo->Lines().Add("Zeile " + std::to_string(i));
    memo->EndUpdate();
    EXPECT_EQ(backend.Told(*memo, TChange::Text), before + 1);
    EXPECT_EQ(memo->Lines().Count(), 50);
    EXPECT_EQ(changes, 50);
}

}  // namespace
}  // namespace platform::forms
