// Two workstations on one directory when timings collide and devices fail: what a workstation
// showed as done is in the file, what it refused is not, and nothing goes to another entry or
// category. Workstation A works through the fault-injecting file system, which also lets the
// other workstation act between two of A's steps.

#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "main/tab_fenst.h"
#include "platform/forms/menu.h"
#include "reports/info_dial.h"
#include "settings/setup.h"
#include "workstations_fixture.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::forms::TMsgResult;
using Op = FaultyFileSystem::Op;

const char* const kBearbeitet =
    "Der Datensatz wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !";
const char* const kNichtGespeichert = "Der Eintrag konnte nicht gespeichert werden !";

class WorkstationFaultsTest : public WorkstationsTest {
protected:
    static std::string Eintraege(int n, const std::string& name = "Eintrag ") {
        std::string bytes;
        for (int i = 0; i < n; ++i) bytes += RecordBytes(Entry(name + std::to_string(i)));
        return bytes;
    }
    // What another workstation's finished delete leaves: `bytes` in the file's place, put
    // there by one rename, as a compaction does.
    void DeleteElsewhereLeaves(const std::string& name, const std::string& bytes) {
        WriteFile("copy", bytes);
        ASSERT_EQ(std::rename(Path("copy").c_str(), Path(name).c_str()), 0);
    }
    std::vector<std::string> Texts(const platform::headless::HeadlessBackend& b) const {
        std::vector<std::string> texts;
        for (const auto& box : b.Boxes()) texts.push_back(box.text);
        return texts;
    }
    // The wait boxes the program shows from now on, by their text, in waitBoxes.
    void WatchWaitBoxes() {
        program->InfoDial->OnShow = [this](platform::forms::TObject*) {
            waitBoxes.push_back(program->InfoDial->Label1->Caption());
        };
    }
    // Another workstation's delete holds the data file for 1.5 s, longer than a lock wait, then
    // does `meanwhile` (its compaction's replacement, say) and lets the file go.
    std::thread HeldElsewhere(std::function<void()> meanwhile = {}) {
        hold = std::make_unique<TDatenbank>(elsewhere, 0);
        hold->SetFile(0, Path(kData), Path("Temp0.TMP"));
        EXPECT_TRUE(hold->Hold());
        return std::thread([this, meanwhile = std::move(meanwhile)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            if (meanwhile) meanwhile();
            hold->Release();
        });
    }
    void Settings(platform::headless::ScriptedUser& u, THaupt& h, std::function<void()> inside) {
        u.whenModal(std::move(inside));
        auto* item = dynamic_cast<platform::forms::TMenuItem*>(h.FindComponent("MenuItem16"));
        ASSERT_NE(item, nullptr);
        u.chooseMenu(*item);
    }

    std::vector<std::string> waitBoxes;
    platform::files::PosixFileSystem elsewhere;
    std::unique_ptr<TDatenbank> hold;
};

// Another workstation's whole delete falls between A's open and A's lock: the lock is granted
// on the old file, which the rename has just replaced. A's add still ends up in the file the
// category has now.
TEST_F(WorkstationFaultsTest, AnAddIsNeverWrittenIntoAFileADeleteElsewhereReplaced) {
    onFaultyDisk = true;
    StartOn(true, Eintraege(3));
    faults.BeforeNext(Op::Lock, kData, [&] {
        DeleteElsewhereLeaves(kData, RecordBytes(Entry("Eintrag 0")) +
                                         RecordBytes(Entry("Eintrag 2")));
    });

    Add(*user, "Zange");

    EXPECT_TRUE(backend.Boxes().empty());
    ASSERT_EQ(Records(), 3);
    EXPECT_EQ(Artikel(0), "Eintrag 0");
    EXPECT_EQ(Artikel(1), "Eintrag 2");
    EXPECT_EQ(Artikel(2), "Zange");
    EXPECT_EQ(List().Items().Count(), 3);
    EXPECT_EQ(List().ItemIndex(), 2);
}

