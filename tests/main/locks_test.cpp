// The record locks of the edit cycle: a record edit locks the end byte of the entry's record
// while an editor is in use; a second workstation holding that byte gets its first change
// refused; leaving the editor, the auto-save tick or a category switch save and unlock.

#include <chrono>

#include "category_files.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using namespace std::chrono_literals;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::forms::TControl;
using platform::forms::TMsgResult;

constexpr int64_t kEndByte0 = 1723;  // the end byte of record 0
constexpr int kAutoSaveZeit = 30000;

// Category 0 is an order category with two entries, category 1 a notes category.
class LocksTest : public ProgramTest {
protected:
    void StartWithEntries(bool withEntries = true) {
        WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Notizen", false}}));
        if (withEntries) {
            WriteFile("MQQ0.MQT", Record("Hammer", "2", "Meier") + Record("Zange", "1", "Schulz"));
        }
        Start();
        backend.ClearRecords();
    }
    // Workstation B: its own open of the data file of category 0.
    Handle OpenAsB() {
        Handle h = disk.Open(Path("MQQ0.MQT"), OpenMode::WriteSharedCreate);
        EXPECT_GE(h, 0);
        return h;
    }
    std::string StoredArtikel(int record) {
        return ReadFile("MQQ0.MQT").substr(size_t(record) * SatzLaenge + FeldArtikel.Start,
                                           FeldArtikel.Laenge);
    }
    THauptUnit& U() { return program->HauptUnit; }
};

TEST_F(LocksTest, AnEntryLockedElsewhereRefusesTheFirstChange) {
    StartWithEntries();
    Handle b = OpenAsB();
    ASSERT_TRUE(disk.Lock(b, kEndByte0, 1, 0));
    const std::string before = ReadFile("MQQ0.MQT");

    auto start = std::chrono::steady_clock::now();
    user->focus(*Haupt().Edit1);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 900ms) << "the lock request waits LockZeit for the other workstation";
    EXPECT_LT(waited, 5s);
    EXPECT_TRUE(backend.Boxes().empty()) << "entering the editor shows nothing yet";

    user->answerNext(TMsgResult::Ok);
    user->type("X");
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später "
                 "nochmal !"));
    EXPECT_EQ(backend.Boxes()[0].title, "Fehler");
    ASSERT_EQ(backend.Beeps().size(), 1u);
    EXPECT_EQ(backend.Beeps()[0].frequencyHz, 1000);
    EXPECT_EQ(backend.Beeps()[0].durationMs, 200);
    EXPECT_EQ(Haupt().Edit1->Text(), "Hammer") << "the stored entry is shown again";
    EXPECT_TRUE(Haupt().ListBox1->Focused());
    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    EXPECT_EQ(ReadFile("MQQ0.MQT"), before) << "nothing was written";
    disk.Close(b);
}

TEST_F(LocksTest, TheAutoSaveTickSavesAndReleasesAnIdleEdit) {
    StartWithEntries();
    Handle b = OpenAsB();
    user->focus(*Haupt().Edit1);
    user->type("X");
    EXPECT_FALSE(disk.Lock(b, kEndByte0, 1, 0)) << "the record edit holds the lock";

    // Every change starts the wait anew.
    user->advance(kAutoSaveZeit - 10000);
    user->type("Y");
    user->advance(kAutoSaveZeit - 10000);
    EXPECT_TRUE(Haupt().Edit1->Focused());

    user->advance(10000);
    EXPECT_TRUE(Haupt().ListBox1->Focused());
    const std::string text = Haupt().Edit1->Text();
    EXPECT_NE(text, "Hammer");
    EXPECT_EQ(StoredArtikel(0), AufBreite(text, 30));
    EXPECT_TRUE(disk.Lock(b, kEndByte0, 1, 0)) << "the lock was released";
    disk.Close(b);
}

