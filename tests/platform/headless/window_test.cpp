// Windows: a modal showing returns when the window closed and the window before becomes active
// again with its last control focused; a window shown inactive takes neither activation nor
// focus; closing a window that is not shown has no effect; OnSetupShow runs once before the
// first showing, also in the start-up with a splash window; OnRestore runs on the way back to
// the normal size.

#include "headless_fixture.h"
#include "platform/forms/explorer_button.h"

namespace platform::headless {
namespace {

class WindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        for (TForm* f : {&main, &dialog, &splash}) Frame(*f);
        a = AddControl(main, "A");
        b = AddControl(main, "B");
        d = AddControl(dialog, "D");
        main.Loaded();
        dialog.Loaded();
        splash.Loaded();
    }

    TForm main{app, "Haupt", "THaupt"};
    TForm dialog{app, "Setup", "TSetup"};
    TForm splash{app, "StartLgo", "TStartLgo"};
    TFocusControl* a = nullptr;
    TFocusControl* b = nullptr;
    TFocusControl* d = nullptr;
};

TEST_F(WindowTest, ClosedModalWindowGivesTheWindowBeforeActivationAndFocusBack) {
    main.Show();
    b->SetFocus();
    main.OnScan = [this](TObject*, uint32_t&) {
        dialog.ShowModal();
        log.push_back("ShowModal returned");
    };
    main.OnActivate = Log("main active");
    dialog.OnClose = [this](TObject*, TCloseAction&) { log.push_back("dialog closes"); };
    auto* ok = Create<TExplorerButton>(&dialog, "OK");
    ok->SetParent(&dialog);
    ok->OnClick = [this](TObject*) { dialog.Close(); };
    user.whenModal([this, ok] {
        EXPECT_EQ(app.ActiveForm(), &dialog);
        user.click(*d);
        user.click(*ok);
    });
    user.press(kbF5);
    EXPECT_EQ(log, (LogLines{"dialog closes", "main active", "ShowModal returned"}));
    EXPECT_EQ(app.ActiveForm(), &main);
    EXPECT_TRUE(b->Focused());
}

// A notice shown inactive while the focused control's own handler runs: the control keeps
// the focus, its exit does not run, and hiding the notice activates nothing.
TEST_F(WindowTest, AWindowShownInactiveLeavesTheActiveWindowAndItsFocus) {
    main.Show();
    b->SetFocus();
    log.clear();
    main.OnActivate = Log("main active");
    dialog.OnShow = Log("notice shown");
    dialog.ShowInactive();
    EXPECT_TRUE(dialog.Visible());
    dialog.Close();
    EXPECT_EQ(log, (LogLines{"notice shown"}));
    EXPECT_EQ(app.ActiveForm(), &main);
    EXPECT_TRUE(b->Focused());
}

TEST_F(WindowTest, ClosingAWindowThatIsNotShownHasNoEffect) {
    struct Case {
        const char* what;
        TForm* form;
        bool showAndHide;
    };
    const Case cases[] = {
        {"a window never shown", &dialog, false},
        {"a window shown and hidden again", &dialog, true},
        {"the main window while hidden", &main, true},
    };
    for (const Case& k : cases) {
        int closes = 0;
        k.form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
        if (k.showAndHide) {
            k.form->Show();
            k.form->Hide();
        }
        k.form->Close();
        EXPECT_EQ(closes, 0) << k.what;
        EXPECT_FALSE(app.Terminated()) << k.what;
    }
}

TEST_F(WindowTest, ClosingTheMainWindowEndsTheLoop) {
    main.Show();
    main.OnClose = [this](TObject*, TCloseAction&) { log.push_back("main closes"); };
    user.whenModal([this] { user.close(main); });
    user.run([this] { app.Run(); });
    EXPECT_EQ(log, (LogLines{"main closes"}));
    EXPECT_TRUE(app.Terminated());
}

TEST_F(WindowTest, SetupShowRunsOnceBeforeTheFirstShowing) {
    main.OnSetupShow = [this](TObject*) {
        log.push_back(main.Visible() ? "main setup, visible" : "main setup, hidden");
    };
    a->OnSetupShow = Log("A setup");
    main.OnShow = Log("main shown");
    main.Show();
    main.Hide();
    main.Show();
    EXPECT_EQ(log, (LogLines{"main setup, hidden", "A setup", "main shown", "main shown"}));
}

// The start sequence runs in the main window's set-up: it shows the splash window, hides the
// main window, shows the main window again only when the splash holds the focus, focuses the
// list and closes the splash. Either way the main window ends up shown and active.
class StartUpTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartUpTest, SplashWindowInTheSetUpShowsTheMainWindowOnce) {
    const bool splashKeepsFocus = GetParam();
    int setups = 0;
    int shows = 0;
    main.OnShow = [&](TObject*) { ++shows; };
    main.OnSetupShow = [&](TObject*) {
        ++setups;
        splash.Show();
        main.Hide();
        if (!splashKeepsFocus) app.SetFocus(nullptr);  // the user went to another program
        if (app.Focused() == &splash) main.Show();
        a->SetFocus();
        splash.Close();
    };
    user.run([this] { main.Show(); });
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(splash.Visible());
    EXPECT_EQ(app.ActiveForm(), &main);
    EXPECT_TRUE(a->Focused());
}

INSTANTIATE_TEST_SUITE_P(SplashFocus, StartUpTest, ::testing::Bool());

TEST_F(WindowTest, RestoreRunsOnTheWayBackToTheNormalSize) {
    main.Show();
    main.OnRestore = Log("restore");
    struct Case {
        TWindowState from;
        int restores;
    };
    const Case cases[] = {
        {TWindowState::Minimized, 1},
        {TWindowState::Maximized, 1},
        {TWindowState::Normal, 0},
    };
    for (const Case& k : cases) {
        log.clear();
        if (k.from == TWindowState::Minimized) {
            user.minimize(main);
        } else {
            main.SetWindowState(k.from);
        }
        EXPECT_EQ(main.Showing(), k.from != TWindowState::Minimized);
        user.restore(main);
        EXPECT_EQ(log.size(), size_t(k.restores)) << int(k.from);
        EXPECT_EQ(main.WindowState(), TWindowState::Normal);
        EXPECT_EQ(app.ActiveForm(), &main);
    }
}

}  // namespace
}  // namespace platform::headless
