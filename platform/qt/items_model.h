#pragma once
// The lines of a control's TStrings as a Qt item model, read on demand: a list view or a
// combo box shows them without a copy. The peer tells the model when the control tells it
// that the lines changed: Reset takes all lines anew, Apply takes the changes line by line
// and gives the views the matching signals (rows inserted, rows removed, data changed), so
// that they keep their selection, current line and scroll position and lay out and paint
// only what changed.
//
// The changes reach the model after they happened (for a list whose painting is off: all of
// them at its last EndUpdate), so the row count follows the steps one by one while the data
// is always that of the lines as they are now. Views read the data only when they paint,
// after the last step.

#include <QAbstractListModel>
#include <QPixmap>
#include <functional>

#include "platform/forms/line_changes.h"
#include "platform/forms/strings.h"

namespace platform::qt {

class ItemsModel : public QAbstractListModel {
public:
    ItemsModel(const platform::forms::TStrings& items, QObject* parent)
        : QAbstractListModel(parent), items_(items), rows_(items.Count()) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void Reset();
    // Takes the lines' changes since the last Reset or Apply.
    void Apply(const platform::forms::TLineChanges& lines);
    // The picture shown beside a line (a list with a picture per line).
    void SetDecoration(std::function<QPixmap(int row)> decoration) {
        decoration_ = std::move(decoration);
    }

private:
    // Gives the signals of one step; false when the step does not fit the rows.
    bool Apply(const platform::forms::TLineStep& step);
    void RowChanged(int row);

    std::function<QPixmap(int row)> decoration_;
    const platform::forms::TStrings& items_;
    int rows_;
};

}  // namespace platform::qt
