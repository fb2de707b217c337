/*
 * Turns a left-button drag into begin, move and end calls on the control, with a rubber band
 * meanwhile. The band's offset is read back from the control, so Deliver has to run before
 * ShowTrackingLine, or the line would lag behind. Mouse events that are no part of a drag go to
 * the base class.
 */
#include "platform/qt/size_border_peer.h"

#include <QMouseEvent>
#include <QRubberBand>

#include "platform/forms/size_border.h"

namespace platform::qt {

namespace fk = platform::forms;

SizeBorderPeer::SizeBorderPeer(QtBackend& backend, fk::TSizeBorder& border, QWidget* parent)
    : Peer(backend, border, new QWidget(parent)) {}

// The line is a child of the window, not of this peer's widget, so it is deleted here; if the
// window went first, the QPointer is already null.
SizeBorderPeer::~SizeBorderPeer() { delete line_.data(); }

fk::TSizeBorder& SizeBorderPeer::Border() const { return static_cast<fk::TSizeBorder&>(Control()); }

void SizeBorderPeer::ShowTrackingLine() {
    QWidget* window = Widget()->window();
    if (!line_) line_ = new QRubberBand(QRubberBand::Line, window);
    QPoint origin = Widget()->mapTo(window, QPoint(0, 0));
    line_->setGeometry(origin.x() + Border().TrackingDisplacement(), origin.y(), Widget()->width(),
                       Widget()->height());
    line_->show();
}

bool SizeBorderPeer::MouseEvent(QMouseEvent& event, QPoint at) {
    fk::TSizeBorder& border = Border();
    // Global x, so the displacement holds even if the splitter moves under the pointer: 300 at the
    // press and 340 now give 40.
    int x = int(event.globalPosition().x());
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (event.button() != Qt::LeftButton) break;
        pressed_ = true;
        startX_ = x;
        Deliver([&border] { border.UserDragBegin(); });
        ShowTrackingLine();
        return true;
    case QEvent::MouseMove:
        if (!pressed_) break;
        Deliver([&border, d = x - startX_] { border.UserDragMove(d); });
        ShowTrackingLine();
        return true;
    case QEvent::MouseButtonRelease:
        if (!pressed_ || event.button() != Qt::LeftButton) break;
        pressed_ = false;
        if (line_) line_->hide();
        Deliver([&border, d = x - startX_] { border.UserDragEnd(d); });
        return true;
    default:
        break;
    }
    return Peer::MouseEvent(event, at);
}

}  // namespace platform::qt
