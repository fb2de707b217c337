// Two users of one group in the group's shared directory (set-group-ID, group-writable), each
// with Debian's default umask 022: every file the first one's program creates (the data file,
// the shared settings file, the workstation file) the second one's program can write, and
// each adds entries and edits the other's.
//
// The users are made by the test (see child_process.h), so it runs only as root; each user's
// program runs in a child process of its own, one after the other.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "child_process.h"
#include "entry_list_fixture.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/menu.h"
#include "settings/setup.h"
#include "shared/texte.h"

namespace quillox::testing {
namespace {

using platform::forms::TExplorerButton;
using platform::forms::TMenuItem;
using quillox_test::CanDropPrivileges;
using quillox_test::ChildIdentity;
using quillox_test::ChildOutcome;
using quillox_test::GroupMember;
using quillox_test::kTestGroup;
using quillox_test::RunInChildAs;

class GroupDirectoryTest : public EntryListTest {
protected:
    void Add(const std::string& text) {
        user->inputNext(text);
        auto* button = dynamic_cast<TExplorerButton*>(Haupt().FindComponent("ExplorerButton1"));
        if (button != nullptr) user->click(*button);
    }
    void Menu(const char* item) {
        auto* menu = dynamic_cast<TMenuItem*>(Haupt().FindComponent(item));
        if (menu != nullptr) user->chooseMenu(*menu);
    }
    // The settings dialog opened and closed at once, which writes the shared settings file.
    void SettingsDialog() {
        user->whenModal([&] { user->click(*program->Setup->BitBtn1); });
        Menu("MenuItem16");
    }
    // Starts the program as `who` in a child process and runs `session` in it; passes when
    // the session gives true and no box was shown.
    ChildOutcome Session(const ChildIdentity& who, const std::function<bool()>& session) {
        return RunInChildAs(who, [&] {
            Build();
            if (!program->Start()) return false;
            return session() && backend.Boxes().empty();
        });
    }
    std::string Artikel(int r) const { return OhneRandBlanks(Head(r).substr(4, 30)); }
};

TEST_F(GroupDirectoryTest, TwoUsersOfTheGroupAddAndEditEachOthersEntries) {
    if (!CanDropPrivileges()) {
        GTEST_SKIP() << "the test makes two users and a group of its own: only as root";
    }
    ASSERT_EQ(chown(dir.c_str(), 0, kTestGroup), 0);
    ASSERT_EQ(chmod(dir.c_str(), 02775), 0);
    const ChildIdentity erster = GroupMember(1);
    const ChildIdentity zweiter = GroupMember(2);

    EXPECT_EQ(Session(erster,
                      [&] {
                          Add("Hammer");
                          SettingsDialog();
                          Menu("MenuItem11");  // "Fenstergröße speichern"
                          return List().Items().Count() == 1;
                      }),
              ChildOutcome::Passed);
    EXPECT_EQ(Session(zweiter,
                      [&] {
                          Add("Zange");
                          Select(0);
                          Change(*Haupt().Edit1, "Hammer geschliffen");
                          SettingsDialog();
                          Menu("MenuItem11");
                          return List().Items().Count() == 2;
                      }),
              ChildOutcome::Passed);
    EXPECT_EQ(Session(erster,
                      [&] {
                          Select(1);
                          Change(*Haupt().Edit1, "Zange gerichtet");
                          Add("Feile");
                          return List().Items().Count() == 3;
                      }),
              ChildOutcome::Passed);

    ASSERT_EQ(ReadFile(kData).size(), 3u * SatzLaenge);
    EXPECT_EQ(Artikel(0), "Hammer geschliffen");
    EXPECT_EQ(Artikel(1), "Zange gerichtet");
    EXPECT_EQ(Artikel(2), "Feile");
    for (const char* name : {kData, "MQQLOX.INI", "ZERARUR.INI"}) {
        SCOPED_TRACE(name);
        struct stat info {};
        ASSERT_EQ(stat(Path(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_gid, kTestGroup);
        EXPECT_EQ(info.st_mode & 0060, 0060u) << std::oct << (info.st_mode & 07777);
    }
}

// A data file that another user created for himself alone (as the umask made files before):
// an edit and an add are refused, and the user is told that the file may not be written
// rather than that somebody edits the entry.
TEST_F(GroupDirectoryTest, AUserWhoMayNotWriteTheDataFileIsToldSo) {
    const std::string ohneRecht = Cp("Keine Schreibberechtigung für die Datei MQQ0.MQT !");
    WriteFile("MQQLOX.INI", IniText({{"Notizen", false}}));
    WriteFile(kData, RecordBytes(Entry("Hammer")));
    ASSERT_EQ(chmod(Path(kData).c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    auto refused = [&] {
        Build();
        if (!program->Start()) return false;
        user->answerNext(platform::forms::TMsgResult::Ok);
        Select(0);
        Change(*Haupt().Edit1, "Zange");
        user->answerNext(platform::forms::TMsgResult::Ok);
        Add("Feile");
        const auto& boxes = backend.Boxes();
        return boxes.size() == 2 && boxes[0].text == ohneRecht && boxes[1].text == ohneRecht;
    };
    EXPECT_EQ(quillox_test::RunInChild(refused, quillox_test::ChildUser::Unprivileged),
              ChildOutcome::Passed);
    EXPECT_EQ(ReadFile(kData), RecordBytes(Entry("Hammer")));
}

}  // namespace
}  // namespace quillox::testing
