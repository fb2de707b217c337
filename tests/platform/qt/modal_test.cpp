// Modal windows on Qt: dialogs for the desktop above the window below them, the keyboard and
// the mouse taken from the windows below, and keys typed before a window shows reaching it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/forms/edit.h"
#include "platform/forms/explorer_button.h"
#include "platform/qt/modal_guard.h"
#include "qt_fixture.h"
#include "qt_input.h"

namespace platform::qt {
namespace {

constexpr int kGiveUpMs = 3000;

class QtModalTest : public QtBackendTest {
protected:
    QtModalTest() {
        form.SetBounds(0, 0, 408, 328);
        form.SetBorderStyle(TBorderStyle::Sizeable);
        mainEdit = Create<TEdit>(&form, "Edit1");
        mainEdit->SetParent(&form);
        form.Loaded();
        app.Dispatch([&] { form.Show(); });
        mainEdit->SetFocus();
    }
    ~QtModalTest() override { backend.ForgetForm(dialog); }

    // A small window like the chooser: a dialog border, only the system menu, an edit.
    void LoadDialog() {
        dialog.SetBounds(0, 0, 280, 367);
        dialog.SetBorderStyle(TBorderStyle::Dialog);
        dialog.SetMinimizeButton(false);
        dialog.SetMaximizeButton(false);
        dialogEdit = Create<TEdit>(&dialog, "Edit1");
        dialogEdit->SetParent(&dialog);
        dialog.Loaded();
    }
    // Runs `act` once the modal window is up, then closes it; fails the test if it never came.
    void WhileModal(const std::function<void()>& act) {
        QTimer::singleShot(0, [this, act] {
            act();
            dialog.Close();
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the modal window did not end";
            dialog.Close();
        });
        giveUp.start(kGiveUpMs);
        app.Dispatch([this] {
            dialogEdit->SetFocus();
            dialog.ShowModal();
        });
    }
    QWidget* MainWindow() { return backend.WidgetOf(form); }
    // Keys the desktop sends to the main window, as it does while the new window has not yet
    // got the focus (through Qt's window system input, where Qt's modality drops them).
    void TypeIntoMainWindow(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(MainWindow()->windowHandle(), *c);
    }

    TForm dialog{app, "TabFenst", "TTabFenst"};
    TEdit* mainEdit = nullptr;
    TEdit* dialogEdit = nullptr;
};

// The chooser is a dialog for the desktop, transient for the main window, with no minimise or
// maximise button; the main window is a normal window with both.
TEST_F(QtModalTest, ModalWindowIsADialogAboveTheWindowBelowWithoutMinimiseOrMaximise) {
    LoadDialog();
    Qt::WindowFlags flags;
    QWindow* transientParent = nullptr;
    WhileModal([&] {
        QWidget* window = backend.WidgetOf(dialog);
        flags = window->windowFlags();
        transientParent = window->windowHandle()->transientParent();
    });
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_EQ(transientParent, MainWindow()->windowHandle());
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    Qt::WindowFlags mainFlags = MainWindow()->windowFlags();
    EXPECT_EQ(mainFlags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(mainFlags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(mainFlags & Qt::WindowMaximizeButtonHint);
}

// Keys that reach the main window while the modal window is open (before the desktop gave
// the new window the focus) go to the modal window's focused field, in order; a click into
// the main window does nothing there.
TEST_F(QtModalTest, KeysTypedIntoTheWindowBelowReachTheModalWindow) {
    LoadDialog();
    mainEdit->SetText("alt");
    WhileModal([&] {
        TypeIntoMainWindow("Hammer");
        Click(backend.WidgetOf(*mainEdit), QPoint(3, 3));
    });
    EXPECT_EQ(dialogEdit->Text(), "Hammer");
    EXPECT_EQ(mainEdit->Text(), "alt");
}

// The modal window minimised takes the main window along; the main window restored brings it
// back: no window is left on the screen that takes no input.
TEST_F(QtModalTest, MinimisingTheModalWindowMinimisesTheWindowBelowRestoringRestoresBoth) {
    LoadDialog();
    bool mainMinimised = false, dialogBack = false;
    WhileModal([&] {
        QWidget* window = backend.WidgetOf(dialog);
        window->showMinimized();
        QApplication::processEvents();
        mainMinimised = MainWindow()->windowState() & Qt::WindowMinimized;
        MainWindow()->showNormal();
        QApplication::processEvents();
        dialogBack = !(window->windowState() & Qt::WindowMinimized);
    });
    EXPECT_TRUE(mainMinimised);
    EXPECT_TRUE(dialogBack);
}

TEST_F(QtModalTest, KeysTypedIntoTheWindowBelowReachAnInputBox) {
    QTimer::singleShot(0, [&] {
        QWidget* box = ModalGuard::Instance().Top();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowHandle()->transientParent(), MainWindow()->windowHandle());
        TypeIntoMainWindow("Zange");
        QTest::keyClick(MainWindow()->windowHandle(), Qt::Key_Return);
    });
    std::string value;
    bool answered = false;
    app.Dispatch([&] { answered = backend.InputQuery("MQ - Quillox Neuer Eintrag", "Bitte", value); });
    EXPECT_TRUE(answered);
    EXPECT_EQ(value, "Zange");
    EXPECT_EQ(mainEdit->Text(), "");
}

}  // namespace
}  // namespace platform::qt
