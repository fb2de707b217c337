// A file created in a directory whose group may write it can be written by that group,
// whatever the creator's umask: a data file that an open creates and a file that a
// replacement puts where none was. Elsewhere a new file is what the umask makes it.
//
// The creators are users of the test's own making, so the test runs only as root.

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "child_process.h"
#include "file_test_fixture.h"

namespace platform::files {
namespace {

using quillox_test::CanDropPrivileges;
using quillox_test::ChildIdentity;
using quillox_test::ChildOutcome;
using quillox_test::GroupMember;
using quillox_test::kTestGroup;
using quillox_test::Outsider;
using quillox_test::RunInChildAs;

enum class Creation { ReadSharedCreate, WriteSharedCreate, ReplaceOfAMissingFile };

// Creates `path` the way `how` says; true when that worked.
bool Create(const std::string& path, Creation how) {
    PosixFileSystem fs;
    if (how == Creation::ReplaceOfAMissingFile) {
        std::string temp;
        Handle h = fs.CreateTemporary(path + ".", temp);
        if (h < 0) return false;
        fs.Close(h);
        return static_cast<bool>(fs.Replace(temp, path));
    }
    Handle h = fs.Open(path, how == Creation::ReadSharedCreate ? OpenMode::ReadSharedCreate
                                                                : OpenMode::WriteSharedCreate);
    if (h < 0) return false;
    fs.Close(h);
    return true;
}

struct GroupCase {
    const char* name;
    mode_t directoryMode;
    bool directoryOwnedByCreator;  // else root's, with the test's group
    ChildIdentity creator;
    mode_t fileMode;
    bool fileInTheGroup;  // else in the creator's own group
};

ChildIdentity WithUmask(ChildIdentity who, mode_t mask) {
    who.umask = mask;
    return who;
}

const GroupCase kGroupCases[] = {
    {"SetGroupIdDirectoryOfTheGroup", 02775, false, GroupMember(1), 0664, true},
    {"GroupDirectoryWithoutSetGroupId", 0775, false, GroupMember(1), 0664, true},
    {"PrivateUmask", 02775, false, WithUmask(GroupMember(1), 077), 0660, true},
    {"DirectoryTheGroupMayNotWrite", 02755, true, GroupMember(1), 0644, true},
    {"OutsiderOfTheGroup", 0777, false, Outsider(1), 0644, false},
};

void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.name; }

class PosixGroupTest : public testing_support::FileTestFixture,
                       public ::testing::WithParamInterface<GroupCase> {};

TEST_P(PosixGroupTest, ANewFileGetsTheDirectorysGroupWhenTheGroupMayWriteIt) {
    if (!CanDropPrivileges()) GTEST_SKIP() << "the test makes users of its own: only as root";
    const GroupCase& c = GetParam();
    const std::string shared = Path("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chown(shared.c_str(), c.directoryOwnedByCreator ? c.creator.uid : 0, kTestGroup), 0);
    ASSERT_EQ(chmod(shared.c_str(), c.directoryMode), 0);
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);

    const struct {
        const char* file;
        Creation how;
    } creations[] = {{"MQQ0.MQT", Creation::ReadSharedCreate},
                     {"MQQ1.MQT", Creation::WriteSharedCreate},
                     {"MQQLOX.INI", Creation::ReplaceOfAMissingFile}};
    for (const auto& creation : creations) {
        SCOPED_TRACE(creation.file);
        const std::string path = shared + "/" + creation.file;
        EXPECT_EQ(RunInChildAs(c.creator, [&] { return Create(path, creation.how); }),
                  ChildOutcome::Passed);
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.fileMode);
        EXPECT_EQ(info.st_uid, c.creator.uid);
        EXPECT_EQ(info.st_gid, c.fileInTheGroup ? kTestGroup : c.creator.gid);
    }
}

INSTANTIATE_TEST_SUITE_P(Directories, PosixGroupTest, ::testing::ValuesIn(kGroupCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace platform::files
