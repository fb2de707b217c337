// Deleting an entry: the compacted data file and the selection afterwards, the question, the
// refusal while another workstation has the file open, the drop on the delete button, a file
// changed elsewhere, leftovers of a compaction that did not finish, and failures of the disk
// that must not cost an entry.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "entry_list_fixture.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/menu.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::forms::TExplorerButton;
using platform::forms::TMsgButtons;
using platform::forms::TMsgResult;

class DeleteTest : public EntryListTest {
protected:
    static constexpr const char* kTemp = "Temp0.TMP";

    // The temporary files of category 0 in the directory (a compaction's copies).
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Temp0.TMP.", 0) == 0) names.push_back(name);
        }
        return names;
    }

    TExplorerButton& DeleteButton() {
        auto* button = dynamic_cast<TExplorerButton*>(Haupt().FindComponent("ExplorerButton2"));
        EXPECT_NE(button, nullptr);
        return *button;
    }
    static std::string Artikel(int i) { return "Eintrag " + std::to_string(i); }
    static std::string Notiz(int i) { return "Notiz " + std::to_string(i) + "\r\n"; }
    // Record i of the test's category: its own article and note.
    static std::string Eintrag(int i) { return RecordBytes(Entry(Artikel(i)), Notiz(i)); }
    // Records 0 to n-1, without record `ohne`.
    static std::string Records(int n, int ohne = -1) {
        std::string bytes;
        for (int i = 0; i < n; ++i) {
            if (i != ohne) bytes += Eintrag(i);
        }
        return bytes;
    }
    // The user clicks the delete button and confirms the question.
    void DeleteSelected() {
        user->answerNext(TMsgResult::Yes);
        user->click(DeleteButton());
    }
    // The articles of the list's lines, in order.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < List().Items().Count(); ++i) {
            const std::string_view line = List().Items()[i];
            lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
        return lines;
    }
};

TEST_F(DeleteTest, RecordLeavesTheFileAndTheLineBeforeItIsShown) {
    struct Case {
        int n;
        int d;
        int selected;
        const char* caption;
    };
    const Case cases[] = {
        {1, 0, -1, "MQ-Quillox  Bestellung 0 / 0"},
        {10, 5, 4, "MQ-Quillox  Bestellung 5 / 9"},
        {3, 0, 0, "MQ-Quillox  Bestellung 1 / 2"},
        {3, 2, 1, "MQ-Quillox  Bestellung 2 / 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.d) + " of " + std::to_string(c.n));
        StartOn(true, Records(c.n));
        Select(c.d);

        DeleteSelected();

        EXPECT_EQ(ReadFile(kData), Records(c.n, c.d));
        EXPECT_FALSE(Exists(kTemp));
        std::vector<std::string> expected;
        for (int i = 0; i < c.n; ++i) {
            if (i != c.d) expected.push_back(Artikel(i));
        }
        EXPECT_EQ(Lines(), expected);
        EXPECT_EQ(List().ItemIndex(), c.selected);
        EXPECT_EQ(U().TabEntryIndex[0], c.selected);
        EXPECT_EQ(Haupt().Caption(), c.caption);
        // The entry at the selected line is shown; with none, every editor is empty.
        const int shown = c.selected == -1 ? -1 : (c.selected < c.d ? c.selected : c.selected + 1);
        EXPECT_EQ(Haupt().Edit1->Text(), shown == -1 ? "" : Artikel(shown));
        EXPECT_EQ(Haupt().Memo1->Text(), shown == -1 ? "" : Notiz(shown));
        EXPECT_EQ(Haupt().Label6->Caption(), shown == -1 ? "" : "01.12.2026");
        if (shown == -1) {
            EXPECT_EQ(Haupt().Edit2->Text(), "");
            EXPECT_EQ(Haupt().Edit3->Text(), "");
            EXPECT_EQ(Haupt().ComboBox1->Text(), "");
            for (auto* label : {Haupt().Label7, Haupt().Label3, Haupt().Label5}) {
                EXPECT_EQ(label->Caption(), "");
            }
        }
        EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
        EXPECT_TRUE(List().Focused());
        EXPECT_TRUE(Haupt().AutoUPDTimer->Running());
        EXPECT_TRUE(U().EditorEventsOn);
        // Nothing of the test stays held: another workstation can open the file exclusively.
        const Handle b = disk.Open(Path(kData), OpenMode::ReadExclusive);
        EXPECT_GE(b, 0);
        if (b >= 0) disk.Close(b);
    }
}

TEST_F(DeleteTest, QuestionNamesTheArticleAndOnlyYesDeletes) {
    const std::string before = RecordBytes(Entry("  Hammer")) + Eintrag(1);
    StartOn(true, before);
    Select(0);

    user->answerNext(TMsgResult::No);
    user->click(DeleteButton());

    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text, Cp("Soll der Eintrag  Hammer  wirklich gelöscht werden ?"));
    EXPECT_EQ(backend.Boxes()[0].title, "Warnung");
    EXPECT_EQ(backend.Boxes()[0].buttons, TMsgButtons::YesNo);
    EXPECT_EQ(ReadFile(kData), before);
    EXPECT_EQ(List().Items().Count(), 2);
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_TRUE(List().Focused());
    EXPECT_TRUE(Haupt().AutoUPDTimer->Running());

    DeleteSelected();
    EXPECT_EQ(ReadFile(kData), Eintrag(1));
}