// A's settings dialog deletes the last category while B adds to it. B's add counts as long as
// the settings hold the category. B's edit of its new entry keeps the file open, so it stays
// when the settings drop the category; but B writes nothing into it any more, and a new
// category of that number starts empty.
TEST_F(WorkstationFaultsTest, EntriesOfARemovedCategoryNeverShowInANewOne) {
    WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Alt", false}}));
    WriteFile("MQQ1.MQT", RecordBytes(Entry("Vorher")));
    Start();
    StartB();
    userB->clickTab(*HauptB().TabSet1, 1);

    Settings(*user, Haupt(), [&] {
        TSetup& s = *program->Setup;
        user->click(*s.ListBox1, 1);
        user->answerNext(TMsgResult::Yes);
        user->click(*s.BitBtn2);
        Add(*userB, "Waehrenddessen");  // the settings still hold the category
        user->click(*s.BitBtn1);
    });
    EXPECT_TRUE(HauptB().Memo1->Focused()) << "B edits its new entry's note";
    EXPECT_TRUE(Exists("MQQ1.MQT")) << "in use, it stays";

    userB->answerNext(TMsgResult::Ok);
    userB->type("x");
    userB->focus(*HauptB().ListBox1);
    userB->answerNext(TMsgResult::Ok);
    Add(*userB, "Danach");
    EXPECT_EQ(Texts(backendB), (std::vector<std::string>{kNichtGespeichert, kNichtGespeichert}));

    Settings(*user, Haupt(), [&] {
        TSetup& s = *program->Setup;
        user->inputNext("Neu");
        user->click(*s.BitBtn3);
        user->click(*s.BitBtn1);
    });
    user->clickTab(*Haupt().TabSet1, 1);
    EXPECT_EQ(Haupt().TabSet1->Tabs()[1], "Neu");
    EXPECT_EQ(List().Items().Count(), 0);
}

// The file of a removed category goes with the settings that drop it when nobody uses it.
TEST_F(WorkstationFaultsTest, AFileNobodyUsesGoesWithItsCategory) {
    WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Alt", false}}));
    WriteFile("MQQ1.MQT", RecordBytes(Entry("Vorher")));
    Start();
    Settings(*user, Haupt(), [&] {
        TSetup& s = *program->Setup;
        user->click(*s.ListBox1, 1);
        user->answerNext(TMsgResult::Yes);
        user->click(*s.BitBtn2);
        EXPECT_TRUE(Exists("MQQ1.MQT"));
        user->click(*s.BitBtn1);
    });
    EXPECT_FALSE(Exists("MQQ1.MQT"));
}

// A moves an entry while B has the category open: the move is refused whole, nothing is
// copied, and trying again once B is done moves it once.
TEST_F(WorkstationFaultsTest, AMoveIsDoneWholeOrNotAtAll) {
    WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Lager", true}}));
    WriteFile(kData, Eintraege(2));
    Start();
    StartB();
    userB->click(*HauptB().ListBox1, 0);
    userB->focus(*HauptB().Edit2);  // B's record edit keeps the file open

    auto move = [&] {
        user->click(List(), 1);
        user->whenModal([&] {
            user->click(*program->TabFenst->ListBox1, 1);
            user->press(platform::forms::kbReturn);
        });
        user->press(platform::forms::kbF3);
    };
    user->answerNext(TMsgResult::Ok);
    move();
    EXPECT_EQ(Texts(backend), std::vector<std::string>{Cp(
                                  "Die Datenbank wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !")});
    EXPECT_EQ(ReadFile(kData), Eintraege(2));
    EXPECT_EQ(ReadFile("MQQ1.MQT"), "");

    userB->focus(*HauptB().ListBox1);
    backend.ClearRecords();
    move();
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(ReadFile(kData), RecordBytes(Entry("Eintrag 0")));
    ASSERT_EQ(ReadFile("MQQ1.MQT").size(), size_t{SatzLaenge});
    EXPECT_EQ(KopfFeld(KopfText(ReadFile("MQQ1.MQT").substr(0, KopfLaenge)), FeldArtikel),
              AufBreite("Eintrag 1", FeldArtikel.Laenge));
}

