// Forms and controls on the screen: the form's window, a control of a class without a peer of
// its own, and the user's input coming back into the platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "platform/nls/cp850_literal.h"
#include "qt_fixture.h"

namespace platform::qt {
namespace {

using namespace platform::nls::literals;

// A control that takes the focus and records what reaches its own key handling.
class FocusControl : public TControl {
public:
    FocusControl(TComponent* owner, std::string name) : TControl(owner, std::move(name), "TFancy") {}
    bool CanFocus() const override { return true; }
    void KeyDefault(TKeyCode code) override {
        keys.push_back(code);
        TControl::KeyDefault(code);
    }
    std::vector<TKeyCode> keys;
};

class QtPeerTest : public QtBackendTest {
protected:
    QtPeerTest() {
        form.SetBounds(100, 50, 408, 328);  // client 400 x 300
        form.SetCaption("Grüße"_cp850);
        control = Create<FocusControl>(&form, "Fancy1");
        control->SetParent(&form);
        control->SetBounds(10, 20, 100, 50);
        control->SetColor(0x008000);
        other = Create<FocusControl>(&form, "Fancy2");
        other->SetParent(&form);
        other->SetBounds(200, 20, 100, 50);
        form.Loaded();
    }
    QWidget* Window() { return backend.WidgetOf(form); }
    QWidget* Widget(TControl* c) { return backend.WidgetOf(*c); }
    void Press(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent key(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(target, &key);
    }

    FocusControl* control = nullptr;
    FocusControl* other = nullptr;
};

TEST_F(QtPeerTest, FormBecomesAWindowWithItsClientSizeCaptionAndPlace) {
    EXPECT_EQ(Window()->windowTitle(), QString::fromUtf8("Grüße"));
    EXPECT_EQ(Window()->size(), QSize(400, 300));
    EXPECT_FALSE(Window()->isVisible());
    form.Show();
    EXPECT_TRUE(Window()->isVisible());
    // Left 100; the frame's top edge Bottom + Height below the top of the screen
    EXPECT_EQ(Window()->pos(), QPoint(100, backend.ScreenHeight() - 50 - 328));
    form.Hide();
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(QtPeerTest, ControlIsPlacedFromTheLowerLeftAndColoured) {
    QWidget* w = Widget(control);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->window(), Window());
    EXPECT_EQ(w->geometry(), QRect(10, 300 - 20 - 50, 100, 50));
    EXPECT_TRUE(w->autoFillBackground());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 0x80, 0));

