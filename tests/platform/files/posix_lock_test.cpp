// Record locks and the emulated share modes: two handles of one process conflict like two
// workstations, and so does a second process.

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "file_test_fixture.h"

namespace platform::files {
namespace {

// The end byte of record n lies at n * 1724 + 1723, for example 3447 for record 1.
constexpr int64_t kRecordSize = 1724;
constexpr int64_t kEndByte = 1723;  // the end byte of record 0, the one a record edit locks

constexpr OpenMode kAllModes[] = {OpenMode::ReadShared, OpenMode::ReadSharedCreate,
                                  OpenMode::WriteSharedCreate, OpenMode::ReadExclusive};

class PosixLockTest : public testing_support::FileTestFixture {
protected:
    // The base SetUp has to come first, because Path needs the directory it creates. The file
    // holds records 0 to 2, so its length is 5172.
    void SetUp() override {
        FileTestFixture::SetUp();
        path_ = Path("MQQ0.MQT");
        WriteFile(path_, std::string(3 * kRecordSize, ' '));
    }
    // An ASSERT macro returns without a value and cannot stand in a function that returns a
    // handle, so a failed open is only recorded here and the test goes on.
    Handle OpenWriter() {
        Handle h = fs_.Open(path_, OpenMode::WriteSharedCreate);
        EXPECT_GE(h, 0);
        return h;
    }
    static int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    }

    std::string path_;
};

// While a holds byte 1723, b is refused that byte but gets its neighbour 1722 and the end byte of
// record 1 at 3447. Once a unlocks, b gets 1723 as well.
TEST_F(PosixLockTest, TwoHandlesConflictOnTheSameByteOnly) {
    Handle a = OpenWriter();
    Handle b = OpenWriter();
    EXPECT_TRUE(fs_.Lock(a, kEndByte, 1, 0));
    EXPECT_FALSE(fs_.Lock(b, kEndByte, 1, 0));
    EXPECT_TRUE(fs_.Lock(b, kEndByte - 1, 1, 0));
    EXPECT_TRUE(fs_.Lock(b, kRecordSize + kEndByte, 1, 0));
    EXPECT_TRUE(fs_.Unlock(a, kEndByte, 1));
    EXPECT_TRUE(fs_.Lock(b, kEndByte, 1, 0));
    fs_.Close(a);
    fs_.Close(b);
}

// Each mode is tried in both orders: first as the handle already open when the exclusive open
// comes, then as the newcomer. The closes between the halves matter, since a handle left open
// would refuse the next open. The last open shows that the refused attempts left no claim on the
// file.
TEST_F(PosixLockTest, ExclusiveOpenConflictsWithEveryOtherOpen) {
    for (OpenMode mode : kAllModes) {
        SCOPED_TRACE(static_cast<int>(mode));
        Handle other = fs_.Open(path_, mode);
        ASSERT_GE(other, 0);
        EXPECT_EQ(fs_.Open(path_, OpenMode::ReadExclusive), -EBUSY);
        fs_.Close(other);

        Handle exclusive = fs_.Open(path_, OpenMode::ReadExclusive);
        ASSERT_GE(exclusive, 0);
        EXPECT_EQ(fs_.Open(path_, mode), -EBUSY);
        fs_.Close(exclusive);
    }
    Handle again = fs_.Open(path_, OpenMode::ReadExclusive);
    EXPECT_GE(again, 0);
    fs_.Close(again);
}

// The delete test: alone with the file, the exclusive handle locks the first ten million bytes.
TEST_F(PosixLockTest, ExclusiveHandleLocksTheWholeFileWhenAlone) {
    // The range reaches far beyond the 5172 bytes present, and the handle may lock although it was
    // opened for reading.
    Handle h = fs_.Open(path_, OpenMode::ReadExclusive);
    ASSERT_GE(h, 0);
    EXPECT_TRUE(fs_.Lock(h, 0, 10'000'000, 1000));
    EXPECT_TRUE(fs_.Unlock(h, 0, 10'000'000));
    fs_.Close(h);
}

// The pipes fix the order: the child locks and reports, then blocks in read until the parent has
// made its checks and sends a byte. Without that wait the child could exit, and lose its lock,
// before the parent tried the same byte.
TEST_F(PosixLockTest, AnotherProcessHoldingTheLockRefusesOurs) {
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(toParent[0]);
        close(toChild[1]);  // so that the child also ends when the test process ends early
        PosixFileSystem fs;
        Handle h = fs.Open(path_, OpenMode::WriteSharedCreate);
        char answer = h >= 0 && fs.Lock(h, kEndByte, 1, 0) ? '1' : '0';
        (void)!write(toParent[1], &answer, 1);
        (void)!read(toChild[0], &answer, 1);
        // _exit ends the child here, so it neither runs the rest of the test nor removes the
        // directory the parent still uses.
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read below
    // return 0 instead of blocking.
    close(toParent[1]);
    close(toChild[0]);
    char answer = 0;
    ASSERT_EQ(read(toParent[0], &answer, 1), 1);
    ASSERT_EQ(answer, '1');

    Handle h = OpenWriter();
    EXPECT_FALSE(fs_.Lock(h, kEndByte, 1, 0));
    EXPECT_TRUE(fs_.Lock(h, kRecordSize + kEndByte, 1, 0));
    EXPECT_LT(fs_.Open(path_, OpenMode::ReadExclusive), 0);

    ASSERT_EQ(write(toChild[1], "x", 1), 1);
    int status = 0;
    // Waiting for the exit comes before the next Lock, which has no wait time and would fail if
    // the child still held the byte.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(fs_.Lock(h, kEndByte, 1, 0));  // the process ended; its locks went with it
    fs_.Close(h);
    close(toParent[0]);
    close(toChild[1]);
}

// The bounds around the 300 ms wait are loose: 250 allows for coarse timing, 3000 for a busy
// machine.
TEST_F(PosixLockTest, LockGivesUpAfterTheWait) {
    Handle a = OpenWriter();
    Handle b = OpenWriter();
    ASSERT_TRUE(fs_.Lock(a, kEndByte, 1, 0));
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(fs_.Lock(b, kEndByte, 1, 300));
    int64_t waited = MillisecondsSince(start);
    EXPECT_GE(waited, 250);
    EXPECT_LT(waited, 3000);
    fs_.Close(a);
    fs_.Close(b);
}

// Unlock runs on a second thread while Lock waits in this one, so a waiting Lock must not keep
// other calls on the same file system out. The lower bound is 50 and not 100 because the clock
// starts after the thread does.
TEST_F(PosixLockTest, LockIsGrantedWhenReleasedDuringTheWait) {
    Handle a = OpenWriter();
    Handle b = OpenWriter();
    ASSERT_TRUE(fs_.Lock(a, kEndByte, 1, 0));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fs_.Unlock(a, kEndByte, 1);
    });
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(fs_.Lock(b, kEndByte, 1, 2000));
    int64_t waited = MillisecondsSince(start);
    releaser.join();
    EXPECT_GE(waited, 50);
    EXPECT_LT(waited, 2000);
    fs_.Close(a);
    fs_.Close(b);
}

