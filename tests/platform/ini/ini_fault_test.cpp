// Injected file faults: a release whose write fails leaves the old file byte for byte, and a
// failed read at opening is the opening error.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "ini_test_support.h"
#include "platform/files/faulty_file_system.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_error.h"
#include "platform/ini/ini_file.h"

namespace {

using ini_test::ReadBytes;
using ini_test::TempDir;
using ini_test::WriteBytes;
using platform::files::FaultyFileSystem;
using platform::files::PosixFileSystem;
using platform::ini::EIniFile;
using platform::ini::TIniFile;
using Op = FaultyFileSystem::Op;

const std::string kOld = "; kept\n[TabsSection]\nTabAnzahl=2\n[ProgrammSection]\nAutoSaveZeit=1\n";

void Change(TIniFile& ini) {
    ini.EraseSection("TabsSection");
    ini.WriteInteger("TabsSection", "TabAnzahl", 3);
    ini.WriteString("TabsSection", "TabNr2", std::string(200, 'n'));
}

const std::string kNew =
    "[ProgrammSection]\r\n\r\nAutoSaveZeit=1\r\n\r\n"
    "[TabsSection]\r\n\r\nTabAnzahl=3\r\nTabNr2=" + std::string(200, 'n') + "\r\n\r\n";

struct FaultCase {
    const char* what;
    std::function<void(FaultyFileSystem&)> arm;
};

const FaultCase kFaultCases[] = {
    {"temporary file cannot be created", [](FaultyFileSystem& fs) { fs.FailNext(Op::Open); }},
    {"write fails", [](FaultyFileSystem& fs) { fs.FailNext(Op::Write); }},
    {"disk full", [](FaultyFileSystem& fs) { fs.DiskFullAfter(50); }},
    {"flush fails", [](FaultyFileSystem& fs) { fs.FailNext(Op::Flush); }},
    {"replace fails", [](FaultyFileSystem& fs) { fs.FailNext(Op::Replace); }},
};

TEST(IniFaults, FailedReleaseLeavesTheOldFile) {
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        PosixFileSystem disk;
        FaultyFileSystem fs(disk);
        std::string path = dir.File("MQQLOX.INI");
        WriteBytes(path, kOld);
        TIniFile ini(fs, path);
        Change(ini);
        c.arm(fs);
        EXPECT_FALSE(ini.Release());
        EXPECT_EQ(ReadBytes(path), kOld);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"MQQLOX.INI"});
    }
}

TEST(IniFaults, ShortWritesAreCompleted) {
    TempDir dir;
    PosixFileSystem disk;
    FaultyFileSystem fs(disk);
    std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld);
    TIniFile ini(fs, path);
    Change(ini);
    fs.ShortWriteNext(10);
    EXPECT_TRUE(ini.Release());
    EXPECT_EQ(ReadBytes(path), kNew);
}

// Wherever the process dies during the release, the file is the old one or the new one whole.
TEST(IniFaults, CrashAtAnyStepLeavesOldOrNewFile) {
    for (int ops = 0; ops < 20; ++ops) {
        SCOPED_TRACE("crash after " + std::to_string(ops) + " calls");
        TempDir dir;
        PosixFileSystem disk;
        FaultyFileSystem fs(disk);
        std::string path = dir.File("MQQLOX.INI");
        WriteBytes(path, kOld);
        TIniFile ini(fs, path);
        Change(ini);
        fs.CrashAfter(ops);
        bool written = ini.Release();
        std::string now = ReadBytes(path);
        EXPECT_TRUE(now == kOld || now == kNew) << now;
        if (written) {
            EXPECT_EQ(now, kNew);
        }
    }
}

// A temporary file left behind by a release that died is never used again: every release
// makes a new one under a name of its own, so the leftover's longer contents cannot trail the
// new ones. The leftover stays, as it may as well be another workstation's file in the making.
TEST(IniFaults, LeftoverTemporaryFileIsNeverUsedAgain) {
    TempDir dir;
    PosixFileSystem disk;
    std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld);
    {
        FaultyFileSystem fs(disk);
        TIniFile ini(fs, path);
        Change(ini);
        fs.FailNext(Op::Replace);
        fs.FailNext(Op::Delete);  // the temporary file is not cleaned up
        EXPECT_FALSE(ini.Release());
    }
    std::vector<std::string> names = dir.Names();
    ASSERT_EQ(names.size(), 2u);
    std::string leftover = dir.File(names[0] == "MQQLOX.INI" ? names[1] : names[0]);
    const std::string leftoverBytes = ReadBytes(leftover) + std::string(500, 'z');
    WriteBytes(leftover, leftoverBytes);

    TIniFile ini(disk, path);
    ini.WriteInteger("ProgrammSection", "AutoSaveZeit", 2);
    EXPECT_TRUE(ini.Release());
    EXPECT_EQ(ReadBytes(path),
              "[TabsSection]\r\n\r\nTabAnzahl=2\r\n\r\n[ProgrammSection]\r\n\r\nAutoSaveZeit=2\r\n\r\n");
    EXPECT_EQ(ReadBytes(leftover), leftoverBytes);
    EXPECT_EQ(dir.Names(), names);
}

