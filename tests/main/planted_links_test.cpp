// Links that somebody who may write the shared directory planted under the program's file
// names: a data file that is a link of another user to a private file shows nothing of it and
// writes nothing into it, a link to nothing creates nothing, and a link of the directory's
// owner still works. A planted settings file is one that cannot be opened; a planted
// workstation file gives the defaults and is never written.
//
// Links of another user are made as root; as an ordinary user those cases are skipped.

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "child_process.h"
#include "entry_list_fixture.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/menu.h"
#include "platform/nls/cp850_literal.h"

namespace quillox::testing {
namespace {

using namespace platform::nls::literals;
using platform::forms::TExplorerButton;
using platform::forms::TMenuItem;
using platform::forms::TMsgResult;
using quillox_test::CanDropPrivileges;
using quillox_test::NobodyGid;
using quillox_test::NobodyUid;

// The cases plant a symbolic link in the program directory under a name the program opens, act as
// the user, and then compare the link's target with the bytes noted before. The target lies in a
// second directory beside the program directory, so emptying the one leaves the other alone. A
// link has to be in place before Start or Build. This marker stands for a target that cannot be
// opened, which lets one comparison cover both "unchanged" and "still not created".
const std::string kMissing = "<missing>";

class PlantedLinksTest : public EntryListTest {
protected:
    // The private file of another user that a link points to, outside the program directory.
    std::string Victim() const { return victimDir.string() + "/private"; }
    // A file that exists but is empty gives "" and a missing one gives kMissing, so a target that
    // was merely created is noticed too.
    std::string VictimNow() const {
        std::ifstream in(Victim(), std::ios::binary);
        if (!in) return kMissing;
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The name must be free, because symlink fails on an existing entry; the callers remove the
    // old link first. The target need not exist.
    void Plant(const std::string& name, const std::string& target, bool others) {
        ASSERT_EQ(symlink(target.c_str(), Path(name).c_str()), 0);
        if (others) {
            // lchown changes the link itself. chown would follow it, handing over the private file
            // instead, or failing when the link leads to nothing.
            ASSERT_EQ(lchown(Path(name).c_str(), NobodyUid(), NobodyGid()), 0);
        }
    }
    // The text is queued before the click, because the click is what asks for it.
    void Add(const std::string& text) {
        user->inputNext(text);
        // The cast gives null both for a missing component and for one of another type, so one
        // check covers both.
        auto* button = dynamic_cast<TExplorerButton*>(Haupt().FindComponent("ExplorerButton1"));
        ASSERT_NE(button, nullptr);
        user->click(*button);
    }
    void Menu(const char* item) {
        auto* menu = dynamic_cast<TMenuItem*>(Haupt().FindComponent(item));
        ASSERT_NE(menu, nullptr) << item;
        user->chooseMenu(*menu);
    }

    // The base constructor has already made dir, whose name holds the process id and a counter.
    // Appending to the string makes a sibling, not a child: "quillox-123-1" gives
    // "quillox-123-1-victim".
    PlantedLinksTest() {
        victimDir = dir.string() + "-victim";
        std::filesystem::create_directories(victimDir);
    }
    // The base destructor removes only dir, so the second directory is cleared here.
    ~PlantedLinksTest() override { std::filesystem::remove_all(victimDir); }

    std::filesystem::path victimDir;
};

struct DataLinkCase {
    const char* name;
    bool othersLink;
    bool victimExists;
    // The program directory is handed to the same user as the link, so that both have one owner.
    bool directoryOfTheLinksOwner;
    // The expected result: true means the new entry arrives in the target, false means an error
    // box and an untouched target.
    bool followed;
};

// The first and the last case differ only in the directory's owner, and that alone decides whether
// the link is followed.
const DataLinkCase kDataLinkCases[] = {
    {"a link of another user to a private file", true, true, false, false},
    {"a link of another user to nothing", true, false, false, false},
    {"an own link to nothing", false, false, false, false},
    {"a link of the directory's owner", true, true, true, true},
};

TEST_F(PlantedLinksTest, ADataFileLinkShowsAndWritesOnlyWhereItMayLead) {
    for (const DataLinkCase& c : kDataLinkCases) {
        SCOPED_TRACE(c.name);
        // Only this case is left out, so the own link is still tested for an ordinary user.
        if (c.othersLink && !CanDropPrivileges()) continue;
        // remove_all deletes a link without following it, so the target needs its own removal
        // below. The new directory belongs to the running user again, whatever the previous case
        // set.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::remove(Victim());
        const std::string before = c.victimExists ? testing::Record("Zange") : kMissing;
        if (c.victimExists) std::ofstream(Victim(), std::ios::binary) << before;
        WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}}));
        Plant(kData, Victim(), c.othersLink);
        if (c.directoryOfTheLinksOwner) {
            ASSERT_EQ(chown(dir.c_str(), NobodyUid(), NobodyGid()), 0);
        }
        Start();
        // Boxes from the start must not count, since the checks below expect exactly one box or
        // none from adding the entry.
        backend.ClearRecords();