// The byte of a record about to be appended lies beyond the end of the file.
TEST_F(PosixLockTest, LockBeyondTheEndLeavesTheLengthAlone) {
    // Record 3 would be the next one, so its end byte is 5172 + 1723 = 6895.
    const int64_t appendByte = 3 * kRecordSize + kEndByte;
    Handle a = OpenWriter();
    Handle b = OpenWriter();
    EXPECT_TRUE(fs_.Lock(a, appendByte, 1, 0));
    EXPECT_FALSE(fs_.Lock(b, appendByte, 1, 0));
    EXPECT_EQ(fs_.Stamp(path_).size, 3 * kRecordSize);
    EXPECT_TRUE(fs_.Unlock(a, appendByte, 1));
    EXPECT_EQ(fs_.Stamp(path_).size, 3 * kRecordSize);
    fs_.Close(a);
    fs_.Close(b);
}

// A search that opens and closes the file meanwhile must not drop the record edit's lock.
TEST_F(PosixLockTest, ClosingReleasesOnlyTheLocksOfThatHandle) {
    Handle editor = OpenWriter();
    Handle other = OpenWriter();
    ASSERT_TRUE(fs_.Lock(editor, kEndByte, 1, 0));

    Handle reader = fs_.Open(path_, OpenMode::ReadShared);
    ASSERT_GE(reader, 0);
    fs_.Close(reader);
    EXPECT_FALSE(fs_.Lock(other, kEndByte, 1, 0));

    fs_.Close(editor);
    EXPECT_TRUE(fs_.Lock(other, kEndByte, 1, 0));
    fs_.Close(other);
}

// A range needs a start of at least 0, a positive length and an end before the sentinel. One byte
// at sentinel - 1 is the last that fits; two bytes from there would cover the sentinel and are
// refused.
TEST_F(PosixLockTest, LockNeedsARecordRangeAndAHandleThatMayLock) {
    const int64_t sentinel = PosixFileSystem::kShareSentinel;
    struct {
        int64_t offset;
        int64_t length;
        bool granted;
    } const cases[] = {
        {-1, 1, false},         {0, 0, false},        {0, -1, false},
        {sentinel, 1, false},   {sentinel - 1, 2, false}, {sentinel - 1, 1, true},
    };
    Handle writer = OpenWriter();
    for (const auto& c : cases) {
        EXPECT_EQ(fs_.Lock(writer, c.offset, c.length, 0), c.granted) << c.offset << "+" << c.length;
    }
    fs_.Close(writer);

    Handle reader = fs_.Open(path_, OpenMode::ReadShared);
    EXPECT_FALSE(fs_.Lock(reader, kEndByte, 1, 0));
    fs_.Close(reader);
}

}  // namespace
}  // namespace platform::files
