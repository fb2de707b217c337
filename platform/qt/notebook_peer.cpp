/*
 * Keeps a tab bar and a framed page area in step with a notebook control. The control decides
 * which page is current: a click is handed to it, and ShowTabs then copies its pages and its
 * current index into the tab bar. A page's peer has no tab of its own, so on a new caption or
 * appearance it looks up its notebook's peer and has that run ShowTabs.
 */
#include "platform/qt/notebook_peer.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QTabBar>

#include "platform/forms/tabbed_notebook.h"
#include "platform/qt/coords.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

NotebookPeer::NotebookPeer(QtBackend& backend, fk::TTabbedNotebook& notebook, QWidget* parent)
    : Peer(backend, notebook, new QWidget(parent)) {
    // Made in the body: adding a child to the watched widget already runs this peer's event
    // filter, which then finds the members still null rather than unset.
    tabBar_ = new QTabBar(Widget());
    pageArea_ = new QFrame(Widget());
    static_cast<QFrame*>(pageArea_)->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    Watch(tabBar_);
    Widget()->setFocusProxy(tabBar_);  // the notebook with the focus shows it on its tabs
}

fk::TTabbedNotebook& NotebookPeer::Notebook() const {
    return static_cast<fk::TTabbedNotebook&>(Control());
}

// Reuses the tabs there are: with 5 tabs for 3 pages the last two go and three get new texts; with
// 2 tabs for 3 pages the third is added.
void NotebookPeer::ShowTabs() {
    fk::TTabbedNotebook& notebook = Notebook();
    while (tabBar_->count() > notebook.PageCount()) tabBar_->removeTab(tabBar_->count() - 1);
    for (int i = 0; i < notebook.PageCount(); ++i) {
        QString caption = PlainCaption(notebook.Pages()[size_t(i)]->Caption());
        if (i < tabBar_->count()) {
            tabBar_->setTabText(i, caption);
        } else {
            tabBar_->addTab(caption);
        }
        tabBar_->setTabToolTip(i, PlainToolTip(notebook.Pages()[size_t(i)]->Hint()));
    }
    if (notebook.PageIndex() < tabBar_->count()) tabBar_->setCurrentIndex(notebook.PageIndex());
}

void NotebookPeer::Place() {
    Peer::Place();
    fk::TTabbedNotebook& notebook = Notebook();
    QRect area = ToQtRect(notebook.PageArea(), notebook.Height());
    pageArea_->setGeometry(area);
    int tabHeight = tabBar_->sizeHint().height();
    // The tab bar stands directly on the page area: with the area's top at 30 and tabs 24 high it
    // begins at 6.
    tabBar_->setGeometry(area.left(), area.top() - tabHeight, area.width(), tabHeight);
}

void NotebookPeer::Sync(TChange what) {
    Peer::Sync(what);
    if (what == TChange::Selection || what == TChange::Items) ShowTabs();
}

bool NotebookPeer::MouseEvent(QMouseEvent& event, QPoint at) {
    bool leftPress = event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton;
    Peer::MouseEvent(event, at);
    // Returning true keeps the press from the QTabBar, which would otherwise switch the tab itself
    // before the control has decided.
    if (!leftPress || !tabBar_->geometry().contains(at)) return true;
    int index = tabBar_->tabAt(tabBar_->mapFrom(Widget(), at));
    fk::TTabbedNotebook& notebook = Notebook();
    if (index >= 0) Deliver([&notebook, index] { notebook.UserSelectPage(index); });
    // Runs after the control has had the click, so the tab bar shows the page the control is on
    // now, whether it changed or not.
    ShowTabs();
    return true;
}

bool NotebookPeer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabBar_ && event->type() == QEvent::Wheel) return true;
    return Peer::eventFilter(watched, event);
}

TabPagePeer::TabPagePeer(QtBackend& backend, fk::TTabPage& page, QWidget* parent)
    : Peer(backend, page, new QWidget(parent)) {}

void TabPagePeer::Sync(TChange what) {
    Peer::Sync(what);
    // Appearance counts too, since ShowTabs also sets the page's hint as the tab's tool tip.
    if (what != TChange::Caption && what != TChange::Appearance) return;
    TControl* parent = Control().Parent();
    // The cast gives null when the parent has no peer or its peer is no notebook; then there is no
    // tab to renew.
    auto* notebook = parent ? dynamic_cast<NotebookPeer*>(Backend().PeerOf(*parent)) : nullptr;
    if (notebook) notebook->ShowTabs();
}

}  // namespace platform::qt
