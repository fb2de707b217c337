// A rewritten ini file keeps what the file was: its permission bits, group and owner, a link
// that names it, and, in a directory where no temporary file may be created or for a file
// whose group the user cannot give a new file, its very inode, because it is then rewritten
// in place rather than not at all. A file the user may not write is not written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "ini_test_support.h"
#include "platform/files/faulty_file_system.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_file.h"

namespace {

using ini_test::ReadBytes;
using ini_test::TempDir;
using ini_test::WriteBytes;
using platform::files::FaultyFileSystem;
using platform::files::FileSystem;
using platform::files::PosixFileSystem;
using platform::ini::TIniFile;
using quillox_test::CanDropPrivileges;
using quillox_test::ChildOutcome;
using quillox_test::ChildUser;
using quillox_test::NobodyGid;
using quillox_test::NobodyUid;
using quillox_test::RunInChild;
using Op = FaultyFileSystem::Op;

const std::string kOld = "[ProgrammSection]\r\n\r\nAutoSaveZeit=30000\r\nAutoUPDZeit=60000\r\n\r\n";
const std::string kNew = "[ProgrammSection]\r\n\r\nAutoSaveZeit=10000\r\nAutoUPDZeit=60000\r\n\r\n";

// Reads the file and writes one value, as the settings dialog's close does.
bool Rewrite(FileSystem& fs, const std::string& path) {
    TIniFile ini(fs, path);
    ini.WriteInteger("ProgrammSection", "AutoSaveZeit", 10000);
    return ini.Release();
}

// Whether Rewrite of `path` by "nobody" (when the test runs as root, so that the permissions
// really apply; else by the test's user) gives `written`.
bool RewriteByAnOrdinaryUserGives(const std::string& path, bool written) {
    auto gives = [&] {
        PosixFileSystem fs;
        return Rewrite(fs, path) == written;
    };
    return RunInChild(gives, ChildUser::Unprivileged) == ChildOutcome::Passed;
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

TEST(IniIdentity, PermissionBitsStay) {
    for (mode_t bits : {0664, 0444, 0640}) {
        SCOPED_TRACE(bits);
        TempDir dir;
        PosixFileSystem fs;
        const std::string path = dir.File("MQQLOX.INI");
        WriteBytes(path, kOld);
        ASSERT_EQ(chmod(path.c_str(), bits), 0);
        EXPECT_TRUE(Rewrite(fs, path));
        EXPECT_EQ(ReadBytes(path), kNew);
        EXPECT_EQ(StatOf(path).st_mode & 07777, bits);
    }
}

TEST(IniIdentity, GroupAndOwnerStay) {
    if (!CanDropPrivileges()) GTEST_SKIP() << "only root may give a file another owner";
    TempDir dir;
    PosixFileSystem fs;
    const std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld);
    ASSERT_EQ(chown(path.c_str(), NobodyUid(), NobodyGid()), 0);
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    EXPECT_TRUE(Rewrite(fs, path));
    EXPECT_EQ(StatOf(path).st_uid, NobodyUid());
    EXPECT_EQ(StatOf(path).st_gid, NobodyGid());
}

TEST(IniIdentity, ALinkKeepsPointingAndItsFileGetsTheText) {
    TempDir dir;
    PosixFileSystem fs;
    ASSERT_EQ(mkdir(dir.File("setup").c_str(), 0755), 0);
    const std::string file = dir.File("setup/MQQLOX.INI");
    WriteBytes(file, kOld);
    const std::string link = dir.File("MQQLOX.INI");
    ASSERT_EQ(symlink("setup/MQQLOX.INI", link.c_str()), 0);
    EXPECT_TRUE(Rewrite(fs, link));
    EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
    EXPECT_EQ(ReadBytes(file), kNew);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"MQQLOX.INI", "setup"}));
}

// The user may write the file but not its directory. The test runs the rewrite as "nobody"
// when it runs as root, so that the permissions really apply.
TEST(IniIdentity, AFileInADirectoryThatMayNotBeWrittenIsRewrittenInPlace) {
    TempDir dir;
    const std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld + std::string(100, ';'));
    if (CanDropPrivileges()) {
        ASSERT_EQ(chown(path.c_str(), NobodyUid(), NobodyGid()), 0);
    }
    const ino_t inode = StatOf(path).st_ino;
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    EXPECT_TRUE(RewriteByAnOrdinaryUserGives(path, true));
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"MQQLOX.INI"});
}

// The user may write the file (as everyone may) but is not in its group: a new file could not
// keep the group, so the file itself is rewritten, keeping owner, group and inode.
TEST(IniIdentity, AFileWhoseGroupCannotBeKeptIsRewrittenInPlace) {
    if (!CanDropPrivileges()) GTEST_SKIP() << "needs root to set up a group the user is not in";
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld);
    ASSERT_EQ(chown(path.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    const ino_t inode = StatOf(path).st_ino;
    EXPECT_TRUE(RewriteByAnOrdinaryUserGives(path, true));
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(StatOf(path).st_gid, 0u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"MQQLOX.INI"});
}

// A settings file made read-only stays as it is, although its directory may be written.
TEST(IniIdentity, AFileTheUserMayNotWriteIsNotWritten) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, kOld);
    if (CanDropPrivileges()) {
        ASSERT_EQ(chown(path.c_str(), NobodyUid(), NobodyGid()), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(RewriteByAnOrdinaryUserGives(path, false));
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"MQQLOX.INI"});
}

// The same with the refused temporary file injected, and what a failure on the way gives.
TEST(IniIdentity, InPlaceRewriteAndItsFaults) {
    struct Fall {
        const char* what;
        std::function<void(FaultyFileSystem&)> arm;
        bool written;
    };
    const Fall faelle[] = {
        {"no fault", [](FaultyFileSystem&) {}, true},
        {"file not opened",
         [](FaultyFileSystem& fs) { fs.FailNext(Op::Open, "MQQLOX.INI", 2); }, false},
        {"write fails", [](FaultyFileSystem& fs) { fs.FailNext(Op::Write); }, false},
        {"cut fails", [](FaultyFileSystem& fs) { fs.FailNext(Op::Truncate); }, false},
        {"flush fails", [](FaultyFileSystem& fs) { fs.FailNext(Op::Flush); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.what);
        TempDir dir;
        PosixFileSystem disk;
        FaultyFileSystem fs(disk);
        const std::string path = dir.File("MQQLOX.INI");
        WriteBytes(path, kOld + std::string(100, ';'));
        const ino_t inode = StatOf(path).st_ino;
        TIniFile ini(fs, path);
        ini.WriteInteger("ProgrammSection", "AutoSaveZeit", 10000);
        fs.FailNext(Op::Open, "MQQLOX.INI.", 1, EACCES);  // the temporary file
        f.arm(fs);
        EXPECT_EQ(ini.Release(), f.written);
        if (f.written) {
            EXPECT_EQ(ReadBytes(path), kNew);
        }
        EXPECT_EQ(StatOf(path).st_ino, inode);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"MQQLOX.INI"});
    }
}

}  // namespace
