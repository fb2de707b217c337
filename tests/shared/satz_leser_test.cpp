// The sequential reader: the records it hands out are those that reading each record on its
// own gives, whatever the block length and wherever the file ends; a failed read ends the scan
// as a failure; a file that changes under the scan is read as the blocks held it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/endless_file_system.h"
#include "platform/files/faulty_file_system.h"
#include "platform/files/file_test_fixture.h"
#include "shared/datensatz.h"
#include "shared/record_io.h"
#include "shared/satz_leser.h"

namespace {

using namespace quillox;
using platform::files::FaultyFileSystem;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::files::testing_support::EndlessFileSystem;
using platform::files::testing_support::FileTestFixture;

// Bytes that differ from record to record and from column to column, so that a record read
// from the wrong place shows.
std::string Bytes(int64_t laenge) {
    std::string bytes(static_cast<std::size_t>(laenge), '\0');
    for (int64_t i = 0; i < laenge; ++i) {
        bytes[i] = static_cast<char>((i * 131 + i / SatzLaenge) % 256);
    }
    return bytes;
}

struct Gelesen {
    int64_t index;
    std::string kopf;
    std::string notiz;
    bool operator==(const Gelesen&) const = default;
};

void PrintTo(const Gelesen& g, std::ostream* os) {
    *os << "record " << g.index << " (" << g.kopf.size() << " + " << g.notiz.size() << " bytes)";
}

class SatzLeserTest : public FileTestFixture {
protected:
    std::string Data() const { return Path("MQQ0.MQT"); }