TEST_F(DeleteTest, RefusedWhileAnotherWorkstationHasTheFileOpen) {
    struct Case {
        const char* name;
        OpenMode mode;
        bool locksRecord;
    };
    const Case cases[] = {
        {"reading it", OpenMode::ReadShared, false},
        {"editing another entry", OpenMode::WriteSharedCreate, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(true, Records(3));
        Select(1);
        const Handle b = disk.Open(Path(kData), c.mode);
        ASSERT_GE(b, 0);
        if (c.locksRecord) {
            ASSERT_TRUE(disk.Lock(b, 2 * SatzLaenge + SatzLaenge - 1, 1, 0));
        }
        const auto beeps = backend.Beeps().size();

        user->answerNext(TMsgResult::Yes);
        user->answerNext(TMsgResult::Ok);
        user->click(DeleteButton());
        disk.Close(b);

        ASSERT_EQ(backend.Boxes().size(), 2u);
        EXPECT_EQ(backend.Boxes()[1].text,
                  Cp("Die Datenbank wird zur Zeit bearbeitet !  Bitte versuchen Sie es später "
                     "nochmal !"));
        EXPECT_EQ(backend.Boxes()[1].title, "Fehler");
        ASSERT_EQ(backend.Beeps().size(), beeps + 1);
        EXPECT_EQ(backend.Beeps().back().frequencyHz, 1000);
        EXPECT_EQ(ReadFile(kData), Records(3));
        EXPECT_FALSE(Exists(kTemp));
        EXPECT_EQ(List().Items().Count(), 3);
        EXPECT_EQ(List().ItemIndex(), 1);
        EXPECT_TRUE(List().Focused());
        EXPECT_TRUE(Haupt().AutoUPDTimer->Running());
        EXPECT_FALSE(U().DeleteWithoutAsking);
        backend.ClearRecords();
    }
}

TEST_F(DeleteTest, DropOnTheButtonDeletesWithoutTheQuestion) {
    StartOn(true, Records(3));
    Select(1);

    EXPECT_TRUE(user->drag(List(), DeleteButton(), 5, 5));

    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(ReadFile(kData), Records(3, 1));
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_FALSE(U().DeleteWithoutAsking);

    // With no entry selected the button takes no drop.
    user->run([&] { List().SetItemIndex(-1); });
    EXPECT_FALSE(user->drag(List(), DeleteButton(), 5, 5));
    EXPECT_EQ(ReadFile(kData), Records(3, 1));
    EXPECT_FALSE(U().DeleteWithoutAsking);
}

// A change made elsewhere: the list is loaded again, and the delete goes on (with its
// question) when the entry still stands unchanged at its line; otherwise the user is told and
// nothing is deleted.
TEST_F(DeleteTest, FileChangedElsewhereIsReloadedAndTheEntryStillDeletedWhenUnchanged) {
    StartOn(true, Records(3));
    Select(2);
    WriteFile(kData, Records(4));
    user->answerNext(TMsgResult::Yes);
    user->click(DeleteButton());
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].title, "Warnung");
    EXPECT_EQ(ReadFile(kData), Records(4, 2));
    EXPECT_EQ(List().Items().Count(), 3);

    backend.ClearRecords();
    Select(1);
    WriteFile(kData, Eintrag(0) + Eintrag(3));  // the line holds another entry now
    user->answerNext(TMsgResult::Ok);
    user->click(DeleteButton());
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"));
    EXPECT_EQ(ReadFile(kData), Eintrag(0) + Eintrag(3));
    EXPECT_EQ(List().Items().Count(), 2);
}

// A drop on the delete button (which asks nothing) does not end silently on a file changed
// elsewhere: it deletes the entry when the line still holds it, and otherwise says so.
TEST_F(DeleteTest, ADropsDeleteTakesItsEntryAlsoFromAFileChangedElsewhere) {
    StartOn(true, Records(3));
    Select(2);
    WriteFile(kData, Records(4));
    U().DeleteWithoutAsking = true;
    user->click(DeleteButton());
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(ReadFile(kData), Records(4, 2));
    EXPECT_FALSE(U().DeleteWithoutAsking);

    // Another workstation deleted an earlier entry: the line holds the next one now.
    Select(1);
    WriteFile(kData, Eintrag(3));
    U().DeleteWithoutAsking = true;
    user->answerNext(TMsgResult::Ok);
    user->click(DeleteButton());
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"));
    EXPECT_EQ(ReadFile(kData), Eintrag(3));
}

