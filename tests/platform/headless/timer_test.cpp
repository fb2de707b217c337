// Timers: periodic; starting a running timer keeps its phase, stopping ends it, restarting is
// stopping and starting; a new interval counts from the next start; a tick runs only from the
// message loop, also the nested loops of modal windows and message boxes, and never runs into
// itself.

#include <cstdint>
#include <vector>

#include "headless_fixture.h"
#include "platform/forms/timer.h"

namespace platform::headless {
namespace {

class TimerTest : public HeadlessTest {
protected:
    void SetUp() override {
        Frame(form);
        Frame(dialog);
        timer = Create<TTimer>(&form, "Timer1");
        timer->OnTimer = [this](TObject*) { ticks.push_back(backend.NowMs()); };
        form.Loaded();
        dialog.Loaded();
        form.Show();
    }

    TForm form{app, "Form1", "TForm"};
    TForm dialog{app, "Dialog1", "TForm"};
    TTimer* timer = nullptr;
    std::vector<int64_t> ticks;
};

TEST_F(TimerTest, StartStopRestartAndIntervalFollowTheirRules) {
    enum Op { Start, Stop, Restart, Interval, Advance };
    struct Step {
        Op op;
        int arg = 0;
    };
    struct Case {
        const char* rule;
        std::vector<Step> steps;
        std::vector<int64_t> ticks;
    };
    const Case cases[] = {
        {"periodic from the start", {{Start}, {Advance, 350}}, {100, 200, 300}},
        {"starting a running timer keeps its phase",
         {{Start}, {Advance, 150}, {Start}, {Advance, 200}},
         {100, 200, 300}},
        {"stopping ends it", {{Start}, {Advance, 150}, {Stop}, {Advance, 500}}, {100}},
        {"a new interval counts from the next start",
         {{Start}, {Advance, 50}, {Interval, 300}, {Advance, 200}, {Stop}, {Start}, {Advance, 400}},
         {100, 200, 550}},
        {"restarting gives a full interval from now",
         {{Start}, {Advance, 150}, {Restart}, {Advance, 200}},
         {100, 250, 350}},
    };
    for (const Case& k : cases) {
        timer->Stop();
        timer->SetInterval(100);
        backend.SetNow(0);
        ticks.clear();
        for (const Step& s : k.steps) {
            switch (s.op) {
                case Start: timer->Start(); break;
                case Stop: timer->Stop(); break;
                case Restart: timer->Stop(); timer->Start(); break;
                case Interval: timer->SetInterval(s.arg); break;
                case Advance: user.advance(s.arg); break;
            }
        }
        EXPECT_EQ(ticks, k.ticks) << k.rule;
    }
}

TEST_F(TimerTest, NoTickInsideAHandlerThatTakesTime) {
    timer->Start();
    form.OnScan = [this](TObject*, uint32_t&) {
        backend.SetNow(1000);
        log.push_back("ticks inside: " + std::to_string(ticks.size()));
    };
    user.press(kbF2);
    EXPECT_EQ(log, (LogLines{"ticks inside: 0"}));
    // The loop then delivers one tick, however late it is.
    EXPECT_EQ(ticks, (std::vector<int64_t>{1000}));
}

TEST_F(TimerTest, TicksInsideAModalWindowsLoop) {
    timer->Start();
    form.OnScan = [this](TObject*, uint32_t&) { dialog.ShowModal(); };
    timer->OnTimer = [this](TObject*) {
        log.push_back(dialog.Visible() ? "tick in the dialog" : "tick outside");
    };
    user.whenModal([this] {
        user.advance(250);
        user.close(dialog);
    });
    user.press(kbF5);
    EXPECT_EQ(log, (LogLines{"tick in the dialog", "tick in the dialog"}));
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(TimerTest, TicksInsideAMessageBox) {
    timer->Start();
    bool boxOpen = false;
    form.OnScan = [&](TObject*, uint32_t&) {
        boxOpen = true;
        app.MessageBox("Weiter ?", "Frage", TMsgButtons::YesNo);
        boxOpen = false;
    };
    timer->OnTimer = [&](TObject*) { log.push_back(boxOpen ? "tick in the box" : "tick"); };
    user.answerNext(TMsgResult::Yes, [this] { user.advance(250); });
    user.press(kbF2);
    EXPECT_EQ(log, (LogLines{"tick in the box", "tick in the box"}));
}

// A tick whose handler opens a modal window: the window's loop runs the other timers but not
// this one, which ticks again only after its handler returned.
TEST_F(TimerTest, TickThatOpensAModalWindowDoesNotRunIntoItself) {
    TTimer* other = Create<TTimer>(&form, "Timer2");
    other->OnTimer = Log("other");
    int depth = 0;
    timer->OnTimer = [&](TObject*) {
        log.push_back("tick at " + std::to_string(backend.NowMs()));
        ++depth;
        EXPECT_EQ(depth, 1);
        if (log.size() == 1) dialog.ShowModal();
        --depth;
    };
    user.whenModal([this] {
        user.advance(300);
        user.close(dialog);
    });
    timer->Start();
    other->Start();
    user.advance(100);
    EXPECT_EQ(log, (LogLines{"tick at 100", "other", "other", "other", "other", "tick at 400"}));
}

}  // namespace
}  // namespace platform::headless
