// The message loop on Qt: timers and posted requests while the loop waits and inside Qt's own
// nested loops; the message box, the input box and the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/forms/timer.h"
#include "platform/qt/modal_guard.h"
#include "platform/nls/cp850_literal.h"
#include "qt_fixture.h"

namespace platform::qt {
namespace {

using namespace platform::nls::literals;

// Upper limit for a wait that never ends by itself; it turns a hanging loop into a failed test.
constexpr int kGiveUpMs = 3000;

// Compares the whole text of each button and gives nullptr if none matches. The callers click the
// result at once, so the text has to be exactly that of a button in the dialog.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

class QtLoopTest : public QtBackendTest {
protected:
    // The timer is already started on return, but it ticks only once a loop runs, so a test can
    // still put its own handler in place of the counting one.
    TTimer* StartTicking(int intervalMs) {
        TTimer* timer = Create<TTimer>(&form, "Timer1");
        timer->SetInterval(intervalMs);
        timer->OnTimer = [this](TObject*) { ++ticks; };
        timer->Start();
        return timer;
    }
    // Runs the loop until `done` or until the test gives up.
    void RunUntil(const std::function<bool()>& done) {
        // Giving up only sets a flag, which the loop's condition reads along with `done`; the loop
        // then ends in its normal way and the check after it reports the failure. The QTimer is
        // declared after the flag it writes to and so is destroyed before it.
        bool gaveUp = false;
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [&gaveUp] { gaveUp = true; });
        giveUp.start(kGiveUpMs);
        app.RunUntil([&] { return done() || gaveUp; });
        EXPECT_FALSE(gaveUp);
    }

    int ticks = 0;
};

TEST_F(QtLoopTest, TimerTicksWhileTheLoopWaits) {
    StartTicking(20);
    QElapsedTimer clock;
    clock.start();
    RunUntil([this] { return ticks >= 5; });
    EXPECT_GE(clock.elapsed(), 90);  // five intervals of 20 ms, less the clock's coarseness
    EXPECT_LT(clock.elapsed(), 1500);
}

// No platform timer runs here, so the posted request itself has to wake the loop. The give-up
// timer would wake it too, but only after 3000 ms; the limit of 1000 ms tells the two apart.
TEST_F(QtLoopTest, RequestPostedFromAQtEventEndsAWaitWithoutDeadline) {
    bool ran = false;
    QTimer::singleShot(30, [&] { app.Post([&] { ran = true; }); });
    QElapsedTimer clock;
    clock.start();
    RunUntil([&] { return ran; });
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(QtLoopTest, TimerTicksInsideAMessageBoxOfAHandler) {
    StartTicking(20);
    QString title, text;
    QStringList buttons;
    // Fires inside the message box's own loop. In 300 ms a timer of 20 ms can tick about 15 times,
    // so the 5 ticks wanted below leave room for a slow machine.
    QTimer::singleShot(300, [&] {
        QWidget* box = ModalGuard::Instance().Top();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = static_cast<QMessageBox*>(box)->text();
        for (QPushButton* b : box->findChildren<QPushButton*>()) buttons << b->text();
        ButtonNamed(box, "Nein")->click();
    });
    // Starts with the answer that is not expected, so that a call which never assigns it fails the
    // test.
    TMsgResult answer = TMsgResult::Yes;
    int ticksBefore = -1;
    app.Dispatch([&] {
        // Taken inside the handler, just before the box opens, so that only ticks during the box
        // count.
        ticksBefore = ticks;
        answer = app.MessageBox("Eintrag löschen ?"_cp850, "Warnung", TMsgButtons::YesNo,
                                TMsgIcon::Warning);
    });
    EXPECT_EQ(answer, TMsgResult::No);
    EXPECT_GE(ticks - ticksBefore, 5);
    EXPECT_EQ(title, "Warnung");
    EXPECT_EQ(text, QString::fromUtf8("Eintrag löschen ?"));
    // The order of the buttons in a message box depends on the desktop's style, so only the set of
    // texts is compared.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Ja", "Nein"}));
}

// A form shown modally runs a nested loop on Qt's: timers tick in it, the window is modal,
// Esc goes to the form's key handling and does not close it; closing it ends the loop.
TEST_F(QtLoopTest, ModalFormRunsANestedLoopInWhichTimersTickAndEscDoesNotClose) {
    TForm dialog(app, "TabFenst", "TTabFenst");
    dialog.SetBounds(0, 0, 208, 128);
    dialog.Loaded();
    std::vector<TKeyCode> keys;
    dialog.OnScan = [&](TObject*, uint32_t& code) { keys.push_back(code); };
    TTimer* timer = StartTicking(20);
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        // Closes only after both five ticks and a key, so the form can't be gone before Esc has
        // been sent to it.
        if (ticks >= 5 && !keys.empty()) dialog.Close();
    };
    bool modalWhileShown = false, shownAfterEsc = false;
    QTimer::singleShot(30, [&] {
        QWidget* window = backend.WidgetOf(dialog);
        modalWhileShown = ModalGuard::Instance().Top() == window && window->isVisible();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window, &esc);
        shownAfterEsc = window->isVisible() && dialog.Visible();
    });
    // ShowModal blocks until the form closes, so RunUntil can't guard it; here giving up has to
    // close the form itself.
    bool gaveUp = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        gaveUp = true;
        dialog.Close();
    });
    giveUp.start(kGiveUpMs);
    app.Dispatch([&] { dialog.ShowModal(); });
    EXPECT_FALSE(gaveUp);
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(modalWhileShown);
    EXPECT_TRUE(shownAfterEsc);
    EXPECT_EQ(keys, std::vector<TKeyCode>{kbEsc});
    EXPECT_FALSE(backend.WidgetOf(dialog)->isVisible());
    // The handler refers to locals of this test, while the timer was created on the fixture's
    // form; it must not tick once they are gone.
    timer->Stop();
}

