// The order status: a click on the next status asks and, confirmed, stores it with today's
// date under the record lock; every other click, the step at the last status, a notes
// category or a missing entry store nothing.

#include <optional>
#include <string>

#include "entry_list_fixture.h"

namespace quillox::testing {
namespace {

using platform::files::Handle;
using platform::files::OpenMode;
using platform::forms::TMenuItem;
using platform::forms::TMsgButtons;
using platform::forms::TMsgResult;

constexpr const char* kHeute = "24.12.2026";
constexpr int64_t kEndByte0 = 1723;

// An entry in `status` whose later dates are set as well, so that a step shows which date
// it changes and which it leaves.
TSatzPuffer Dated(const std::string& status, const std::string& artikel = "Hammer") {
    TSatzPuffer s = Entry(artikel, status, "2", "Meier", "Marrowquist");
    s.DatumBestellt = "02.12.2026";
    s.DatumGeliefert = "03.12.2026";
    s.DatumAusgeliefert = "04.12.2026";
    return s;
}

class StatusTest : public EntryListTest {
protected:
    void StartOnEntry(const TSatzPuffer& satz) {
        StartOn(true, {satz, Entry("Zange")});
        Select(0);
        backend.ClearRecords();
    }
    platform::forms::TRadioGroup& Group() { return *Haupt().RadioGroup1; }
    TMenuItem& Item(const char* name) {
        return *dynamic_cast<TMenuItem*>(Haupt().FindComponent(name));
    }
    // The other workstation can lock the entry: this one holds no lock any more.
    bool LockFreeForB() {
        Handle b = disk.Open(Path(kData), OpenMode::WriteSharedCreate);
        bool free = disk.Lock(b, kEndByte0, 1, 0);
        disk.Close(b);
        return free;
    }
};

struct StepCase {
    const char* what;
    std::string stored;                 // the status digit in the file
    int clicked;                        // the item the user clicks
    std::optional<TMsgResult> answer;  // none: no question is asked
    std::string expectedStatus;         // "" for the file unchanged
    int expectedItem;
};

TEST_F(StatusTest, OnlyTheNextStatusIsAskedForAndStoredWithTodaysDate) {
    const StepCase cases[] = {
        {"1 to 2, Yes", "0", 1, TMsgResult::Yes, "1", 1},
        {"1 to 2, No", "0", 1, TMsgResult::No, "", 0},
        {"1 to 3", "0", 2, std::nullopt, "", 0},
        {"1 to 4", "0", 3, std::nullopt, "", 0},
        {"2 to 3, Yes", "1", 2, TMsgResult::Yes, "2", 2},
        {"3 to 4, Yes", "2", 3, TMsgResult::Yes, "3", 3},
        {"3 to 1", "2", 0, std::nullopt, "", 2},
        {"3 to 2", "2", 1, std::nullopt, "", 2},
        {"3 to 3", "2", 2, std::nullopt, "", 2},
        {"a stored 4 counts as 1", "4", 1, TMsgResult::Yes, "1", 1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartOnEntry(Dated(c.stored));
        const std::string before = ReadFile(kData);
        if (c.answer) user->answerNext(*c.answer);
        user->click(Group(), c.clicked);

        EXPECT_EQ(backend.Boxes().size(), c.answer ? 1u : 0u);
        EXPECT_EQ(Group().ItemIndex(), c.expectedItem);
        EXPECT_TRUE(List().Focused());
        EXPECT_FALSE(U().Datenbank.RecordEditOpen());
        EXPECT_TRUE(LockFreeForB());
        if (c.expectedStatus.empty()) {
            EXPECT_EQ(ReadFile(kData), before);
            continue;
        }
        // The date of the status reached becomes today's; the others stay.
        TSatzPuffer expected = Dated(c.expectedStatus);
        const int step = c.expectedItem;
        if (step == 1) expected.DatumBestellt = kHeute;
        if (step == 2) expected.DatumGeliefert = kHeute;
        if (step == 3) expected.DatumAusgeliefert = kHeute;
        EXPECT_EQ(Record(0), RecordBytes(expected));
        EXPECT_EQ(List().ImageAt(0), step);
        EXPECT_EQ(Haupt().Label7->Caption(), expected.DatumBestellt);
        EXPECT_EQ(Haupt().Label3->Caption(), expected.DatumGeliefert);
        EXPECT_EQ(Haupt().Label5->Caption(), expected.DatumAusgeliefert);
    }
}

TEST_F(StatusTest, TheQuestionNamesTheArticleWithoutItsBlanks) {
    StartOnEntry(Dated("0", "  Hammer 5  "));
    user->answerNext(TMsgResult::No);
    user->click(Group(), 1);
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text, Cp("Soll der Status von  Hammer 5  geändert werden ?"));
    EXPECT_EQ(backend.Boxes()[0].title, "Warnung");
    EXPECT_EQ(backend.Boxes()[0].buttons, TMsgButtons::YesNo);
}

// The step command of the main menu and of the list's pop-up menu: the next status, and at
// the last one nothing but the focus going to the list.
TEST_F(StatusTest, TheStepCommandAsksForTheNextStatus) {
    for (const char* item : {"MenuItem23", "MenuItem38"}) {
        SCOPED_TRACE(item);
        StartOnEntry(Dated("1"));
        user->answerNext(TMsgResult::Yes);
        user->chooseMenu(Item(item));
        EXPECT_EQ(Head(0)[0], '2');
        EXPECT_EQ(Group().ItemIndex(), 2);

        StartOnEntry(Dated("3"));
        const std::string before = ReadFile(kData);
        user->focus(*Haupt().Edit2);
        user->chooseMenu(Item(item));
        EXPECT_TRUE(backend.Boxes().empty());
        EXPECT_EQ(Group().ItemIndex(), 3);
        EXPECT_TRUE(List().Focused());
        EXPECT_EQ(ReadFile(kData), before);
    }
}

TEST_F(StatusTest, AnEditorsChangeIsSavedBeforeTheStep) {
    StartOnEntry(Dated("0"));
    user->focus(*Haupt().Edit1);
    user->type("X");
    const std::string typed = Haupt().Edit1->Text();
    user->answerNext(TMsgResult::Yes);
    user->chooseMenu(Item("MenuItem23"));
    TSatzPuffer expected = Dated("1", typed);
    expected.DatumBestellt = kHeute;
    EXPECT_EQ(Record(0), RecordBytes(expected));
}

TEST_F(StatusTest, AnEntryLockedElsewhereIsNotStepped) {
    StartOnEntry(Dated("0"));
    Handle b = disk.Open(Path(kData), OpenMode::WriteSharedCreate);
    ASSERT_TRUE(disk.Lock(b, kEndByte0, 1, 0));
    const std::string before = ReadFile(kData);
    user->answerNext(TMsgResult::Ok);
    user->click(Group(), 1);

    ASSERT_EQ(backend.Boxes().size(), 1u) << "the error box, no question";
    EXPECT_EQ(backend.Boxes()[0].title, "Fehler");
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später "
                 "nochmal !"));
    EXPECT_EQ(Group().ItemIndex(), 0) << "the stored status is shown again";
    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    EXPECT_EQ(ReadFile(kData), before);
    disk.Close(b);
}

