// Copying and moving an entry into another category: the appended record, the source left as
// it was (copy) or deleted without the question (move), the chooser, the drag onto a tab with
// and without Ctrl, drops that are refused, a scrolled tab bar, the place of the appended
// record, a target locked by another workstation, an append that races another one, and a
// failed write that must not cost the source.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "entry_list_fixture.h"
#include "main/tab_fenst.h"
#include "platform/forms/menu.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::forms::ssCtrl;
using platform::forms::TMenuItem;
using platform::forms::TPoint;

const TSatzPuffer kGeliefert{"3",          "Res",        "Hammer",     "12",        "Kunz",
                             "Marrowquist", "01.12.2026", "02.12.2026", "03.12.2026",
                             "04.12.2026"};
const TSatzPuffer kNotiz{"4", "Res", "Anruf Meier", "", "", "", "05.12.2026", "", "", ""};
const std::string kHammerNote = "Stiel aus Esche\r\n";

class CopyTest : public EntryListTest {
protected:
    // Categories 0 "Bestellung" (orders, holding `quelle`), 1 "Lager" (orders), 2 "Notizen"
    // (notes), then `weitere` more order categories, all without files but the first.
    void StartWith(const std::vector<std::string>& quelle, int weitere = 0) {
        std::vector<TestTab> tabs{{"Bestellung", true}, {"Lager", true}, {"Notizen", false}};
        for (int i = 0; i < weitere; ++i) tabs.push_back({"Kategorie" + std::to_string(i), true});
        WriteFile("MQQLOX.INI", IniText(tabs));
        std::string bytes;
        for (const std::string& r : quelle) bytes += r;
        WriteFile(kData, bytes);
        Start();
    }
    // A record another workstation wrote.
    static std::string Other(const std::string& artikel) { return testing::Record(artikel); }
    static std::string Target(int tab) { return "MQQ" + std::to_string(tab) + ".MQT"; }

    // The record appended from `satz`: status "0", the later dates blank.
    static std::string Appended(TSatzPuffer satz, const std::string& notiz) {
        satz.Status = "0";
        satz.DatumBestellt = satz.DatumGeliefert = satz.DatumAusgeliefert = "";
        return RecordBytes(satz, notiz);
    }

