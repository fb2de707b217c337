// Two workstations on one shared directory: two programs in one process, each with its own
// back end and its own open files, so their record locks conflict like two machines do.

#include <chrono>
#include <functional>
#include <thread>

#include "category_files.h"
#include "shared/lock_bytes.h"
#include "reports/su_fenst.h"
#include "workstations_fixture.h"

namespace quillox::testing {
namespace {

using platform::files::Handle;
using platform::files::OpenMode;
using platform::forms::TMsgResult;

TEST_F(WorkstationsTest, AnEntryEditedOnOneIsRefusedOnTheOther) {
    WriteFile("MQQ0.MQT", testing::Record("Hammer") + testing::Record("Zange"));
    Start();
    StartB();

    // A edits the first entry and holds its lock.
    user->focus(*Haupt().Edit1);
    user->type("X");
    ASSERT_TRUE(program->HauptUnit.Datenbank.GotRecordLock());

    // B enters the same entry: nothing yet; its first change is refused.
    userB->focus(*HauptB().Edit1);
    EXPECT_FALSE(programB->HauptUnit.Datenbank.GotRecordLock());
    EXPECT_TRUE(backendB.Boxes().empty());
    userB->type("Y");
    ASSERT_EQ(backendB.Boxes().size(), 1u);
    EXPECT_EQ(backendB.Boxes()[0].title, "Fehler");
    EXPECT_EQ(HauptB().Edit1->Text(), "Hammer");
    EXPECT_TRUE(HauptB().ListBox1->Focused());

    // A leaves the field: its change is written; B's never was.
    user->focus(*Haupt().ListBox1);
    EXPECT_EQ(ReadFile("MQQ0.MQT").substr(4, 7), "HammerX");

    // The lock is free again: B's next edit of the entry is taken.
    userB->focus(*HauptB().Edit1);
    EXPECT_TRUE(programB->HauptUnit.Datenbank.GotRecordLock());
}

TEST_F(WorkstationsTest, DifferentEntriesAreEditedAtTheSameTime) {
    WriteFile("MQQ0.MQT", testing::Record("Hammer") + testing::Record("Zange"));
    Start();
    StartB();

    user->focus(*Haupt().Edit1);
    user->type("1");
    userB->click(*HauptB().ListBox1, 1);
    userB->focus(*HauptB().Edit1);
    userB->type("2");
    user->focus(*Haupt().ListBox1);
    userB->focus(*HauptB().ListBox1);

    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_TRUE(backendB.Boxes().empty());
    std::string file = ReadFile("MQQ0.MQT");
    EXPECT_EQ(file.substr(4, 7), "Hammer1");
    EXPECT_EQ(file.substr(SatzLaenge + 4, 6), "Zange2");
}

// B saves an entry while A has added one: B's own write must not hide A's change, so B's next
// check lists A's entry.
TEST_F(WorkstationsTest, AnOwnSaveLeavesAChangeMadeElsewhereToBeLoaded) {
    StartOn(true, {Entry("Hammer")});
    StartB();
    userB->focus(*HauptB().Edit1);
    userB->type("X");
    Add(*user, "Zange");
    userB->focus(*HauptB().ListBox1);
    EXPECT_EQ(Artikel(0), "HammerX");

    userB->advance(60000);

    ASSERT_EQ(HauptB().ListBox1->Items().Count(), 2);
    EXPECT_EQ(HauptB().ListBox1->Items()[1].substr(0, 5), "Zange");
}

// Workstation A holds the entry's lock and saves a new version of it while B waits for the
// lock. B gets the lock with its editors showing the old version: B's first change is refused
// and the stored version shown, so nothing typed on the old copy is written.
class StaleAfterTheLockWaitTest : public WorkstationsTest,
                                  public ::testing::WithParamInterface<int> {
protected:
    // A's save of record 0 as "Feile", 200 ms after the start of B's wait; A's close releases
    // the lock.
    static std::thread SaveElsewhereDuringTheWait(platform::files::FileSystem& fs, Handle a) {
        return std::thread([&fs, a] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::string record = RecordBytes(Entry("Feile", "0", "3"));
            fs.Seek(a, 0, platform::files::Origin::Begin);
            fs.Write(a, record.data(), static_cast<int64_t>(record.size()));
            fs.Close(a);
        });
    }
};

TEST_P(StaleAfterTheLockWaitTest, TheFirstChangeIsRefused) {
    StartOn(true, {Entry("Hammer", "0", "1")});
    platform::files::PosixFileSystem diskA;
    const Handle a = diskA.Open(Path(kData), OpenMode::WriteSharedCreate);
    ASSERT_TRUE(diskA.Lock(a, LockByte(0), EndeLaenge, 0));
    std::thread elsewhere = SaveElsewhereDuringTheWait(diskA, a);
    user->answerNext(TMsgResult::Ok);
    if (GetParam() == 0) {
        user->focus(*Haupt().Edit1);
        user->type("X");
    } else {
        // The status step waits for the same lock.
        user->click(*Haupt().RadioGroup1, 1);
    }
    elsewhere.join();

    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"));
    EXPECT_EQ(Haupt().Edit1->Text(), "Feile");
    EXPECT_EQ(Haupt().Edit3->Text(), "3");
    user->focus(List());
    EXPECT_EQ(Record(0), RecordBytes(Entry("Feile", "0", "3")));
}

INSTANTIATE_TEST_SUITE_P(EditAndStatusStep, StaleAfterTheLockWaitTest, ::testing::Values(0, 1));

// F12 selects the next hit: an open edit is saved first, into its own entry.
TEST_F(WorkstationsTest, ContinuingASearchSavesAnOpenEditFirst) {
    StartOn(true, {Entry("Hammer"), Entry("Zange"), Entry("Hammerstiel")});
    user->whenModal([&] {
        program->SuFenst->Edit1->UserSetText("hammer");
        user->press(platform::forms::kbReturn);
    });
    user->press(platform::forms::kbF11);
    ASSERT_EQ(List().ItemIndex(), 0);
    user->focus(*Haupt().Edit2);
    user->type("Kunz");

    user->press(platform::forms::kbF12);

    EXPECT_EQ(List().ItemIndex(), 2);
    EXPECT_EQ(KopfFeld(KopfText(Record(0).substr(0, KopfLaenge)), FeldKunde),
              AufBreite("Kunz", FeldKunde.Laenge));
    EXPECT_EQ(Record(2), RecordBytes(Entry("Hammerstiel")));
    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
}

}  // namespace
}  // namespace quillox::testing