TEST_F(LocksTest, MovingToAnotherEditorSavesAndLocksAgain) {
    StartWithEntries();
    Handle b = OpenAsB();
    user->focus(*Haupt().Edit1);
    user->type("X");
    user->focus(*Haupt().Edit3);

    EXPECT_EQ(StoredArtikel(0), AufBreite(Haupt().Edit1->Text(), 30));
    EXPECT_TRUE(U().Datenbank.RecordEditOpen());
    EXPECT_TRUE(U().Datenbank.GotRecordLock());
    EXPECT_FALSE(disk.Lock(b, kEndByte0, 1, 0));
    disk.Close(b);
}

TEST_F(LocksTest, AnEditorEnteredWithoutEntryOpensNoFile) {
    StartWithEntries(false);
    user->focus(*Haupt().Edit1);
    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    EXPECT_TRUE(OpenNowhereElse("MQQ0.MQT"));
    EXPECT_TRUE(Haupt().AutoSTimer->Running());
    EXPECT_FALSE(Haupt().AutoUPDTimer->Running());

    user->focus(*Haupt().TabSet1);
    EXPECT_TRUE(Haupt().AutoUPDTimer->Running());
}

TEST_F(LocksTest, TheClipboardItemsFollowTheNoteEditor) {
    StartWithEntries();
    THaupt& h = Haupt();
    const struct {
        TControl* control;
        bool enabled;
    } steps[] = {{h.Memo1, true}, {h.Edit1, false}, {h.Memo1, true}, {h.ListBox1, false}};
    for (const auto& step : steps) {
        user->focus(*step.control);
        for (auto* item : {h.MenuItem40, h.MenuItem41, h.MenuItem42, h.MenuItem48}) {
            EXPECT_EQ(item->Enabled(), step.enabled) << item->Name() << " with the focus on "
                                                     << step.control->Name();
        }
    }
}

TEST_F(LocksTest, ASwitchEndsTheOpenEditFirst) {
    StartWithEntries();
    THaupt& h = Haupt();
    Handle b = OpenAsB();
    // The user clicks the tab; then the program changes the tab itself.
    const std::function<void()> switches[] = {
        [&] { user->clickTab(*h.TabSet1, 1); },
        [&] { user->run([&] { h.TabSet1->SetTabIndex(1); }); },
    };
    for (const auto& switchToNotes : switches) {
        user->clickTab(*h.TabSet1, 0);
        user->focus(*h.Edit1);
        const std::string stored = StoredArtikel(0);
        user->type("X");
        const std::string typed = h.Edit1->Text();
        switchToNotes();
        EXPECT_EQ(h.TabSet1->TabIndex(), 1);
        EXPECT_FALSE(U().Datenbank.RecordEditOpen());
        EXPECT_NE(AufBreite(typed, 30), stored);
        EXPECT_EQ(StoredArtikel(0), AufBreite(typed, 30)) << "the change was saved";
        EXPECT_TRUE(disk.Lock(b, kEndByte0, 1, 0));
        EXPECT_TRUE(disk.Unlock(b, kEndByte0, 1));
    }
    disk.Close(b);
}

TEST_F(LocksTest, NoSwitchWhileARefusedEditIsStillOpen) {
    StartWithEntries();
    THaupt& h = Haupt();
    // A refused record edit whose file is closed already and that no editor's exit ends.
    Handle b = OpenAsB();
    ASSERT_TRUE(disk.Lock(b, kEndByte0, 1, 0));
    U().Datenbank.BeginEdit(0, U().ShownEntry);
    ASSERT_FALSE(U().Datenbank.Change());
    user->clickTab(*h.TabSet1, 1);
    disk.Close(b);
    EXPECT_EQ(h.TabSet1->TabIndex(), 0);
    EXPECT_TRUE(h.Edit2->Visible()) << "the order layout stays";
    EXPECT_EQ(h.ListBox1->Items().Count(), 2);
}

}  // namespace
}  // namespace quillox::testing