        Add("Hammer");

        struct stat link {};
        // lstat looks at the link itself, which shows that the program did not replace it with a
        // plain file, whether it followed it or not.
        ASSERT_EQ(lstat(Path(kData).c_str(), &link), 0);
        EXPECT_TRUE(S_ISLNK(link.st_mode));
        if (c.followed) {
            EXPECT_EQ(List().Items().Count(), 2);
            EXPECT_TRUE(backend.Boxes().empty());
            // The target held one record, "Zange", and "Hammer" is appended to it.
            EXPECT_EQ(VictimNow().size(), 2u * SatzLaenge);
            continue;
        }
        EXPECT_EQ(List().Items().Count(), 0);
        ASSERT_EQ(backend.Boxes().size(), 1u);
        EXPECT_EQ(backend.Boxes()[0].text, "Der Eintrag konnte nicht gespeichert werden !");
        EXPECT_EQ(VictimNow(), before);
    }
}

TEST_F(PlantedLinksTest, APlantedSettingsFileCannotBeOpened) {
    // The expected text is in code page 850 like the program's own messages, because the
    // comparison is by bytes.
    const std::string message = "Ini-File kann nicht geöffnet werden. at "_cp850;
    const struct {
        const char* name;
        bool othersLink;
        bool victimExists;
    } cases[] = {
        {"a link of another user to a private file", true, true},
        {"a link of another user to nothing", true, false},
        {"an own link to nothing", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.othersLink && !CanDropPrivileges()) continue;
        // This removes the link of the previous case, not its target; in the first pass there is
        // nothing to remove and that is no error.
        std::filesystem::remove(Path("MQQLOX.INI"));
        std::filesystem::remove(Victim());
        const std::string before = c.victimExists ? IniText({{"Privat", false}}) : kMissing;
        if (c.victimExists) std::ofstream(Victim(), std::ios::binary) << before;
        Plant("MQQLOX.INI", Victim(), c.othersLink);
        backend.ClearRecords();
        // Build is used without the fixture's Start, which expects success. It also makes the
        // scripted user, so the answer can only be queued after it.
        Build();
        user->answerNext(TMsgResult::No);

        EXPECT_FALSE(program->Start());
        ASSERT_EQ(backend.Boxes().size(), 1u);
        // Finding the message at position 0 checks the beginning only; what follows "at " is left
        // open.
        EXPECT_EQ(backend.Boxes()[0].text.rfind(message, 0), 0u) << backend.Boxes()[0].text;
        EXPECT_EQ(VictimNow(), before);
    }
}

TEST_F(PlantedLinksTest, APlantedWorkstationFileGivesTheDefaultsAndIsNeverWritten) {
    if (!CanDropPrivileges()) GTEST_SKIP() << "only root makes another user's link";
    // The width differs from the default of 635, so following the link would show at once in the
    // window.
    const std::string before = "[HauptPositionSection]\r\nHauptWidth=700\r\n";
    std::ofstream(Victim(), std::ios::binary) << before;
    Plant("ZERARUR.INI", Victim(), true);
    WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}}));
    Start();
    EXPECT_EQ(Haupt().Width(), 635);

    // The box that the menu item brings up ends with the question whether to quit, and it is
    // answered with No.
    user->answerNext(TMsgResult::No);
    Menu("MenuItem11");  // "Fenstergröße speichern"

    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_TRUE(backend.Boxes()[0].text.ends_with("Programm beenden ?"));
    EXPECT_EQ(VictimNow(), before);
}

}  // namespace
}  // namespace quillox::testing