TEST_F(QtLoopTest, OnlyJaAnswersYes) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> act;
        TMsgResult answer;
    };
    const Case cases[] = {
        {"Ja", [](QWidget* box) { ButtonNamed(box, "Ja")->click(); }, TMsgResult::Yes},
        {"Return", [](QWidget* box) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
             QApplication::sendEvent(box, &key);
         }, TMsgResult::Yes},
        {"Nein", [](QWidget* box) { ButtonNamed(box, "Nein")->click(); }, TMsgResult::No},
        {"Esc", [](QWidget* box) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(box, &key);
         }, TMsgResult::No},
        {"close", [](QWidget* box) { box->close(); }, TMsgResult::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Queued before the call that blocks, this runs in the box's own loop, when the topmost
        // modal window is the box.
        QTimer::singleShot(0, [&] { c.act(ModalGuard::Instance().Top()); });
        EXPECT_EQ(backend.MessageBox("Frage", "Warnung", TMsgButtons::YesNo, TMsgIcon::Warning),
                  c.answer);
    }
}

TEST_F(QtLoopTest, HaltInATickLeavesQtsLoopsAndUnwindsThePlatformsCode) {
    struct Case {
        const char* where;
        std::function<void()> wait;
    };
    // Both waits run on the same application object, so the second case also shows that a loop can
    // be started again after a Halt.
    const Case cases[] = {
        {"message box", [this] { app.MessageBox("Text", "Fehler", TMsgButtons::Ok); }},
        {"main loop", [this] { app.Run(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TTimer* timer = StartTicking(20);
        timer->OnTimer = [this](TObject*) { app.Halt(3); };
        // Stays -1 if the wait returns without EHalt, which sets that apart from a halt with code
        // 3.
        int exitCode = -1;
        try {
            c.wait();
        } catch (const EHalt& halt) {
            exitCode = halt.exitCode;
        }
        EXPECT_EQ(exitCode, 3);
        // The halted message box must not stay registered as the topmost modal window.
        EXPECT_EQ(ModalGuard::Instance().Top(), nullptr);
        // Each case starts a timer of its own; this one, left running, would halt the next case as
        // well.
        timer->Stop();
    }
}

TEST_F(QtLoopTest, InputBoxTakesCodePage850TextAndRefusesOtherCharacters) {
    QTimer::singleShot(0, [&] {
        QWidget* dialog = ModalGuard::Instance().Top();
        auto* line = dialog->findChild<QLineEdit*>();
        // setText fills the field with characters that code page 850 has. The euro key after it is
        // refused with one bell and leaves the text alone, so OK delivers the five characters as
        // five bytes.
        line->setText(QString::fromUtf8("Grüße"));
        QKeyEvent euro(QEvent::KeyPress, 0x20AC, Qt::NoModifier, QString::fromUtf8("€"));
        QApplication::sendEvent(line, &euro);
        ButtonNamed(dialog, "OK")->click();
    });
    std::string value;
    EXPECT_TRUE(backend.InputQuery("MQ - Quillox Neuer Eintrag", "Bitte", value));
    EXPECT_EQ(value, "Grüße"_cp850);
    EXPECT_EQ(bells, 1);

    // Cancelling gives false and leaves the caller's string untouched: it still holds the text of
    // the first box.
    QTimer::singleShot(0, [&] { ButtonNamed(ModalGuard::Instance().Top(), "Abbruch")->click(); });
    EXPECT_FALSE(backend.InputQuery("Titel", "Bitte", value));
    EXPECT_EQ(value, "Grüße"_cp850);
}

// A name pasted into the input box (Ctrl+V, its menu, the middle button) ends at its first
// line break, as a typed one does.
TEST_F(QtLoopTest, InputBoxTakesThePastedTextUpToItsFirstLineBreak) {
    QGuiApplication::clipboard()->setText("Baumarkt\nNord");
    QTimer::singleShot(0, [&] {
        QWidget* dialog = ModalGuard::Instance().Top();
        auto* line = dialog->findChild<QLineEdit*>();
        line->paste();
        // The key typed after pasting shows where the text really ends: "Baumarktx" means that
        // "Nord" was dropped and that the cursor stands right behind "Baumarkt".
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(line, &key);
        ButtonNamed(dialog, "OK")->click();
    });
    std::string value;
    EXPECT_TRUE(backend.InputQuery("MQ-Quillox Setup", "Neuer Lieferant", value));
    EXPECT_EQ(value, "Baumarktx");
}

// The tone is asked for in both calls, while the bell rings only in the first, where no sound
// system is there to play it.
TEST_F(QtLoopTest, BeepPlaysItsToneAndRingsTheBellOnlyWithoutASoundSystem) {
    app.Beep(500, 10);
    EXPECT_EQ(bells, 1);
    soundSystem = true;
    app.Beep(1000, 200);
    EXPECT_EQ(bells, 1);
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{500, 10}, {1000, 200}}));
}

TEST_F(QtLoopTest, ClipboardCarriesCodePage850AndRefusesForeignText) {
    backend.SetClipboardText("Grüße"_cp850);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Grüße"));
    EXPECT_EQ(backend.ClipboardText(), "Grüße"_cp850);
    EXPECT_EQ(bells, 0);

    // A single character outside the code page refuses the whole text: the result is empty, not "5
    // ", and the bell rings once.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("5 €"));
    EXPECT_EQ(backend.ClipboardText(), "");
    EXPECT_EQ(bells, 1);
}

}  // namespace
}  // namespace platform::qt