// The edit is saved; the file changed elsewhere before the save, so the delete reloads first
// (the own save does not hide the other workstation's change) and asks about the entry as it
// was saved.
TEST_F(DeleteTest, OpenEditIsSavedFirstAlsoWhenTheFileChangedElsewhere) {
    StartOn(true, Records(2));
    Select(1);
    user->focus(*Haupt().Edit2);
    user->type("Meier");
    // Another workstation appends an entry meanwhile.
    WriteFile(kData, Records(3));

    // The menu item leaves the focus where it is (the button would take it).
    auto* item = dynamic_cast<platform::forms::TMenuItem*>(Haupt().FindComponent("MenuItem3"));
    ASSERT_NE(item, nullptr);
    user->answerNext(TMsgResult::No);
    user->chooseMenu(*item);

    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].title, "Warnung");
    EXPECT_EQ(KopfFeld(KopfText(Head(1)), FeldKunde), AufBreite("Meier", FeldKunde.Laenge));
    EXPECT_EQ(Record(2), Eintrag(2));
    EXPECT_EQ(List().Items().Count(), 3);
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    EXPECT_TRUE(List().Focused());
}

TEST_F(DeleteTest, LeftoversOfAnUnfinishedCompactionAreDropped) {
    const std::string marked = LoeschMarke() + Eintrag(2).substr(LoeschMarke().size());
    struct Case {
        const char* name;
        std::string data;
        std::string temp;
        std::string after;
    };
    const Case cases[] = {
        {"a longer TempDatei", Records(2), Records(6), Eintrag(1)},
        {"a marked record", Eintrag(0) + Eintrag(1) + marked + Eintrag(3), "",
         Eintrag(1) + Eintrag(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.temp.empty()) WriteFile(kTemp, c.temp);
        StartOn(true, c.data);
        Select(0);

        DeleteSelected();

        EXPECT_EQ(ReadFile(kData), c.after);
        EXPECT_TRUE(TempFiles().empty());
        EXPECT_EQ(List().Items().Count(), static_cast<int>(c.after.size() / SatzLaenge));
        EXPECT_EQ(Haupt().Edit1->Text(), Artikel(1));
    }
}

TEST_F(DeleteTest, FailedCompactionKeepsEveryRecordAndIsReported) {
    using Op = FaultyFileSystem::Op;
    struct Case {
        const char* name;
        Op op;
        const char* path;
        int nth;
        bool marked;
        bool whileCopying = false;  // the fault is armed when the copy has been created
    };
    const Case cases[] = {
        {"mark not written", Op::Write, "MQQ0", 1, false},
        {"TempDatei not opened", Op::Open, "Temp", 1, true},
        {"copy not written", Op::Write, "Temp", 2, true},
        {"data file not read", Op::Read, "MQQ0", 1, true, true},
        {"copy not flushed", Op::Flush, "Temp", 1, true},
        {"data file not replaced", Op::Replace, "", 1, true},
    };
    onFaultyDisk = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(true, Records(3));
        Select(1);
        backend.ClearRecords();

        if (c.whileCopying) {
            faults.BeforeNext(Op::Open, "Temp", [&] { faults.FailNext(c.op, c.path, c.nth); });
        } else {
            faults.FailNext(c.op, c.path, c.nth);
        }
        user->answerNext(TMsgResult::Yes);
        user->answerNext(TMsgResult::Ok);
        user->click(DeleteButton());

        ASSERT_EQ(backend.Boxes().size(), 2u);
        EXPECT_EQ(backend.Boxes()[1].text, Cp("Der Eintrag konnte nicht gelöscht werden !"));
        EXPECT_EQ(backend.Boxes()[1].title, "Fehler");
        ASSERT_EQ(ReadFile(kData).size(), 3u * SatzLaenge);
        EXPECT_EQ(Record(0), Eintrag(0));
        EXPECT_EQ(Record(2), Eintrag(2));
        EXPECT_EQ(Head(1).substr(0, 4) == LoeschMarke(), c.marked);
        EXPECT_TRUE(TempFiles().empty());
        // The list shows the file as it is.
        EXPECT_EQ(List().Items().Count(), 3);
        EXPECT_EQ(List().ItemIndex(), 1);
        EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
        EXPECT_TRUE(Haupt().AutoUPDTimer->Running());

        // The next delete that completes drops the marked record too.
        Select(0);
        DeleteSelected();
        EXPECT_EQ(ReadFile(kData), c.marked ? Eintrag(2) : Eintrag(1) + Eintrag(2));
    }
}

}  // namespace
}  // namespace quillox::testing
