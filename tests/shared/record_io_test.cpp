// Reading, writing and counting records in a data file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/faulty_file_system.h"
#include "platform/files/file_test_fixture.h"
#include "shared/datensatz.h"
#include "shared/record_io.h"

namespace {

using namespace std::string_literals;
using namespace quillox;
using platform::files::FaultyFileSystem;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::OpenMode;
using platform::files::testing_support::FileTestFixture;

// Checks the record functions on real files: what one call puts on the disk, what another gets
// back, and what happens at the end of the file or on a fault. The fixture opens and closes the
// file around every record it writes or reads, so nothing carries over between calls but the bytes
// in the file. The layout is spelled out in numbers: 128 bytes of head, 1595 of note and a closing
// '@' make 1724. Faults come from a wrapper around the same file system.
TSatzPuffer Satz(const std::string& artikel) {
    return {"0", "Res", artikel, "1", "Meier", "Holzbau", "01.02.2024", "", "", ""};
}

class RecordIoTest : public FileTestFixture {
protected:
    std::string Data() const { return Path("MQQ0.MQT"); }

    // Takes the file system as a parameter so that a test can pass a faulty one. The open must not
    // truncate, since the tests write several records through separate calls.
    bool Write(FileSystem& fs, int64_t r, const TSatzPuffer& satz, const std::string& notiz) {
        Handle h = fs.Open(Data(), OpenMode::WriteSharedCreate);
        EXPECT_GE(h, 0);
        bool ok = SchreibeSatz(fs, h, r, KopfBytes(satz), NotizFeld(notiz));
        fs.Close(h);
        return ok;
    }
    // The result counts the head's bytes only: 128 for a whole head, 0 at the end of the file,
    // negative on a failure.
    int64_t Read(int64_t r, TSatzBytes& satz) {
        Handle h = fs_.Open(Data(), OpenMode::ReadShared);
        int64_t n = LeseSatz(fs_, h, r, satz);
        fs_.Close(h);
        return n;
    }
};

TEST_F(RecordIoTest, WrittenRecordsLieBackToBackAndReadBack) {
    ASSERT_TRUE(Write(fs_, 0, Satz("Hobel"), "erste\r\n"));
    ASSERT_TRUE(Write(fs_, 1, Satz("Zange"), "zweite\r\n"));

    const std::string bytes = ReadFile(Data());
    ASSERT_EQ(bytes.size(), 2u * 1724);
    EXPECT_EQ(bytes.substr(1724, 128), KopfBytes(Satz("Zange")));
    // Record 1 starts at 1724, so its note runs from 1852 to 3446 and its '@' is byte 3447.
    EXPECT_EQ(bytes.substr(1724 + 128, 1595), NotizFeld("zweite\r\n"));
    EXPECT_EQ(bytes[1723], '@');
    EXPECT_EQ(bytes[2 * 1724 - 1], '@');

    TSatzBytes satz;
    EXPECT_EQ(Read(1, satz), 128);
    EXPECT_EQ(satz.Kopf, KopfBytes(Satz("Zange")));
    EXPECT_EQ(NotizText(satz.Notiz), "zweite\r\n");
    // `satz` still holds record 1 here, so the empty fields show that a read past the end clears
    // them.
    EXPECT_EQ(Read(2, satz), 0);
    EXPECT_TRUE(satz.Kopf.empty());
    EXPECT_TRUE(satz.Notiz.empty());
}

TEST_F(RecordIoTest, RewritingARecordInPlaceLeavesItsNeighbours) {
    ASSERT_TRUE(Write(fs_, 0, Satz("Hobel"), "a"));
    ASSERT_TRUE(Write(fs_, 1, Satz("Zange"), "b"));
    ASSERT_TRUE(Write(fs_, 0, Satz("Feile"), "c"));
    TSatzBytes satz;
    Read(0, satz);
    EXPECT_EQ(KopfFeld(KopfText(satz.Kopf), FeldArtikel), "Feile" + std::string(25, ' '));
    Read(1, satz);
    EXPECT_EQ(NotizText(satz.Notiz), "b");
    // An unchanged size shows that the rewrite neither appended nor cut off record 1.
    EXPECT_EQ(ReadFile(Data()).size(), 2u * 1724);
}

TEST_F(RecordIoTest, IncompleteLastRecordReadsWhatTheFileHolds) {
    const std::string first = KopfBytes(Satz("Hobel")) + NotizFeld("") + "@";
    const struct {
        std::size_t tail;
        std::size_t kopf;
        // A tail of 200 bytes gives the 128 of the head and 72 of the note; with 1723 only the '@'
        // is missing. A short record is not a failure.
        std::size_t notiz;
    } kCases[] = {{50, 50, 0}, {128, 128, 0}, {200, 128, 72}, {1723, 128, 1595}};
    for (const auto& c : kCases) {
        WriteFile(Data(), first + first.substr(0, c.tail));
        TSatzBytes satz;
        EXPECT_EQ(Read(1, satz), static_cast<int64_t>(c.kopf)) << c.tail;
        EXPECT_EQ(satz.Kopf.size(), c.kopf) << c.tail;
        EXPECT_EQ(satz.Notiz.size(), c.notiz) << c.tail;
    }
}

TEST_F(RecordIoTest, HeadReadAtTheEndOrThroughABadHandleGivesNothing) {
    WriteFile(Data(), std::string(1724, 'x'));
    Handle h = fs_.Open(Data(), OpenMode::ReadShared);
    std::string kopf = "old";
    EXPECT_EQ(LeseKopf(fs_, h, 0, kopf), 128);
    EXPECT_EQ(kopf, std::string(128, 'x'));
    EXPECT_EQ(LeseKopf(fs_, h, 1, kopf), 0);
    EXPECT_TRUE(kopf.empty());
    fs_.Close(h);
    // Filled again so that the failed read has something to clear.
    kopf = "old";
    EXPECT_LT(LeseKopf(fs_, -5, 0, kopf), 0);
    EXPECT_TRUE(kopf.empty());
}

TEST_F(RecordIoTest, FailedOrShortWriteIsReportedAndStopsTheRecord) {
    using Op = FaultyFileSystem::Op;
    const struct {
        const char* what;
        std::function<void(FaultyFileSystem&)> arm;
        std::size_t fileSize;  // what reached the empty file
    } kCases[] = {
        {"positioning fails", [](FaultyFileSystem& f) { f.FailNext(Op::Seek); }, 0},
        {"write fails", [](FaultyFileSystem& f) { f.FailNext(Op::Write); }, 0},
        {"written short", [](FaultyFileSystem& f) { f.ShortWriteNext(100); }, 100},
        {"disk full in the note", [](FaultyFileSystem& f) { f.DiskFullAfter(1000); }, 1000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a file, so the size afterwards is what this one write left.
        std::filesystem::remove(Data());
        FaultyFileSystem faulty(fs_);
        c.arm(faulty);
        EXPECT_FALSE(Write(faulty, 0, Satz("Hobel"), "abc\r\n"));
        // The partial bytes stay: 1000 are the head and 872 of the note. Cutting them back is left
        // to the caller.
        EXPECT_EQ(ReadFile(Data()).size(), c.fileSize);
    }
}

// A read of the record that fails on the way, in its head or in its note, is a failed read:
// never a record with what came before the failure (a mark or a restore written from it would
// write the note away).
TEST_F(RecordIoTest, ARecordWhoseHeadOrNoteCannotBeReadIsNoRecord) {
    using Op = FaultyFileSystem::Op;
    ASSERT_TRUE(Write(fs_, 0, Satz("Hobel"), "wichtig\r\n"));
    for (int nth : {1, 2}) {
        SCOPED_TRACE(nth == 1 ? "the head" : "the note");
        FaultyFileSystem faulty(fs_);
        faulty.FailNext(Op::Read, "", nth);
        // Opened here because the fixture's Read goes through `fs_`, where the fault would not
        // strike.
        Handle h = faulty.Open(Data(), OpenMode::ReadShared);
        TSatzBytes satz;
        EXPECT_LT(LeseSatz(faulty, h, 0, satz), 0);
        // With the second read failing, the head had already arrived, yet it is dropped too.
        EXPECT_TRUE(satz.Kopf.empty());
        EXPECT_TRUE(satz.Notiz.empty());
        faulty.Close(h);
    }
}

}  // namespace