    // a lower window keeps the control at its distance from the lower edge
    form.SetBounds(100, 50, 408, 228);
    EXPECT_EQ(w->geometry(), QRect(10, 200 - 20 - 50, 100, 50));
    control->SetBounds(30, 0, 60, 10);
    EXPECT_EQ(w->geometry(), QRect(30, 190, 60, 10));
    control->Hide();
    EXPECT_TRUE(w->isHidden());
}

// The desktop resizes the window from its upper-left corner: the form takes the new size, and
// the window stays where the desktop put it (it does not grow upwards).
TEST_F(QtPeerTest, UserResizeKeepsTheWindowWhereTheDesktopPutIt) {
    form.Show();
    QPoint place = Window()->pos();
    Window()->resize(450, 350);
    QApplication::processEvents();
    EXPECT_EQ(form.ClientWidth(), 450);
    EXPECT_EQ(form.ClientHeight(), 350);
    EXPECT_EQ(Window()->size(), QSize(450, 350));
    EXPECT_EQ(Window()->pos(), place);
    EXPECT_EQ(Widget(control)->geometry(), QRect(10, 350 - 20 - 50, 100, 50));
}

TEST_F(QtPeerTest, ClosingTheWindowAsksTheForm) {
    struct Case {
        TCloseAction action;
        bool visibleAfter;
    };
    for (Case c : {Case{TCloseAction::None, true}, Case{TCloseAction::Hide, false}}) {
        form.OnClose = [&](TObject*, TCloseAction& action) { action = c.action; };
        form.Show();
        Window()->close();
        EXPECT_EQ(form.Visible(), c.visibleAfter);
        EXPECT_EQ(Window()->isVisible(), c.visibleAfter);
    }
}

TEST_F(QtPeerTest, KeyGoesToTheScanFirstAndOnlyUnconsumedToTheControl) {
    form.Show();
    control->SetFocus();
    std::vector<TKeyCode> scanned;
    control->OnScan = [&](TObject*, uint32_t& code) {
        scanned.push_back(code);
        if (code == kbF9) code = 0;
    };
    Press(Widget(control), Qt::Key_F9);
    Press(Widget(control), Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(scanned, (std::vector<TKeyCode>{0x128, 0xB24}));
    EXPECT_EQ(control->keys, (std::vector<TKeyCode>{0xB24}));

    // Tab is the control's own: the focus moves to the next control, and Qt's focus with it
    Press(Widget(control), Qt::Key_Tab);
    EXPECT_EQ(app.Focused(), other);
    EXPECT_EQ(Window()->focusWidget(), Widget(other));
}

TEST_F(QtPeerTest, MouseButtonReachesTheControlInItsOwnCoordinates) {
    form.Show();
    std::vector<std::tuple<TMouseButton, int, int>> downs;
    control->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        downs.emplace_back(b, x, y);
    };
    QWidget* w = Widget(control);
    QPointF at(5, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent left(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &left);
    using Down = std::tuple<TMouseButton, int, int>;
    EXPECT_EQ(downs, (std::vector<Down>{{TMouseButton::Right, 5, 39}, {TMouseButton::Left, 5, 39}}));
    EXPECT_EQ(app.Focused(), control);  // mouse button 1 focuses a control that takes the focus
}

// The application font chosen at the start reaches the windows made before it, and their
// controls without a font of their own; a window or control with its own keeps it.
TEST_F(QtPeerTest, ApplicationFontReachesEveryWindowMadeBefore) {
    TForm about(app, "Info", "TInfo");
    about.SetBounds(0, 0, 300, 200);
    auto* label = Create<FocusControl>(&about, "Label1");
    label->SetParent(&about);
    label->SetBounds(10, 10, 200, 20);
    auto* own = Create<FocusControl>(&about, "Label2");
    own->SetParent(&about);
    own->SetBounds(10, 40, 200, 20);
    own->SetFont(TFont{"Helv", 12});
    about.Loaded();
    form.SetFont(TFont{"Helv", 9});

    app.SetFont(TFont{"Helv", 8});
    EXPECT_EQ(Widget(&about)->font().pointSize(), 8);
    EXPECT_EQ(Widget(label)->font().pointSize(), 8);
    EXPECT_EQ(Widget(own)->font().pointSize(), 12);
    EXPECT_EQ(Window()->font().pointSize(), 9);
    EXPECT_EQ(Widget(control)->font().pointSize(), 9);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A wait box: shown modelessly by a handler of a modal window before a long piece of work, it
// is painted before Show returns and stands above the modal window; shown without a modal
// window open, it stands above none.
TEST_F(QtPeerTest, ModelessWindowIsPaintedAtOnceAndStandsAboveTheModalOne) {
    TForm selection(app, "SelFenst", "TSelFenst");
    selection.SetBounds(0, 0, 300, 200);
    selection.Loaded();
    TForm wait(app, "InfoDial", "TInfoDial");
    wait.SetBounds(0, 0, 400, 120);
    auto* label = Create<FocusControl>(&wait, "Label1");
    label->SetParent(&wait);
    label->SetBounds(10, 10, 280, 20);
    wait.Loaded();
    PaintCounter counter;
    Widget(label)->installEventFilter(&counter);
    int paintsWhenShown = -1;
    QWindow* standsAbove = nullptr;
    app.Post([&] {  // inside the modal window's loop, as its button's handler
        wait.Show();
        paintsWhenShown = counter.paints;
        standsAbove = Widget(&wait)->windowHandle()->transientParent();
        selection.Close();
    });
    app.Dispatch([&] { selection.ShowModal(); });
    EXPECT_GT(paintsWhenShown, 0);
    EXPECT_EQ(standsAbove, Widget(&selection)->windowHandle());

    wait.Hide();
    wait.Show();
    EXPECT_EQ(Widget(&wait)->windowHandle()->transientParent(), nullptr);
}

}  // namespace
}  // namespace platform::qt
