#pragma once
// The list box on a QListView over the list's lines. The control keeps the lines and the
// selection: a click selects the line under the pointer through the control (UserSelect), a
// double click chooses it (UserDoubleClick), keys go to the control; the view only shows and
// scrolls. While the list's painting is off the view hears nothing; the control tells it once
// at the last EndUpdate.

#include "platform/qt/peer.h"

class QListView;

namespace platform::forms {
class TListBox;
}

namespace platform::qt {

class ItemsModel;

class ListBoxPeer : public Peer {
public:
    ListBoxPeer(QtBackend& backend, platform::forms::TListBox& list, QWidget* parent);
    void Sync(TChange what) override;

protected:
    bool MouseEvent(QMouseEvent& event, QPoint at) override;

private:
    QListView& View() const;
    platform::forms::TListBox& List() const;
    void ShowSelection();

    ItemsModel* model_;
};

}  // namespace platform::qt
