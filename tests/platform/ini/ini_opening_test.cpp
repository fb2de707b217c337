// Opening and releasing: a missing file, a file that can be neither read nor created, a file
// only read, and a release whose write fails.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "ini_test_support.h"
#include "platform/files/endless_file_system.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_error.h"
#include "platform/ini/ini_file.h"

namespace {

using ini_test::ReadBytes;
using ini_test::TempDir;
using ini_test::WriteBytes;
using platform::files::PosixFileSystem;
using platform::files::testing_support::EndlessFileSystem;
using platform::ini::EIniFile;
using platform::ini::TIniFile;
using quillox_test::ChildOutcome;
using quillox_test::RunInChild;

// "Ini-File kann nicht geöffnet werden." in code page 850.
const std::string kOpenMessage = "Ini-File kann nicht ge\x94" "ffnet werden.";

TEST(IniOpening, MissingFileGivesDefaultsAndLeavesNoFile) {
    TempDir dir;
    PosixFileSystem fs;
    std::string path = dir.File("MQQLOX.INI");
    TIniFile ini(fs, path);
    EXPECT_TRUE(dir.Names().empty());
    EXPECT_EQ(ini.ReadString("TabsSection", "TabNr0", "Notizen"), "Notizen");
    EXPECT_EQ(ini.ReadInteger("TabsSection", "TabAnzahl", 2), 2);
    EXPECT_TRUE(ini.ReadBool("TabsSection", "Bestell1", true));
    EXPECT_TRUE(ini.Release());
    EXPECT_TRUE(dir.Names().empty());
}

void ExpectOpenFails(PosixFileSystem& fs, const std::string& path) {
    try {
        TIniFile ini(fs, path);
        ADD_FAILURE() << "opened " << path;
    } catch (const EIniFile& e) {
        EXPECT_EQ(std::string(e.what()), kOpenMessage);
    }
}

TEST(IniOpening, FileThatCanNeitherBeReadNorCreatedThrows) {
    TempDir dir;
    PosixFileSystem fs;
    std::filesystem::create_directory(dir.File("Sub.INI"));
    ExpectOpenFails(fs, dir.File("NoSuchDir/MQQLOX.INI"));
    ExpectOpenFails(fs, dir.File("Sub.INI"));
    EXPECT_FALSE(ini_test::Exists(dir.File("NoSuchDir")));
}

// A FIFO in the settings file's place would hold the opening for ever, a link to /dev/zero
// would read without end: both are a file that cannot be opened. The opening runs in a child
// process, so that one that waits fails the test after 5 s instead of hanging it.
TEST(IniOpening, AFileThatIsNoRegularFileThrowsAtOnce) {
    const std::function<void(const std::string&)> kinds[] = {
        [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); },
        [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
    };
    for (const auto& make : kinds) {
        TempDir dir;
        PosixFileSystem fs;
        const std::string path = dir.File("MQQLOX.INI");
        make(path);
        auto throwsTheOpeningError = [&] {
            try {
                TIniFile ini(fs, path);
            } catch (const EIniFile& e) {
                return std::string(e.what()) == kOpenMessage;
            }
            return false;
        };
        EXPECT_EQ(RunInChild(throwsTheOpeningError), ChildOutcome::Passed) << path;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"MQQLOX.INI"});
    }
}

// No settings file is that long: a file that holds more than 16 MiB, or reads without end as a
// file of /proc may, is one that cannot be read, and the reading stops there.
TEST(IniOpening, AFileBeyondSixteenMebibytesCannotBeRead) {
    TempDir dir;
    PosixFileSystem fs;
    const std::string path = dir.File("MQQLOX.INI");
    const std::string line = "; comment\r\n";
    std::string text;
    while (static_cast<int64_t>(text.size() + line.size()) <= TIniFile::kMostBytes) text += line;
    text += std::string(TIniFile::kMostBytes - static_cast<int64_t>(text.size()), ';');
    WriteBytes(path, text);
    EXPECT_NO_THROW(TIniFile ini(fs, path)) << "exactly 16 MiB";
    WriteBytes(path, text + ";");
    ExpectOpenFails(fs, path);

    for (int64_t length : {int64_t{0}, int64_t{100}}) {
        SCOPED_TRACE(length);
        EndlessFileSystem endless(fs, length);
        try {
            TIniFile ini(endless, path);
            ADD_FAILURE() << "read a file without end";
        } catch (const EIniFile& e) {
            EXPECT_EQ(std::string(e.what()), kOpenMessage);
        }
        EXPECT_LE(endless.BytesRead(), TIniFile::kMostBytes + 4096);
    }
}

