// Two workstations on one shared directory: two programs in one process, each with its own
// back end and its own open files, so their record locks conflict like two machines do.

#include "category_files.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

class WorkstationsTest : public ProgramTest {
protected:
    // The second workstation: its own back end, clock, printer and user on the same files.
    void StartB() {
        programB = std::make_unique<TProgram>(TProgramEnvironment{
            backendB, diskB, clock, printerB, (dir / "quillox").string(), {}});
        userB = std::make_unique<platform::headless::ScriptedUser>(
            programB->Application, backendB,
            [](const std::string& what) { ADD_FAILURE() << "workstation B: " << what; });
        ASSERT_TRUE(programB->Start());
    }
    void TearDown() override {
        userB.reset();
        programB.reset();
    }
    THaupt& HauptB() { return *programB->Haupt; }

    platform::headless::HeadlessBackend backendB;
    platform::files::PosixFileSystem diskB;
    platform::printer::RecordingPrinterDevice printerB;
    std::unique_ptr<TProgram> programB;
    std::unique_ptr<platform::headless::ScriptedUser> userB;
};

TEST_F(WorkstationsTest, AnEntryEditedOnOneIsRefusedOnTheOther) {
    WriteFile("MQQ0.MQT", Record("Hammer") + Record("Zange"));
    Start();
    StartB();

    // A edits the first entry and holds its lock.
    user->focus(*Haupt().Edit1);
    user->type("X");
    ASSERT_TRUE(program->HauptUnit.GotRecordLock);

    // B enters the same entry: nothing yet; its first change is refused.
    userB->focus(*HauptB().Edit1);
    EXPECT_FALSE(programB->HauptUnit.GotRecordLock);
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
    EXPECT_TRUE(programB->HauptUnit.GotRecordLock);
}

TEST_F(WorkstationsTest, DifferentEntriesAreEditedAtTheSameTime) {
    WriteFile("MQQ0.MQT", Record("Hammer") + Record("Zange"));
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

}  // namespace
}  // namespace quillox::testing