// Another workstation made the same step and changed the article meanwhile: the step is
// decided on the entry the user saw, which is no longer stored. Nothing is asked and nothing
// written; the list shows the stored entry and its status, and the user is told.
TEST_F(StatusTest, AnEntryChangedElsewhereIsNotStepped) {
    StartOnEntry(Dated("0"));
    TSatzPuffer elsewhere = Dated("1", "Feile");
    elsewhere.DatumBestellt = "20.12.2026";
    const std::string stored = RecordBytes(elsewhere) + RecordBytes(Entry("Zange"));
    WriteFile(kData, stored);
    user->answerNext(TMsgResult::Ok);
    user->click(Group(), 1);

    ASSERT_EQ(backend.Boxes().size(), 1u) << "the error box, no question";
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später "
                 "nochmal !"));
    EXPECT_EQ(ReadFile(kData), stored);
    EXPECT_EQ(Haupt().Edit1->Text(), "Feile");
    EXPECT_EQ(Group().ItemIndex(), 1);
    EXPECT_FALSE(U().Datenbank.RecordEditOpen());
}

TEST_F(StatusTest, ANotesCategoryChangesNothing) {
    StartOn(false, {Entry("Hammer")});
    Select(0);
    const std::string before = ReadFile(kData);
    EXPECT_FALSE(Item("MenuItem23").Enabled());
    EXPECT_FALSE(Item("MenuItem38").Enabled());
    // The key Ctrl+Alt+F10 and a click on the hidden group, as the program delivers them.
    user->run([&] { Haupt().PopupStatus(nullptr); });
    user->run([&] { Haupt().StatusAenderung(Haupt().RadioGroup1); });
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(ReadFile(kData), before);
}

TEST_F(StatusTest, WithoutEntryTheClickedItemStaysAndNothingIsStored) {
    StartOn(true, std::string());
    user->click(Group(), 2);
    EXPECT_EQ(Group().ItemIndex(), 2);
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(ReadFile(kData), "");
}

}  // namespace
}  // namespace quillox::testing
