// The category's data file, each rule of its protocol with two workstations: two objects on
// the same file, whose handles' locks conflict like two machines' do. Faults come from the
// fault-injecting file system, which also lets the other workstation act between two steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/faulty_file_system.h"
#include "platform/files/file_test_fixture.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"

namespace {

using namespace quillox;
using platform::files::FaultyFileSystem;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::files::testing_support::FileTestFixture;
using Op = FaultyFileSystem::Op;

std::string Satz(const std::string& artikel, const std::string& notiz = "") {
    TSatzPuffer s{"0", "Res", artikel, "1", "", "", "01.12.2026", "", "", ""};
    return KopfBytes(s) + NotizFeld(notiz) + SatzEnde;
}
std::string Kopf(const std::string& artikel) { return Satz(artikel).substr(0, KopfLaenge); }
std::string Notiz(const std::string& text = "") { return NotizFeld(text); }

class DatenbankTest : public FileTestFixture {
protected:
    std::string Data() const { return Path("MQQ0.MQT"); }
    // A workstation's object on category 0, through `fs` (the fault-injecting one by default).
    std::unique_ptr<TDatenbank> Station(FileSystem& fs, int wartezeit = 0) {
        auto d = std::make_unique<TDatenbank>(fs, wartezeit);
        d->SetFile(0, Data(), Path("Temp0.TMP"));
        return d;
    }
    TSatzInhalt Gesehen(int64_t r) { return Station(fs_)->Content(r); }
    // Another workstation's delete as it leaves the file: `inhalt` in the file's place, by one
    // rename, as a compaction puts its copy there.
    void ErsetztDurch(const std::string& inhalt) {
        WriteFile(Path("copy"), inhalt);
        ASSERT_EQ(std::rename(Path("copy").c_str(), Data().c_str()), 0);
    }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    FaultyFileSystem faults_{fs_};
};

TEST_F(DatenbankTest, CountsEveryRecordSlotWithAtLeastOneByte) {
    const struct {
        int64_t size;
        int64_t records;
    } kCases[] = {{0, 0}, {1, 1}, {1724, 1}, {1725, 2}, {int64_t{1724} * 3, 3}, {int64_t{1724} * 3 + 1, 4}};
    for (const auto& c : kCases) {
        WriteFile(Data(), std::string(static_cast<std::size_t>(c.size), '0'));
        EXPECT_EQ(Station(fs_)->RecordCount(), c.records) << c.size;
    }
}

TEST_F(DatenbankTest, ARecordsContentIsWhatItsTextsSay) {
    WriteFile(Data(), Satz("A", "Notiz"));
    const TSatzInhalt gelesen = Gesehen(0);
    EXPECT_TRUE(gelesen.Vorhanden);
    const std::string satz = Satz("A", "Notiz");
    std::string andereReste = satz;
    andereReste[KopfLaenge + 6] = 'x';  // behind the note's NUL
    EXPECT_EQ(gelesen, TSatzInhalt::Geschrieben(andereReste.substr(0, KopfLaenge),
                                                andereReste.substr(KopfLaenge, NotizLaenge)));
    EXPECT_NE(gelesen, TSatzInhalt::Geschrieben(Kopf("B"), satz.substr(KopfLaenge, NotizLaenge)));
    EXPECT_FALSE(Gesehen(1).Vorhanden);
}

// An append counts the file's records under the write guard; a second workstation's append
// waits until the first one's record is written and then counts it.
TEST_F(DatenbankTest, AppendsCountUnderTheWriteGuardOneAfterTheOther) {
    WriteFile(Data(), Satz("A") + Satz("B") + "x");  // an incomplete third record counts
    auto a = Station(fs_);
    auto b = Station(fs_);
    a->BeginAppend();
    ASSERT_TRUE(a->GotRecordLock());
    EXPECT_EQ(a->TargetRecordCount(), 3);
    b->BeginAppend();
    EXPECT_FALSE(b->GotRecordLock());
    b->EndEdit();
    const TEigeneAenderung c = a->Write(Kopf("C"), Notiz());
    EXPECT_TRUE(c.Geschrieben);
    EXPECT_EQ(c.Satz, 3);
    a->EndEdit();
    b->BeginAppend();
    EXPECT_EQ(b->TargetRecordCount(), 4);
    b->EndEdit();
    EXPECT_EQ(ReadFile(Data()).size(), 4u * SatzLaenge);
}

// The remembered stamp follows an own write only when nobody else wrote since it was taken.
TEST_F(DatenbankTest, AnOwnWriteNeverHidesAChangeMadeElsewhere) {
    WriteFile(Data(), Satz("A"));
    auto a = Station(fs_);
    a->Load(0);
    a->BeginEdit(0, Gesehen(0));
    ASSERT_TRUE(a->Write(Kopf("A1"), Notiz()).Geschrieben);
    a->EndEdit();
    EXPECT_FALSE(a->ChangedElsewhere());

    auto b = Station(fs_);
    b->BeginAppend();
    ASSERT_TRUE(b->Write(Kopf("B"), Notiz()).Geschrieben);
    b->EndEdit();
    a->BeginEdit(0, Gesehen(0));
    ASSERT_TRUE(a->Write(Kopf("A2"), Notiz()).Geschrieben);
    a->EndEdit();
    EXPECT_TRUE(a->ChangedElsewhere()) << "the other's change is still to be loaded";
}

// A delete elsewhere replaces the file between the open and the lock: the lock was granted on
// the old file, which no name names any more. The step is done again on the file the name
// names now, so nothing goes into the old one.
TEST_F(DatenbankTest, AStepOnAFileReplacedBeforeItsLockIsDoneOnTheNewFile) {
    WriteFile(Data(), Satz("A") + Satz("B"));
    auto a = Station(faults_);
    faults_.BeforeNext(Op::Lock, "MQQ0", [&] { ErsetztDurch(Satz("B")); });
    a->BeginAppend();
    ASSERT_TRUE(a->GotRecordLock());
    EXPECT_EQ(a->TargetRecordCount(), 1) << "counted in the file after the delete";
    ASSERT_TRUE(a->Write(Kopf("C"), Notiz()).Geschrieben);
    a->EndEdit();
    EXPECT_EQ(ReadFile(Data()), Satz("B") + Satz("C"));

    // An edit: the entry it was begun for is not at its line in the new file.
    const TSatzInhalt b = Gesehen(1);
    faults_.BeforeNext(Op::Lock, "MQQ0", [&] { ErsetztDurch(Satz("C")); });
    a->BeginEdit(1, b);
    EXPECT_FALSE(a->GotRecordLock());
    a->EndEdit();
    EXPECT_EQ(ReadFile(Data()), Satz("C"));
}

// A record lock that came after a wait, and a record that a delete marked: the editors show
// something the file does not hold as an entry, so the edit gets no lock.
TEST_F(DatenbankTest, AnEditOfARecordThatIsNotAsShownHasNoLock) {
    WriteFile(Data(), Satz("A") + Satz("B"));
    const TSatzInhalt gesehen = Gesehen(0);
    WriteFile(Data(), Satz("A2") + Satz("B"));
    auto a = Station(fs_);
    a->BeginEdit(0, gesehen);
    EXPECT_FALSE(a->GotRecordLock());
    EXPECT_FALSE(a->Change()) << "the first change is refused";
    EXPECT_TRUE(a->RecordEditOpen());
    a->EndEdit();

    std::string markiert = Satz("B");
    markiert.replace(0, 4, LoeschMarke());
    WriteFile(Data(), Satz("A") + markiert);
    a->BeginEdit(1, Gesehen(1));
    EXPECT_FALSE(a->GotRecordLock()) << "a marked record is no entry";
    a->EndEdit();

    // A record that the lock's read does not find is no entry either, also when the editors
    // showed nothing for it: past the end of the file, or when its reads failed.
    a->BeginEdit(2, Gesehen(2));
    EXPECT_FALSE(a->GotRecordLock()) << "past the end";
    a->EndEdit();
    auto b = Station(faults_);
    faults_.FailNext(Op::Read, "MQQ0", 1);
    const TSatzInhalt nichts = b->Content(0);
    ASSERT_FALSE(nichts.Vorhanden);
    faults_.FailNext(Op::Read, "MQQ0", 1);
    b->BeginEdit(0, nichts);
    EXPECT_FALSE(b->GotRecordLock()) << "a record whose reads failed";
    b->EndEdit();

    // Another workstation saved a note while this one waited for the lock, and the lock's read
    // of the note fails: the head alone is not the record as shown.
    const TSatzInhalt leer = Gesehen(0);
    auto c = Station(fs_);
    c->BeginEdit(0, leer);
    ASSERT_TRUE(c->GotRecordLock());
    c->Write(Kopf("A"), Notiz("3#4;\r\n"));
    c->EndEdit();
    faults_.FailNext(Op::Read, "MQQ0", 2);
    b->BeginEdit(0, leer);
    EXPECT_FALSE(b->GotRecordLock()) << "a note that could not be read";
    b->EndEdit();
}

// A write counts only once it is on the disk; an append that did not get there whole is cut
// back, so no piece of it stays in the file.
TEST_F(DatenbankTest, AWriteCountsWhenItIsOnTheDiskAndAFailedAppendLeavesNothing) {
    WriteFile(Data(), Satz("A"));
    const struct {
        const char* was;
        std::function<void()> fault;
    } kFaults[] = {
        {"a full disk", [&] { faults_.DiskFullAfter(900); }},
        {"a short write", [&] { faults_.ShortWriteNext(648, "MQQ0"); }},
        {"a failed flush", [&] { faults_.FailNext(Op::Flush, "MQQ0"); }},
    };
    for (const auto& f : kFaults) {
        auto a = Station(faults_);
        a->BeginAppend();
        ASSERT_TRUE(a->GotRecordLock()) << f.was;
        f.fault();
        EXPECT_FALSE(a->Write(Kopf("B"), Notiz()).Geschrieben) << f.was;
        a->EndEdit();
        EXPECT_EQ(ReadFile(Data()), Satz("A")) << f.was;
        faults_.DiskFullAfter(int64_t{1} << 40);
    }

    auto a = Station(faults_);
    a->BeginEdit(0, Gesehen(0));
    faults_.FailNext(Op::Flush, "MQQ0");
    EXPECT_FALSE(a->Write(Kopf("A2"), Notiz()).Geschrieben) << "a save whose flush failed";
}

// The delete holds the file from its test until the compacted copy has taken its place: every
// other open fails meanwhile, and the test fails while anybody else has the file open. It also
// drops what an interrupted delete left: marked records and its temporary files.
TEST_F(DatenbankTest, TheDeleteKeepsTheFileToItselfAndClearsWhatAnInterruptedOneLeft) {
    std::string markiert = Satz("X");
    markiert.replace(0, 4, LoeschMarke());
    WriteFile(Data(), Satz("A") + markiert + Satz("B") + Satz("C"));
    WriteFile(Path("Temp0.TMP.0123456789abcdef"), "left by a crash");
    auto anderer = Station(fs_);
    anderer->BeginEdit(0, Gesehen(0));
    auto a = Station(fs_);
    EXPECT_FALSE(a->Hold()) << "somebody else has the file open";
    anderer->EndEdit();

    const TSatzInhalt gesehen = Gesehen(2);
    ASSERT_TRUE(a->Hold());
    for (OpenMode mode : {OpenMode::ReadShared, OpenMode::ReadSharedCreate,
                          OpenMode::WriteSharedCreate, OpenMode::ReadExclusive}) {
        Handle h = fs_.Open(Data(), mode);
        EXPECT_LT(h, 0);
        fs_.Close(h);
    }
    EXPECT_FALSE(a->RecordIs(1, gesehen));
    EXPECT_TRUE(a->RecordIs(2, gesehen));
    const TEigeneAenderung aenderung = a->Remove(2);
    ASSERT_TRUE(aenderung.Geschrieben);
    EXPECT_FALSE(a->Held());
    EXPECT_EQ(aenderung.Nachher, fs_.Stamp(Data()));
    EXPECT_EQ(ReadFile(Data()), Satz("A") + Satz("C"));
    EXPECT_EQ(Dateien(), std::vector<std::string>{"MQQ0.MQT"}) << "no temporary file left";
}

// A move: the source held, the copy appended to the target with its locks kept, and kept only
// when the source's delete went through; otherwise the target is cut back.
TEST_F(DatenbankTest, AMovesCopyStaysOnlyWhenItsSourceWasDeleted) {
    for (bool entfernt : {true, false}) {
        WriteFile(Data(), Satz("A") + Satz("B"));
        WriteFile(Path("MQQ1.MQT"), Satz("Z"));
        auto quelle = Station(faults_);
        TDatenbank ziel(faults_, 0);
        ziel.SetFile(1, Path("MQQ1.MQT"), Path("Temp1.TMP"));

        ASSERT_TRUE(quelle->Hold());
        ziel.BeginAppend(true);
        ASSERT_TRUE(ziel.Write(Kopf("B"), Notiz()).Geschrieben);
        ziel.EndEdit();
        // Nobody appends to the target before the move is decided.
        auto anderer = std::make_unique<TDatenbank>(fs_, 0);
        anderer->SetFile(1, Path("MQQ1.MQT"), Path("Temp1.TMP"));
        anderer->BeginAppend();
        EXPECT_FALSE(anderer->GotRecordLock());
        anderer->EndEdit();

        if (!entfernt) faults_.FailNext(Op::Replace, "MQQ0");
        EXPECT_EQ(quelle->Remove(1, true).Geschrieben, entfernt);
        EXPECT_TRUE(ziel.EndHeldAppend(entfernt));
        EXPECT_EQ(ReadFile(Data()), entfernt ? Satz("A") : Satz("A") + Satz("B"));
        EXPECT_EQ(ReadFile(Path("MQQ1.MQT")), entfernt ? Satz("Z") + Satz("B") : Satz("Z"));
    }
}

// The settings dialog's removal: under the delete's hold, with the leftovers of the category's
// compactions; a file in use stays.
TEST_F(DatenbankTest, ACategorysFileIsRemovedOnlyWhenNobodyHasItOpen) {
    WriteFile(Data(), Satz("A"));
    WriteFile(Path("Temp0.TMP.0123456789abcdef"), "left by a crash");
    auto anderer = Station(fs_);
    anderer->BeginEdit(0, Gesehen(0));
    EXPECT_FALSE(Station(fs_)->RemoveFile());
    EXPECT_TRUE(Exists(Data()));
    anderer->EndEdit();
    EXPECT_TRUE(Station(fs_)->RemoveFile());
    EXPECT_TRUE(Dateien().empty());
    EXPECT_TRUE(Station(fs_)->RemoveFile()) << "a missing file is removed already";
}

// Nothing is created or written in a category the settings may no longer hold.
TEST_F(DatenbankTest, ACategoryTheSettingsNoLongerHoldGetsNoFileAndNoRecord) {
    auto a = Station(fs_);
    a->SetCategoryCheck([](int) { return false; });
    EXPECT_FALSE(a->Load(0).IsOpen());
    EXPECT_FALSE(Exists(Data())) << "the load creates no file";
    a->BeginAppend();
    EXPECT_FALSE(a->GotRecordLock());
    a->EndEdit();
    EXPECT_FALSE(Exists(Data()));

    WriteFile(Data(), Satz("A"));
    a->SetCategoryCheck([](int) { return true; });
    a->BeginEdit(0, Gesehen(0));
    a->SetCategoryCheck([](int) { return false; });  // the settings changed during the edit
    EXPECT_FALSE(a->Write(Kopf("A2"), Notiz()).Geschrieben);
    a->EndEdit();
    EXPECT_EQ(ReadFile(Data()), Satz("A"));
}

// A load while a delete elsewhere holds the file waits for it, with the wait display, and
// tells when the hold outlasted the wait; the next check then loads again.
TEST_F(DatenbankTest, ALoadWaitsForADeleteAndTellsWhenTheHoldOutlastsTheWait) {
    WriteFile(Data(), Satz("A"));
    auto a = Station(fs_, 20);
    std::vector<bool> angezeigt;
    a->SetWaitDisplay([&](bool wartet) { angezeigt.push_back(wartet); });
    ASSERT_TRUE(a->Load(0).IsOpen());
    EXPECT_FALSE(a->ChangedElsewhere());

    auto loescher = Station(fs_);
    ASSERT_TRUE(loescher->Hold());
    TReadPass belegt = a->Load(60);
    EXPECT_TRUE(belegt.Busy());
    EXPECT_EQ(angezeigt, (std::vector<bool>{true, false}));
    EXPECT_TRUE(a->ChangedElsewhere()) << "the next check loads again";
    loescher->Release();
    TReadPass lesung = a->Load(60);
    ASSERT_TRUE(lesung.Next());
    EXPECT_FALSE(a->ChangedElsewhere());
}

// A workstation that takes the guard or the record's lock next reads the file from the server
// of a network share: an own write is flushed while the guard still keeps the others out, and
// The flush happens inside the guard: nobody else counts or reads the file before the record
// is on the disk (the server's, on a network share), and a record whose flush failed counts as
// not written.
TEST_F(DatenbankTest, AnOwnWriteIsFlushedBeforeTheGuardLetsTheOthersIn) {
    WriteFile(Data(), Satz("A"));
    for (bool flushFails : {false, true}) {
        SCOPED_TRACE(flushFails);
        auto a = Station(faults_);
        auto anderer = Station(fs_);
        a->BeginEdit(0, Gesehen(0));
        bool gesperrtBeimFlush = false;
        faults_.BeforeNext(Op::Flush, "MQQ0", [&] {
            anderer->BeginAppend();
            gesperrtBeimFlush = !anderer->GotRecordLock();
            anderer->EndEdit();
        });
        if (flushFails) faults_.FailNext(Op::Flush, "MQQ0");
        EXPECT_EQ(a->Write(Kopf("A1"), Notiz()).Geschrieben, !flushFails);
        a->EndEdit();
        EXPECT_TRUE(gesperrtBeimFlush);
        anderer->BeginAppend();
        EXPECT_TRUE(anderer->GotRecordLock()) << "the guard is released";
        anderer->EndEdit();
    }
}

// What this machine kept of the file is dropped before a record is read again (the re-show,
// the edit's lock, the commands' checks) and before the delete reads anything under its hold.
TEST_F(DatenbankTest, ReadsAfterALockDropWhatThisMachineKeptOfTheFileFirst) {
    WriteFile(Data(), Satz("A") + Satz("B"));
    const TSatzInhalt b = Gesehen(1);
    const struct {
        const char* what;
        std::function<void(TDatenbank&)> read;
    } kCases[] = {
        {"a record", [](TDatenbank& d) { d.Content(1); }},
        {"the edit's lock", [&](TDatenbank& d) {
             d.BeginEdit(1, b);
             d.EndEdit();
         }},
        {"the delete's test of the record", [&](TDatenbank& d) {
             ASSERT_TRUE(d.Hold());
             d.RecordIs(1, b);
             d.Release();
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        auto a = Station(faults_);
        bool verworfen = false;
        bool vorDemLesen = false;
        faults_.BeforeNext(Op::DropCache, "MQQ0", [&] { verworfen = true; });
        faults_.BeforeNext(Op::Read, "MQQ0", [&] { vorDemLesen = verworfen; });
        c.read(*a);
        EXPECT_TRUE(vorDemLesen);
    }
}

// A delete elsewhere replaced the file between the name's lookup and the read: the server of
// a network share says "stale"; the name names the new file, which is opened and read instead.
TEST_F(DatenbankTest, AStaleOpenOrReadOfARecordOpensTheFileAgain) {
    WriteFile(Data(), Satz("A") + Satz("B"));
    const TSatzInhalt erwartet = Gesehen(1);
    ASSERT_TRUE(erwartet.Vorhanden);
    for (Op op : {Op::Open, Op::Read, Op::Seek}) {
        SCOPED_TRACE(static_cast<int>(op));
        faults_.FailNext(op, "MQQ0", 1, ESTALE);
        EXPECT_EQ(Station(faults_)->Content(1), erwartet);
    }
    faults_.FailNext(Op::Open, "MQQ0", 1, ESTALE);
    auto a = Station(faults_);
    a->BeginAppend();
    EXPECT_TRUE(a->GotRecordLock());
    a->EndEdit();
}

}  // namespace
