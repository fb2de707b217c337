#pragma once
// The lines of a control's TStrings as a Qt item model, read on demand: a list view or a
// combo box shows them without a copy. The peer calls Reset after the lines changed.

#include <QAbstractListModel>

#include "platform/forms/strings.h"

namespace platform::qt {

class ItemsModel : public QAbstractListModel {
public:
    ItemsModel(const platform::forms::TStrings& items, QObject* parent)
        : QAbstractListModel(parent), items_(items) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void Reset();

private:
    const platform::forms::TStrings& items_;
};

}  // namespace platform::qt
