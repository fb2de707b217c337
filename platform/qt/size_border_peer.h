#pragma once
// The splitter: dragging it with mouse button 1 reports the horizontal displacement since the
// press to the control (UserDragBegin, UserDragMove, UserDragEnd); while it drags, a tracking
// line stands where the control's handlers put it.

#include <QPoint>
#include <QPointer>

#include "platform/qt/peer.h"

class QRubberBand;

namespace platform::forms {
class TSizeBorder;
}

namespace platform::qt {

class SizeBorderPeer : public Peer {
public:
    SizeBorderPeer(QtBackend& backend, platform::forms::TSizeBorder& border, QWidget* parent);
    ~SizeBorderPeer() override;

protected:
    bool MouseEvent(QMouseEvent& event, QPoint at) override;

private:
    platform::forms::TSizeBorder& Border() const;
    void ShowTrackingLine();

    bool pressed_ = false;
    int startX_ = 0;
    QPointer<QRubberBand> line_;
};

}  // namespace platform::qt
