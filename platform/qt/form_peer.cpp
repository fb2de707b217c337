/*
 * Keeps a top-level Qt window and its form in step, in both directions. Changes of the form come
 * in through Sync, Place, Show and Hide; events of the window come in through the FormWindow
 * overrides and go on to the form through Deliver. Since each direction can set off the other, the
 * handlers compare the window's state with the form's, or look at placing_ and userResizing_,
 * before they report anything. ModalGuard is asked first where a modal window may block the
 * request.
 */
#include "platform/qt/form_peer.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "platform/forms/application.h"
#include "platform/forms/menu.h"
#include "platform/qt/font_map.h"
#include "platform/qt/menu_builder.h"
#include "platform/qt/modal_guard.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_loop.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

void FormWindow::closeEvent(QCloseEvent* event) {
    // Qt would hide the window on an accepted close; ignoring the event leaves that to the form,
    // which may refuse.
    event->ignore();
    peer_.CloseRequested();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    peer_.Resized(event->size());
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) peer_.ActivationChanged();
    if (event->type() == QEvent::WindowStateChange) peer_.WindowStateChanged();
}

// FormWindow gets a reference to a peer still under construction, which is fine as long as its
// constructor only stores it. The client widget is a child of the window, so Qt deletes it along
// with the window.
FormPeer::FormPeer(QtBackend& backend, TForm& form)
    : Peer(backend, form, new FormWindow(*this)), client_(new QWidget(Widget())) {}

TForm& FormPeer::Form() const { return static_cast<TForm&>(Control()); }

void FormPeer::Sync(TChange what) {
    QWidget* window = Widget();
    switch (what) {
    case TChange::Visibility:
        return;  // the form shows and hides its window through FormShown and FormHidden
    case TChange::Caption:
        window->setWindowTitle(PlainTitle(Form().Caption()));
        return;
    case TChange::Items:
        ShowMenu();
        return;
    case TChange::State: {
        window->setEnabled(Form().Enabled());
        // Clears only the two bits the form controls and keeps the others, such as full screen.
        // The comparison below avoids a needless state change, which would come back through
        // WindowStateChanged.
        Qt::WindowStates states = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (Form().WindowState() == fk::TWindowState::Minimized) states |= Qt::WindowMinimized;
        if (Form().WindowState() == fk::TWindowState::Maximized) states |= Qt::WindowMaximized;
        if (states != window->windowState()) window->setWindowState(states);
        return;
    }
    default:
        Peer::Sync(what);
    }
}

void FormPeer::Place() {
    TForm& form = Form();
    QWidget* window = Widget();
    int width = std::max(form.ClientWidth(), 0);
    int height = std::max(form.ClientHeight(), 0);
    int menu = MenuHeight();
    // The resizing below can raise resize events at once; Resized ignores them while this is set,
    // so the program's own placing is not reported as the user's.
    placing_ = true;
    if (menuBar_) menuBar_->setGeometry(0, 0, width, menu);
    client_->setGeometry(0, menu, width, height);
    if (form.BorderStyle() == fk::TBorderStyle::Sizeable) {
        window->resize(width, height + menu);
    } else {
        window->setFixedSize(width, height + menu);
    }
    if (!userResizing_) {
        // Turns the frame's lower-left origin into Qt's upper-left one: on a screen 1080 high,
        // Bottom 100 and Height 300 give y = 680.
        window->move(form.Left(), Backend().ScreenHeight() - form.Bottom() - form.Height());
    }
    placing_ = false;
}

void FormPeer::ApplyBorder(bool dialog) {
    TForm& form = Form();
    QWidget* window = Widget();
    Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
    if (form.BorderStyle() == fk::TBorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form.HasSystemMenu()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.HasMinimizeButton()) flags |= Qt::WindowMinimizeButtonHint;
        if (form.HasMaximizeButton()) flags |= Qt::WindowMaximizeButtonHint;
    }
    // Qt hides a visible window when its flags change, so this belongs before show(), as in Show.
    window->setWindowFlags(flags);
    if (form.BorderStyle() == fk::TBorderStyle::Sizeable) {
        // Track sizes include the frame, Qt's minimum size does not. With Width 310, ClientWidth
        // 300 and MinTrackWidth 200, the minimum becomes 190.
        int frameWidth = form.Width() - form.ClientWidth();
        int frameHeight = form.Height() - form.ClientHeight();
        window->setMinimumSize(std::max(form.MinTrackWidth() - frameWidth, 0),
                               std::max(form.MinTrackHeight() - frameHeight, 0));
        // Lifts the upper limit that setFixedSize leaves behind if the border was not sizeable
        // before.
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

int FormPeer::MenuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormPeer::ShowMenu() {
    fk::TMainMenu* menu = Form().Menu();
    if (!menu) {
        delete menuBar_;
        menuBar_ = nullptr;
        return;
    }
    if (!menuBar_) {
        menuBar_ = new QMenuBar(Widget());
        // The window's own pointer is the one of its client area; the menu bar is the frame's.
        menuBar_->setCursor(Qt::ArrowCursor);
    }
    menuBar_->clear();
    menuBar_->setFont(ToQFont(menu->Font()));
    // The connections keep raw pointers to the menu items, so an item must outlive the bar's
    // entries or the bar must be refilled first.
    auto chosen = [this](fk::TMenuItem& item) { Deliver([&item] { item.UserClick(); }); };
    for (fk::TMenuItem* item : menu->Items()) {
        if (!item->Visible()) continue;
        // An item without children is a command on the bar itself and opens nothing.
        if (item->Count() == 0) {
            QAction* action = menuBar_->addAction(MenuText(*item));
            action->setEnabled(item->Enabled());
            QObject::connect(action, &QAction::triggered, [item, chosen] { chosen(*item); });
            continue;
        }
        QMenu* sub = menuBar_->addMenu(MenuText(*item));
        sub->setFont(menuBar_->font());  // a menu is a window of its own: it inherits no font
        sub->setEnabled(item->Enabled());
        // The items' captions and states change without notice: fill the submenu as it opens.
        QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, item, chosen] {
            // Without this, each opening would append the items once more.
            sub->clear();
            FillMenu(*sub, item->Items(), chosen);
        });
    }
    // A child widget created after its window is already visible stays hidden until shown
    // explicitly.
    menuBar_->show();
}