TEST(IniFaults, FailedReadOrOpenOfAnExistingFileIsTheOpeningError) {
    for (Op op : {Op::Read, Op::Open}) {
        TempDir dir;
        PosixFileSystem disk;
        FaultyFileSystem fs(disk);
        std::string path = dir.File("MQQLOX.INI");
        WriteBytes(path, kOld);
        fs.FailNext(op);
        EXPECT_THROW(TIniFile(fs, path), EIniFile);
        EXPECT_EQ(ReadBytes(path), kOld);
    }
}

// Another client of a network share put a rewritten file in the file's place during the open
// or the read: the name still led to the file replaced (stale), or for a moment to none. The
// file is opened again by its name and read.
TEST(IniFaults, AFileReplacedElsewhereWhileItIsReadIsReadAgain) {
    const struct {
        const char* name;
        Op op;
        int error;
    } cases[] = {
        {"stale open", Op::Open, ESTALE},
        {"stale read", Op::Read, ESTALE},
        {"no file for a moment", Op::Open, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        PosixFileSystem disk;
        FaultyFileSystem fs(disk);
        std::string path = dir.File("MQQLOX.INI");
        WriteBytes(path, kOld);
        fs.FailNext(c.op, "MQQLOX", 1, c.error);
        TIniFile ini(fs, path);
        EXPECT_EQ(ini.ReadInteger("TabsSection", "TabAnzahl", 0), 2);
        EXPECT_EQ(fs.Hits(), 1);
    }
}

// Another client of a network share rewrote the file; this machine may still keep its old
// pages, which are dropped before the file is read.
TEST(IniFaults, TheFileIsReadAfterWhatThisMachineKeptOfItIsDropped) {
    TempDir dir;
    PosixFileSystem disk;
    FaultyFileSystem fs(disk);
    std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld);
    bool dropped = false;
    bool droppedBeforeTheRead = false;
    fs.BeforeNext(Op::DropCache, "MQQLOX", [&] { dropped = true; });
    fs.BeforeNext(Op::Read, "MQQLOX", [&] { droppedBeforeTheRead = dropped; });
    TIniFile ini(fs, path);
    EXPECT_TRUE(droppedBeforeTheRead);
    EXPECT_EQ(ini.ReadInteger("TabsSection", "TabAnzahl", 0), 2);
}

// As in a directory without write permission: the missing file cannot be created.
TEST(IniFaults, MissingFileThatCannotBeCreatedIsTheOpeningError) {
    TempDir dir;
    PosixFileSystem disk;
    FaultyFileSystem fs(disk);
    fs.FailNext(Op::Open, "", 2);  // the first open finds no file, the second would create it
    EXPECT_THROW(TIniFile(fs, dir.File("MQQLOX.INI")), EIniFile);
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace

// A rewrite killed between its temporary file and the replacement leaves the temporary file;
// the next rewrite of the file removes such leftovers an hour older than itself, and nothing
// else: not a younger one (a rewrite in progress elsewhere), nor a file of another name.
TEST(IniFaults, TheNextRewriteRemovesWhatAKilledOneLeft) {
    TempDir dir;
    PosixFileSystem disk;
    const std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld);
    const struct {
        const char* name;
        int ageMinutes;
        bool stays;
    } kFiles[] = {
        {"MQQLOX.INI.0123456789abcdef", 61, false},
        {"MQQLOX.INI.fedcba9876543210", 5, true},
        {"MQQLOX.INI.backup", 600, true},
        {"MQQLOX.INI.0123456789abcdeg", 600, true},
    };
    for (const auto& f : kFiles) {
        WriteBytes(dir.File(f.name), "left");
        const auto alt = std::filesystem::file_time_type::clock::now() -
                         std::chrono::minutes(f.ageMinutes);
        std::filesystem::last_write_time(dir.File(f.name), alt);
    }
    {
        TIniFile ini(disk, path);
        Change(ini);
        ASSERT_TRUE(ini.Release());
    }
    for (const auto& f : kFiles) {
        EXPECT_EQ(std::filesystem::exists(dir.File(f.name)), f.stays) << f.name;
    }
}
