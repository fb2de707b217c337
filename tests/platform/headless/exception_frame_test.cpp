// The exception frame of the message loop: an exception leaving a handler is reported in the
// question box; No returns to the loop as the handler left the program, Yes ends the program
// through the last-resort report with exit code 0.

#include <regex>

#include "headless_fixture.h"
#include "platform/error.h"
#include "platform/forms/timer.h"

namespace platform::headless {
namespace {

// The eight hex digits vary, so they are captured, not compared. A match must cover the whole
// text, as in "Boom at 0000ABCD !" followed by the question on the next line.
const std::regex kQuestion("Boom at ([0-9A-F]{8}) !\nProgramm beenden \\?");

class ExceptionFrameTest : public HeadlessTest {
protected:
    void SetUp() override {
        Frame(form);
        timer = Create<TTimer>(&form, "Timer1");
        form.OnScan = [this](TObject*, uint32_t& key) {
            if (key == kbF2) Fail();
            // The throw happens when the loop runs the request, after this key handler has
            // returned.
            if (key == kbF3) app.Post([this] { Fail(); });
            if (key == kbF4) timer->Start();
            if (key == kbF9) log.push_back("F9 handled");
        };
        timer->OnTimer = [this](TObject*) {
            // Stops first because Fail() does not return; a timer left running would tick again
            // and raise another question.
            timer->Stop();
            Fail();
        };
        form.Loaded();
        form.Show();
    }

    void Fail() {
        log.push_back("before the exception");
        throw EPlatform("Boom");
    }

    TForm form{app, "Form1", "TForm"};
    TTimer* timer = nullptr;
};

TEST_F(ExceptionFrameTest, AnsweredNoTheLoopGoesOnWithLaterInput) {
    struct Case {
        const char* where;
        TKeyCode key;
    };
    const Case cases[] = {
        {"a key handler", kbF2},
        {"a posted request", kbF3},
        {"a timer tick", kbF4},
    };
    for (const Case& k : cases) {
        backend.ClearRecords();
        log.clear();
        // Must come before the key press, since the question can open while the press is still
        // being handled.
        user.answerNext(TMsgResult::No);
        user.press(k.key);
        // Gives the timer case its one tick; in the other cases no timer is running.
        user.advance(100);
        // The logged F9 proves that the loop still delivers input after the exception.
        user.press(kbF9);
        // Stops the test here on a wrong count, because the next line indexes the list.
        ASSERT_EQ(backend.Boxes().size(), 1u) << k.where;
        const RecordedBox& box = backend.Boxes()[0];
        EXPECT_TRUE(std::regex_match(box.text, kQuestion)) << k.where << ": " << box.text;
        EXPECT_EQ(box.buttons, TMsgButtons::YesNo) << k.where;
        EXPECT_EQ(log, (LogLines{"before the exception", "F9 handled"})) << k.where;
    }
}

TEST_F(ExceptionFrameTest, AnsweredYesTheLastResortReportEndsTheProgram) {
    user.answerNext(TMsgResult::Yes);
    // No real exit code of this test, so a missing EHalt is told apart from an exit with 0.
    int exitCode = -1;
    try {
        user.press(kbF2);
    } catch (const EHalt& halt) {
        exitCode = halt.exitCode;
    }
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(backend.Boxes().size(), 2u);
    // Holds positions inside the recorded text, not copies, so that record must stay unchanged
    // until question[1] is read below.
    std::smatch question;
    ASSERT_TRUE(std::regex_match(backend.Boxes()[0].text, question, kQuestion));
    const RecordedBox& last = backend.Boxes()[1];
    EXPECT_EQ(last.title, "Exception occured");
    // Reuses the digits captured from the question, so both boxes must report the same value.
    EXPECT_EQ(last.text,
              "Exception occured: Boom at " + question[1].str() + "\nProgram is terminated.");
    EXPECT_EQ(last.buttons, TMsgButtons::Ok);
}

}  // namespace
}  // namespace platform::headless
