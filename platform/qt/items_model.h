#pragma once
// The lines of a control's TStrings as a Qt item model, read on demand: a list view or a
// combo box shows them without a copy. The number of lines is the one of the last Reset,
// which the peer calls when the control tells it that the lines changed (for a list whose
// painting is off: once, at the end).

#include <QAbstractListModel>
#include <QPixmap>
#include <functional>

#include "platform/forms/strings.h"

namespace platform::qt {

class ItemsModel : public QAbstractListModel {
public:
    ItemsModel(const platform::forms::TStrings& items, QObject* parent)
        : QAbstractListModel(parent), items_(items), rows_(items.Count()) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void Reset();
    // The picture shown beside a line (a list with a picture per line).
    void SetDecoration(std::function<QPixmap(int row)> decoration) {
        decoration_ = std::move(decoration);
    }

private:
    std::function<QPixmap(int row)> decoration_;
    const platform::forms::TStrings& items_;
    int rows_;
};

}  // namespace platform::qt
