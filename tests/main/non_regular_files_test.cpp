// Files that are not regular files in the program directory: a FIFO or a device where the settings file, the
// workstation file or a data file should be neither freezes the start nor reads without end.
// Each start runs in a child process, so that a start that waits fails after 10 s instead of
// hanging the test; the child reports only whether the program did what it should.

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

// The settings file is then one that cannot be opened: the start reports it and ends.
TEST_F(ProgramTest, AFifoAsTheSettingsFileEndsTheStartWithTheOpeningError) {
    MakeFifo(Path("MQQLOX.INI"));
    const std::string message = "Ini-File kann nicht geöffnet werden. at "_cp850;
    auto reported = [&] {
        Build();
        user->answerNext(TMsgResult::No);
        const bool started = program->Start();
        const auto& boxes = backend.Boxes();
        return !started && boxes.size() == 1 && boxes[0].text.starts_with(message);
    };
    EXPECT_EQ(RunInChild(reported, ChildUser::Same, kLimit), ChildOutcome::Passed);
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
        {"workstation file a FIFO", [&] { MakeFifo(Path("ZERARUR.INI")); }},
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
        EXPECT_EQ(RunInChild(startsEmpty, ChildUser::Same, kLimit), ChildOutcome::Passed);
    }
}

}  // namespace
}  // namespace quillox::testing
