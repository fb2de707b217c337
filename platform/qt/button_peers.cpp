/*
 * Ties push buttons and a two-arrow spinner to their form controls. Clicks on the Qt widgets go
 * through Deliver to UserClick or UserStep, while Sync writes the control's caption and picture
 * back into the widget. Changes not handled here are left to Peer.
 */
#include "platform/qt/button_peers.h"

#include <QPushButton>
#include <QToolButton>

#include "platform/forms/button_control.h"
#include "platform/forms/up_down.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

// Both kinds are QAbstractButtons, so the constructor and Sync can treat them alike.
QAbstractButton* MakeButton(bool flat, QWidget* parent) {
    if (!flat) return new QPushButton(parent);
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

}  // namespace

ButtonPeer::ButtonPeer(QtBackend& backend, fk::TButtonControl& button, QWidget* parent, bool flat)
    : Peer(backend, button, MakeButton(flat, parent)) {
    QObject::connect(static_cast<QAbstractButton*>(Widget()), &QAbstractButton::clicked, this,
                     [this, &button] { Deliver([&button] { button.UserClick(); }); });
}

void ButtonPeer::Sync(TChange what) {
    auto& button = static_cast<fk::TButtonControl&>(Control());
    auto& widget = static_cast<QAbstractButton&>(*Widget());
    switch (what) {
    case TChange::Caption:
        widget.setText(PlainCaption(button.Caption()));
        return;
    case TChange::Appearance: {
        Peer::Sync(what);
        QPixmap glyph = LoadPicture(button.Glyph());
        widget.setIcon(QIcon(glyph));
        // A null pixmap has no usable size, so the old icon size stays; the empty icon set above
        // still removes the previous picture.
        if (!glyph.isNull()) widget.setIconSize(glyph.size());
        return;
    }
    default:
        Peer::Sync(what);
    }
}

UpDownPeer::UpDownPeer(QtBackend& backend, fk::TUpDown& upDown, QWidget* parent)
    : Peer(backend, upDown, new QWidget(parent)) {
    auto arrow = [this, &upDown](Qt::ArrowType type, int direction) {
        auto* button = new QToolButton(Widget());
        button->setArrowType(type);
        // While an arrow is held down, Qt repeats the clicked signal, and each one is a further
        // UserStep.
        button->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, &upDown, direction] {
            Deliver([&upDown, direction] { upDown.UserStep(direction); });
        });
        return button;
    };
    up_ = arrow(Qt::UpArrow, +1);
    down_ = arrow(Qt::DownArrow, -1);
}

void UpDownPeer::Place() {
    Peer::Place();
    int w = Widget()->width();
    int h = Widget()->height();
    up_->setGeometry(0, 0, w, h / 2);
    // The lower arrow takes the remainder, so an odd height leaves no gap: 21 gives 10 above and
    // 11 below.
    down_->setGeometry(0, h / 2, w, h - h / 2);
}

}  // namespace platform::qt
