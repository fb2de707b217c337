#pragma once
// The tab bar, painted by the peer: the tabs stand where the control lays them out (from
// FirstIndex), at most TabHeight high, the current one in SelectedColor, the others in
// UnselectedColor, on the bar's colour (dithered with DitherBackground); with Alignment 1 they
// hang from the upper edge. A bar with the focus marks its current tab with a dotted frame.
// The scroll arrows stand where the control has them (Scrollable, kArrowWidth) and scroll the
// bar (FirstIndex), as does the mouse wheel. A click on a tab goes to the control
// (UserClickTab).

#include "platform/qt/peer.h"

namespace platform::forms {
class TTabSet;
}

namespace platform::qt {

class TabSetPeer : public Peer {
public:
    TabSetPeer(QtBackend& backend, platform::forms::TTabSet& tabs, QWidget* parent);
    void Sync(TChange what) override;

protected:
    bool MouseEvent(QMouseEvent& event, QPoint at) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::forms::TTabSet& Tabs() const;
    void Scroll(int step);
};

}  // namespace platform::qt