// A move whose compaction cannot write its copy, while one read of the source fails on the
// way (each read in turn, the one of the note for the mark among them): the entry stays in
// the source with its note, or the move was done whole before the failure could matter. A
// mark written from the head alone took the note with it, and the failed compaction's
// restore brought the entry back without it.
class MoveWithAFailedRead : public WorkstationFaultsTest,
                            public ::testing::WithParamInterface<int> {};

TEST_P(MoveWithAFailedRead, KeepsTheEntryWholeAtOnePlace) {
    onFaultyDisk = true;
    const std::string eintrag = RecordBytes(Entry("Hobel"), "wichtig\r\n");
    const std::string andere = RecordBytes(Entry("Zange"));  // so that the compaction copies
    WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Lager", true}}));
    WriteFile(kData, eintrag + andere);
    Start();
    Select(0);
    faults.FailNext(Op::Write, ".TMP");
    faults.FailNext(Op::Read, kData, GetParam());
    user->answerNext(TMsgResult::Ok);
    user->whenModal([&] {
        user->click(*program->TabFenst->ListBox1, 1);
        user->press(platform::forms::kbReturn);
    });
    user->press(platform::forms::kbF3);
    backend.TakeUnusedScript();  // a move done whole says nothing

    const std::string quelle = ReadFile(kData);
    const std::string ziel = Exists("MQQ1.MQT") ? ReadFile("MQQ1.MQT") : "";
    if (quelle == andere) {
        ASSERT_EQ(ziel.size(), size_t{SatzLaenge});
        EXPECT_EQ(NotizText(ziel.substr(KopfLaenge, NotizLaenge)), "wichtig\r\n");
    } else {
        EXPECT_EQ(quelle, eintrag + andere);
        EXPECT_EQ(ziel, "");
    }
}

INSTANTIATE_TEST_SUITE_P(EachRead, MoveWithAFailedRead, ::testing::Range(1, 13));

// A delete killed between its mark and its rename leaves the marked record, a blank line, and
// its temporary file. Typing into the blank line is refused like a locked record; the next
// delete drops the marked record and the temporary file.
TEST_F(WorkstationFaultsTest, WhatAKilledDeleteLeftIsNoEntryAndGoesWithTheNextDelete) {
    const std::string markiert =
        LoeschMarke() + RecordBytes(Entry("Halb")).substr(LoeschMarke().size());
    WriteFile("Temp0.TMP.0123456789abcdef", Eintraege(1));
    StartOn(true, Eintraege(1) + markiert + RecordBytes(Entry("Rest")));
    Select(1);
    user->focus(*Haupt().Edit1);
    user->answerNext(TMsgResult::Ok);
    user->type("X");
    EXPECT_EQ(Texts(backend), std::vector<std::string>{Cp(kBearbeitet)});
    EXPECT_EQ(Record(1), markiert);

    backend.ClearRecords();
    Select(2);
    Delete(*user);
    EXPECT_EQ(ReadFile(kData), Eintraege(1));
    EXPECT_FALSE(Exists("Temp0.TMP.0123456789abcdef"));
    EXPECT_EQ(List().Items().Count(), 1);
}

// The note is entered after another workstation changed the file: the list is loaded again,
// the entry is still there, and the note keeps the focus, so what is typed is saved. F4 on a
// file changed elsewhere asks about the entry instead of doing nothing.
TEST_F(WorkstationFaultsTest, NothingTypedAfterAChangeElsewhereGoesNowhere) {
    StartOn(false, Eintraege(2));
    StartB();
    Select(0);
    Add(*userB, "Fremd");

    user->focus(*Haupt().Memo1);
    user->type("Notiz");
    user->focus(List());
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(NotizText(Record(0).substr(KopfLaenge, NotizLaenge)), "Notiz\r\n");

    Add(*userB, "Noch einer");
    user->answerNext(TMsgResult::No);
    user->press(platform::forms::kbF4);
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].title, "Warnung");
}

