/*
 * Holds an exception thrown under Qt until platform code can receive it. RunFromQt stores it and
 * closes popups and modal windows so that their loops return; RethrowPending then throws it on.
 */
#include "platform/qt/qt_loop.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "platform/qt/modal_guard.h"

namespace platform::qt {

namespace {

std::exception_ptr pending;

// Ends the Qt loops that are open, innermost first, so that control returns to platform code.
void EndQtLoops() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ModalGuard& guard = ModalGuard::Instance();
    while (QWidget* modal = guard.Top()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->hide();
        }
        // A window that stays on top would keep this loop running forever.
        if (guard.Top() == modal) break;
    }
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->hide();
        }
        if (QApplication::activeModalWidget() == modal) break;
    }
}

}  // namespace

void RunFromQt(const std::function<void()>& fn) {
    if (pending || QtOnlyScope::Inside()) return;
    try {
        fn();
    } catch (...) {
        // Stored before the windows close, so that handlers they trigger through RunFromQt return
        // at once.
        pending = std::current_exception();
        EndQtLoops();
    }
}

void RethrowPending() {
    if (!pending) return;
    std::exception_ptr e = pending;
    // Emptied before the throw, or RunFromQt would go on dropping calls.
    pending = nullptr;
    std::rethrow_exception(e);
}

bool HasPending() { return pending != nullptr; }

}  // namespace platform::qt
