/*
 * Presents a string list to Qt views as a flat model. The list has already changed when Apply is
 * called, so rows_ keeps the number of rows the view knows about and follows the recorded steps
 * until it meets the list's count. Texts are read from the list itself and not stored here.
 */
#include "platform/qt/items_model.h"

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

int ItemsModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; a valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : rows_;
}

QVariant ItemsModel::data(const QModelIndex& index, int role) const {
    // Checked against the list and not rows_, since the list may already be shorter while steps
    // are being replayed.
    if (index.row() < 0 || index.row() >= items_.Count()) return {};
    if (role == Qt::DecorationRole && decoration_) return decoration_(index.row());
    bool text = role == Qt::DisplayRole || role == Qt::EditRole;  // an editable combo box asks for EditRole
    if (!text) return {};
    return ToQString(items_[index.row()]);
}

void ItemsModel::Reset() {
    beginResetModel();
    // The count must change between the begin and end calls, which tell the view when to drop its
    // old rows.
    rows_ = items_.Count();
    endResetModel();
}

// Steps that do not lead to the lines' number (which only a fault could give) end in a
// reset, so the view never shows rows the list does not have.
void ItemsModel::Apply(const fk::TLineChanges& lines) {
    if (lines.Whole()) {
        Reset();
        return;
    }
    for (const fk::TLineStep& step : lines.Steps()) {
        if (!Apply(step)) {
            Reset();
            return;
        }
    }
    if (rows_ != items_.Count()) Reset();
}

bool ItemsModel::Apply(const fk::TLineStep& step) {
    auto inRows = [this](int row) { return row >= 0 && row < rows_; };
    switch (step.kind) {
        case fk::TStringsChange::Inserted:
            // An index equal to rows_ is allowed and appends. Qt takes the first and last new row:
            // 3 lines at index 2 are announced as rows 2 to 4.
            if (step.index < 0 || step.index > rows_ || step.count < 1) return false;
            beginInsertRows({}, step.index, step.index + step.count - 1);
            rows_ += step.count;
            endInsertRows();
            return true;
        case fk::TStringsChange::Deleted:
            if (!inRows(step.index)) return false;
            beginRemoveRows({}, step.index, step.index);
            --rows_;
            endRemoveRows();
            return true;
        case fk::TStringsChange::Replaced:
            if (!inRows(step.index)) return false;
            RowChanged(step.index);
            return true;
        case fk::TStringsChange::Exchanged:
            if (!inRows(step.index) || !inRows(step.other)) return false;
            RowChanged(step.index);
            RowChanged(step.other);
            return true;
        case fk::TStringsChange::Reset:
            // Returning false makes the caller reset the whole model.
            return false;
    }
    return false;
}

void ItemsModel::RowChanged(int row) {
    QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

}  // namespace platform::qt
