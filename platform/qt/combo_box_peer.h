#pragma once
// The combo box on a QComboBox over the box's items: the edit part is a line edit shown like
// an entry field (see TextPeer); choosing an item from the drop-down list, by the mouse or by
// the list's keys, goes to the control (UserChoose), and the list opens at the control's
// position. The list opens and closes as the control's DroppedDown says, and tells the control
// when the user opened or closed it. A box of the drop-down-list style has no edit part. The drop-down list shows
// the box's VisibleDropDownLines, in every style. The mouse wheel, which
// makes Qt's box choose the next item, does nothing.

#include "platform/qt/text_peer.h"

class QComboBox;

namespace platform::forms {
class TComboBox;
}

namespace platform::qt {

class ItemsModel;

class ComboBoxPeer : public TextPeer {
public:
    ComboBoxPeer(QtBackend& backend, platform::forms::TComboBox& box, QWidget* parent);
    void Sync(TChange what) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox& Box() const;
    platform::forms::TComboBox& Combo() const;
    void ApplyStyle();
    void ShowSelection();
    void ShowDropDown();
    // The drop-down list opened or closed on the screen.
    void DroppedDown(bool dropped);

    ItemsModel* model_;
};

}  // namespace platform::qt
