// Two workstations appending to one category, and copies and moves between categories: every
// append lands behind the other workstation's, and a copy or a move takes the entry the user
// chose or nothing.

#include "main/tab_fenst.h"
#include "workstations_fixture.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::forms::TMsgResult;

class AppendTest : public WorkstationsTest {
protected:
    // Categories 0 "Bestellung" with `bytes` and 1 "Lager", both order categories.
    void StartBoth(const std::string& bytes) {
        WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Lager", true}}));
        WriteFile(kData, bytes);
        Start();
        StartB();
    }
    // The copy or move command of workstation A, choosing category `tab`; `meanwhile` runs
    // while the chooser is open.
    void ChooseTarget(bool verschieben, int tab, const std::function<void()>& meanwhile) {
        user->whenModal([&] {
            meanwhile();
            user->click(*program->TabFenst->ListBox1, tab);
            user->press(platform::forms::kbReturn);
        });
        user->chooseMenu(Item(Haupt(), verschieben ? "MenuItem35" : "MenuItem14"));
    }
};

// B adds at the very moment A writes its new entry (between A's check of the file and its
// write): A's entry lands behind B's, and A's list shows both.
TEST_F(AppendTest, TwoAddsAtTheSameMomentBothStay) {
    onFaultyDisk = true;
    StartBoth(RecordBytes(Entry("Hammer")));
    Select(0);
    faults.BeforeNext(FaultyFileSystem::Op::Open, kData, [&] { Add(*userB, "Zange"); });

    Add(*user, "Feile");

    ASSERT_EQ(Records(), 3);
    EXPECT_EQ(Artikel(1), "Zange");
    EXPECT_EQ(Artikel(2), "Feile");
    ASSERT_EQ(List().Items().Count(), 3);
    EXPECT_EQ(List().ItemIndex(), 2);
    EXPECT_EQ(Haupt().Edit1->Text(), "Feile");
}

// While A's chooser is open, B deletes an earlier entry and A's auto-update tick reloads the
// list and selects the remembered line, which now holds another entry: the copy takes
// nothing, and A is told.
TEST_F(AppendTest, ACopyTakesTheChosenEntryOrNothing) {
    StartBoth(RecordBytes(Entry("Hammer")) + RecordBytes(Entry("Zange")) +
              RecordBytes(Entry("Feile")));
    Select(1);
    userB->click(*HauptB().ListBox1, 0);
    user->answerNext(TMsgResult::Ok);

    ChooseTarget(false, 1, [&] {
        Delete(*userB);
        user->advance(60000);
    });

    EXPECT_FALSE(Exists("MQQ1.MQT") && !ReadFile("MQQ1.MQT").empty()) << "nothing appended";
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"));
    EXPECT_EQ(List().Items().Count(), 2);
}

// A move's copy reaches the disk before its source is removed: when it cannot be flushed, the
// source stays.
TEST_F(AppendTest, AMoveKeepsItsSourceWhenItsCopyCannotBeFlushed) {
    onFaultyDisk = true;
    StartBoth(RecordBytes(Entry("Hammer")));
    Select(0);
    faults.FailNext(FaultyFileSystem::Op::Flush, "MQQ1");
    user->answerNext(TMsgResult::Ok);

    ChooseTarget(true, 1, [] {});

    EXPECT_EQ(ReadFile(kData), RecordBytes(Entry("Hammer")));
    EXPECT_EQ(List().Items().Count(), 1);
}

}  // namespace
}  // namespace quillox::testing
