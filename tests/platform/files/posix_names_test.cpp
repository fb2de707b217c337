// Delete, rename and replace.

#include "file_test_fixture.h"

namespace platform::files {
namespace {

using PosixNamesTest = testing_support::FileTestFixture;

TEST_F(PosixNamesTest, DeleteRemovesAnExistingFileOnly) {
    WriteFile(Path("data"), "x");
    EXPECT_TRUE(fs_.Delete(Path("data")));
    EXPECT_FALSE(Exists(Path("data")));
    EXPECT_FALSE(fs_.Delete(Path("data")));
}

// POSIX rename silently replaces an existing target, so a plain call to it would fail this test.
// The last rename fails for a different reason: "a" has already become "c", so there is no source.
TEST_F(PosixNamesTest, RenameRefusesAnExistingTarget) {
    WriteFile(Path("a"), "A");
    WriteFile(Path("b"), "B");
    EXPECT_FALSE(fs_.Rename(Path("a"), Path("b")));
    EXPECT_EQ(ReadFile(Path("a")), "A");
    EXPECT_EQ(ReadFile(Path("b")), "B");

    EXPECT_TRUE(fs_.Rename(Path("a"), Path("c")));
    EXPECT_FALSE(Exists(Path("a")));
    EXPECT_EQ(ReadFile(Path("c")), "A");
    EXPECT_FALSE(fs_.Rename(Path("a"), Path("d")));
}

// The replacement is the first argument and the target the second. The second half shows that the
// target need not exist; the call then acts like a rename to a free name.
TEST_F(PosixNamesTest, ReplacePutsTheReplacementInThePlaceOfTheTarget) {
    WriteFile(Path("data"), "old");
    WriteFile(Path("temp"), "new");
    EXPECT_TRUE(fs_.Replace(Path("temp"), Path("data")));
    EXPECT_EQ(ReadFile(Path("data")), "new");
    EXPECT_FALSE(Exists(Path("temp")));

    WriteFile(Path("temp"), "first");
    EXPECT_TRUE(fs_.Replace(Path("temp"), Path("fresh")));
    EXPECT_EQ(ReadFile(Path("fresh")), "first");
}

// A missing replacement must be noticed before the target is touched, or the old content would be
// lost.
TEST_F(PosixNamesTest, ReplaceWithoutAReplacementLeavesTheTarget) {
    WriteFile(Path("data"), "old");
    EXPECT_FALSE(fs_.Replace(Path("missing"), Path("data")));
    EXPECT_EQ(ReadFile(Path("data")), "old");
}

}  // namespace
}  // namespace platform::files
