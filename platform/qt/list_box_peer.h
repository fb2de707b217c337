#pragma once
// The list box on a QTableView of one column over the list's lines, without headers or grid.
// The control keeps the lines and the selection: a click selects the line under the pointer
// through the control (UserSelect), a double click chooses it (UserDoubleClick), keys go to
// the control; the view only shows and scrolls. While the list's painting is off the view
// hears nothing; the control tells it once at the last EndUpdate.
//
// The view takes just the lines that changed (ItemsModel::Apply), and a table view, whose
// rows all have the list's ItemHeight, lays out and paints just those, so a one-line change
// costs about the same in a list of any length (a QListView lays out all its lines again at
// every change). Every line is as wide as the view, or as the first line's text where that is
// wider; the view then scrolls sideways. The selected line shows whether the list has the
// focus: in the desktop's selection colours with it, in the colours of an inactive selection
// without it.

#include "platform/qt/peer.h"

class QTableView;

namespace platform::forms {
class TListBox;
}

namespace platform::qt {

class ItemsModel;

class ListBoxPeer : public Peer {
public:
    ListBoxPeer(QtBackend& backend, platform::forms::TListBox& list, QWidget* parent);
    void Sync(TChange what) override;
    void SyncLines(const TLineChanges& lines) override;
    void FocusMoved(bool focused) override;

protected:
    bool MouseEvent(QMouseEvent& event, QPoint at) override;

private:
    QTableView& View() const;
    platform::forms::TListBox& List() const;
    void ShowSelection();
    void ApplyLineHeight();
    void ApplyLineWidth();
    void ApplySelectionColours();

    ItemsModel* model_;
    bool focused_ = false;
};

}  // namespace platform::qt
