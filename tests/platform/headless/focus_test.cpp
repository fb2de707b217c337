// The focus: a move at once runs the old control's exit and then the new one's enter before
// it returns; a posted move waits for the loop; the last move wins; a focus already there is
// no change.

#include "headless_fixture.h"

namespace platform::headless {
namespace {

class FocusTest : public HeadlessTest {
protected:
    void SetUp() override {
        Frame(form);
        panel = Create<TControl>(&form, "Panel1", "TPanel");
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 200, 200);
        a = AddControl(form, "A");
        b = AddControl(form, "B");
        c = AddControl(*panel, "C");
        for (TControl* control : {a, b, c}) LogFocus(*control);
        form.Loaded();
        form.Show();
        a->SetFocus();
        log.clear();
    }

    TForm form{app, "Form1", "TForm"};
    TControl* panel = nullptr;
    TFocusControl* a = nullptr;
    TFocusControl* b = nullptr;
    TFocusControl* c = nullptr;
};

TEST_F(FocusTest, SetFocusRunsTheOldExitThenTheNewEnterBeforeItReturns) {
    b->OnEnter = [this](TObject*) {
        log.push_back("B.enter");
        EXPECT_TRUE(b->Focused());
    };
    b->SetFocus();
    log.push_back("returned");
    EXPECT_EQ(log, (LogLines{"A.exit", "B.enter", "returned"}));
    EXPECT_EQ(app.Focused(), b);
    EXPECT_EQ(form.ActiveControl(), b);
}

TEST_F(FocusTest, FocusAlreadyThereIsNoChange) {
    a->SetFocus();
    user.focus(*a);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(a->Focused());
}

TEST_F(FocusTest, PostedFocusMovesAfterTheRunningHandlerReturned) {
    a->OnScan = [this](TObject*, uint32_t&) {
        b->PostFocus();
        log.push_back(a->Focused() ? "handler ends, A still focused" : "handler ends, moved");
    };
    user.press(kbF2);
    EXPECT_EQ(log, (LogLines{"handler ends, A still focused", "A.exit", "B.enter"}));
    EXPECT_TRUE(b->Focused());
}

TEST_F(FocusTest, ExitHandlerThatMovesTheFocusWinsAndEachHandlerRunsAtMostOnce) {
    a->OnExit = [this](TObject*) {
        log.push_back("A.exit");
        c->SetFocus();
    };
    b->SetFocus();
    EXPECT_EQ(log, (LogLines{"A.exit", "C.enter"}));
    EXPECT_TRUE(c->Focused());
    EXPECT_EQ(form.ActiveControl(), c);
}

// The entry list's enter handler is also a command that focuses the list: run as the
// command, it moves the focus, its nested run as the enter handler finds the list focused,
// and the enter runs once.
TEST_F(FocusTest, EnterHandlerThatFocusesItsOwnControlIsNoChange) {
    int runs = 0;
    TNotifyEvent focusList = [&](TObject*) {
        ++runs;
        b->SetFocus();
        log.push_back("shown again");
    };
    b->OnEnter = focusList;
    focusList(nullptr);
    EXPECT_EQ(log, (LogLines{"A.exit", "shown again", "shown again"}));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(b->Focused());
}

TEST_F(FocusTest, HiddenOrDisabledControlTakesNoFocus) {
    struct Case {
        const char* what;
        void (*prepare)(TControl& control, TControl& panel);
    };
    const Case cases[] = {
        {"hidden", [](TControl& control, TControl&) { control.Hide(); }},
        {"disabled", [](TControl& control, TControl&) { control.SetEnabled(false); }},
        {"in a hidden panel", [](TControl&, TControl& p) { p.Hide(); }},
        {"in a disabled panel", [](TControl&, TControl& p) { p.SetEnabled(false); }},
    };
    for (const Case& k : cases) {
        c->Show();
        c->SetEnabled(true);
        panel->Show();
        panel->SetEnabled(true);
        k.prepare(*c, *panel);
        c->SetFocus();
        EXPECT_TRUE(a->Focused()) << k.what;
        EXPECT_TRUE(log.empty()) << k.what;
    }
}

// A window shown for the first time gives its first control in the tab order the focus.
TEST_F(FocusTest, AWindowShownFirstFocusesItsFirstControl) {
    TForm second{app, "Form2", "TForm"};
    Frame(second);
    TFocusControl* y = AddControl(second, "Y", 1);
    TFocusControl* x = AddControl(second, "X", 0);
    second.Loaded();
    second.Show();
    EXPECT_EQ(app.Focused(), x);
    EXPECT_FALSE(y->Focused());
}

// While a modal window is open, a control of the window below it does not take the focus (a
// timer tick asks for it, say): the request waits until the modal window has closed.
TEST_F(FocusTest, AFocusRequestBehindAModalWindowWaitsForItsClose) {
    TForm dialog{app, "Dialog1", "TForm"};
    Frame(dialog);
    TFocusControl* d = AddControl(dialog, "D");
    dialog.Loaded();
    bool stayed = false;
    user.whenModal([&] {
        b->SetFocus();
        stayed = d->Focused();
        dialog.Close();
    });
    user.run([&] { dialog.ShowModal(); });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(b->Focused());
}

}  // namespace
}  // namespace platform::headless
