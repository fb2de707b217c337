// The data-file protocol, each rule with two workstations: two handles of the same file, whose
// locks conflict like two machines' do.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/faulty_file_system.h"
#include "platform/files/file_test_fixture.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"

namespace {

using namespace quillox;
using platform::files::FaultyFileSystem;
using platform::files::FileStamp;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::files::testing_support::FileTestFixture;
using Op = FaultyFileSystem::Op;

std::string Satz(const std::string& artikel, const std::string& notiz = "") {
    TSatzPuffer s{"0", "Res", artikel, "1", "", "", "01.12.2026", "", "", ""};
    return KopfBytes(s) + NotizFeld(notiz) + SatzEnde;
}

class DatenbankTest : public FileTestFixture {
protected:
    std::string Data() const { return Path("MQQ0.MQT"); }
    Handle Schreiber() { return fs_.Open(Data(), OpenMode::WriteSharedCreate); }
    TEigeneAenderung Schreibe(Handle h, int64_t r, const std::string& artikel) {
        const std::string satz = Satz(artikel);
        return SchreibeEigenenSatz(fs_, h, Data(), r, satz.substr(0, KopfLaenge),
                                   satz.substr(KopfLaenge, NotizLaenge), 0);
    }
    int64_t Anzahl() {
        Handle h = fs_.Open(Data(), OpenMode::ReadShared);
        int64_t n = Satzanzahl(fs_, h);
        fs_.Close(h);
        return n;
    }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DatenbankTest, CountsEveryRecordSlotWithAtLeastOneByte) {
    const struct {
        int64_t size;
        int64_t records;
    } kCases[] = {{0, 0}, {1, 1}, {1724, 1}, {1725, 2}, {1724 * 3, 3}, {1724 * 3 + 1, 4}};
    for (const auto& c : kCases) {
        WriteFile(Data(), std::string(static_cast<std::size_t>(c.size), '0'));
        EXPECT_EQ(Anzahl(), c.records) << c.size;
    }
    std::filesystem::remove(Data());
    EXPECT_EQ(Satzanzahl(fs_, fs_.Open(Data(), OpenMode::ReadShared)), -1)
        << "a handle that cannot be read has no length";
}

// An append counts the file's records under the write guard; a second workstation's append
// waits until the first one's record is written and then counts it.
TEST_F(DatenbankTest, AppendsCountUnderTheWriteGuardOneAfterTheOther) {
    WriteFile(Data(), Satz("A") + Satz("B") + "x");  // an incomplete third record counts
    Handle a = Schreiber();
    Handle b = Schreiber();
    ASSERT_EQ(AnhangBeginnen(fs_, a, 0), 3);
    EXPECT_EQ(AnhangBeginnen(fs_, b, 0), -1);
    EXPECT_TRUE(Schreibe(a, 3, "C").Geschrieben);
    EXPECT_EQ(AnhangBeginnen(fs_, b, 0), 4);
    SchreibWacheFreigeben(fs_, b);
    fs_.Close(a);
    fs_.Close(b);
    EXPECT_EQ(ReadFile(Data()).size(), 4u * SatzLaenge);
}

// The remembered stamp follows an own write only when nobody else wrote since it was taken.
TEST_F(DatenbankTest, AnOwnWriteNeverHidesAChangeMadeElsewhere) {
    WriteFile(Data(), Satz("A"));
    FileStamp gemerkt = fs_.Stamp(Data());
    Handle a = Schreiber();
    TEigeneAenderung eigene = Schreibe(a, 0, "A1");
    NachEigenerAenderung(gemerkt, eigene);
    EXPECT_EQ(gemerkt, fs_.Stamp(Data()));

    Handle b = Schreiber();
    Schreibe(b, 1, "B");  // the other workstation
    const FileStamp vorDemFremden = gemerkt;
    eigene = Schreibe(a, 0, "A2");
    NachEigenerAenderung(gemerkt, eigene);
    EXPECT_EQ(gemerkt, vorDemFremden) << "the other's change is still to be loaded";
    fs_.Close(a);
    fs_.Close(b);
}

TEST_F(DatenbankTest, ARecordsContentIsWhatItsTextsSay) {
    WriteFile(Data(), Satz("A", "Notiz"));
    Handle h = fs_.Open(Data(), OpenMode::ReadShared);
    const TSatzInhalt gelesen = LeseInhalt(fs_, h, 0);
    fs_.Close(h);
    EXPECT_TRUE(gelesen.Vorhanden);
    const std::string satz = Satz("A", "Notiz");
    std::string andereReste = satz;
    andereReste[KopfLaenge + 6] = 'x';  // behind the note's NUL
    EXPECT_EQ(gelesen, TSatzInhalt::Geschrieben(andereReste.substr(0, KopfLaenge),
                                                andereReste.substr(KopfLaenge, NotizLaenge)));
    EXPECT_NE(gelesen, TSatzInhalt::Geschrieben(Satz("B").substr(0, KopfLaenge),
                                                satz.substr(KopfLaenge, NotizLaenge)));
    EXPECT_FALSE(LeseInhalt(fs_, Data(), 1, 0).Vorhanden);
}

// The delete holds the file from its test until the compacted copy has taken its place: every
// other open fails meanwhile, and the test fails while anybody else has the file open.
TEST_F(DatenbankTest, TheDeleteKeepsTheFileToItselfUntilTheCopyTookItsPlace) {
    WriteFile(Data(), Satz("A") + Satz("B") + Satz("C"));
    {
        Handle anderer = fs_.Open(Data(), OpenMode::ReadShared);
        TLoeschung belegt(fs_, Data(), Path("Temp0.TMP."));
        EXPECT_FALSE(belegt.Test(0));
        fs_.Close(anderer);
    }
    const TSatzInhalt gesehen = LeseInhalt(fs_, Data(), 1, 0);
    TLoeschung loeschung(fs_, Data(), Path("Temp0.TMP."));
    ASSERT_TRUE(loeschung.Test(0));
    for (OpenMode mode : {OpenMode::ReadShared, OpenMode::ReadSharedCreate,
                          OpenMode::WriteSharedCreate, OpenMode::ReadExclusive}) {
        Handle h = fs_.Open(Data(), mode);
        EXPECT_LT(h, 0);
        fs_.Close(h);
    }
    EXPECT_TRUE(loeschung.SatzIst(1, gesehen));
    const TEigeneAenderung aenderung = loeschung.Entfernen(1);
    ASSERT_TRUE(aenderung.Geschrieben);
    EXPECT_EQ(aenderung.Nachher, fs_.Stamp(Data()));
    EXPECT_NE(aenderung.Vorher, aenderung.Nachher);
    loeschung.Schliessen();
    EXPECT_EQ(ReadFile(Data()), Satz("A") + Satz("C"));
    EXPECT_EQ(Dateien(), std::vector<std::string>{"MQQ0.MQT"}) << "no temporary file left";
}

// The record the question named is compared under the delete's hold.
TEST_F(DatenbankTest, TheDeleteTellsWhetherTheRecordIsStillTheOneSeen) {
    WriteFile(Data(), Satz("A") + Satz("B"));
    const TSatzInhalt gesehen = LeseInhalt(fs_, Data(), 1, 0);
    WriteFile(Data(), Satz("B"));  // another workstation deleted "A" meanwhile
    TLoeschung loeschung(fs_, Data(), Path("Temp0.TMP."));
    ASSERT_TRUE(loeschung.Test(0));
    EXPECT_FALSE(loeschung.SatzIst(1, gesehen));
    EXPECT_TRUE(loeschung.SatzIst(0, gesehen));
}

// A workstation that takes the guard or the record's lock next reads the file from the server
// of a network share: an own write is flushed while the guard still keeps the others out, and
// a write whose flush failed is no write.
TEST_F(DatenbankTest, AnOwnWriteIsFlushedBeforeTheGuardLetsTheOthersIn) {
    WriteFile(Data(), Satz("A"));
    Handle anderer = Schreiber();
    for (bool flushFails : {false, true}) {
        SCOPED_TRACE(flushFails);
        FaultyFileSystem faults(fs_);
        Handle a = faults.Open(Data(), OpenMode::WriteSharedCreate);
        bool gesperrtBeimFlush = false;
        faults.BeforeNext(Op::Flush, "MQQ0", [&] {
            gesperrtBeimFlush = !SchreibWacheNehmen(fs_, anderer, 0);
            if (!gesperrtBeimFlush) SchreibWacheFreigeben(fs_, anderer);
        });
        if (flushFails) faults.FailNext(Op::Flush, "MQQ0");
        const std::string satz = Satz("A1");
        const TEigeneAenderung aenderung =
            SchreibeEigenenSatz(faults, a, Data(), 0, satz.substr(0, KopfLaenge),
                                satz.substr(KopfLaenge, NotizLaenge), 0);
        EXPECT_TRUE(gesperrtBeimFlush);
        EXPECT_EQ(aenderung.Geschrieben, !flushFails);
        EXPECT_TRUE(SchreibWacheNehmen(fs_, anderer, 0)) << "the guard is released";
        SchreibWacheFreigeben(fs_, anderer);
        faults.Close(a);
    }
    fs_.Close(anderer);
}

// What this machine kept of a record is dropped before the record is read again after a lock,
// and before the delete reads anything under its hold.
TEST_F(DatenbankTest, ReadsAfterALockDropWhatThisMachineKeptOfTheFileFirst) {
    WriteFile(Data(), Satz("A") + Satz("B"));
    const struct {
        const char* what;
        std::function<void(FaultyFileSystem&)> read;
    } kCases[] = {
        {"a record through a handle", [&](FaultyFileSystem& fs) {
             Handle h = fs.Open(Data(), OpenMode::ReadShared);
             LeseInhalt(fs, h, 1);
             fs.Close(h);
         }},
        {"a record through an open of its own", [&](FaultyFileSystem& fs) {
             LeseInhalt(fs, Data(), 1, 0);
         }},
        {"the delete's test of the record", [&](FaultyFileSystem& fs) {
             TLoeschung loeschung(fs, Data(), Path("Temp0.TMP."));
             ASSERT_TRUE(loeschung.Test(0));
             loeschung.SatzIst(1, {});
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        FaultyFileSystem faults(fs_);
        bool verworfen = false;
        bool vorDemLesen = false;
        faults.BeforeNext(Op::DropCache, "MQQ0", [&] { verworfen = true; });
        faults.BeforeNext(Op::Read, "MQQ0", [&] { vorDemLesen = verworfen; });
        c.read(faults);
        EXPECT_TRUE(vorDemLesen);
    }
}

// A delete elsewhere replaced the file between the name's lookup and the read: the server of
// a network share says "stale"; the name names the new file, which is opened and read instead.
TEST_F(DatenbankTest, AStaleOpenOrReadOfARecordOpensTheFileAgain) {
    WriteFile(Data(), Satz("A") + Satz("B"));
    const TSatzInhalt erwartet = LeseInhalt(fs_, Data(), 1, 0);
    ASSERT_TRUE(erwartet.Vorhanden);
    for (Op op : {Op::Open, Op::Read, Op::Seek}) {
        SCOPED_TRACE(static_cast<int>(op));
        FaultyFileSystem faults(fs_);
        faults.FailNext(op, "MQQ0", 1, ESTALE);
        EXPECT_EQ(LeseInhalt(faults, Data(), 1, 0), erwartet);
    }
    FaultyFileSystem faults(fs_);
    faults.FailNext(Op::Open, "MQQ0", 1, ESTALE);
    Handle h = OeffneDatenbank(faults, Data(), OpenMode::WriteSharedCreate, 0);
    EXPECT_GE(h, 0);
    faults.Close(h);
}

}  // namespace
