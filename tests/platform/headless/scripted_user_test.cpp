// The scripted user and the virtual clock: a program stuck waiting for input the script does
// not give fails the test and unwinds cleanly; input a user could not give is refused; typed
// text arrives in code page 850; time passes tick by tick in order.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "headless_fixture.h"
#include "platform/forms/timer.h"
#include "platform/nls/cp850_literal.h"

namespace platform::headless {
namespace {

using namespace platform::nls::literals;
using ::testing::HasSubstr;

// F5 in the main window opens the dialog modally, which gives the tests a program that waits for
// input. Two scripted users drive the same application: failures of `user` fail the test, those of
// `watched` are collected for comparison.
class ScriptedUserTest : public HeadlessTest {
protected:
    void SetUp() override {
        Frame(form);
        Frame(dialog);
        a = AddControl(form, "A");
        form.OnScan = [this](TObject*, uint32_t& key) {
            if (key != kbF5) return;
            dialog.ShowModal();
            // Logged when ShowModal returns normally; an exception that unwinds it skips this
            // line, so the log tells the two endings apart.
            log.push_back("ShowModal returned");
        };
        form.Loaded();
        dialog.Loaded();
        form.Show();
        a->SetFocus();
    }

    TForm form{app, "Form1", "TForm"};
    TForm dialog{app, "Dialog1", "TForm"};
    TFocusControl* a = nullptr;
    // A second user on the same program whose failures the test looks at.
    std::vector<std::string> failures;
    // Declared after `failures` so that it is destroyed first: a scripted user may still report
    // from its destructor, and the list must exist then.
    ScriptedUser watched{app, backend,
                         [this](const std::string& what) { failures.push_back(what); }};
};

TEST_F(ScriptedUserTest, ModalWindowLeftOpenFailsTheTestInsteadOfHanging) {
    // The macro intercepts the failure that `user` adds and passes when there is exactly one and
    // it contains this text.
    EXPECT_NONFATAL_FAILURE(user.press(kbF5), "waits for input in the modal window Dialog1");
}

TEST_F(ScriptedUserTest, StuckProgramUnwindsItsModalShowingCleanly) {
    watched.press(kbF5);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr("modal window Dialog1"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(dialog.Modal());
    // A later modal showing runs its loop again.
    watched.whenModal([this] {
        log.push_back("in the dialog's loop");
        watched.close(dialog);
    });
    // Calls ShowModal directly instead of through F5, so no "ShowModal returned" is expected in
    // the log.
    watched.run([this] { dialog.ShowModal(); });
    EXPECT_EQ(log, (LogLines{"in the dialog's loop"}));
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(ScriptedUserTest, StuckTickLeavesItsTimerTicking) {
    TTimer* timer = Create<TTimer>(&form, "Timer1");
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        // The first tick opens a dialog that nobody closes, so the script failure unwinds through
        // the timer's handler.
        if (++ticks == 1) dialog.ShowModal();
    };
    timer->Start();
    watched.advance(100);
    ASSERT_EQ(failures.size(), 1u);
    dialog.Hide();
    watched.advance(100);
    // A timer does not run into its own tick. If the unwound first tick still counted as running,
    // the count would stay at 1.
    EXPECT_EQ(ticks, 2);
}

TEST_F(ScriptedUserTest, QuestionNobodyAnsweredFailsTheTest) {
    a->OnScan = [](TObject* sender, uint32_t&) {
        // The cast is unchecked and holds because this handler is bound to a control, which is
        // then the sender.
        static_cast<TControl*>(sender)->Application().MessageBox(
            "Eintrag löschen ?"_cp850, "Löschen"_cp850, TMsgButtons::YesNo);
    };
    watched.press(kbF4);
    // The box got its strings in code page 850, yet the report matches a plain literal, so the
    // text is converted back. The report puts the title before the text, the reverse of the call's
    // order.
    EXPECT_EQ(failures, (LogLines{"a question box nobody answered: Löschen: Eintrag löschen ?"}));
}

TEST_F(ScriptedUserTest, InputNoUserCouldGiveIsRefused) {
    TFocusControl* hidden = AddControl(form, "Hidden");
    TFocusControl* disabled = AddControl(form, "Disabled");
    hidden->Hide();
    disabled->SetEnabled(false);
    for (TControl* c : {hidden, disabled}) c->OnClick = Log(c->Name() + " clicked");
    watched.click(*hidden);
    // Unlike the hidden control, this one is on the screen: the click is no script failure, it
    // just has no effect.
    watched.click(*disabled);
    watched.whenModal([this] { watched.click(*a); });
    watched.press(kbF5);
    // The action does not close the dialog, yet no third failure follows: the refused click
    // already unwinds ShowModal, which is also why the log stays empty.
    EXPECT_EQ(failures, (LogLines{"Hidden is not on the screen",
                                  "A lies in a window that the modal window Dialog1 blocks"}));
    EXPECT_TRUE(log.empty());  // a disabled control takes no click
}

TEST_F(ScriptedUserTest, UnusedAnswersAreReported) {
    std::vector<std::string> unused;
    {
        // The report comes from the destructor, so the user lives in an inner block and `unused`
        // outside it.
        ScriptedUser once(app, backend, [&](const std::string& what) { unused.push_back(what); });
        once.answerNext(TMsgResult::Yes);
        once.inputNext("Hammer");
        once.whenModal([] {});
    }
    EXPECT_EQ(unused, (LogLines{"the test scripted what the program never asked for: 1 message "
                                "box answer, 1 input box answer, 1 action for a modal window"}));
}

TEST_F(ScriptedUserTest, TypedTextArrivesInCodePage850) {
    struct Case {
        const char* text;
        std::vector<TKeyCode> keys;
    };
    // Each character arrives as one key, whatever its length in the source: ü as 0x81 and ß as
    // 0xE1, so "Grüße" gives five keys.
    const Case cases[] = {
        {"Hammer", {'H', 'a', 'm', 'm', 'e', 'r'}},
        {"Grüße", {'G', 'r', 0x81, 0xE1, 'e'}},
        {"5 €", {'5', ' '}},  // code page 850 has no euro sign: refused
    };
    for (const Case& k : cases) {
        // The control has no OnScan and the window's handler passes on what is not F5, so typed
        // keys reach the control's own handling and are recorded there.
        a->keys.clear();
        user.type(k.text);
        EXPECT_EQ(a->keys, k.keys) << k.text;
    }
    // A tab is a key and not text; the refusal is collected by `watched`, and the message points
    // to press().
    watched.type("a\tb");
    EXPECT_THAT(failures, ::testing::ElementsAre(HasSubstr("press() keys")));
}

TEST_F(ScriptedUserTest, ClickPressesFocusesClicksAndReleases) {
    a->OnEnter = Log("enter");
    a->OnClick = Log("click");
    a->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        log.push_back("down");
    };
    a->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
        log.push_back("up");
    };
    // SetUp has focused the control already, and a focus already there runs no enter handler, so
    // it is moved away first.
    form.SetFocus();
    user.click(*a);
    EXPECT_EQ(log, (LogLines{"enter", "down", "click", "up"}));
}

TEST_F(ScriptedUserTest, MouseActionsPutThePointerOnTheScreen) {
    TPoint atRelease;
    a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
        atRelease = app.GetBackend().PointerPos();
    };
    user.rightClick(*a);
    // Window at (100, 200) with a 4-pixel border, control at (10, 20), centre (20, 15).
    EXPECT_EQ(atRelease, (TPoint{134, 239}));
}