// A delete elsewhere holds the file longer than a lock wait: A's reload waits for it, with the
// wait box, and shows the category as it is afterwards, never empty. Without a shown entry the
// editors take no keys.
TEST_F(WorkstationFaultsTest, ALoadWaitsForADeleteElsewhereAndNeverShowsTheCategoryEmpty) {
    StartOn(true, Eintraege(3));
    WatchWaitBoxes();
    WriteFile(kData, Eintraege(3, "Neu "));  // a change the tick notices
    std::thread kompaktierung =
        HeldElsewhere([&] { DeleteElsewhereLeaves(kData, Eintraege(2, "Neu ")); });

    user->advance(60000);
    kompaktierung.join();

    EXPECT_EQ(List().Items().Count(), 2);
    EXPECT_EQ(waitBoxes, std::vector<std::string>{"Moment... Die Datenbank wird zur Zeit bearbeitet !"});
    EXPECT_FALSE(program->InfoDial->Visible());

    StartOn(true, "");
    user->focus(*Haupt().Memo1);
    user->type("verloren");
    EXPECT_EQ(Haupt().Memo1->Text(), "") << "no entry, no keys";
}

// A field is entered after a change elsewhere while a delete elsewhere holds the file past a
// lock wait: the wait display comes and goes without taking the keyboard, so the field keeps
// the focus and what is typed into it is saved.
TEST_F(WorkstationFaultsTest, TheWaitDisplayLeavesTheFocusInTheFieldEntered) {
    StartOn(true, Eintraege(3));
    Select(1);
    WatchWaitBoxes();
    WriteFile(kData, Eintraege(3, "Neu "));  // a change the entered field notices
    std::thread ende = HeldElsewhere();

    user->focus(*Haupt().Edit2);
    ende.join();
    ASSERT_EQ(waitBoxes.size(), 1u);
    EXPECT_EQ(waitBoxes[0], "Moment... Die Datenbank wird zur Zeit bearbeitet !");
    EXPECT_TRUE(Haupt().Edit2->Focused());
    user->run([&] { Haupt().Edit2->UserSetText("Kunz"); });
    user->focus(List());

    EXPECT_TRUE(backend.Boxes().empty()) << Texts(backend).front();
    EXPECT_EQ(Artikel(1), "Neu 1");
    EXPECT_EQ(KopfFeld(KopfText(Head(1)), FeldKunde), AufBreite("Kunz", FeldKunde.Laenge));
}

// A read that fails once while the list loads (a passing fault of the device or the share) is
// tried again at once: the list shows the whole file, also the entry just added.
TEST_F(WorkstationFaultsTest, ALoadWhoseReadFailsOnceShowsTheWholeFile) {
    onFaultyDisk = true;
    StartOn(true, Eintraege(3));
    WriteFile(kData, Eintraege(4));
    faults.FailNext(Op::Read, kData, 1);
    user->advance(60000);
    EXPECT_EQ(List().Items().Count(), 4);
    EXPECT_TRUE(backend.Boxes().empty());
}

