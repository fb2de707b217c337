#include "platform/qt/items_model.h"

#include "platform/qt/qt_text.h"

namespace platform::qt {

int ItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : items_.Count();
}

QVariant ItemsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= items_.Count()) return {};
    return ToQString(items_[index.row()]);
}

void ItemsModel::Reset() {
    beginResetModel();
    endResetModel();
}

}  // namespace platform::qt
