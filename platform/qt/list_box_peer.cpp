#include "platform/qt/list_box_peer.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/list_box.h"
#include "platform/qt/items_model.h"
#include "platform/qt/pictures.h"

namespace platform::qt {

namespace fk = platform::forms;

ListBoxPeer::ListBoxPeer(QtBackend& backend, fk::TListBox& list, QWidget* parent)
    : Peer(backend, list, new QTableView(parent)), model_(new ItemsModel(list.Items(), this)) {
    QTableView& view = View();
    view.setModel(model_);
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.horizontalHeader()->setStretchLastSection(true);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setMinimumSectionSize(1);
    view.setShowGrid(false);
    view.setWordWrap(false);
    view.setTabKeyNavigation(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setContextMenuPolicy(Qt::NoContextMenu);
    if (auto* pictures = dynamic_cast<fk::TBitmapListBox*>(&list)) {
        model_->SetDecoration([pictures](int row) { return LoadPicture(pictures->PictureAt(row)); });
    }
    Watch(view.viewport());
    // The control knows which line the scrolled view shows first (the line under the pointer).
    QObject::connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        QModelIndex top = View().indexAt(QPoint(1, 1));
        List().SetTopIndex(top.isValid() ? top.row() : 0);
    });
}

QTableView& ListBoxPeer::View() const { return static_cast<QTableView&>(*Widget()); }

fk::TListBox& ListBoxPeer::List() const { return static_cast<fk::TListBox&>(Control()); }

// The view scrolls up or down to the selected line; a list scrolled sideways stays so (a
// table view would scroll to the line's left edge).
void ListBoxPeer::ShowSelection() {
    QTableView& view = View();
    int index = List().ItemIndex();
    if (index < 0) {
        view.selectionModel()->clear();
        return;
    }
    QModelIndex row = model_->index(index);
    int sideways = view.horizontalScrollBar()->value();
    view.selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    view.scrollTo(row);
    view.horizontalScrollBar()->setValue(sideways);
}

// Every line ItemHeight pixels high. Setting the height visits every line, even when it
// stays, so it is set only when it changes.
void ListBoxPeer::ApplyLineHeight() {
    QHeaderView& rows = *View().verticalHeader();
    if (rows.defaultSectionSize() != List().ItemHeight()) {
        rows.setDefaultSectionSize(List().ItemHeight());
    }
}

// Every line as wide as the view or the first line's text (the column stretches over the
// view, but not below its least width).
void ListBoxPeer::ApplyLineWidth() {
    QTableView& view = View();
    int first = model_->rowCount() > 0 ? view.sizeHintForIndex(model_->index(0)).width() : 0;
    view.horizontalHeader()->setMinimumSectionSize(std::max(1, first));
}

// The selected line is drawn in the desktop's selection colours while the list has the
// focus, and in its colours of an inactive selection without it; where the desktop draws
// both alike, without the focus in a grey with the usual text, so the two can be told apart.
void ListBoxPeer::ApplySelectionColours() {
    const QPalette& desktop = QApplication::palette();
    QColor highlight = desktop.color(QPalette::Active, QPalette::Highlight);
    QColor text = desktop.color(QPalette::Active, QPalette::HighlightedText);
    if (!focused_) {
        QColor inactive = desktop.color(QPalette::Inactive, QPalette::Highlight);
        bool alike = inactive == highlight;
        highlight = alike ? desktop.color(QPalette::Active, QPalette::Dark) : inactive;
        text = alike ? desktop.color(QPalette::Active, QPalette::Text)
                     : desktop.color(QPalette::Inactive, QPalette::HighlightedText);
    }
    QPalette palette = View().palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, text);
    }
    View().setPalette(palette);
}

void ListBoxPeer::FocusMoved(bool focused) {
    focused_ = focused;
    ApplySelectionColours();
}

void ListBoxPeer::Sync(TChange what) {
    switch (what) {
    case TChange::Items:
        model_->Reset();
        ApplyLineWidth();
        ShowSelection();
        break;
    case TChange::Selection:
        ShowSelection();
        break;
    case TChange::Appearance:
        Peer::Sync(what);
        ApplySelectionColours();
        ApplyLineHeight();
        ApplyLineWidth();
        break;
    default:
        Peer::Sync(what);
    }
}

void ListBoxPeer::SyncLines(const TLineChanges& lines) {
    model_->Apply(lines);
    ApplyLineWidth();
    ShowSelection();
}

bool ListBoxPeer::MouseEvent(QMouseEvent& event, QPoint at) {
    bool press = event.type() == QEvent::MouseButtonPress;
    bool doubleClick = event.type() == QEvent::MouseButtonDblClick;
    if (!(press || doubleClick) || event.button() != Qt::LeftButton) {
        return Peer::MouseEvent(event, at);
    }
    QTableView& view = View();
    int row = view.indexAt(view.viewport()->mapFrom(&view, at)).row();
    fk::TListBox& list = List();
    if (doubleClick) {
        if (row >= 0) Deliver([&] { list.UserDoubleClick(row); });
        return true;
    }
    Peer::MouseEvent(event, at);
    if (row >= 0) Deliver([&] { list.UserSelect(row); });
    return true;
}

}  // namespace platform::qt