// A load that cannot open or read the file, once or twice in a row, as a failing device or a
// network client that answers with an error or for a moment finds no file: the category is
// never shown empty for it. After
// one failure the retry shows the whole file; after two the list stays as it was, and the next
// check loads the file again.
TEST_F(WorkstationFaultsTest, ALoadThatCannotReadTheFileKeepsTheListItShows) {
    struct Fall {
        const char* name;
        std::function<void(FaultyFileSystem&)> faults;
        int zeilen;  // the lines the tick shows
    };
    const std::vector<Fall> faelle = {
        {"the open fails once", [](FaultyFileSystem& f) { f.FailNext(Op::Open, kData); }, 4},
        // As through a network share while another client renames the compacted copy over it.
        {"the open finds no file for a moment",
         [](FaultyFileSystem& f) { f.FailNext(Op::Open, kData, 1, ENOENT); }, 4},
        {"the open fails twice",
         [](FaultyFileSystem& f) {
             f.FailNext(Op::Open, kData, 1);
             f.FailNext(Op::Open, kData, 2);
         },
         3},
        {"the first read fails twice",
         [](FaultyFileSystem& f) {
             f.FailNext(Op::Read, kData, 1);
             f.FailNext(Op::Read, kData, 2);
         },
         3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        onFaultyDisk = true;
        StartOn(true, Eintraege(3));
        WriteFile(kData, Eintraege(4));
        fall.faults(faults);
        user->advance(60000);
        EXPECT_EQ(List().Items().Count(), fall.zeilen);
        user->advance(60000);
        EXPECT_EQ(List().Items().Count(), 4);
        EXPECT_TRUE(backend.Boxes().empty());
    }
}

// A device that cannot read the file behind one spot: a line clicked after a change elsewhere
// loads the list (each try ends at the spot), shows the entry, and leaves the next load to the
// next check. The line's handler once loaded again for the line it showed, and again, until
// the stack ran out.
TEST_F(WorkstationFaultsTest, ALoadThatEndsAtABadSpotIsNotRepeatedForTheLineShown) {
    onFaultyDisk = true;
    StartOn(true, Eintraege(1300));
    WriteFile(kData, Eintraege(1301));
    const int vorDerStelle = 600;
    faults.BadSpotFrom(int64_t{vorDerStelle} * SatzLaenge, kData);
    user->click(List(), 3);
    EXPECT_GE(List().Items().Count(), vorDerStelle);
    EXPECT_LT(List().Items().Count(), 1301);
    EXPECT_EQ(Haupt().Edit1->Text(), "Eintrag 3");
    EXPECT_TRUE(U().Datenbank.ChangedElsewhere());
}

// Failed reads in a row, as on a failing share: the list cannot be brought to the file's end
// before an add. The add is refused and nothing is written over another record.
TEST_F(WorkstationFaultsTest, AnAddWhoseListCannotBeLoadedWritesNothing) {
    onFaultyDisk = true;
    StartOn(true, Eintraege(3));
    StartB();
    Add(*userB, "Fremd");
    // Each load tries twice, and the add loads twice: before it counts, and again when the
    // count and the list differ.
    for (int nth = 1; nth <= 4; ++nth) faults.FailNext(Op::Read, kData, nth);
    user->answerNext(TMsgResult::Ok);

    Add(*user, "Zange");

    EXPECT_EQ(Texts(backend), std::vector<std::string>{kNichtGespeichert});
    ASSERT_EQ(Records(), 4);
    EXPECT_EQ(ReadFile(kData).substr(0, std::size_t{3} * SatzLaenge), Eintraege(3));
    EXPECT_EQ(Artikel(3), "Fremd");
}

// A full disk and a failing device: an add that did not reach the disk whole is reported and
// leaves nothing in the file; the next add lands where it belongs.
TEST_F(WorkstationFaultsTest, AnAddThatDidNotReachTheDiskLeavesNothing) {
    onFaultyDisk = true;
    const struct {
        const char* was;
        std::function<void(FaultyFileSystem&)> fault;
    } kFaults[] = {
        {"a full disk", [](FaultyFileSystem& f) { f.DiskFullAfter(900); }},
        {"a failing device", [](FaultyFileSystem& f) { f.FailNext(Op::Flush, "MQQ0"); }},
    };
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.was);
        StartOn(true, Eintraege(2));
        c.fault(faults);
        user->answerNext(TMsgResult::Ok);
        Add(*user, "Zange");
        EXPECT_EQ(Texts(backend), std::vector<std::string>{kNichtGespeichert});
        EXPECT_EQ(ReadFile(kData), Eintraege(2));
        EXPECT_EQ(List().Items().Count(), 2);

        faults.DiskFullAfter(int64_t{1} << 40);
        backend.ClearRecords();
        Add(*user, "Feile");
        EXPECT_TRUE(backend.Boxes().empty());
        ASSERT_EQ(Records(), 3);
        EXPECT_EQ(Artikel(2), "Feile");
    }
}

}  // namespace
}  // namespace quillox::testing