bool FormPeer::IsDialog(bool modal) const {
    return modal || Form().BorderStyle() == fk::TBorderStyle::Dialog;
}

void FormPeer::Show(bool modal, QWidget* above) {
    QWidget* window = Widget();
    ApplyBorder(IsDialog(modal));
    // Place adds the bar's height to the window, so the bar has to exist before the bounds are
    // applied.
    ShowMenu();
    window->setWindowModality(Qt::NonModal);  // the program's own modality (ModalGuard)
    if (!Form().Icon().Empty()) window->setWindowIcon(QIcon(LoadPicture(Form().Icon())));
    Sync(TChange::Bounds);
    // windowHandle() is null until the native window exists, so winId() must come before the
    // transient parent is set.
    window->winId();  // the window exists for the desktop from here on (its border was set)
    window->windowHandle()->setTransientParent(above ? above->windowHandle() : nullptr);
    if (modal) ModalGuard::Instance().Enter(window);
    // A notice shown inactive leaves the keyboard with the window that has it.
    const bool inactive = Form().ShownInactive();
    window->setAttribute(Qt::WA_ShowWithoutActivating, inactive);
    window->show();
    window->raise();
    if (!inactive) window->activateWindow();
    if (!modal) PaintNow();
}

// Waits (for a second at most) until the desktop shows the window, then paints it. Only Qt's
// own events are processed meanwhile, no input; the platform's loop, which waited, is woken
// afterwards.
void FormPeer::PaintNow() {
    constexpr int kExposeWaitMs = 1000;
    QWidget* window = Widget();
    {
        QtOnlyScope scope;
        QDeadlineTimer deadline(kExposeWaitMs);
        QTimer wake;  // ends the wait for events at the deadline
        wake.setSingleShot(true);
        wake.start(kExposeWaitMs);
        while (!window->windowHandle()->isExposed() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::WaitForMoreEvents);
        }
        // Paints immediately, whereas update() would wait for an event loop that the caller may
        // not reach for some time.
        window->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Backend().Wake();
}

void FormPeer::Hide() {
    // Runs for modeless windows too, so Leave has to accept a window that never entered.
    ModalGuard::Instance().Leave(Widget());
    Widget()->hide();
}

void FormPeer::CloseRequested() {
    // closeEvent has already ignored the event, so a blocked window simply stays open.
    if (ModalGuard::Instance().Blocks(Widget())) return;
    TForm& form = Form();
    Deliver([&form] { form.Close(); });
}

void FormPeer::Resized(QSize clientSize) {
    TForm& form = Form();
    // Sizes set by Place, or arriving before the window is visible, are not the user's doing.
    if (placing_ || !Widget()->isVisible()) return;
    int menu = MenuHeight();
    // The event's size covers the menu bar as well: 400 by 320 with a bar of 20 leaves a client
    // area of 400 by 300.
    clientSize.rheight() -= menu;
    // The form already has this size, so only the child widgets are laid out again and no resize
    // is reported.
    if (clientSize.width() == form.ClientWidth() && clientSize.height() == form.ClientHeight()) {
        if (menuBar_) menuBar_->setGeometry(0, 0, clientSize.width(), menu);
        client_->setGeometry(0, menu, clientSize.width(), clientSize.height());
        return;
    }
    // UserResize takes the outer size, so the frame is added back: a client width of 500 with
    // Width 410 and ClientWidth 400 gives 510.
    int width = clientSize.width() + form.Width() - form.ClientWidth();
    int height = clientSize.height() + form.Height() - form.ClientHeight();
    // Set only around Deliver, so it covers a Place call made while the form handles the resize.
    userResizing_ = true;
    Deliver([&form, width, height] { form.UserResize(width, height); });
    userResizing_ = false;
}

void FormPeer::ActivationChanged() {
    TForm& form = Form();
    // The event also arrives when the window loses activation; only gaining it matters here.
    if (!Widget()->isActiveWindow() || !form.Visible()) return;
    ModalGuard& guard = ModalGuard::Instance();
    if (guard.Blocks(Widget())) {
        guard.WindowBelowActivated();
        return;
    }
    // Stops the echo when the form was made active first and its window followed.
    if (form.Application().ActiveForm() == &form) return;
    Deliver([&form] { form.Application().ActivateForm(&form); });
}

void FormPeer::WindowStateChanged() {
    // The guard hears of every state change, even one the form began itself, so this stays ahead
    // of the comparison below.
    ModalGuard::Instance().WindowStateChanged(Widget());
    TForm& form = Form();
    Qt::WindowStates states = Widget()->windowState();
    fk::TWindowState state = fk::TWindowState::Normal;
    // Qt can set both bits for a maximised window that is then minimised; testing this one first
    // reports it as Minimized.
    if (states & Qt::WindowMinimized) {
        state = fk::TWindowState::Minimized;
    } else if (states & Qt::WindowMaximized) {
        state = fk::TWindowState::Maximized;
    }
    // Ends the round trip: a state set by Sync comes back here equal to the form's and goes no
    // further.
    if (state == form.WindowState()) return;
    Deliver([&form, state] { form.SetWindowState(state); });
}

}  // namespace platform::qt
