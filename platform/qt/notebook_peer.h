#pragma once
// The tabbed notebook: a QTabBar with the pages' captions above the page area, where the pages
// (containers) stand. A click on a tab goes to the control (UserSelectPage); the control shows
// the page. The notebook's focus is the tab bar's, which marks its current tab. The mouse
// wheel, which turns Qt's tab bar to the next tab, does nothing. A page's peer is a plain
// container that tells its notebook of a new caption.

#include "platform/qt/peer.h"

class QTabBar;

namespace platform::forms {
class TTabbedNotebook;
class TTabPage;
}  // namespace platform::forms

namespace platform::qt {

class NotebookPeer : public Peer {
public:
    NotebookPeer(QtBackend& backend, platform::forms::TTabbedNotebook& notebook, QWidget* parent);
    QWidget* Container() const override { return pageArea_; }
    void Sync(TChange what) override;
    void Place() override;
    // The tabs again from the pages' captions.
    void ShowTabs();

protected:
    bool MouseEvent(QMouseEvent& event, QPoint at) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::forms::TTabbedNotebook& Notebook() const;

    QTabBar* tabBar_ = nullptr;
    QWidget* pageArea_ = nullptr;
};

class TabPagePeer : public Peer {
public:
    TabPagePeer(QtBackend& backend, platform::forms::TTabPage& page, QWidget* parent);
    void Sync(TChange what) override;
};

}  // namespace platform::qt
