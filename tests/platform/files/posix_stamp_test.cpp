// Time stamps as change markers: equal while nothing happened, different after any write or
// replacement of the file.

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "file_test_fixture.h"

namespace platform::files {
namespace {

class PosixStampTest : public testing_support::FileTestFixture {
protected:
    // The kernel stamps writes with its coarse clock; the next tick is well within this.
    static void WaitForTheNextClockTick() {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    void WriteThrough(const std::string& path, const std::string& bytes) {
        Handle h = fs_.Open(path, OpenMode::WriteSharedCreate);
        ASSERT_GE(h, 0);
        EXPECT_EQ(fs_.Write(h, bytes.data(), bytes.size()), static_cast<int64_t>(bytes.size()));
        fs_.Close(h);
    }
};

TEST_F(PosixStampTest, MissingFileHasTheMissingStamp) {
    EXPECT_EQ(fs_.Stamp(Path("none")), FileStamp::Missing());
    WriteFile(Path("some"), "");
    EXPECT_NE(fs_.Stamp(Path("some")), FileStamp::Missing());
}

TEST_F(PosixStampTest, StampStaysWhileNothingHappens) {
    const std::string path = Path("data");
    WriteFile(path, "aaaa");
    FileStamp first = fs_.Stamp(path);
    Handle reader = fs_.Open(path, OpenMode::ReadShared);
    char buffer[4];
    fs_.Read(reader, buffer, 4);
    fs_.Close(reader);
    EXPECT_EQ(fs_.Stamp(path), first);
}

TEST_F(PosixStampTest, SecondWriteOfTheSameSizeChangesTheStamp) {
    const std::string path = Path("data");
    WriteThrough(path, "aaaa");
    FileStamp first = fs_.Stamp(path);
    WaitForTheNextClockTick();
    WriteThrough(path, "bbbb");
    FileStamp second = fs_.Stamp(path);
    EXPECT_EQ(second.size, first.size);
    EXPECT_NE(second, first);
}

// Same size and the same last-write time: only the inode tells the new file from the old.
TEST_F(PosixStampTest, ReplacedFileChangesTheStampEvenWithTheSameTime) {
    const std::string target = Path("data");
    const std::string replacement = Path("temp");
    WriteFile(target, "aaaa");
    WriteFile(replacement, "bbbb");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, replacement.c_str(), times, 0), 0);
    FileStamp before = fs_.Stamp(target);

    ASSERT_TRUE(fs_.Replace(replacement, target));
    FileStamp after = fs_.Stamp(target);
    EXPECT_EQ(after.mtimeNs, before.mtimeNs);
    EXPECT_EQ(after.size, before.size);
    EXPECT_NE(after, before);
}

}  // namespace
}  // namespace platform::files