    // The copy or move command, choosing `tab` in the chooser.
    void ChooseTarget(bool verschieben, int tab) {
        user->whenModal([&] {
            user->click(*program->TabFenst->ListBox1, tab);
            user->press(platform::forms::kbReturn);
        });
        user->chooseMenu(Item(verschieben ? "MenuItem35" : "MenuItem14"));
    }
    TMenuItem& Item(const char* name) {
        auto* item = dynamic_cast<TMenuItem*>(Haupt().FindComponent(name));
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // A drag of line `line` of the list onto tab `tab` as the bar shows it now.
    bool DragToTab(int line, int tab, platform::forms::TShiftState keys = 0) {
        auto& list = List();
        const TPoint press{10, list.Height() - 1 - (line * list.ItemHeight() + 2)};
        const auto rect = Haupt().TabSet1->TabRect(tab);
        return user->drag(list, press, *Haupt().TabSet1, {rect.left + 2, rect.height / 2}, keys);
    }
    bool NoRecordEdit() { return !U().Datenbank.RecordEditOpen() && !U().AppendMode && !U().Datenbank.EntryChanged(); }
    int Beeps500() {
        int n = 0;
        for (const auto& beep : backend.Beeps()) n += beep.frequencyHz == 500 && beep.durationMs == 10;
        return n;
    }
};

TEST_F(CopyTest, CopyAppendsAFreshEntryAndLeavesTheSourceAsItWas) {
    const std::string hammer = RecordBytes(kGeliefert, kHammerNote);
    StartWith({RecordBytes(Entry("Zange")), hammer});
    Select(1);
    ChooseTarget(false, 1);

    EXPECT_EQ(ReadFile(Target(1)), Appended(kGeliefert, kHammerNote));
    EXPECT_EQ(ReadFile(kData).substr(SatzLaenge), hammer);
    EXPECT_EQ(Haupt().TabSet1->TabIndex(), 0);
    EXPECT_EQ(List().Items().Count(), 2);
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_TRUE(List().Focused());
    EXPECT_TRUE(NoRecordEdit());
    EXPECT_EQ(U().Datenbank.DataFileName(), Path(kData));
    EXPECT_TRUE(backend.Boxes().empty());

    // The entry on screen keeps its own status and dates when it is saved afterwards.
    Change(*Haupt().Edit1, "Hammer groß");
    EXPECT_EQ(KopfFeld(Head(1), FeldStatus), "3");
    EXPECT_EQ(KopfFeld(Head(1), FeldDatumAusgeliefert), "04.12.2026");
}

TEST_F(CopyTest, NotesEntryCopiedIntoAnOrderCategoryReadsAsFirstStatus) {
    StartWith({RecordBytes(kNotiz, Cp("Rückruf\r\n"))});
    Select(0);
    ChooseTarget(false, 1);
    EXPECT_EQ(ReadFile(Target(1)), Appended(kNotiz, Cp("Rückruf\r\n")));

    user->clickTab(*Haupt().TabSet1, 1);
    EXPECT_EQ(Haupt().RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Haupt().Edit3->Text(), "");
    EXPECT_EQ(Haupt().Edit1->Text(), "Anruf Meier");
}

TEST_F(CopyTest, MoveDeletesTheSourceWithoutAsking) {
    StartWith({RecordBytes(Entry("Zange")), RecordBytes(kGeliefert, kHammerNote)});
    Select(1);
    ChooseTarget(true, 2);

    EXPECT_EQ(ReadFile(Target(2)), Appended(kGeliefert, kHammerNote));
    EXPECT_EQ(ReadFile(kData), RecordBytes(Entry("Zange")));
    EXPECT_EQ(List().Items().Count(), 1);
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_FALSE(U().DeleteWithoutAsking);
    EXPECT_TRUE(NoRecordEdit());

    user->clickTab(*Haupt().TabSet1, 2);
    EXPECT_EQ(List().ImageAt(0), StatusIcon("0", false));
}

TEST_F(CopyTest, ChooserListsTheCategoriesAndCancelChangesNothing) {
    StartWith({RecordBytes(Entry("Zange"))});
    Select(0);
    auto& chooser = *program->TabFenst;
    user->whenModal([&] {
        EXPECT_EQ(chooser.Caption(), "Eintrag verschieben in Kategorie ..");
        ASSERT_EQ(chooser.ListBox1->Items().Count(), 3);
        EXPECT_EQ(chooser.ListBox1->Items()[2], "Notizen");
        EXPECT_EQ(chooser.ListBox1->ItemIndex(), 0);
        user->press(platform::forms::kbEsc);
    });
    user->chooseMenu(Item("MenuItem30"));
    ChooseTarget(true, 0);  // the current category
    EXPECT_FALSE(Exists(Target(1)));
    EXPECT_FALSE(Exists(Target(2)));
    EXPECT_EQ(ReadFile(kData), RecordBytes(Entry("Zange")));
    EXPECT_TRUE(List().Focused());

    // Without a selected entry no chooser opens.
    chooser.SetCaption("unberuehrt");
    user->run([&] { List().SetItemIndex(-1); });
    user->chooseMenu(Item("MenuItem34"));
    EXPECT_EQ(chooser.Caption(), "unberuehrt");
    EXPECT_TRUE(List().Focused());
}

struct DragCase {
    platform::forms::TShiftState keys;
    bool copies;
};

class CopyDragTest : public CopyTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CopyDragTest, DragOntoAnotherTabMovesAndWithCtrlCopies) {
    StartWith({RecordBytes(Entry("Zange")), RecordBytes(kGeliefert, kHammerNote)});
    EXPECT_TRUE(DragToTab(1, 1, GetParam().keys));

