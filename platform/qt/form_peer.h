#pragma once
// The peer of a form: a top-level window whose inside is the form's client area. The window
// stands where the form's Left and Bottom put its frame (from the screen's lower-left
// corner), shows the caption and the border the form asks for, and is modal (ModalGuard)
// while the form is shown modally. The desktop's requests come back to the form: closing the
// window asks the form to close (the window itself stays until the form hides it), resizing
// the frame is the user's resize, activating the window activates the form. A form with a
// main menu has a menu bar above its client area.
//
// A window shown modally, or one with a dialog border (the wait box, the about window), is a
// dialog for the desktop: its window type says so, it stands above the window below it (as
// its transient, so that the desktop keeps the two together and minimises neither alone),
// and its title bar offers only the buttons its border icons name (no minimise or maximise
// button where the layout asks for none), which leaves its title the room to show whole.
//
// A window shown modelessly is painted before Show returns, once the desktop has put it on the
// screen: the handler that shows it may go on with a long piece of work (a wait box) during
// which no events are processed. Shown while a modal window is open, it stands above that
// window (as its transient) for as long as it is shown, instead of beneath it.
//
// While the user resizes the window, the desktop decides where it stands: the form's new
// size reaches the window, but the window is not moved back to the form's Left and Bottom
// (that would make a window whose lower edge is dragged grow upwards instead).

#include <QWidget>

class QMenuBar;

#include "platform/forms/form.h"
#include "platform/qt/peer.h"

namespace platform::qt {

using platform::forms::TForm;

class FormPeer;

class FormWindow : public QWidget {
public:
    explicit FormWindow(FormPeer& peer) : peer_(peer) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FormPeer& peer_;
};

class FormPeer : public Peer {
public:
    FormPeer(QtBackend& backend, TForm& form);

    TForm& Form() const;
    QWidget* Container() const override { return client_; }
    void Sync(TChange what) override;
    void Place() override;

    // Whether the window is a dialog for the desktop when shown so.
    bool IsDialog(bool modal) const;
    // Shows the window; `above` is the window it stands above (its transient parent), or
    // nullptr.
    void Show(bool modal, QWidget* above);
    void Hide();

    // --- requests of the desktop, from the window ---
    void CloseRequested();
    void Resized(QSize clientSize);
    void ActivationChanged();
    void WindowStateChanged();

private:
    void ApplyBorder(bool dialog);
    void PaintNow();
    // The menu bar of the form's main menu (its submenus are filled as they open).
    void ShowMenu();
    int MenuHeight() const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    bool placing_ = false;
    bool userResizing_ = false;
};

}  // namespace platform::qt