// Whether opening `path` fails with the opening error, tried by "nobody" when the test runs as
// root, so that the permissions really apply.
bool OpeningFailsForAnOrdinaryUser(const std::string& path) {
    auto fails = [&] {
        PosixFileSystem fs;
        try {
            TIniFile ini(fs, path);
        } catch (const EIniFile& e) {
            return std::string(e.what()) == kOpenMessage;
        }
        return false;
    };
    return RunInChild(fails, quillox_test::ChildUser::Unprivileged) == ChildOutcome::Passed;
}

TEST(IniOpening, MissingFileInReadOnlyDirectoryThrows) {
    TempDir dir;
    chmod(dir.path().c_str(), 0555);
    EXPECT_TRUE(OpeningFailsForAnOrdinaryUser(dir.File("MQQLOX.INI")));
    EXPECT_TRUE(dir.Names().empty());
}

TEST(IniOpening, UnreadableFileThrowsAndStaysAsItWas) {
    TempDir dir;
    chmod(dir.path().c_str(), 0755);
    std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, "[S]\r\nk=v\r\n");
    chmod(path.c_str(), 0200);
    EXPECT_TRUE(OpeningFailsForAnOrdinaryUser(path));
    chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadBytes(path), "[S]\r\nk=v\r\n");
}

// Neither Release() nor the destructor writes a file that was only read, even one whose
// rewrite would differ (LF line ends, a comment, no empty lines).
TEST(IniOpening, FileOnlyReadIsNeverRewritten) {
    TempDir dir;
    PosixFileSystem fs;
    std::string path = dir.File("MQQLOX.INI");
    const std::string original = "; hand made\n[TabsSection]\nTabAnzahl=3\n";
    WriteBytes(path, original);
    platform::files::FileStamp before = fs.Stamp(path);
    {
        TIniFile ini(fs, path);
        EXPECT_EQ(ini.ReadInteger("TabsSection", "TabAnzahl", 2), 3);
        EXPECT_EQ(ini.ReadString("TabsSection", "TabNr0", "Notizen"), "Notizen");
        EXPECT_FALSE(ini.ReadBool("TabsSection", "Bestell0", false));
        EXPECT_TRUE(ini.Release());
    }
    {
        TIniFile ini(fs, path);
        EXPECT_EQ(ini.ReadInteger("TabsSection", "TabAnzahl", 2), 3);
    }
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(fs.Stamp(path), before);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"MQQLOX.INI"});
}

TEST(IniReleasing, DestructorWritesWhenReleaseWasNotCalled) {
    TempDir dir;
    PosixFileSystem fs;
    std::string path = dir.File("ZERARUR.INI");
    {
        TIniFile ini(fs, path);
        ini.WriteInteger("HauptPositionSection", "HauptWidth", 800);
    }
    EXPECT_EQ(ReadBytes(path), "[HauptPositionSection]\r\n\r\nHauptWidth=800\r\n\r\n");
}

// Opens `name` in a new directory "Sub" of `dir` and changes a value; then the directory
// goes, so that the release cannot write the file.
std::unique_ptr<TIniFile> ChangedWithoutItsDirectory(PosixFileSystem& fs, const TempDir& dir,
                                                     const std::string& name) {
    const std::string sub = dir.File("Sub");
    std::filesystem::create_directory(sub);
    auto ini = std::make_unique<TIniFile>(fs, sub + "/" + name);
    ini->WriteInteger("HauptPositionSection", "HauptWidth", 800);
    std::filesystem::remove_all(sub);
    return ini;
}

// The release that reports: the class library's failure, as the settings dialog's close needs.
TEST(IniReleasing, ReleaseOrRaiseThrowsTheOpeningErrorWhenTheWriteFails) {
    TempDir dir;
    PosixFileSystem fs;
    const std::string sub = dir.File("Sub");
    auto ini = ChangedWithoutItsDirectory(fs, dir, "MQQLOX.INI");
    try {
        ini->ReleaseOrRaise();
        ADD_FAILURE() << "no failure";
    } catch (const EIniFile& e) {
        EXPECT_EQ(std::string(e.what()), kOpenMessage);
    }
    // The failed release was the release: the directory back, the destructor writes nothing.
    std::filesystem::create_directory(sub);
    ini.reset();
    EXPECT_FALSE(ini_test::Exists(sub + "/MQQLOX.INI"));

    TIniFile written(fs, dir.File("MQQLOX.INI"));
    written.WriteInteger("ProgrammSection", "AutoSaveZeit", 10000);
    EXPECT_NO_THROW(written.ReleaseOrRaise());
    EXPECT_TRUE(ini_test::Exists(dir.File("MQQLOX.INI")));
}

TEST(IniReleasing, FailedWriteReturnsFalse) {
    TempDir dir;
    PosixFileSystem fs;
    auto ini = ChangedWithoutItsDirectory(fs, dir, "ZERARUR.INI");
    EXPECT_FALSE(ini->Release());
    EXPECT_FALSE(ini_test::Exists(dir.File("Sub")));
}

}  // namespace
