// Open modes: which opens succeed, which create the file, what the handle may do.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "file_test_fixture.h"

namespace platform::files {
namespace {

struct OpenCase {
    const char* name;
    OpenMode mode;
    bool fileExists;
    bool opens;
    bool fileAfter;
    bool canRead;
    bool canWrite;
};

constexpr OpenCase kOpenCases[] = {
    {"ReadSharedMissing", OpenMode::ReadShared, false, false, false, false, false},
    {"ReadSharedExisting", OpenMode::ReadShared, true, true, true, true, false},
    {"ReadSharedCreateMissing", OpenMode::ReadSharedCreate, false, true, true, true, false},
    {"ReadSharedCreateExisting", OpenMode::ReadSharedCreate, true, true, true, true, false},
    {"WriteSharedCreateMissing", OpenMode::WriteSharedCreate, false, true, true, false, true},
    {"WriteSharedCreateExisting", OpenMode::WriteSharedCreate, true, true, true, false, true},
    {"ReadExclusiveMissing", OpenMode::ReadExclusive, false, false, false, false, false},
    {"ReadExclusiveExisting", OpenMode::ReadExclusive, true, true, true, true, false},
    {"WriteExclusiveMissing", OpenMode::WriteExclusive, false, false, false, false, false},
    {"WriteExclusiveExisting", OpenMode::WriteExclusive, true, true, true, true, true},
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

constexpr OpenMode kAllModes[] = {OpenMode::ReadShared, OpenMode::ReadSharedCreate,
                                  OpenMode::WriteSharedCreate, OpenMode::ReadExclusive,
                                  OpenMode::WriteExclusive};

class PosixOpenTest : public testing_support::FileTestFixture,
                      public ::testing::WithParamInterface<OpenCase> {};

mode_t CurrentUmask() {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Opens, reads 4 bytes and writes "ab" at the start; the file must hold exactly what the
// allowed operations put there, and an existing file is never truncated.
TEST_P(PosixOpenTest, OpensCreatesAndKeepsContent) {
    const OpenCase& c = GetParam();
    const std::string path = Path("MQQ0.MQT");
    const std::string original = c.fileExists ? "0123456789" : "";
    if (c.fileExists) WriteFile(path, original);

    Handle h = fs_.Open(path, c.mode);
    EXPECT_EQ(h >= 0, c.opens) << h;
    EXPECT_EQ(Exists(path), c.fileAfter);
    if (!c.opens) return;

    char buffer[4];
    int64_t expectedRead = c.canRead ? std::min<int64_t>(4, original.size()) : -1;
    EXPECT_EQ(fs_.Read(h, buffer, 4), expectedRead);
    EXPECT_EQ(fs_.Write(h, "ab", 2), c.canWrite ? 2 : -1);
    fs_.Close(h);

    std::string expected = original;
    // A handle that may read and write writes where its read ended.
    if (c.canWrite) expected.replace(c.canRead ? expectedRead : 0, 2, "ab");
    EXPECT_EQ(ReadFile(path), expected);

    if (!c.fileExists) {
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~CurrentUmask());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PosixOpenTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

using PosixOpenDirectoryTest = testing_support::FileTestFixture;

TEST_F(PosixOpenDirectoryTest, DirectoryNeverOpens) {
    for (OpenMode mode : kAllModes) {
        Handle h = fs_.Open(dir_, mode);
        EXPECT_LT(h, 0) << static_cast<int>(mode);
        fs_.Close(h);
    }
}

using PosixTemporaryTest = testing_support::FileTestFixture;

// A temporary file is new, private to its creator until it is renamed, and its name is not the
// same twice; a link planted under any name is never followed.
TEST_F(PosixTemporaryTest, CreatesANewFileUnderAFreshName) {
    std::string first;
    std::string second;
    Handle a = fs_.CreateTemporary(Path("Temp0.TMP."), first);
    Handle b = fs_.CreateTemporary(Path("Temp0.TMP."), second);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(Path("Temp0.TMP."), 0), 0u);
    EXPECT_EQ(fs_.Write(a, "abc", 3), 3);
    EXPECT_EQ(fs_.Size(a), 3);
    fs_.Close(a);
    fs_.Close(b);
    EXPECT_EQ(ReadFile(first), "abc");
    struct stat info {};
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PosixTemporaryTest, AnExclusiveWriterReadsWritesAndKeepsOthersOut) {
    const std::string path = Path("MQQ0.MQT");
    WriteFile(path, "0123456789");
    Handle h = fs_.Open(path, OpenMode::WriteExclusive);
    ASSERT_GE(h, 0);
    for (OpenMode mode : kAllModes) {
        Handle other = fs_.Open(path, mode);
        EXPECT_LT(other, 0) << static_cast<int>(mode);
        fs_.Close(other);
    }
    EXPECT_EQ(fs_.Size(h), 10);
    fs_.Close(h);
    EXPECT_EQ(fs_.Size(h), -1);
}

// The tests' slow open: the moment between opening a file and taking its share lock, in which
// a delete elsewhere can replace the file, so that the open holds a file its name no longer
// names (which the program's data-file object detects by NamesOpenFile).
TEST_F(PosixOpenDirectoryTest, ADelayedShareLockLetsAReplacementFallBetweenOpenAndLock) {
    const std::string path = Path("MQQ0.MQT");
    WriteFile(path, "old");
    fs_.DelayShareLocks(1, 300, 7);
    std::thread replacement([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        WriteFile(Path("copy"), "new");
        std::filesystem::rename(Path("copy"), path);
    });
    const Handle h = fs_.Open(path, OpenMode::ReadShared);
    replacement.join();
    ASSERT_GE(h, 0);
    EXPECT_FALSE(fs_.NamesOpenFile(path, h));
    fs_.Close(h);
    fs_.DelayShareLocks(0, 0, 0);
    const Handle again = fs_.Open(path, OpenMode::ReadShared);
    EXPECT_TRUE(fs_.NamesOpenFile(path, again));
    fs_.Close(again);
}

}  // namespace
}  // namespace platform::files
