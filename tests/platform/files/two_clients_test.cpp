// The file services as two clients of one directory see each other: each test works on one
// fresh subdirectory through two paths, the first client's and the second's. The environment
// variable QUILLOX_CLIENT_DIRS names the two ("MOUNT1:MOUNT2", two mounts of one network file
// system, as tests/netfs/gluster.sh makes them); without it both are one local directory.
//
// What the data-file protocol relies on between workstations: a lock and a share mode taken
// through one client hold against the other; after the writer's Flush, the other client's
// length, stamp and (after DropCache) bytes are the new ones at once, not after its caches ran
// out; a handle whose file the other client replaced reads the old file or kStale, never -1;
// a name the other client put a new file under opens that file at once.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/files/posix_file_system.h"

namespace platform::files {
namespace {

class TwoClientsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dirs = std::getenv("QUILLOX_CLIENT_DIRS");
        std::string first;
        std::string second;
        if (dirs && std::string(dirs).find(':') != std::string::npos) {
            first = std::string(dirs).substr(0, std::string(dirs).find(':'));
            second = std::string(dirs).substr(std::string(dirs).find(':') + 1);
        } else {
            std::string pattern = ::testing::TempDir() + "quillox-clients-XXXXXX";
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            local_ = pattern;
            first = second = local_;
        }
        const std::string name = std::string("test-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(first + "/" + name);
        one_ = first + "/" + name + "/";
        other_ = second + "/" + name + "/";
        cleanup_ = first + "/" + name;
    }
    void TearDown() override {
        std::filesystem::remove_all(cleanup_);
        if (!local_.empty()) std::filesystem::remove_all(local_);
    }

    // Writes `bytes` at `offset` of the file through client one, flushed, closed.
    void WriteThroughOne(const std::string& name, int64_t offset, const std::string& bytes) {
        Handle h = fs_.Open(one_ + name, OpenMode::WriteSharedCreate);
        ASSERT_GE(h, 0);
        ASSERT_EQ(fs_.Seek(h, offset, Origin::Begin), offset);
        ASSERT_EQ(fs_.Write(h, bytes.data(), bytes.size()), static_cast<int64_t>(bytes.size()));
        ASSERT_TRUE(fs_.Flush(h));
        fs_.Close(h);
    }
    std::string ReadAt(Handle h, int64_t offset, int64_t n) {
        std::string bytes(n, '\0');
        if (fs_.Seek(h, offset, Origin::Begin) != offset) return "seek failed";
        const int64_t got = fs_.Read(h, bytes.data(), n);
        if (got < 0) return got == kStale ? "stale" : "read failed";
        bytes.resize(got);
        return bytes;
    }
    // The other client opens "data" (1724 'a') and reads it; then the first client puts a new
    // file (1724 'b') in its place, as a delete's compaction does. The other's handle, still
    // open, for the test to close.
    Handle ReplacedWhileTheOtherHasItOpen() {
        WriteThroughOne("data", 0, std::string(1724, 'a'));
        Handle other = fs_.Open(other_ + "data", OpenMode::ReadShared);
        EXPECT_GE(other, 0);
        EXPECT_EQ(ReadAt(other, 0, 1724), std::string(1724, 'a'));
        WriteThroughOne("copy", 0, std::string(1724, 'b'));
        EXPECT_TRUE(fs_.Replace(one_ + "copy", one_ + "data"));
        return other;
    }

