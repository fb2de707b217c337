// Links in a file's place: a link is followed only when it belongs to the process's user or
// to the owner of the directory it stands in, by every open, by Resolve and by Replace; a
// refused link is a file that cannot be opened, and nothing is ever created through a link.
//
// Links of other users are made as root; as an ordinary user those cases are skipped.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "child_process.h"
#include "file_test_fixture.h"

namespace platform::files {
namespace {

using quillox_test::CanDropPrivileges;
using quillox_test::NobodyGid;
using quillox_test::NobodyUid;

constexpr OpenMode kAllModes[] = {OpenMode::ReadShared, OpenMode::ReadSharedCreate,
                                  OpenMode::WriteSharedCreate, OpenMode::ReadExclusive,
                                  OpenMode::WriteExclusive};

bool MayRead(OpenMode mode) { return mode != OpenMode::WriteSharedCreate; }

const std::string kPrecious = "precious";

class PosixLinksTest;

struct LinkCase {
    const char* name;
    bool othersLinks;  // makes links of another user: only as root
    // Makes MQQ0.MQT a way to the file "victim" (which holds kPrecious unless it is missing).
    std::function<void(PosixLinksTest&)> make;
    bool victimExists;
    bool followed;
};

class PosixLinksTest : public testing_support::FileTestFixture,
                       public ::testing::WithParamInterface<LinkCase> {
public:
    // A link `name` -> `target`, belonging to "nobody" when `others`.
    void Link(const std::string& target, const std::string& name, bool others = false) {
        ASSERT_EQ(symlink(target.c_str(), Path(name).c_str()), 0);
        if (others) {
            ASSERT_EQ(lchown(Path(name).c_str(), NobodyUid(), NobodyGid()), 0);
        }
    }
    void GiveDirectoryToNobody() { ASSERT_EQ(chown(dir_.c_str(), NobodyUid(), NobodyGid()), 0); }
    void MakeSub() { ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0); }

    std::string Name() const { return Path("MQQ0.MQT"); }
    std::string Victim() const { return Path("victim"); }
    // What the victim holds now; "<missing>" when it is not there.
    std::string VictimNow() const { return Exists(Victim()) ? ReadFile(Victim()) : "<missing>"; }
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

const LinkCase kLinkCases[] = {
    {"OwnLink", false, [](PosixLinksTest& t) { t.Link("victim", "MQQ0.MQT"); }, true, true},
    {"LinkOfAnotherUser", true,
     [](PosixLinksTest& t) { t.Link(t.Victim(), "MQQ0.MQT", true); }, true, false},
    {"LinkOfTheDirectorysOwner", true,
     [](PosixLinksTest& t) {
         t.GiveDirectoryToNobody();
         t.Link("victim", "MQQ0.MQT", true);
     },
     true, true},
    {"OwnLinkToALinkOfAnotherUser", true,
     [](PosixLinksTest& t) {
         t.Link("victim", "planted", true);
         t.Link("planted", "MQQ0.MQT");
     },
     true, false},
    {"OwnLinkIntoADirectoryWithALinkOfAnotherUser", true,
     [](PosixLinksTest& t) {
         t.MakeSub();
         t.Link("../victim", "sub/planted", true);
         t.Link("sub/planted", "MQQ0.MQT");
     },
     true, false},
    {"OwnLinkToNothing", false, [](PosixLinksTest& t) { t.Link("victim", "MQQ0.MQT"); }, false,
     false},
    {"LinkOfAnotherUserToNothing", true,
     [](PosixLinksTest& t) { t.Link(t.Victim(), "MQQ0.MQT", true); }, false, false},
};

TEST_P(PosixLinksTest, EveryOpenFollowsOnlyLinksItMayFollow) {
    const LinkCase& c = GetParam();
    if (c.othersLinks && !CanDropPrivileges()) GTEST_SKIP() << "only root makes others' links";
    if (c.victimExists) WriteFile(Victim(), kPrecious);
    c.make(*this);
    for (OpenMode mode : kAllModes) {
        SCOPED_TRACE(static_cast<int>(mode));
        Handle h = fs_.Open(Name(), mode);
        if (!c.followed) {
            EXPECT_LT(h, 0);
            continue;
        }
        ASSERT_GE(h, 0);
        if (MayRead(mode)) {
            char buffer[16];
            EXPECT_EQ(fs_.Read(h, buffer, sizeof buffer), static_cast<int64_t>(kPrecious.size()));
        }
        fs_.Close(h);
    }
    const std::string before = c.victimExists ? kPrecious : "<missing>";
    EXPECT_EQ(VictimNow(), before) << "nothing is created or changed through a refused link";
}

TEST_P(PosixLinksTest, ResolveAndReplaceFollowTheSameLinks) {
    const LinkCase& c = GetParam();
    if (c.othersLinks && !CanDropPrivileges()) GTEST_SKIP() << "only root makes others' links";
    if (c.victimExists) WriteFile(Victim(), kPrecious);
    c.make(*this);
    std::string temp;
    Handle h = fs_.CreateTemporary(Path("MQQ0.MQT."), temp);
    ASSERT_GE(h, 0);
    ASSERT_EQ(fs_.Write(h, "new", 3), 3);
    fs_.Close(h);

    const std::string resolved = fs_.Resolve(Name());
    const Replaced replaced = fs_.Replace(temp, Name());
    struct stat link {};
    ASSERT_EQ(lstat(Name().c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link itself is never replaced";
    if (c.followed) {
        EXPECT_EQ(resolved, Victim());
        EXPECT_TRUE(replaced);
        EXPECT_EQ(VictimNow(), "new");
    } else {
        EXPECT_EQ(resolved, "");
        EXPECT_FALSE(replaced);
        EXPECT_EQ(VictimNow(), c.victimExists ? kPrecious : "<missing>");
    }
}

INSTANTIATE_TEST_SUITE_P(Links, PosixLinksTest, ::testing::ValuesIn(kLinkCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace platform::files