    // The records from `erster` on as LeseSatz gives them, one read of each.
    std::vector<Gelesen> EinzelnGelesen(int64_t erster) {
        std::vector<Gelesen> saetze;
        const Handle h = fs_.Open(Data(), OpenMode::ReadShared);
        TSatzBytes satz;
        for (int64_t r = erster; LeseSatz(fs_, h, r, satz) > 0; ++r) {
            saetze.push_back({r, satz.Kopf, satz.Notiz});
        }
        fs_.Close(h);
        return saetze;
    }
    static Gelesen Von(const TSatzLeser& leser) {
        return {leser.Index(), std::string(leser.Kopf()), std::string(leser.Notiz())};
    }
    // Every record the reader gives through `h`.
    static std::vector<Gelesen> Alle(TSatzLeser& leser) {
        std::vector<Gelesen> saetze;
        while (leser.Naechster()) saetze.push_back(Von(leser));
        return saetze;
    }
};

TEST_F(SatzLeserTest, GivesTheRecordsThatReadingEachOneGivesAtEveryBlockBoundary) {
    constexpr int64_t L = SatzLaenge;
    const int64_t laengen[] = {0, 1, 127, 128, 200, L - 1, L, L + 1, 3 * L, 3 * L + 50,
                               7 * L + 1723};
    // One record (the least a block holds), blocks that cut records anywhere, and the usual.
    const int64_t bloecke[] = {1, L + 1, 3000, 2 * L, TSatzLeser::kBlockLaenge};
    for (const int64_t laenge : laengen) {
        WriteFile(Data(), Bytes(laenge));
        for (const int64_t block : bloecke) {
            for (const int64_t erster : {0, 2}) {
                SCOPED_TRACE("file of " + std::to_string(laenge) + " bytes, block of " +
                             std::to_string(block) + ", from record " + std::to_string(erster));
                const Handle h = fs_.Open(Data(), OpenMode::ReadShared);
                TSatzLeser leser(fs_, h, erster, block);
                EXPECT_EQ(Alle(leser), EinzelnGelesen(erster));
                EXPECT_FALSE(leser.Fehlgeschlagen());
                // Past its end the scan stays at its end.
                EXPECT_FALSE(leser.Naechster());
                fs_.Close(h);
            }
        }
    }
}

// A copy writes the records of one block in one piece: while the block holds the next record,
// the records handed out since the last read stay in place, one after another.
TEST_F(SatzLeserTest, TheRecordsOfOneBlockStayInPlaceUntilTheNextRead) {
    constexpr int64_t L = SatzLaenge;
    const std::string bytes = Bytes(7 * L + 10);
    WriteFile(Data(), bytes);
    const Handle h = fs_.Open(Data(), OpenMode::ReadShared);
    TSatzLeser leser(fs_, h, 0, 3 * L + 100);
    // The blocks hold records 0 to 2, 3 to 5, and 6 with the incomplete last one, 7, which
    // is never whole in a block.
    const bool imBlock[] = {true, true, false, true, true, false, false, false};
    const std::string_view strecken[] = {std::string_view(bytes).substr(0, 3 * L),
                                         std::string_view(bytes).substr(3 * L, 3 * L),
                                         std::string_view(bytes).substr(6 * L, L),
                                         std::string_view(bytes).substr(7 * L)};
    std::vector<std::string> gelesen;
    std::string_view strecke;
    for (int64_t r = 0; r < 8; ++r) {
        SCOPED_TRACE("record " + std::to_string(r));
        ASSERT_TRUE(leser.Naechster());
        if (strecke.empty()) {
            strecke = leser.Satz();
        } else {
            strecke = {strecke.data(), strecke.size() + leser.Satz().size()};
        }
        ASSERT_EQ(leser.NaechsterImBlock(), imBlock[r]);
        if (imBlock[r]) continue;
        gelesen.emplace_back(strecke);
        strecke = {};
    }
    EXPECT_EQ(gelesen, std::vector<std::string>(std::begin(strecken), std::end(strecken)));
    EXPECT_FALSE(leser.Naechster());
    fs_.Close(h);
}

// While the records of a full block are handed out, the next block is read on another thread:
// each read behind the first comes from there, and the records are the same.
TEST_F(SatzLeserTest, TheBlockBehindAFullOneIsReadOnASecondThread) {
    using Op = FaultyFileSystem::Op;
    constexpr int64_t L = SatzLaenge;
    WriteFile(Data(), Bytes(5 * L + 40));
    FaultyFileSystem faults(fs_);
    const Handle h = faults.Open(Data(), OpenMode::ReadShared);
    std::vector<std::thread::id> leser;  // the thread of each read, in their order
    for (int n = 1; n <= 3; ++n) {
        faults.BeforeNext(Op::Read, "", [&] { leser.push_back(std::this_thread::get_id()); }, n);
    }
    TSatzLeser scan(faults, h, 0, 2 * L);
    EXPECT_EQ(Alle(scan), EinzelnGelesen(0));
    ASSERT_EQ(leser.size(), 3u);
    EXPECT_EQ(leser[0], std::this_thread::get_id());
    EXPECT_NE(leser[1], std::this_thread::get_id());
    EXPECT_NE(leser[2], std::this_thread::get_id());
    faults.Close(h);
}

TEST_F(SatzLeserTest, AFailedReadEndsTheScanAfterTheLastWholeRecordAsAFailure) {
    using Op = FaultyFileSystem::Op;
    constexpr int64_t L = SatzLaenge;
    WriteFile(Data(), Bytes(10 * L));
    const std::vector<Gelesen> alle = EinzelnGelesen(0);
    const struct {
        const char* what;
        Op op;
        int nth;
        std::size_t saetze;  // the records handed out before the end
        int error = EIO;
    } kCases[] = {
        {"the first read fails", Op::Read, 1, 0},
        {"the first positioning fails", Op::Seek, 1, 0},
        {"the first length cannot be had", Op::Size, 1, 0},
        // The first block holds three records and 100 bytes of the fourth, which the failed
        // second read leaves cut short.
        {"the second read fails", Op::Read, 2, 3},
        {"the second positioning fails", Op::Seek, 2, 3},
        // A delete elsewhere replaced the file under the scan (a network share's server).
        {"the second read is stale", Op::Read, 2, 3, ESTALE},
        {"the second positioning is stale", Op::Seek, 2, 3, ESTALE},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        FaultyFileSystem faults(fs_);
        const Handle h = faults.Open(Data(), OpenMode::ReadShared);
        faults.FailNext(c.op, "", c.nth, c.error);
        TSatzLeser leser(faults, h, 0, 3 * L + 100);
        EXPECT_EQ(Alle(leser), std::vector<Gelesen>(alle.begin(), alle.begin() + c.saetze));
        EXPECT_TRUE(leser.Fehlgeschlagen());
        EXPECT_EQ(leser.Veraltet(), c.error == ESTALE);
        faults.Close(h);
    }

    TSatzLeser ohneDatei(fs_, -5);
    EXPECT_FALSE(ohneDatei.Naechster());
    EXPECT_TRUE(ohneDatei.Fehlgeschlagen());
}

// A file that says it is shorter than it reads, as a file of /proc that reads without end:
// the scan ends at the length the file gives, with the records it holds up to there.
TEST_F(SatzLeserTest, AFileThatReadsWithoutEndIsReadOnlyUpToItsLength) {
    constexpr int64_t L = SatzLaenge;
    WriteFile(Data(), "");
    for (int64_t laenge : {int64_t{0}, 2 * L + 5}) {
        SCOPED_TRACE(laenge);
        EndlessFileSystem endless(fs_, laenge);
        const Handle h = endless.Open(Data(), OpenMode::ReadShared);
        TSatzLeser leser(endless, h, 0, 2 * L);
        int64_t saetze = 0;
        while (saetze <= 10 && leser.Naechster()) ++saetze;
        EXPECT_EQ(saetze, (laenge + L - 1) / L);
        EXPECT_FALSE(leser.Fehlgeschlagen());
        EXPECT_EQ(endless.BytesRead(), laenge);
        endless.Close(h);
    }
}

// Another client of a network share wrote the file since this machine read it: the scan drops
// what the machine kept of the file before its first read.
TEST_F(SatzLeserTest, TheScanDropsWhatThisMachineKeptOfTheFileBeforeItReads) {
    using Op = FaultyFileSystem::Op;
    WriteFile(Data(), Bytes(int64_t{3} * SatzLaenge));
    FaultyFileSystem faults(fs_);
    const Handle h = faults.Open(Data(), OpenMode::ReadShared);
    bool dropped = false;
    bool droppedBeforeTheRead = false;
    faults.BeforeNext(Op::DropCache, "", [&] { dropped = true; });
    faults.BeforeNext(Op::Read, "", [&] { droppedBeforeTheRead = dropped; });
    TSatzLeser leser(faults, h);
    EXPECT_EQ(Alle(leser).size(), 3u);
    EXPECT_TRUE(droppedBeforeTheRead);
    faults.Close(h);
}

TEST_F(SatzLeserTest, AFileThatGrowsUnderTheScanIsReadOn) {
    constexpr int64_t L = SatzLaenge;
    const std::string bytes = Bytes(6 * L + 300);
    WriteFile(Data(), bytes.substr(0, 2 * L));
    const Handle h = fs_.Open(Data(), OpenMode::ReadShared);
    TSatzLeser leser(fs_, h, 0, 2 * L);
    ASSERT_TRUE(leser.Naechster());
    ASSERT_TRUE(leser.Naechster());
    EXPECT_EQ(leser.Index(), 1);

    // Another workstation appends while the block holds the last record.
    WriteFile(Data(), bytes);
    const std::vector<Gelesen> alle = EinzelnGelesen(0);
    EXPECT_EQ(Alle(leser), std::vector<Gelesen>(alle.begin() + 2, alle.end()));
    EXPECT_FALSE(leser.Fehlgeschlagen());
    fs_.Close(h);
}

TEST_F(SatzLeserTest, AFileThatShrinksUnderTheScanEndsWhereItEndedWhenThatPartWasRead) {
    using Op = FaultyFileSystem::Op;
    constexpr int64_t L = SatzLaenge;
    const std::string bytes = Bytes(6 * L);
    const struct {
        const char* what;
        int vorLaenge;        // before which length the reader asks the file shrinks
        int64_t neueLaenge;   // its length then
        std::vector<Gelesen> gelesen;
    } kCases[] = {
        // The first block held records 0 and 1; record 2 is read from the file as it is now.
        {"to an incomplete record behind the first block", 2, 2 * L + 300,
         {{0, bytes.substr(0, 128), bytes.substr(128, 1595)},
          {1, bytes.substr(L, 128), bytes.substr(L + 128, 1595)},
          {2, bytes.substr(2 * L, 128), bytes.substr(2 * L + 128, 172)}}},
        // Records 2 and 3 were read before; behind them the file has nothing any more.
        {"to before the second block", 3, L,
         {{0, bytes.substr(0, 128), bytes.substr(128, 1595)},
          {1, bytes.substr(L, 128), bytes.substr(L + 128, 1595)},
          {2, bytes.substr(2 * L, 128), bytes.substr(2 * L + 128, 1595)},
          {3, bytes.substr(3 * L, 128), bytes.substr(3 * L + 128, 1595)}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteFile(Data(), bytes);
        FaultyFileSystem faults(fs_);
        const Handle h = faults.Open(Data(), OpenMode::ReadShared);
        faults.BeforeNext(
            Op::Size, "",
            [&] { std::filesystem::resize_file(Data(), static_cast<std::uintmax_t>(c.neueLaenge)); },
            c.vorLaenge);
        TSatzLeser leser(faults, h, 0, 2 * L);
        EXPECT_EQ(Alle(leser), c.gelesen);
        EXPECT_FALSE(leser.Fehlgeschlagen());
        faults.Close(h);
    }
}

}  // namespace
