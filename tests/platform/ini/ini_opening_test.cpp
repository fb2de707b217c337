// Opening and releasing: a missing file, a file that can be neither read nor created, a file
// only read, and a release whose write fails.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ini_test_support.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_error.h"
#include "platform/ini/ini_file.h"

namespace {

using ini_test::ReadBytes;
using ini_test::TempDir;
using ini_test::WriteBytes;
using platform::files::PosixFileSystem;
using platform::ini::EIniFile;
using platform::ini::TIniFile;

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

// True when the process ignores file permissions (it runs as root).
bool PermissionsIgnored(const TempDir& dir) {
    std::string probe = dir.File("probe");
    std::ofstream out(probe);
    bool ignored = out.good();
    out.close();
    std::filesystem::remove(probe);
    return ignored;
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

TEST(IniOpening, MissingFileInReadOnlyDirectoryThrows) {
    TempDir dir;
    PosixFileSystem fs;
    chmod(dir.path().c_str(), 0555);
    if (PermissionsIgnored(dir)) GTEST_SKIP() << "file permissions are not enforced";
    ExpectOpenFails(fs, dir.File("MQQLOX.INI"));
}

TEST(IniOpening, UnreadableFileThrowsAndStaysAsItWas) {
    TempDir dir;
    PosixFileSystem fs;
    std::string path = dir.File("MQQLOX.INI");
    WriteBytes(path, "[S]\r\nk=v\r\n");
    chmod(path.c_str(), 0200);
    if (std::ifstream(path).good()) GTEST_SKIP() << "file permissions are not enforced";
    ExpectOpenFails(fs, path);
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

TEST(IniReleasing, FailedWriteReturnsFalse) {
    TempDir dir;
    PosixFileSystem fs;
    std::string sub = dir.File("Sub");
    std::filesystem::create_directory(sub);
    TIniFile ini(fs, sub + "/ZERARUR.INI");
    ini.WriteInteger("HauptPositionSection", "HauptWidth", 800);
    std::filesystem::remove_all(sub);
    EXPECT_FALSE(ini.Release());
    EXPECT_FALSE(ini_test::Exists(sub));
}

}  // namespace