namespace quillox::testing {
namespace {

// Another workstation saved entry 0 since this one loaded the list: entering an editor reloads
// the list and shows the entry as stored before the lock is requested. The editor keeps the
// focus, the note editor too, so that what is typed next goes into the entry as shown.
TEST_F(LocksTest, AChangeMadeElsewhereIsLoadedBeforeTheLock) {
    StartWithEntries();
    THaupt& h = Haupt();
    const struct {
        TControl* editor;
        const char* stored;
    } cases[] = {{h.Edit1, "Feile"}, {h.Memo1, "Axt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor->Name());
        WriteFile("MQQ0.MQT", Record(c.stored) + Record("Zange"));
        user->focus(*c.editor);
        EXPECT_EQ(h.Edit1->Text(), c.stored);
        EXPECT_EQ(h.ListBox1->ItemIndex(), 0);
        EXPECT_TRUE(c.editor->Focused());
        EXPECT_TRUE(U().Datenbank.RecordEditOpen());
        EXPECT_TRUE(U().Datenbank.GotRecordLock());
        // The reload restarted the auto-update timer; auto-save waits for the first change.
        EXPECT_TRUE(h.AutoUPDTimer->Running());
        EXPECT_FALSE(h.AutoSTimer->Running());
        user->focus(*h.ListBox1);
        EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    }
}

// An append locks the end byte of the record it is about to write, one beyond the end of the
// target file, as the file counts under the write guard (an earlier count may be out of date);
// the guard stays held for the write, and both are released when the append ends.
TEST_F(LocksTest, AnAppendLocksTheByteBeyondTheTargetsEnd) {
    StartWithEntries();
    THaupt& h = Haupt();
    Handle b = OpenAsB();
    constexpr int64_t kEndByte2 = 2 * 1724 + 1723;
    TDatenbank anderer(disk, 0);
    anderer.SetFile(0, Path("MQQ0.MQT"), Path("Temp0.TMP"));
    user->run([&] {
        U().TargetDatenbank.SetFile(0, Path("MQQ0.MQT"), Path("Temp0.TMP"));
        U().AppendMode = true;
        h.Lockon(h.ListBox1);
    });
    EXPECT_TRUE(U().TargetDatenbank.GotRecordLock());
    EXPECT_EQ(U().TargetDatenbank.TargetRecordCount(), 2);
    EXPECT_FALSE(disk.Lock(b, kEndByte2, 1, 0));
    anderer.BeginAppend();
    EXPECT_FALSE(anderer.GotRecordLock()) << "another append waits for the guard";
    anderer.EndEdit();
    EXPECT_TRUE(disk.Lock(b, kEndByte0, 1, 0)) << "the selected entry's byte stays free";
    EXPECT_TRUE(disk.Unlock(b, kEndByte0, 1));

    user->run([&] { h.FileWriteZu(); });
    U().AppendMode = false;
    EXPECT_TRUE(disk.Lock(b, kEndByte2, 1, 0));
    disk.Unlock(b, kEndByte2, 1);
    anderer.BeginAppend();
    EXPECT_EQ(anderer.TargetRecordCount(), 2);
    anderer.EndEdit();
    disk.Close(b);
}

// Right after the start of an empty category there is no entry to edit: typing into a field
// and the note's date stamp say nothing and write nothing.
TEST_F(LocksTest, WithoutAnEntryTypingIsNeitherRefusedNorWritten) {
    StartWithEntries(false);
    THaupt& h = Haupt();
    user->focus(*h.Edit1);
    user->type("X");
    user->focus(*h.Memo1);
    user->press(platform::forms::kbF7);
    user->focus(*h.ListBox1);

    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_FALSE(U().Datenbank.EntryChanged());
    EXPECT_EQ(ReadFile("MQQ0.MQT"), "");
}

}  // namespace
}  // namespace quillox::testing
