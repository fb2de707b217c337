// A delete on one workstation while another works on the same category: the delete keeps the
// file to itself until the compacted copy has taken its place, and it deletes only the entry
// its question named.

#include "workstations_fixture.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::forms::TMsgResult;

class DeleteRaceTest : public WorkstationsTest {
protected:
    static std::string Eintraege(int n) {
        std::string bytes;
        for (int i = 0; i < n; ++i) bytes += RecordBytes(Entry("Eintrag " + std::to_string(i)));
        return bytes;
    }
};

// B adds while A's compaction runs: B cannot open the file, so its add fails visibly (and B's
// list shows the file) instead of going into the file about to be replaced. B acts within A's
// step here, so B's list load waits for A's hold only a moment, and keeps its list.
TEST_F(DeleteRaceTest, AnAddDuringACompactionFailsVisibly) {
    onFaultyDisk = true;
    StartOn(true, Eintraege(3));
    StartB();
    UB().LoadWait = 50;
    Select(1);
    userB->answerNext(TMsgResult::Ok);
    faults.BeforeNext(FaultyFileSystem::Op::Replace, "", [&] { Add(*userB, "Zange"); });

    Delete(*user);

    ASSERT_EQ(Records(), 2);
    EXPECT_EQ(Artikel(0), "Eintrag 0");
    EXPECT_EQ(Artikel(1), "Eintrag 2");
    ASSERT_EQ(backendB.Boxes().size(), 1u);
    EXPECT_EQ(backendB.Boxes()[0].text, "Der Eintrag konnte nicht gespeichert werden !");
    userB->advance(60000);
    EXPECT_EQ(HauptB().ListBox1->Items().Count(), 2);
}

// While A's question is open, B deletes an earlier entry: the line A asked about now holds
// the next entry. A's Yes deletes nothing, reloads, and says so.
TEST_F(DeleteRaceTest, TheQuestionDeletesOnlyTheEntryItNamed) {
    StartOn(true, Eintraege(4));
    StartB();
    Select(2);
    userB->click(*HauptB().ListBox1, 0);
    user->answerNext(TMsgResult::Yes, [&] { Delete(*userB); });
    user->answerNext(TMsgResult::Ok);

    user->press(platform::forms::kbF4);

    ASSERT_EQ(Records(), 3);
    EXPECT_EQ(Artikel(1), "Eintrag 2");
    EXPECT_EQ(Artikel(2), "Eintrag 3");
    ASSERT_EQ(backend.Boxes().size(), 2u);
    EXPECT_EQ(backend.Boxes()[1].text,
              Cp("Die Datenbank wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"));
    EXPECT_EQ(List().Items().Count(), 3);
}

// B deletes an earlier entry after A found the entry it steps as it was shown, but before A's
// record lock: the reload before the lock shows the next entry at the line. The step was
// decided on the entry seen, so nothing is asked or stepped, and the user is told.
TEST_F(DeleteRaceTest, AStatusStepIsNotMadeOnTheEntryThatMovedIntoItsLine) {
    onFaultyDisk = true;
    StartOn(true, Eintraege(3));
    StartB();
    Select(1);
    userB->click(*HauptB().ListBox1, 0);
    // The step's first look at the stamp is before its test of the entry, the second in the
    // record lock's start.
    faults.BeforeNext(FaultyFileSystem::Op::Stamp, kData, [&] { Delete(*userB); }, 2);
    user->answerNext(TMsgResult::Ok);

    user->click(*Haupt().RadioGroup1, 1);

    ASSERT_EQ(Records(), 2);
    EXPECT_EQ(Record(1), RecordBytes(Entry("Eintrag 2")));
    ASSERT_EQ(backend.Boxes().size(), 1u) << "the error box, no question";
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"));
    EXPECT_EQ(Haupt().Edit1->Text(), "Eintrag 2");
    EXPECT_EQ(Haupt().RadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    EXPECT_TRUE(List().Focused());
}

}  // namespace
}  // namespace quillox::testing