    std::string one_;    // the test's directory through the first client, with a slash
    std::string other_;  // the same through the second
    std::string cleanup_;
    std::string local_;
    PosixFileSystem fs_;
};

TEST_F(TwoClientsTest, ALockThroughOneClientIsRefusedThroughTheOther) {
    WriteThroughOne("data", 0, std::string(1724, 'a'));
    Handle one = fs_.Open(one_ + "data", OpenMode::WriteSharedCreate);
    Handle other = fs_.Open(other_ + "data", OpenMode::WriteSharedCreate);
    ASSERT_GE(one, 0);
    ASSERT_GE(other, 0);
    ASSERT_TRUE(fs_.Lock(one, 1723, 1, 0));
    EXPECT_FALSE(fs_.Lock(other, 1723, 1, 0));
    const int64_t guard = PosixFileSystem::kShareSentinel - 1;
    ASSERT_TRUE(fs_.Lock(one, guard, 1, 0));
    EXPECT_FALSE(fs_.Lock(other, guard, 1, 0));
    fs_.Unlock(one, 1723, 1);
    EXPECT_TRUE(fs_.Lock(other, 1723, 1, 0));
    fs_.Close(other);
    fs_.Close(one);
}

TEST_F(TwoClientsTest, AnExclusiveOpenIsRefusedWhileTheOtherClientHasTheFileOpen) {
    WriteThroughOne("data", 0, "0123");
    Handle reader = fs_.Open(other_ + "data", OpenMode::ReadShared);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(fs_.Open(one_ + "data", OpenMode::WriteExclusive), -EBUSY);
    fs_.Close(reader);
    // A network client gives a closed file's locks back a moment after the close.
    Handle exclusive = -EBUSY;
    for (int i = 0; i < 100 && exclusive == -EBUSY; ++i) {
        exclusive = fs_.Open(one_ + "data", OpenMode::WriteExclusive);
        if (exclusive == -EBUSY) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(exclusive, 0);
    EXPECT_EQ(fs_.Open(other_ + "data", OpenMode::ReadShared), -EBUSY);
    fs_.Close(exclusive);
}

// The other client asked for the length just before; the append must count at once.
TEST_F(TwoClientsTest, TheLengthCountsTheOtherClientsFlushedAppendAtOnce) {
    WriteThroughOne("data", 0, std::string(1724, 'a'));
    Handle other = fs_.Open(other_ + "data", OpenMode::WriteSharedCreate);
    ASSERT_GE(other, 0);
    ASSERT_EQ(fs_.Size(other), 1724);
    WriteThroughOne("data", 1724, std::string(1724, 'b'));
    EXPECT_EQ(fs_.Size(other), 2 * 1724);
    fs_.Close(other);
}

TEST_F(TwoClientsTest, TheStampFollowsTheOtherClientsFlushedWriteAtOnce) {
    WriteThroughOne("data", 0, std::string(1724, 'a'));
    const FileStamp before = fs_.Stamp(other_ + "data");
    ASSERT_TRUE(before.exists);
    WriteThroughOne("data", 1724, std::string(1724, 'b'));
    const FileStamp after = fs_.Stamp(other_ + "data");
    EXPECT_NE(after, before);
    EXPECT_EQ(after.size, 2 * 1724);
}

// A record the other client read before stays in its memory; after DropCache the read has the
// bytes the first client wrote since.
TEST_F(TwoClientsTest, ARangeReadAgainAfterDropCacheHasTheOtherClientsBytes) {
    WriteThroughOne("data", 0, std::string(std::size_t{3} * 1724, 'a'));
    Handle other = fs_.Open(other_ + "data", OpenMode::ReadShared);
    ASSERT_GE(other, 0);
    ASSERT_EQ(ReadAt(other, 1724, 1724), std::string(1724, 'a'));
    WriteThroughOne("data", 1724, std::string(1724, 'b'));
    ASSERT_TRUE(fs_.DropCache(other, 1724, 1724));
    EXPECT_EQ(ReadAt(other, 1724, 1724), std::string(1724, 'b'));
    fs_.Close(other);
}

// The other client had the file's length from before the first client's append; after
// DropCache its read of the new record is not cut at that length.
TEST_F(TwoClientsTest, ARecordTheOtherClientAppendedIsReadAfterDropCache) {
    WriteThroughOne("data", 0, std::string(1724, 'a'));
    Handle other = fs_.Open(other_ + "data", OpenMode::ReadShared);
    ASSERT_GE(other, 0);
    ASSERT_EQ(ReadAt(other, 0, int64_t{2} * 1724), std::string(1724, 'a'));
    WriteThroughOne("data", 1724, std::string(1724, 'b'));
    ASSERT_TRUE(fs_.DropCache(other, 1724, 1724));
    EXPECT_EQ(ReadAt(other, 1724, 1724), std::string(1724, 'b'));
    fs_.Close(other);
}

// The first client puts a new file in the place of the one the other still has open (as a
// delete's compaction does): the other's handle reads the old file's bytes, as a local file
// does, or is stale, as a network file system may say; it never fails otherwise. A new open
// through the name has the new file.
TEST_F(TwoClientsTest, AHandleOfAReplacedFileReadsTheOldFileOrIsStale) {
    Handle other = ReplacedWhileTheOtherHasItOpen();
    ASSERT_GE(other, 0);

    ASSERT_TRUE(fs_.DropCache(other, 0, 0));
    const std::string old = ReadAt(other, 0, 1724);
    EXPECT_TRUE(old == std::string(1724, 'a') || old == "stale") << old.substr(0, 20);
    fs_.Close(other);
    Handle again = fs_.Open(other_ + "data", OpenMode::ReadShared);
    ASSERT_GE(again, 0);
    EXPECT_EQ(ReadAt(again, 0, 1724), std::string(1724, 'b'));
    fs_.Close(again);
}

// The other client still has the old file open (as a workstation whose open came just before a
// delete's exclusive hold, waiting to try again) when the first client puts a new file in its
// place: an open through the name has the new file, not the old one the name stood for a
// moment ago.
TEST_F(TwoClientsTest, AnOpenAfterTheOtherClientReplacedTheFileHasTheNewFile) {
    Handle old = ReplacedWhileTheOtherHasItOpen();
    ASSERT_GE(old, 0);

    Handle again = fs_.Open(other_ + "data", OpenMode::ReadShared);
    ASSERT_GE(again, 0);
    ASSERT_TRUE(fs_.DropCache(again, 0, 0));
    EXPECT_EQ(ReadAt(again, 0, 1724).substr(0, 10), std::string(10, 'b'));
    // Each mount is a device of its own; the inode is the file's on the server.
    EXPECT_EQ(fs_.Stamp(other_ + "data").inode, fs_.Stamp(one_ + "data").inode);
    fs_.Close(again);
    fs_.Close(old);
}

}  // namespace
}  // namespace platform::files
