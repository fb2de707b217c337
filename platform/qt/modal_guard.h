#pragma once
// The program's own modality on Qt. A window shown modally (a form shown modally, a message
// box, an input box) takes the keyboard and the mouse from the program's windows below it,
// as Qt's application modality would, with one difference: a key that reaches a window below
// it is not dropped but goes to the modal window, to its focused widget. So keys typed in the
// instant after a command opened a window, before the desktop has given that window the focus
// (the desktop's focus moves a moment after the window shows), reach the window that is about
// to take them, in the order typed, instead of being lost.
//
// Below the modal window lies every window of the program's forms (FormWindow) that is not
// itself the modal window or stands above it (as its transient: a window shown modelessly
// while the modal one is open). Qt's own windows (drop-down lists, menus, tool tips) are never
// below. Mouse buttons and the wheel over a window below do nothing; a window below that the
// desktop activates hands the activation to the modal window; its close request is refused.
// A modal window that the user minimises takes the windows below it along, and restoring one
// of them restores it, so the program never shows a window that takes no input on its own.
//
// The guard is one for the program (an event filter of the Qt application), made when first
// used.

#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

class QDialog;

namespace platform::qt {

class ModalGuard : public QObject {
public:
    static ModalGuard& Instance();

    // The window shown modally now takes the keyboard and the mouse (until Leave or until it
    // is hidden).
    void Enter(QWidget* window);
    void Leave(QWidget* window);
    // The innermost modal window that is shown, or nullptr.
    QWidget* Top() const;
    // Whether the window lies below the innermost modal window.
    bool Blocks(const QWidget* window) const;
    // A window below the innermost modal window was activated (the user clicked there): the
    // modal window gets the activation, unless it is minimised.
    void WindowBelowActivated();
    // A window's state changed: a modal window minimised takes the windows it stands above
    // with it (so none is left that takes no input); a window below it restored brings it back.
    void WindowStateChanged(QWidget* window);

    // Shows the dialog modally above `above` (its transient parent; may be nullptr) and
    // returns its result once it finished.
    int Run(QDialog& dialog, QWidget* above);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ModalGuard();
    void Activate(QWidget* window);

    std::vector<QPointer<QWidget>> windows_;
};

}  // namespace platform::qt
