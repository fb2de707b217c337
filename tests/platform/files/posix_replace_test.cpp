// Replacing a file keeps what the file was: its permission bits, group and owner, and a link
// that named it. A link somebody else planted is not followed, and a group the process cannot
// give the replacement refuses the replacement.
//
// The tests run as root here: owner and group are then set freely, and the refusals are shown
// by a child process that runs as "nobody". As an ordinary user the owner and group parts are
// skipped.

#include <sys/stat.h>
#include <unistd.h>

#include "child_process.h"
#include "file_test_fixture.h"

namespace platform::files {
namespace {

using quillox_test::CanDropPrivileges;
using quillox_test::ChildOutcome;
using quillox_test::ChildUser;
using quillox_test::NobodyGid;
using quillox_test::NobodyUid;
using quillox_test::RunInChild;

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

mode_t CurrentUmask() {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Replaces `target` by a new file holding "new", through a file system of its own (as a child
// process that runs as another user needs it); a replacement left behind is deleted.
Replaced ReplaceWithNew(const std::string& target) {
    PosixFileSystem fs;
    std::string temp;
    Handle h = fs.CreateTemporary(target + ".", temp);
    if (h < 0) return {-h};
    const bool written = fs.Write(h, "new", 3) == 3;
    fs.Close(h);
    const Replaced replaced = written ? fs.Replace(temp, target) : Replaced{EIO};
    if (!replaced) fs.Delete(temp);
    return replaced;
}

class PosixReplaceTest : public testing_support::FileTestFixture {
protected:
    // A new temporary file beside `target` holding `content`, as the writers make them.
    std::string Replacement(const std::string& target, const std::string& content) {
        std::string temp;
        Handle h = fs_.CreateTemporary(target + ".", temp);
        EXPECT_GE(h, 0);
        EXPECT_EQ(fs_.Write(h, content.data(), static_cast<int64_t>(content.size())),
                  static_cast<int64_t>(content.size()));
        fs_.Close(h);
        return temp;
    }
};

TEST_F(PosixReplaceTest, KeepsThePermissionBits) {
    for (mode_t bits : {0664, 0644, 0444, 0640, 0666}) {
        SCOPED_TRACE(bits);
        const std::string target = Path("MQQLOX.INI");
        WriteFile(target, "old");
        ASSERT_EQ(chmod(target.c_str(), bits), 0);
        ASSERT_TRUE(fs_.Replace(Replacement(target, "new"), target));
        EXPECT_EQ(ReadFile(target), "new");
        EXPECT_EQ(StatOf(target).st_mode & 07777, bits);
    }
}

// Without this the replacement would keep the writer's owner and group.
TEST_F(PosixReplaceTest, KeepsGroupAndOwner) {
    if (!CanDropPrivileges()) GTEST_SKIP() << "only root may give a file another owner";
    const std::string target = Path("MQQ0.MQT");
    WriteFile(target, "old");
    ASSERT_EQ(chown(target.c_str(), NobodyUid(), NobodyGid()), 0);
    ASSERT_EQ(chmod(target.c_str(), 0664), 0);
    ASSERT_TRUE(fs_.Replace(Replacement(target, "new"), target));
    const struct stat info = StatOf(target);
    EXPECT_EQ(info.st_uid, NobodyUid());
    EXPECT_EQ(info.st_gid, NobodyGid());
    EXPECT_EQ(info.st_mode & 07777, 0664u);
}

// The replacement is private while it is written; in place of a file that was not there it
// becomes what a newly created file is.
TEST_F(PosixReplaceTest, AMissingTargetGetsThePermissionsOfANewFile) {
    const std::string target = Path("MQQLOX.INI");
    ASSERT_TRUE(fs_.Replace(Replacement(target, "new"), target));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(StatOf(target).st_mode & 07777, 0666 & ~CurrentUmask());
}

TEST_F(PosixReplaceTest, ALinkKeepsPointingAndItsFileGetsTheContent) {
    ASSERT_EQ(mkdir(Path("shared").c_str(), 0755), 0);
    const std::string file = Path("shared/MQQLOX.INI");
    WriteFile(file, "old");
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);
    const std::string link = Path("MQQLOX.INI");
    ASSERT_EQ(symlink("shared/MQQLOX.INI", link.c_str()), 0);

    EXPECT_EQ(fs_.Resolve(link), file);
    ASSERT_TRUE(fs_.Replace(Replacement(link, "new"), link));
    EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0664u);
}

// A link owned by neither the process's user nor the directory's owner is what somebody
// else put into the shared directory: it is neither followed nor replaced.
TEST_F(PosixReplaceTest, AForeignLinkIsNotFollowed) {
    if (!CanDropPrivileges()) GTEST_SKIP() << "only root may give a link another owner";
    const std::string elsewhere = Path("victim");
    WriteFile(elsewhere, "precious");
    const std::string link = Path("MQQLOX.INI");
    ASSERT_EQ(symlink(elsewhere.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), NobodyUid(), NobodyGid()), 0);

