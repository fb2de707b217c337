// Injected faults, and what a careful replacement of a data file keeps under them.

#include <algorithm>
#include <functional>
#include <string>

#include "file_test_fixture.h"
#include "platform/files/faulty_file_system.h"

namespace platform::files {
namespace {

using Op = FaultyFileSystem::Op;
using Arm = std::function<void(FaultyFileSystem&)>;

class FaultyFileSystemTest : public testing_support::FileTestFixture {
protected:
    // Writes `content` into a fresh temporary file and lets it take the target's place,
    // giving up at the first failure, as the compaction of a data file does.
    static bool WriteAndReplace(FileSystem& fs, const std::string& temp, const std::string& target,
                                const std::string& content) {
        fs.Delete(temp);
        Handle h = fs.Open(temp, OpenMode::WriteSharedCreate);
        if (h < 0) return false;
        const int64_t size = static_cast<int64_t>(content.size());
        bool written = fs.Write(h, content.data(), size) == size && fs.Flush(h);
        fs.Close(h);
        return written && fs.Replace(temp, target);
    }

    // Bytes of every value, as records with binary notes hold them.
    static std::string Bytes(int64_t size, int seed) {
        std::string bytes(size, '\0');
        for (int64_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) % 256);
        return bytes;
    }
};

TEST_F(FaultyFileSystemTest, OpenFailsForTheNthMatchingPathOnly) {
    FaultyFileSystem fs(fs_);
    fs.FailNext(Op::Open, "Temp", 2);
    const std::string data = Path("MQQ0.MQT");
    const std::string temp = Path("Temp0.TMP");
    struct {
        const std::string& path;
        bool opens;
    } const steps[] = {{data, true}, {temp, true}, {data, true}, {temp, false}, {temp, true}};
    for (const auto& step : steps) {
        Handle h = fs.Open(step.path, OpenMode::ReadSharedCreate);
        EXPECT_EQ(h >= 0, step.opens) << step.path;
        if (!step.opens) {
            EXPECT_EQ(h, -FaultyFileSystem::kInjectedError);
        }
        fs.Close(h);
    }
}

// A temporary file that cannot be created for want of permission, as in a directory the user
// may not write.
TEST_F(FaultyFileSystemTest, AnOpenFailsWithTheErrorItWasArmedWith) {
    FaultyFileSystem fs(fs_);
    fs.FailNext(Op::Open, "MQQLOX.INI.", 1, EACCES);
    std::string created;
    EXPECT_EQ(fs.CreateTemporary(Path("MQQLOX.INI."), created), -EACCES);
    Handle h = fs.CreateTemporary(Path("MQQLOX.INI."), created);
    EXPECT_GE(h, 0);
    fs.FailNext(Op::Truncate);
    EXPECT_FALSE(fs.Truncate(h, 0));
    EXPECT_TRUE(fs.Truncate(h, 0));
    fs.Close(h);
}

// A replacement that the target's group refuses, as for a user outside that group.
TEST_F(FaultyFileSystemTest, AReplaceFailsWithTheErrorItWasArmedWith) {
    FaultyFileSystem fs(fs_);
    WriteFile(Path("MQQLOX.INI"), "old");
    WriteFile(Path("temp"), "new");
    fs.FailNext(Op::Replace, "MQQLOX.INI", 1, EPERM);
    EXPECT_EQ(fs.Replace(Path("temp"), Path("MQQLOX.INI")).error, EPERM);
    EXPECT_EQ(ReadFile(Path("MQQLOX.INI")), "old");
    EXPECT_TRUE(fs.Replace(Path("temp"), Path("MQQLOX.INI")));
    EXPECT_EQ(ReadFile(Path("MQQLOX.INI")), "new");
}

// Three writes of four bytes each under one armed fault.
TEST_F(FaultyFileSystemTest, WriteFaults) {
    struct {
        const char* name;
        Arm arm;
        int64_t results[3];
        const char* fileAfter;
    } const cases[] = {
        {"failed write", [](auto& fs) { fs.FailNext(Op::Write); }, {-1, 4, 4}, "bbbbcccc"},
        {"short write", [](auto& fs) { fs.ShortWriteNext(3); }, {3, 4, 4}, "aaabbbbcccc"},
        {"full disk", [](auto& fs) { fs.DiskFullAfter(6); }, {4, 2, -1}, "aaaabb"},
        {"crash", [](auto& fs) { fs.CrashAfter(2); }, {4, -1, -1}, "aaaa"},
        {"other path", [](auto& fs) { fs.FailNext(Op::Write, "Temp"); }, {4, 4, 4},
         "aaaabbbbcccc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        FaultyFileSystem fs(fs_);
        c.arm(fs);
        Handle h = fs.Open(path, OpenMode::WriteSharedCreate);
        ASSERT_GE(h, 0);
        EXPECT_EQ(fs.Write(h, "aaaa", 4), c.results[0]);
        EXPECT_EQ(fs.Write(h, "bbbb", 4), c.results[1]);
        EXPECT_EQ(fs.Write(h, "cccc", 4), c.results[2]);
        fs.Close(h);
        EXPECT_EQ(ReadFile(path), c.fileAfter);
    }
}

// Every fault that hits a call counts, and only those.
TEST_F(FaultyFileSystemTest, HitsCountTheCallsAFaultHit) {
    struct {
        const char* name;
        Arm arm;
        int64_t hits;
    } const cases[] = {
        {"none", [](auto&) {}, 0},
        {"failed write", [](auto& fs) { fs.FailNext(Op::Write); }, 1},
        {"short write", [](auto& fs) { fs.ShortWriteNext(3); }, 1},
        {"full disk", [](auto& fs) { fs.DiskFullAfter(6); }, 2},
        {"other path", [](auto& fs) { fs.FailNext(Op::Write, "Temp"); }, 0},
        {"crash", [](auto& fs) { fs.CrashAfter(2); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultyFileSystem fs(fs_);
        c.arm(fs);
        Handle h = fs.Open(Path(c.name), OpenMode::WriteSharedCreate);
        for (const char* bytes : {"aaaa", "bbbb", "cccc"}) fs.Write(h, bytes, 4);
        fs.Close(h);
        EXPECT_EQ(fs.Hits(), c.hits);
    }
}

// A bad spot fails the reads that begin on it or behind it, in every pass and only in the
// files it is armed for.
TEST_F(FaultyFileSystemTest, ABadSpotFailsEveryReadThatBeginsOnIt) {
    WriteFile(Path("bad"), "0123456789");
    WriteFile(Path("good"), "0123456789");
    FaultyFileSystem fs(fs_);
    fs.BadSpotFrom(4, "bad");
    char buffer[4];
    for (int pass = 0; pass < 2; ++pass) {
        Handle h = fs.Open(Path("bad"), OpenMode::ReadShared);
        EXPECT_EQ(fs.Read(h, buffer, 4), 4);
        EXPECT_EQ(fs.Read(h, buffer, 4), -1);
        fs.Seek(h, 2, Origin::Begin);
        EXPECT_EQ(fs.Read(h, buffer, 4), 4) << "begins before the spot";
        fs.Close(h);
    }
    Handle h = fs.Open(Path("good"), OpenMode::ReadShared);
    fs.Seek(h, 6, Origin::Begin);
    EXPECT_EQ(fs.Read(h, buffer, 4), 4);
    fs.Close(h);
    EXPECT_EQ(fs.Hits(), 2);
}

// Reads of the chosen files fail at about the rate asked for, the same ones for the same
// seed; other files and other calls are never hit.
TEST_F(FaultyFileSystemTest, RandomFaultsHitTheirShareOfTheMatchingCalls) {
    WriteFile(Path("MQQ0.MQT"), "abcd");
    WriteFile(Path("MQQLOX.INI"), "abcd");
    auto failures = [&](uint32_t seed) {
        FaultyFileSystem fs(fs_);
        fs.FailAtRandom(Op::Read, 4, seed, ".MQT");
        Handle data = fs.Open(Path("MQQ0.MQT"), OpenMode::ReadShared);
        Handle ini = fs.Open(Path("MQQLOX.INI"), OpenMode::ReadShared);
        std::string failed;
        char byte = 0;
        for (int i = 0; i < 4000; ++i) {
            EXPECT_EQ(fs.Seek(data, 0, Origin::Begin), 0);
            EXPECT_EQ(fs.Read(ini, &byte, 1), 1);
            EXPECT_EQ(fs.Seek(ini, 0, Origin::Begin), 0);
            failed += fs.Read(data, &byte, 1) < 0 ? 'x' : '.';
        }
        EXPECT_EQ(fs.Hits(), std::count(failed.begin(), failed.end(), 'x'));
        fs.Close(data);
        fs.Close(ini);
        return failed;
    };
    const std::string first = failures(7);
    EXPECT_NEAR(std::count(first.begin(), first.end(), 'x'), 1000, 150);
    EXPECT_EQ(failures(7), first);
    EXPECT_NE(failures(8), first);
}

// A full disk cuts only what needs new room: a write within the file is whole, one beyond
// its end keeps what lies within and a random part of the rest, or fails when that is none.
TEST_F(FaultyFileSystemTest, ARandomFullDiskCutsOnlyWhatReachesBeyondTheEnd) {
    const std::string path = Path("MQQ0.MQT");
    int cutToNothing = 0;
    for (uint32_t seed = 0; seed < 50; ++seed) {
        SCOPED_TRACE(seed);
        WriteFile(path, std::string(10, 'o'));
        FaultyFileSystem fs(fs_);
        fs.DiskFullAtRandom(1, seed, ".MQT");
        Handle h = fs.Open(path, OpenMode::WriteSharedCreate);
        EXPECT_EQ(fs.Write(h, "aaaaaa", 6), 6);
        // Four bytes lie within the file.
        const int64_t second = fs.Write(h, "bbbbbbbb", 8);
        EXPECT_GE(second, 4);
        EXPECT_LT(second, 8);
        // At the end nothing lies within.
        const int64_t third = fs.Write(h, "cccccccc", 8);
        EXPECT_NE(third, 0);
        EXPECT_LT(third, 8);
        if (third < 0) ++cutToNothing;
        fs.Close(h);
        EXPECT_EQ(fs.Hits(), 2);
        const auto bs = static_cast<size_t>(second);
        const auto cs = static_cast<size_t>(std::max<int64_t>(third, 0));
        EXPECT_EQ(ReadFile(path), "aaaaaa" + std::string(bs, 'b') + std::string(cs, 'c'));
    }
    EXPECT_GT(cutToNothing, 0);
    EXPECT_LT(cutToNothing, 50);
}

TEST_F(FaultyFileSystemTest, FailedNameOperationsLeaveTheFilesAlone) {
    FaultyFileSystem fs(fs_);
    WriteFile(Path("a"), "A");
    fs.FailNext(Op::Delete);
    fs.FailNext(Op::Rename, "b");
    EXPECT_FALSE(fs.Delete(Path("a")));
    EXPECT_FALSE(fs.Rename(Path("a"), Path("b")));
    EXPECT_EQ(ReadFile(Path("a")), "A");
    EXPECT_FALSE(Exists(Path("b")));
    EXPECT_TRUE(fs.Rename(Path("a"), Path("b")));
}

TEST_F(FaultyFileSystemTest, FailedReplacementKeepsTheTargetByteForByte) {
    const std::string target = Path("MQQ0.MQT");
    const std::string temp = Path("Temp0.TMP");
    const std::string before = Bytes(int64_t{3} * 1724, 1);
    const std::string after = Bytes(int64_t{2} * 1724, 2);
    struct {
        const char* name;
        Arm arm;
        bool replaced;
    } const cases[] = {
        {"no fault", [](auto&) {}, true},
        {"temp file not opened", [](auto& fs) { fs.FailNext(Op::Open, "Temp"); }, false},
        {"short write", [](auto& fs) { fs.ShortWriteNext(1724, "Temp"); }, false},
        {"full disk", [](auto& fs) { fs.DiskFullAfter(1000); }, false},
        {"failed flush", [](auto& fs) { fs.FailNext(Op::Flush); }, false},
        {"failed replace", [](auto& fs) { fs.FailNext(Op::Replace); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(target, before);
        FaultyFileSystem fs(fs_);
        c.arm(fs);
        EXPECT_EQ(WriteAndReplace(fs, temp, target, after), c.replaced);
        EXPECT_EQ(ReadFile(target) == after, c.replaced);
        EXPECT_EQ(ReadFile(target) == before, !c.replaced);
        if (c.replaced) {
            EXPECT_FALSE(Exists(temp));
        }
    }
}

// A crash after every number of steps: before the replace the target is the old file, after
// it the new one, never anything in between.
TEST_F(FaultyFileSystemTest, CrashAtAnyStepLeavesTheOldOrTheNewFile) {
    const std::string target = Path("MQQ0.MQT");
    const std::string temp = Path("Temp0.TMP");
    const std::string before = Bytes(int64_t{3} * 1724, 1);
    const std::string after = Bytes(int64_t{2} * 1724, 2);
    WriteFile(target, before);
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE(steps);
        ASSERT_LT(steps, 20);
        FaultyFileSystem fs(fs_);
        fs.CrashAfter(steps);
        bool replaced = WriteAndReplace(fs, temp, target, after);
        if (!fs.Crashed()) {
            EXPECT_TRUE(replaced);
            EXPECT_EQ(ReadFile(target), after);
            break;
        }
        EXPECT_FALSE(replaced);
        EXPECT_EQ(ReadFile(target), before);
        EXPECT_FALSE(fs.Delete(target));  // nothing more reaches the disk
        EXPECT_TRUE(Exists(target));
    }
}

}  // namespace
}  // namespace platform::files
