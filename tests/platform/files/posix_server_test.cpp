// The answers that must come from the file itself, not from what the system keeps of it: the
// length, the stamp, a range read again after DropCache, the data on the disk after Flush; and a
// handle whose file is gone from the server, which reads as kStale.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "file_test_fixture.h"
#include "platform/files/faulty_file_system.h"

namespace platform::files {
namespace {

using Op = FaultyFileSystem::Op;

class PosixServerTest : public testing_support::FileTestFixture {
protected:
    // How many of the file's 4096-byte pages the kernel holds in memory (mincore).
    static int ResidentPages(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0) return -1;
        const std::size_t length = static_cast<std::size_t>(info.st_size);
        void* map = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED) return -1;
        std::vector<unsigned char> resident((length + 4095) / 4096);
        int pages = 0;
        if (mincore(map, length, resident.data()) == 0) {
            for (unsigned char r : resident) pages += r & 1;
        }
        munmap(map, length);
        return pages;
    }
};

TEST_F(PosixServerTest, TheLengthCountsAnotherHandlesAppendAtOnce) {
    const std::string path = Path("data");
    WriteFile(path, "0123");
    Handle reader = fs_.Open(path, OpenMode::ReadShared);
    Handle writer = fs_.Open(path, OpenMode::WriteSharedCreate);
    ASSERT_GE(reader, 0);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(fs_.Size(reader), 4);
    ASSERT_EQ(fs_.Seek(writer, 4, Origin::Begin), 4);
    ASSERT_EQ(fs_.Write(writer, "4567", 4), 4);
    EXPECT_EQ(fs_.Size(reader), 8);
    fs_.Close(writer);
    fs_.Close(reader);
}

TEST_F(PosixServerTest, FlushedBytesAreInTheFile) {
    const std::string path = Path("data");
    Handle h = fs_.Open(path, OpenMode::WriteSharedCreate);
    ASSERT_GE(h, 0);
    ASSERT_EQ(fs_.Write(h, "abc", 3), 3);
    EXPECT_TRUE(fs_.Flush(h));
    EXPECT_EQ(ReadFile(path), "abc");
    fs_.Close(h);
}

// Dropping the cached pages changes nothing of the file: what was written, flushed or not, is
// read back.
TEST_F(PosixServerTest, DropCacheKeepsTheBytesWrittenAndReadsThemAgain) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    Handle writer = fs_.Open(path, OpenMode::WriteSharedCreate);
    Handle reader = fs_.Open(path, OpenMode::ReadShared);
    ASSERT_GE(writer, 0);
    ASSERT_GE(reader, 0);
    char before[10];
    ASSERT_EQ(fs_.Read(reader, before, 10), 10);
    ASSERT_EQ(fs_.Seek(writer, 2, Origin::Begin), 2);
    ASSERT_EQ(fs_.Write(writer, "ab", 2), 2);

    EXPECT_TRUE(fs_.DropCache(reader, 0, 0));
    EXPECT_TRUE(fs_.DropCache(writer, 2, 2));
    char after[10];
    ASSERT_EQ(fs_.Seek(reader, 0, Origin::Begin), 0);
    ASSERT_EQ(fs_.Read(reader, after, 10), 10);
    EXPECT_EQ(std::string(after, 10), "01ab456789");
    fs_.Close(reader);
    fs_.Close(writer);
}

// On a local disk the kernel's pages are the file: DropCache leaves them, so a scan after it
// reads from memory, not from the disk.
TEST_F(PosixServerTest, DropCacheKeepsTheCachedPagesOfALocalFile) {
    const std::string path = Path("data");
    WriteFile(path, std::string(16 * 4096, 'a'));
    Handle h = fs_.Open(path, OpenMode::ReadShared);
    ASSERT_GE(h, 0);
    std::string bytes(16 * 4096, '\0');
    ASSERT_EQ(fs_.Read(h, bytes.data(), 16 * 4096), 16 * 4096);
    ASSERT_EQ(ResidentPages(path), 16) << "the file was just read";
    EXPECT_TRUE(fs_.DropCache(h, 0, 0));
    EXPECT_EQ(ResidentPages(path), 16);
    fs_.Close(h);
}

TEST_F(PosixServerTest, DropCacheFailsForNoHandleAndANegativeRange) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    Handle h = fs_.Open(path, OpenMode::ReadShared);
    ASSERT_GE(h, 0);
    EXPECT_FALSE(fs_.DropCache(h, -1, 4));
    EXPECT_FALSE(fs_.DropCache(h, 0, -4));
    fs_.Close(h);
    EXPECT_FALSE(fs_.DropCache(h, 0, 0));
    EXPECT_FALSE(fs_.DropCache(-9, 0, 0));
}

// The stamp is the file's as it is now, also one the system had just been asked for.
TEST_F(PosixServerTest, TheStampFollowsAnotherHandlesWriteAtOnce) {
    const std::string path = Path("data");
    WriteFile(path, "0123");
    const FileStamp before = fs_.Stamp(path);
    Handle writer = fs_.Open(path, OpenMode::WriteSharedCreate);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(fs_.Seek(writer, 4, Origin::Begin), 4);
    ASSERT_EQ(fs_.Write(writer, "4", 1), 1);
    const FileStamp after = fs_.Stamp(path);
    EXPECT_NE(after, before);
    EXPECT_EQ(after.size, 5);
    fs_.Close(writer);
    EXPECT_EQ(fs_.Stamp(""), FileStamp::Missing());
}

// The server of a network file system answers "Stale file handle" for a file another client
// replaced; the faulty file system gives the same for the calls that count bytes.
TEST_F(PosixServerTest, AStaleHandleCountsAsStaleNotAsAFailure) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    struct {
        Op op;
        std::function<int64_t(FileSystem&, Handle)> call;
    } const cases[] = {
        {Op::Read, [](FileSystem& fs, Handle h) { char b[4]; return fs.Read(h, b, 4); }},
        {Op::Write, [](FileSystem& fs, Handle h) { return fs.Write(h, "ab", 2); }},
        {Op::Seek, [](FileSystem& fs, Handle h) { return fs.Seek(h, 2, Origin::Begin); }},
        {Op::Size, [](FileSystem& fs, Handle h) { return fs.Size(h); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        FaultyFileSystem fs(fs_);
        Handle h = fs.Open(path, OpenMode::WriteExclusive);
        ASSERT_GE(h, 0);
        fs.FailNext(c.op, "data", 1, ESTALE);
        EXPECT_EQ(c.call(fs, h), kStale);
        fs.FailNext(c.op, "data");
        EXPECT_EQ(c.call(fs, h), -1);
        EXPECT_GE(c.call(fs, h), 0);
        fs.Close(h);
    }
}

TEST_F(PosixServerTest, TheFaultyFileSystemPassesDropCacheOnAndFailsItWhenArmed) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    FaultyFileSystem fs(fs_);
    Handle h = fs.Open(path, OpenMode::ReadShared);
    ASSERT_GE(h, 0);
    EXPECT_TRUE(fs.DropCache(h, 0, 0));
    fs.FailNext(Op::DropCache, "data");
    EXPECT_FALSE(fs.DropCache(h, 0, 0));
    EXPECT_TRUE(fs.DropCache(h, 0, 0));
    fs.Close(h);
}

}  // namespace
}  // namespace platform::files
