// Reading, writing and positioning through handles, and what a handle that is not open does.

#include <fcntl.h>
#include <unistd.h>

#include "file_test_fixture.h"

namespace platform::files {
namespace {

using PosixIoTest = testing_support::FileTestFixture;

// With ten bytes in the file, a read of 4 at position 8 gives the two bytes "89". At 10 and at 100
// it gives 0, which is the end of the file and not the -1 of a failure; seeking past the end is
// itself allowed.
TEST_F(PosixIoTest, ReadGivesWhatIsLeftBeforeTheEnd) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    struct {
        int64_t position;
        const char* bytes;
    } const cases[] = {{0, "0123"}, {8, "89"}, {10, ""}, {100, ""}};

    Handle h = fs_.Open(path, OpenMode::ReadShared);
    ASSERT_GE(h, 0);
    for (const auto& c : cases) {
        char buffer[4] = {};
        EXPECT_EQ(fs_.Seek(h, c.position, Origin::Begin), c.position);
        const std::string expected = c.bytes;
        ASSERT_EQ(fs_.Read(h, buffer, 4), static_cast<int64_t>(expected.size())) << c.position;
        EXPECT_EQ(std::string(buffer, expected.size()), expected);
    }
    fs_.Close(h);
}

// The position goes 0, 4, 7. From 7 a step of -8 would land on -1 and is refused, and the final
// step of 0 shows that neither refusal moved the position.
TEST_F(PosixIoTest, SeekFromBeginOrCurrentRefusesNegativePositions) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    Handle h = fs_.Open(path, OpenMode::ReadShared);
    ASSERT_GE(h, 0);
    EXPECT_EQ(fs_.Seek(h, 4, Origin::Begin), 4);
    EXPECT_EQ(fs_.Seek(h, 3, Origin::Current), 7);
    EXPECT_EQ(fs_.Seek(h, -8, Origin::Current), -1);
    EXPECT_EQ(fs_.Seek(h, -1, Origin::Begin), -1);
    EXPECT_EQ(fs_.Seek(h, 0, Origin::Current), 7);
    fs_.Close(h);
}

// The file has 10 bytes, so writing one byte at 12 leaves a gap at 10 and 11 that reads as zeros
// and makes the length 13.
TEST_F(PosixIoTest, WriteOverwritesInPlaceAndExtendsPastTheEnd) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    Handle h = fs_.Open(path, OpenMode::WriteSharedCreate);
    ASSERT_GE(h, 0);
    EXPECT_EQ(fs_.Seek(h, 2, Origin::Begin), 2);
    EXPECT_EQ(fs_.Write(h, "ab", 2), 2);
    EXPECT_EQ(fs_.Seek(h, 12, Origin::Begin), 12);
    EXPECT_EQ(fs_.Write(h, "@", 1), 1);
    EXPECT_TRUE(fs_.Flush(h));
    fs_.Close(h);
    // The length is passed because a string built from the literal alone would end at the first
    // zero byte.
    EXPECT_EQ(ReadFile(path), std::string("01ab456789\0\0@", 13));
}

// A closed handle, a negative one and a descriptor this file system did not open are no
// handles: every call fails, and closing them leaves the foreign descriptor open.
TEST_F(PosixIoTest, HandlesThatAreNotOpenFail) {
    const std::string path = Path("data");
    WriteFile(path, "0123456789");
    Handle closed = fs_.Open(path, OpenMode::WriteSharedCreate);
    ASSERT_GE(closed, 0);
    fs_.Close(closed);
    // Opened for reading and writing, so that a call wrongly passed on to this descriptor would
    // succeed and be noticed instead of failing for want of access.
    int foreign = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(foreign, 0);

    for (Handle h : {closed, Handle{-9}, Handle{foreign}}) {
        char buffer[4];
        EXPECT_EQ(fs_.Read(h, buffer, 4), -1) << h;
        EXPECT_EQ(fs_.Write(h, "ab", 2), -1) << h;
        EXPECT_EQ(fs_.Seek(h, 0, Origin::Begin), -1) << h;
        EXPECT_FALSE(fs_.Flush(h)) << h;
        EXPECT_FALSE(fs_.Lock(h, 1723, 1, 0)) << h;
        EXPECT_FALSE(fs_.Unlock(h, 1723, 1)) << h;
        fs_.Close(h);
    }
    // F_GETFD gives -1 for a closed descriptor, so this proves that the Close in the loop did not
    // reach the foreign one.
    EXPECT_NE(fcntl(foreign, F_GETFD), -1);
    ::close(foreign);
    EXPECT_EQ(ReadFile(path), "0123456789");
}

}  // namespace
}  // namespace platform::files