    EXPECT_EQ(fs_.Resolve(link), "");
    const std::string temp = Replacement(link, "new");
    EXPECT_FALSE(fs_.Replace(temp, link));
    EXPECT_EQ(ReadFile(elsewhere), "precious");
    EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
    EXPECT_TRUE(Exists(temp));
}

// A user who may write the file but may not give a file its group would take the group's
// access away with the replacement; the target stays as it was.
TEST_F(PosixReplaceTest, AGroupThatCannotBeKeptRefusesTheReplacement) {
    if (!CanDropPrivileges()) GTEST_SKIP() << "needs root to set up a group the user is not in";
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    const std::string target = Path("MQQ0.MQT");
    WriteFile(target, "old");
    ASSERT_EQ(chown(target.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    auto refused = [&] { return ReplaceWithNew(target).error == EPERM; };
    EXPECT_EQ(RunInChild(refused, ChildUser::Unprivileged), ChildOutcome::Passed);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(StatOf(target).st_gid, 0u);
}

// A file that its user made read-only stays so: a user who may not write the file does not
// replace it, although the directory would let him. (Root may write every file.)
TEST_F(PosixReplaceTest, AFileTheUserMayNotWriteIsNotReplaced) {
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    const std::string target = Path("MQQLOX.INI");
    WriteFile(target, "old");
    if (CanDropPrivileges()) {
        ASSERT_EQ(chown(target.c_str(), NobodyUid(), NobodyGid()), 0);
    }
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    auto refused = [&] { return ReplaceWithNew(target).error == EACCES; };
    EXPECT_EQ(RunInChild(refused, ChildUser::Unprivileged), ChildOutcome::Passed);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(StatOf(target).st_mode & 07777, 0444u);
}

TEST_F(PosixReplaceTest, ATargetThatIsNoRegularFileIsNotReplaced) {
    const std::string target = Path("MQQLOX.INI");
    ASSERT_EQ(mkfifo(target.c_str(), 0666), 0);
    EXPECT_FALSE(fs_.Replace(Replacement(target, "new"), target));
    EXPECT_TRUE(S_ISFIFO(StatOf(target).st_mode));
}

using PosixTruncateTest = testing_support::FileTestFixture;

TEST_F(PosixTruncateTest, CutsAndExtendsThroughAWritingHandleOnly) {
    const std::string path = Path("MQQLOX.INI");
    WriteFile(path, "0123456789");
    Handle reader = fs_.Open(path, OpenMode::ReadShared);
    EXPECT_FALSE(fs_.Truncate(reader, 2));
    fs_.Close(reader);
    Handle writer = fs_.Open(path, OpenMode::WriteSharedCreate);
    EXPECT_TRUE(fs_.Truncate(writer, 4));
    EXPECT_EQ(fs_.Size(writer), 4);
    EXPECT_TRUE(fs_.Truncate(writer, 6));
    EXPECT_FALSE(fs_.Truncate(writer, -1));
    fs_.Close(writer);
    EXPECT_EQ(ReadFile(path), std::string("0123\0\0", 6));
}

}  // namespace
}  // namespace platform::files
