/*
 * Keeps a stack of the windows shown modally and filters the whole application's input by it.
 * Enter and Leave maintain the stack, Top picks the window in charge, and Blocks derives from it
 * which form windows get no input. The event filter and the window notifications ask Top or Blocks
 * anew at every call, so nothing has to be undone when a modal window closes. Run wraps a dialog
 * in Enter, a nested event loop and Leave.
 */
#include "platform/qt/modal_guard.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWindow>

#include "platform/qt/form_peer.h"

namespace platform::qt {

namespace {

// Whether `window` stands above `modal`: it is `modal`, or one of its transient parents is.
bool Above(const QWidget* window, const QWidget* modal) {
    const QWindow* handle = window->windowHandle();
    const QWindow* top = modal->windowHandle();
    for (; handle; handle = handle->transientParent()) {
        if (handle == top) return true;
    }
    return window == modal;
}

bool IsMouseInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

}  // namespace

ModalGuard& ModalGuard::Instance() {
    static ModalGuard* guard = new ModalGuard;  // lives as long as the program
    return *guard;
}

ModalGuard::ModalGuard() { QApplication::instance()->installEventFilter(this); }

void ModalGuard::Enter(QWidget* window) {
    // Removing it first keeps a window in the stack only once: entering A, B, A leaves B, A with A
    // on top.
    Leave(window);
    windows_.emplace_back(window);
}

void ModalGuard::Leave(QWidget* window) {
    std::erase_if(windows_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
}

QWidget* ModalGuard::Top() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (*it && (*it)->isVisible()) return *it;
    }
    return nullptr;
}

bool ModalGuard::Blocks(const QWidget* window) const {
    QWidget* top = Top();
    if (!top || !window || !dynamic_cast<const FormWindow*>(window)) return false;
    return !Above(window, top);
}

void ModalGuard::Activate(QWidget* window) {
    if (window->windowState() & Qt::WindowMinimized) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->raise();
    window->activateWindow();
}

void ModalGuard::WindowBelowActivated() {
    QWidget* top = Top();
    if (!top || (top->windowState() & Qt::WindowMinimized)) return;
    Activate(top);
}

void ModalGuard::WindowStateChanged(QWidget* window) {
    QWidget* top = Top();
    if (!top) return;
    bool minimised = window->windowState() & Qt::WindowMinimized;
    if (window == top && minimised) {
        for (QWidget* below : QApplication::topLevelWidgets()) {
            // Only blocked windows in the modal window's own chain of transient parents go along.
            // When their minimising is reported here in turn, neither branch applies, so it ends
            // there.
            if (below->isVisible() && Blocks(below) && Above(top, below)) below->showMinimized();
        }
        return;
    }
    if (!minimised && Blocks(window) && (top->windowState() & Qt::WindowMinimized)) Activate(top);
}

int ModalGuard::Run(QDialog& dialog, QWidget* above) {
    // Qt's own modality would drop the keys for blocked windows before the filter could pass them
    // on.
    dialog.setWindowModality(Qt::NonModal);
    // windowHandle() is nullptr until winId() has created the native window, and the next line
    // uses it.
    dialog.winId();  // the window exists for the desktop from here on
    dialog.windowHandle()->setTransientParent(above ? above->windowHandle() : nullptr);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    Enter(&dialog);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // A dialog that finished while being shown has already sent its quit; exec would forget that
    // and wait for ever.
    if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
    Leave(&dialog);
    return dialog.result();
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type type = event->type();
    bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if ((!key && !IsMouseInput(type)) || !watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (!Blocks(window)) return false;
    if (!key) return true;
    // The key goes to where the modal window's keyboard input goes.
    QWidget* top = Top();
    QWidget* target = top->focusWidget() ? top->focusWidget() : top;
    auto& original = static_cast<QKeyEvent&>(*event);
    QKeyEvent copy(original.type(), original.key(), original.modifiers(),
                   original.nativeScanCode(), original.nativeVirtualKey(),
                   original.nativeModifiers(), original.text(), original.isAutoRepeat(),
                   ushort(original.count()));
    // Sending runs this filter again for the copy, but the target lies in the top window, which
    // Blocks lets through, so the key is not redirected twice.
    QApplication::sendEvent(target, &copy);
    return true;
}

}  // namespace platform::qt