TEST_F(ScriptedUserTest, TimeAdvancesTickByTickWithPostedRequestsBetween) {
    TTimer* t1 = Create<TTimer>(&form, "T1");
    TTimer* t2 = Create<TTimer>(&form, "T2");
    t2->SetInterval(150);
    t1->OnTimer = [&](TObject*) {
        log.push_back("T1 at " + std::to_string(backend.NowMs()));
        app.Post([this] { log.push_back("T1 posted"); });
    };
    t2->OnTimer = [&](TObject*) { log.push_back("T2 at " + std::to_string(backend.NowMs())); };
    t1->Start();
    t2->Start();
    user.advance(320);
    // A posted request runs before the next tick even when that tick is due at the same moment: at
    // 300 T1's request comes between T1 and T2.
    EXPECT_EQ(log, (LogLines{"T1 at 100", "T1 posted", "T2 at 150", "T1 at 200", "T1 posted",
                             "T1 at 300", "T1 posted", "T2 at 300"}));
    // The clock ends at the full time asked for, not at the last tick.
    EXPECT_EQ(backend.NowMs(), 320);
}

// Stand-ins with the entry points of the control classes that have gestures of their own.
class TGestures : public TFocusControl {
public:
    TGestures(TComponent* owner, std::string name, LogLines& log)
        : TFocusControl(owner, std::move(name)), log_(log) {}
    void UserSelect(int i) { Note("select", i); }
    void UserDoubleClick(int i) { Note("double click", i); }
    void UserChoose(int i) { Note("choose", i); }
    void UserClickTab(int i) { Note("tab", i); }
    void UserSelectPage(int i) { Note("page", i); }
    void UserStep(int d) { Note("step", d); }
    void UserDragBegin() { Note("border begin", 0); }
    void UserDragMove(int d) { Note("border move", d); }
    void UserDragEnd(int d) { Note("border end", d); }

private:
    void Note(const char* what, int i) {
        // The question mark betrays a gesture that came without the focus: "select 2?" would not
        // match, so the expected log also proves the press came first.
        log_.push_back(std::string(what) + " " + std::to_string(i) + (Focused() ? "" : "?"));
    }
    // Refers to the fixture's log, which outlives the control because the form owning it is
    // destroyed earlier.
    LogLines& log_;
};

// Offers UserClick(int) where TGestures has UserSelect(int); the same user.click(control, index)
// call has to reach either one.
struct TRadioLike : TFocusControl {
    using TFocusControl::TFocusControl;
    void UserClick(int i) { item = i; }
    int item = -1;
};

// Not a control, so choosing it involves no parent, bounds or focus.
struct TMenuItemLike {
    void UserClick() { ++clicks; }
    int clicks = 0;
};

TEST_F(ScriptedUserTest, GesturesReachTheClassesEntryPointsAfterThePress) {
    auto* g = Create<TGestures>(&form, "G", log);
    g->SetParent(&form);
    g->SetBounds(0, 0, 50, 50);
    auto* radio = Create<TRadioLike>(&form, "R");
    radio->SetParent(&form);
    TMenuItemLike item;
    user.click(*g, 2);
    user.doubleClick(*g, 3);
    user.choose(*g, 1);
    user.clickTab(*g, 4);
    user.selectPage(*g, 1);
    user.step(*g, -1);
    user.dragBorder(*g, 12);
    user.click(*radio, 2);
    user.chooseMenu(item);
    // A border drag of 12 arrives as one begin, one move and one end, the last two both carrying
    // the full distance.
    EXPECT_EQ(log, (LogLines{"select 2", "double click 3", "choose 1", "tab 4", "page 1", "step -1",
                             "border begin 0", "border move 12", "border end 12"}));
    // Still -1 if the click had not reached UserClick.
    EXPECT_EQ(radio->item, 2);
    EXPECT_TRUE(radio->Focused());
    EXPECT_EQ(item.clicks, 1);
}

}  // namespace
}  // namespace platform::headless
