// Only regular files on a file system with real lengths open: a FIFO, a device or a file of
// /proc in a file's place, also behind a link, is refused at once in every mode, and a link to
// a regular file still opens. /proc/self/pagemap says it is empty and reads without end;
// /proc/kmsg waits for the kernel's next message (and opens only for root).

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "child_process.h"
#include "file_test_fixture.h"

namespace platform::files {
namespace {

using quillox_test::ChildOutcome;
using quillox_test::RunInChild;

constexpr OpenMode kAllModes[] = {OpenMode::ReadShared, OpenMode::ReadSharedCreate,
                                  OpenMode::WriteSharedCreate, OpenMode::ReadExclusive,
                                  OpenMode::WriteExclusive};

struct NonRegularCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

const NonRegularCase kNonRegularCases[] = {
    {"Fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
    {"LinkToDevZero",
     [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }},
    {"LinkToDevNull",
     [](const std::string& path) { ASSERT_EQ(symlink("/dev/null", path.c_str()), 0); }},
    {"LinkToProcPagemap",
     [](const std::string& path) { ASSERT_EQ(symlink("/proc/self/pagemap", path.c_str()), 0); }},
    {"LinkToProcKmsg",
     [](const std::string& path) { ASSERT_EQ(symlink("/proc/kmsg", path.c_str()), 0); }},
};

void PrintTo(const NonRegularCase& c, std::ostream* out) { *out << c.name; }

class PosixNonRegularFileTest : public testing_support::FileTestFixture,
                             public ::testing::WithParamInterface<NonRegularCase> {};

// The open runs in a child process, so that an open that waits fails the test after 5 s
// instead of hanging it.
TEST_P(PosixNonRegularFileTest, NeverOpensAndNeverWaits) {
    const std::string path = Path("MQQ0.MQT");
    GetParam().make(path);
    for (OpenMode mode : kAllModes) {
        auto refused = [&] {
            Handle h = fs_.Open(path, mode);
            fs_.Close(h);
            return h < 0;
        };
        EXPECT_EQ(RunInChild(refused), ChildOutcome::Passed) << static_cast<int>(mode);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PosixNonRegularFileTest, ::testing::ValuesIn(kNonRegularCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

using PosixLinkedFileTest = testing_support::FileTestFixture;

TEST_F(PosixLinkedFileTest, ALinkToARegularFileOpens) {
    WriteFile(Path("real.MQT"), "0123");
    ASSERT_EQ(symlink("real.MQT", Path("MQQ0.MQT").c_str()), 0);
    Handle h = fs_.Open(Path("MQQ0.MQT"), OpenMode::ReadShared);
    ASSERT_GE(h, 0);
    char buffer[8];
    EXPECT_EQ(fs_.Read(h, buffer, 8), 4);
    fs_.Close(h);
}

}  // namespace
}  // namespace platform::files
