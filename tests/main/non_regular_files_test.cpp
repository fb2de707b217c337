// Files that are not regular files in the program directory: a FIFO, a device or a file of
// /proc where the settings file, the workstation file or a data file should be neither freezes
// the start nor reads without end. /proc/self/pagemap says it is empty and reads without end
// (unbounded, it costs hundreds of megabytes a second); /proc/kmsg waits for the kernel's
// next message. Each start runs in a child process, so that a start that waits fails after
// 10 s instead of hanging the test; the child reports only whether the program did what it
// should, with its memory grown by less than 64 MiB.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "child_process.h"
#include "platform/nls/cp850_literal.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using namespace platform::nls::literals;
using platform::forms::TMsgResult;
using quillox_test::ChildOutcome;
using quillox_test::ChildUser;
using quillox_test::RunInChild;

constexpr std::chrono::seconds kLimit{10};

void MakeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }
void LinkTo(const char* target, const std::string& path) {
    ASSERT_EQ(symlink(target, path.c_str()), 0);
}

// The largest resident size the process has had, in bytes.
int64_t MostResident() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t{usage.ru_maxrss} * 1024;
}

// Runs `step` in a child with the time limit; it passes when the step does and the child's
// memory grew by less than 64 MiB meanwhile.
ChildOutcome WithinLimits(const std::function<bool()>& step) {
    return RunInChild(
        [&] {
            const int64_t before = MostResident();
            return step() && MostResident() - before < (int64_t{64} << 20);
        },
        ChildUser::Same, kLimit);
}

struct Kind {
    const char* what;
    std::function<void(const std::string& path)> make;
};

const Kind kKinds[] = {
    {"a FIFO", MakeFifo},
    {"a link to /proc/self/pagemap", [](const std::string& p) { LinkTo("/proc/self/pagemap", p); }},
    {"a link to /proc/kmsg", [](const std::string& p) { LinkTo("/proc/kmsg", p); }},
};

// The settings file is then one that cannot be opened: the start reports it and ends.
TEST_F(ProgramTest, ASettingsFileThatIsNoRegularFileEndsTheStartWithTheOpeningError) {
    const std::string message = "Ini-File kann nicht geöffnet werden. at "_cp850;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        std::filesystem::remove(Path("MQQLOX.INI"));
        kind.make(Path("MQQLOX.INI"));
        auto reported = [&] {
            Build();
            user->answerNext(TMsgResult::No);
            const bool started = program->Start();
            const auto& boxes = backend.Boxes();
            return !started && boxes.size() == 1 && boxes[0].text.starts_with(message);
        };
        EXPECT_EQ(WithinLimits(reported), ChildOutcome::Passed);
    }
}

// A data file that is no regular file is a category without entries, a workstation file that
// is none gives the default window size; neither shows a message.
TEST_F(ProgramTest, ADataOrWorkstationFileThatIsNoRegularFileIsLikeNoFile) {
    struct Fall {
        const char* what;
        std::function<void()> make;
    };
    const Fall faelle[] = {
        {"data file a FIFO", [&] { MakeFifo(Path("MQQ0.MQT")); }},
        {"data file a link to /dev/zero",
         [&] { ASSERT_EQ(symlink("/dev/zero", Path("MQQ0.MQT").c_str()), 0); }},
        {"data file a link to /proc/self/pagemap",
         [&] { LinkTo("/proc/self/pagemap", Path("MQQ0.MQT")); }},
        {"data file a link to /proc/kmsg", [&] { LinkTo("/proc/kmsg", Path("MQQ0.MQT")); }},
        {"workstation file a FIFO", [&] { MakeFifo(Path("ZERARUR.INI")); }},
        {"workstation file a link to /proc/self/pagemap",
         [&] { LinkTo("/proc/self/pagemap", Path("ZERARUR.INI")); }},
        {"workstation file a link to /proc/kmsg",
         [&] { LinkTo("/proc/kmsg", Path("ZERARUR.INI")); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.what);
        std::filesystem::remove(Path("MQQ0.MQT"));
        std::filesystem::remove(Path("ZERARUR.INI"));
        f.make();
        auto startsEmpty = [&] {
            Build();
            return program->Start() && Haupt().ListBox1->Items().Count() == 0 &&
                   Haupt().Width() == 635 && backend.Boxes().empty();
        };
        EXPECT_EQ(WithinLimits(startsEmpty), ChildOutcome::Passed);
    }
}

}  // namespace
}  // namespace quillox::testing
