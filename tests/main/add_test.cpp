// Adding an entry: the new record at the end of the data file, the new line selected and the
// focus on its way to the field filled next; a cancelled input changing nothing; entries of
// another workstation coming first. The date stamp in the note.

#include <string>
#include <string_view>

#include "entry_list_fixture.h"
#include "platform/files/faulty_file_system.h"
#include "platform/forms/explorer_button.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::forms::TControl;
using platform::forms::TExplorerButton;
using platform::forms::TMsgResult;

// For blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the result is empty.
std::string WithoutTrailingBlanks(std::string_view text) {
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

class AddTest : public EntryListTest {
protected:
    TExplorerButton& Button(const char* name) {
        auto* button = dynamic_cast<TExplorerButton*>(Haupt().FindComponent(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    // The user clicks the tool-bar button of the add and types `text` (UTF-8) into its box.
    void Add(const std::string& text) {
        // The answer is queued before the click, because the input box opens and closes while the
        // click is being handled.
        user->inputNext(text);
        user->click(Button("ExplorerButton1"));
    }
    // The record an add with this text writes, created on the test clock's day.
    static std::string NewRecord(const std::string& artikel, bool bestell) {
        // An order entry starts with "0" in its first column and a quantity of "1", a notes entry
        // with "4" and no quantity; the remaining columns stay empty but for the date.
        return RecordBytes({bestell ? "0" : "4", "Res", artikel, bestell ? "1" : "", "", "",
                            "24.12.2026", "", "", ""});
    }
};

TEST_F(AddTest, NewEntryIsAppendedSelectedAndReadyForTheNextField) {
    struct Case {
        const char* name;
        bool bestell;
        std::string line;
        int icon;
        const char* edit3;
    };
    // The expected order line is the name filled to 30 characters and then the quantity: "Hammer",
    // 24 blanks, " 1". The notes line has no quantity part.
    const Case cases[] = {
        {"order category", true, AufBreite("Hammer", 30) + " 1", 0, "1"},
        {"notes category", false, "Hammer", 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first record carries a note and is selected before the add, so that a note left
        // standing in Memo1 would show up in the check for an empty memo below.
        const std::string before =
            RecordBytes(Entry("Zange", "1", "2", "Meier"), "Notiz\r\n") + RecordBytes(Entry("Feile"));
        StartOn(c.bestell, before);
        Select(0);
        ASSERT_EQ(Haupt().Memo1->Text(), "Notiz\r\n");

        Add("Hammer");

        ASSERT_FALSE(backend.Inputs().empty());
        EXPECT_EQ(backend.Inputs().back().title, "MQ - Quillox Neuer Eintrag");
        EXPECT_EQ(backend.Inputs().back().prompt, "Bitte geben Sie einen neuen Eintrag ein !");
        // Comparing the whole file proves two things at once: the old records are untouched, and
        // exactly one record without a note follows them.
        EXPECT_EQ(ReadFile(kData), before + NewRecord("Hammer", c.bestell));
        ASSERT_EQ(List().Items().Count(), 3);
        // Trailing blanks aside: a notes line looks the same in its 61 and its 30 characters.
        EXPECT_EQ(WithoutTrailingBlanks(List().Items()[2]), c.line);
        EXPECT_EQ(List().ImageAt(2), c.icon);
        EXPECT_EQ(List().ItemIndex(), 2);
        EXPECT_EQ(U().TabEntryIndex[0], 2);
        // The age the program keeps must match the file after its own write, so that comparing the
        // two finds no difference.
        EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
        // Shown in the editors, with the previous entry's note gone.
        EXPECT_EQ(Haupt().Edit1->Text(), "Hammer");
        EXPECT_EQ(Haupt().Edit3->Text(), c.edit3);
        EXPECT_EQ(Haupt().Label6->Caption(), "24.12.2026");
        EXPECT_EQ(Haupt().Memo1->Text(), "");
        // The posted focus has arrived and started a record edit on the new entry.
        TControl& next = c.bestell ? static_cast<TControl&>(*Haupt().Edit3) : *Haupt().Memo1;
        EXPECT_TRUE(next.Focused());
        EXPECT_TRUE(U().Datenbank.RecordEditOpen());
        EXPECT_TRUE(U().Datenbank.GotRecordLock());
        EXPECT_TRUE(U().EditorEventsOn);
        EXPECT_FALSE(U().Datenbank.EntryChanged());
        // A second handle plays the other workstation. The byte it asks for is the last one of
        // record 2, at 3 * SatzLaenge - 1; the refusal shows that the lock really lies on the file
        // and is not just a flag in the program.
        Handle b = disk.Open(Path(kData), OpenMode::WriteSharedCreate);
        EXPECT_FALSE(disk.Lock(b, 2 * SatzLaenge + SatzLaenge - 1, 1, 0));
        disk.Close(b);
        // While a record edit is open the save timer runs and the update timer rests; the
        // cancelled add below checks the reverse.
        EXPECT_TRUE(Haupt().AutoSTimer->Running());
        EXPECT_FALSE(Haupt().AutoUPDTimer->Running());
        user->focus(List());  // ends the record edit and releases its lock
    }
}

// F9 in an order category leaves the focus in the quantity with its "1" selected: what the
// user types next is the quantity.
TEST_F(AddTest, TheQuantityTypedAfterTheAddReplacesTheOne) {
    StartOn(true, RecordBytes(Entry("Zange", "1", "2", "Meier")));
    Select(0);
    user->inputNext("Hammer");
    user->press(platform::forms::kbF9);
    ASSERT_TRUE(Haupt().Edit3->Focused());
    user->type("5");
    // The file is read right after Return with no change of focus, so Return alone has to store
    // the quantity.
    user->press(platform::forms::kbReturn);
    EXPECT_EQ(Haupt().Edit3->Text(), "5");
    // The new record has index 1 and so begins at SatzLaenge. Had the "1" not been selected, it
    // would still stand beside the typed "5".
    EXPECT_EQ(ReadFile(kData).substr(SatzLaenge + 34, 4), "5   ");
}

TEST_F(AddTest, TypedTextGivesTheFirstThirtyCharactersAsTyped) {
    struct Case {
        const char* name;
        std::string typed;
        std::string artikel;
    };
    // The cut falls after the 30th character: of 30 "a" and a "b" the "b" is lost, while 29 "a"
    // and a "b" fit whole. Blanks only give the same record as an empty name, yet they do add one,
    // unlike the empty input in the next test.
    const Case cases[] = {
        {"31 characters", std::string(30, 'a') + "b", std::string(30, 'a')},
        {"exactly 30", std::string(29, 'a') + "b", std::string(29, 'a') + "b"},
        {"leading blanks stay", "  Hammer", "  Hammer"},
        {"blanks only are an entry", "   ", ""},
        {"umlauts", "Größe", Cp("Größe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(true, {Entry("Zange")});
        Add(c.typed);
        EXPECT_EQ(Record(1), NewRecord(c.artikel, true));
        user->focus(List());  // ends the record edit and releases its lock
    }
}

TEST_F(AddTest, CancelledOrEmptyInputChangesNothing) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "confirmed empty");
        const std::string before = RecordBytes(Entry("Zange")) + RecordBytes(Entry("Feile"));
        StartOn(true, before);
        Select(1);
        const auto lines = List().Items().Count();

        if (cancel) {
            user->cancelInput();
        } else {
            user->inputNext("");
        }
        // The button is clicked directly, since Add would queue a text of its own and so could not
        // play the cancelled box.
        user->click(Button("ExplorerButton1"));

        EXPECT_EQ(ReadFile(kData), before);
        EXPECT_EQ(List().Items().Count(), lines);
        EXPECT_EQ(List().ItemIndex(), 1);
        // No focus may have been posted to an editor: that would open a record edit and swap the
        // two timers.
        EXPECT_TRUE(List().Focused());
        EXPECT_FALSE(Haupt().AutoSTimer->Running());
        EXPECT_TRUE(Haupt().AutoUPDTimer->Running());
        EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    }
}

TEST_F(AddTest, OpenEditIsSavedBeforeTheAdd) {
    StartOn(true, {Entry("Zange")});
    Select(0);
    user->focus(*Haupt().Edit1);
    user->type("X");
    // The text is taken from the control before the add, which then shows the new entry in the
    // same editor.
    const std::string changed = Haupt().Edit1->Text();

    Add("Hammer");

    EXPECT_EQ(KopfFeld(KopfText(Head(0)), FeldArtikel), AufBreite(changed, 30));
    EXPECT_EQ(Record(1), NewRecord("Hammer", true));
}

TEST_F(AddTest, EntriesAddedElsewhereComeFirst) {
    StartOn(true, {Entry("Zange")});
    // The file grows behind the program's back: its list still shows one line when the add begins.
    WriteFile(kData, RecordBytes(Entry("Zange")) + RecordBytes(Entry("Bohrer")));

    Add("Hammer");

    ASSERT_EQ(List().Items().Count(), 3);
    EXPECT_EQ(List().Items()[1].substr(0, 6), "Bohrer");
    EXPECT_EQ(List().ItemIndex(), 2);
    // Had the add taken its position from the old list, "Hammer" would have been written over
    // "Bohrer" at index 1.
    EXPECT_EQ(Record(1), RecordBytes(Entry("Bohrer")));
    EXPECT_EQ(Record(2), NewRecord("Hammer", true));
}

TEST_F(AddTest, MissingDataFileIsCreatedWithTheNewEntry) {
    // Only the settings file is written, with a single notes category, so the program starts
    // without a data file and shows an empty list.
    WriteFile("MQQLOX.INI", IniText({{"Notizen", false}}));
    Start();
    ASSERT_EQ(List().Items().Count(), 0);

    Add("Hammer");

    EXPECT_EQ(ReadFile(kData), NewRecord("Hammer", false));
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_TRUE(Haupt().Memo1->Focused());
}

TEST_F(AddTest, FailedWriteIsReportedAndLeavesNoLineWithoutRecord) {
    struct Case {
        const char* name;
        FaultyFileSystem::Op op;
    };
    // The add can fail before it has a handle or while it writes with one; both must end in the
    // same state.
    const Case cases[] = {
        {"open", FaultyFileSystem::Op::Open},
        {"head write", FaultyFileSystem::Op::Write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onFaultyDisk = true;
        const std::string before = RecordBytes(Entry("Zange")) + RecordBytes(Entry("Feile"));
        StartOn(true, before);
        Select(1);
        // Boxes are counted relative to this point, so that one shown earlier does not disturb the
        // check for exactly one more.
        const std::size_t boxes = backend.Boxes().size();

        // The fault is armed only after start and selection, so that their own accesses to the
        // data file do not use it up.
        faults.FailNext(c.op, kData);
        user->answerNext(TMsgResult::Ok);
        Add("Hammer");

        ASSERT_EQ(backend.Boxes().size(), boxes + 1);
        EXPECT_EQ(backend.Boxes().back().text, "Der Eintrag konnte nicht gespeichert werden !");
        EXPECT_EQ(ReadFile(kData), before);
        EXPECT_EQ(List().Items().Count(), 2);
        EXPECT_TRUE(List().Focused());
        EXPECT_FALSE(U().Datenbank.RecordEditOpen());
        // A failed add must also give back its handle, or the file would stay open until the
        // program ends.
        EXPECT_TRUE(OpenNowhereElse(kData));
    }
}

TEST_F(AddTest, DateStampIsANewLastLineOfTheNote) {
    struct Case {
        const char* name;
        std::string note;
        std::string stamped;
    };
    const std::string stamp = "[24.12.2026  07:05]";
    // An empty note gets the stamp alone, with no line break before it; a note that ends in CR LF
    // gets it directly behind.
    const Case cases[] = {
        {"empty note", "", stamp},
        {"two lines", "eins\r\nzwei\r\n", "eins\r\nzwei\r\n" + stamp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(false, RecordBytes(Entry("Zange"), c.note));
        // The hour 7 is written as "07", the seconds are dropped, and two blanks part the date
        // from the time.
        clock.Set({2026, 12, 24, 7, 5, 42, 0});
        Select(0);
        const std::string before = ReadFile(kData);

        user->click(Button("ExplorerButton5"));

        EXPECT_EQ(Haupt().Memo1->Text(), c.stamped);
        EXPECT_TRUE(Haupt().Memo1->Focused());
        EXPECT_TRUE(U().Datenbank.RecordEditOpen());
        EXPECT_TRUE(U().Datenbank.EntryChanged());
        EXPECT_EQ(ReadFile(kData), before) << "stored only when the note is left";

        user->focus(List());
        // Leaving the memo stores the note, and the last line gains the CR LF that the memo's text
        // did not have.
        EXPECT_EQ(NotizText(Record(0).substr(KopfLaenge)), c.stamped + "\r\n");
    }
}

}  // namespace
}  // namespace quillox::testing