    const bool copies = GetParam().copies;
    EXPECT_EQ(ReadFile(Target(1)), Appended(kGeliefert, kHammerNote));
    EXPECT_EQ(ReadFile(kData).size(), (copies ? 2u : 1u) * SatzLaenge);
    EXPECT_EQ(List().Items().Count(), copies ? 2 : 1);
    EXPECT_EQ(Beeps500(), copies ? 1 : 0);
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_FALSE(U().CopyOnDrop);
    EXPECT_EQ(Haupt().TabSet1->TabIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, CopyDragTest,
                         ::testing::Values(DragCase{0, false}, DragCase{ssCtrl, true}));

TEST_F(CopyTest, RefusedDropsChangeNothing) {
    StartWith({RecordBytes(Entry("Zange"))});
    auto& tabs = *Haupt().TabSet1;
    const auto own = tabs.TabRect(0);
    const auto last = tabs.TabRect(2);
    EXPECT_FALSE(user->drag(List(), tabs, own.left + 2, own.height / 2));
    EXPECT_FALSE(user->drag(List(), tabs, last.Right() + 20, last.height / 2));
    user->drag(List(), List(), 10, 10);  // the list takes no drop
    // Nothing selected (the press lands below the only line): every target refuses.
    user->run([&] { List().SetItemIndex(-1); });
    EXPECT_FALSE(user->drag(List(), TPoint{10, 5}, tabs, {last.left + 2, last.height / 2}));
    EXPECT_FALSE(user->drag(List(), TPoint{10, 5}, List(), {10, 10}));
    EXPECT_FALSE(Exists(Target(1)));
    EXPECT_FALSE(Exists(Target(2)));
    EXPECT_EQ(ReadFile(kData), RecordBytes(Entry("Zange")));
    EXPECT_EQ(List().Items().Count(), 1);
}

TEST_F(CopyTest, DropOnAScrolledBarTargetsTheTabShown) {
    StartWith({RecordBytes(Entry("Zange"))}, 5);
    user->run([&] { Haupt().TabSet1->SetFirstIndex(3); });
    EXPECT_TRUE(DragToTab(0, 4, ssCtrl));  // the second visible tab
    EXPECT_EQ(ReadFile(Target(4)), Appended(Entry("Zange"), ""));
}

TEST_F(CopyTest, AppendGoesBehindAnIncompleteLastRecord) {
    WriteFile(Target(1), std::string(SatzLaenge * 2 + 50, 'x'));
    StartWith({RecordBytes(kGeliefert, kHammerNote)});
    EXPECT_TRUE(DragToTab(0, 1, ssCtrl));
    const std::string target = ReadFile(Target(1));
    ASSERT_EQ(target.size(), 5172u + SatzLaenge);
    EXPECT_EQ(target.substr(5172), Appended(kGeliefert, kHammerNote));
}

TEST_F(CopyTest, TargetLockedElsewhereKeepsTheEntryWhereItWas) {
    WriteFile(Target(1), Other("Alt"));
    StartWith({RecordBytes(Entry("Zange")), RecordBytes(kGeliefert, kHammerNote)});
    const Handle other = disk.Open(Path(Target(1)), OpenMode::WriteSharedCreate);
    ASSERT_TRUE(disk.Lock(other, 1 * SatzLaenge + 1723, 1, 0));

    Select(1);
    ChooseTarget(true, 1);
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].text,
              Cp("Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"));
    EXPECT_EQ(ReadFile(Target(1)), Other("Alt"));
    EXPECT_EQ(List().Items().Count(), 2);
    EXPECT_EQ(Haupt().Edit1->Text(), "Hammer");
    EXPECT_EQ(U().Datenbank.DataFileName(), Path(kData));
    EXPECT_TRUE(NoRecordEdit());
    EXPECT_TRUE(Haupt().AutoUPDTimer->Running());
    EXPECT_TRUE(List().Focused());

    // A copy by drop still beeps.
    EXPECT_TRUE(DragToTab(1, 1, ssCtrl));
    EXPECT_EQ(backend.Boxes().size(), 2u);
    EXPECT_EQ(Beeps500(), 1);
    EXPECT_EQ(ReadFile(Target(1)), Other("Alt"));
    disk.Close(other);
}

// Another workstation appends to the target at the same moment: it holds the target's write
// guard while it counts and writes. This append waits for the guard, counts again and lands
// behind the other one's record.
TEST_F(CopyTest, AppendRacingAnotherWorkstationLandsBehindIt) {
    WriteFile(Target(1), Other("Alt"));
    StartWith({RecordBytes(kGeliefert, kHammerNote)});
    platform::files::PosixFileSystem otherDisk;
    TDatenbank other(otherDisk, 0);
    other.SetFile(1, Path(Target(1)), Path("Temp1.TMP"));
    other.BeginAppend();
    ASSERT_EQ(other.TargetRecordCount(), 1);
    std::thread appender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string record = Other("Fremd");
        other.Write(record.substr(0, KopfLaenge), record.substr(KopfLaenge, NotizLaenge));
        other.EndEdit();
    });
    const bool accepted = DragToTab(0, 1, ssCtrl);
    appender.join();

    EXPECT_TRUE(accepted);
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(ReadFile(Target(1)),
              Other("Alt") + Other("Fremd") + Appended(kGeliefert, kHammerNote));
}

TEST_F(CopyTest, FailedWriteKeepsTheSourceOfAMove) {
    onFaultyDisk = true;
    StartWith({RecordBytes(kGeliefert, kHammerNote)});
    Select(0);
    faults.FailNext(FaultyFileSystem::Op::Write, Target(1));
    ChooseTarget(true, 1);
    EXPECT_EQ(ReadFile(kData), RecordBytes(kGeliefert, kHammerNote));
    EXPECT_EQ(List().Items().Count(), 1);
    EXPECT_TRUE(NoRecordEdit());
}

}  // namespace
}  // namespace quillox::testing
