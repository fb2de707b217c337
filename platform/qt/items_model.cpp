#include "platform/qt/items_model.h"

#include "platform/qt/qt_text.h"

namespace platform::qt {

int ItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant ItemsModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= items_.Count()) return {};
    if (role == Qt::DecorationRole && decoration_) return decoration_(index.row());
    bool text = role == Qt::DisplayRole || role == Qt::EditRole;  // an editable combo box asks for EditRole
    if (!text) return {};
    return ToQString(items_[index.row()]);
}

void ItemsModel::Reset() {
    beginResetModel();
    rows_ = items_.Count();
    endResetModel();
}

}  // namespace platform::qt
