#include "platform/qt/list_box_peer.h"

#include <QListView>
#include <QScrollBar>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/list_box.h"
#include "platform/qt/items_model.h"
#include "platform/qt/pictures.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

// Every line ItemHeight pixels high.
class LineDelegate : public QStyledItemDelegate {
public:
    LineDelegate(const fk::TListBox& list, QObject* parent)
        : QStyledItemDelegate(parent), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(list_.ItemHeight());
        return size;
    }

private:
    const fk::TListBox& list_;
};

}  // namespace

ListBoxPeer::ListBoxPeer(QtBackend& backend, fk::TListBox& list, QWidget* parent)
    : Peer(backend, list, new QListView(parent)), model_(new ItemsModel(list.Items(), this)) {
    QListView& view = View();
    view.setModel(model_);
    view.setItemDelegate(new LineDelegate(list, &view));
    view.setUniformItemSizes(true);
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

QListView& ListBoxPeer::View() const { return static_cast<QListView&>(*Widget()); }

fk::TListBox& ListBoxPeer::List() const { return static_cast<fk::TListBox&>(Control()); }

void ListBoxPeer::ShowSelection() {
    QListView& view = View();
    int index = List().ItemIndex();
    if (index < 0) {
        view.selectionModel()->clear();
        return;
    }
    QModelIndex row = model_->index(index);
    view.selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    view.scrollTo(row);
}

void ListBoxPeer::Sync(TChange what) {
    switch (what) {
    case TChange::Items:
        model_->Reset();
        ShowSelection();
        break;
    case TChange::Selection:
        ShowSelection();
        break;
    case TChange::Appearance:
        Peer::Sync(what);
        View().doItemsLayout();
        break;
    default:
        Peer::Sync(what);
    }
}

bool ListBoxPeer::MouseEvent(QMouseEvent& event, QPoint at) {
    bool press = event.type() == QEvent::MouseButtonPress;
    bool doubleClick = event.type() == QEvent::MouseButtonDblClick;
    if (!(press || doubleClick) || event.button() != Qt::LeftButton) {
        return Peer::MouseEvent(event, at);
    }
    QListView& view = View();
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
