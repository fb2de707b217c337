/*
 * Shows a combo box with a QComboBox whose rows come from an ItemsModel over the control's items.
 * What the user types, chooses, opens or closes goes through handlers to the control, and Sync
 * carries the control's state back. Sync holds syncing_ true while it changes the widget, so that
 * the choice and drop-down handlers ignore what Sync itself set off. ApplyStyle prepares the edit
 * part, and does so again when a change of style makes Qt create a new line edit.
 */
#include "platform/qt/combo_box_peer.h"

#include <functional>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QProxyStyle>

#include "platform/forms/combo_box.h"
#include "platform/qt/edit_peer.h"
#include "platform/qt/items_model.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

// The drop-down is a list below the box of the lines the box says, whatever the style: the
// desktop's style may show a box without an edit part as a menu of all its items instead.
class DropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Qt ignores the maximum of visible items for a box whose style answers true here.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* TheDropDownStyle() {
    // QWidget::setStyle takes no ownership, so one style can serve all the boxes.
    static QStyle* style = new DropDownStyle;  // lives as long as the program
    return style;
}

// A box that tells when its drop-down list opens and closes.
class DropDownBox : public QComboBox {
public:
    DropDownBox(QWidget* parent, std::function<void(bool)> droppedDown)
        : QComboBox(parent), droppedDown_(std::move(droppedDown)) {}

    void showPopup() override {
        QComboBox::showPopup();
        droppedDown_(true);
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        droppedDown_(false);
    }

private:
    std::function<void(bool)> droppedDown_;
};

}  // namespace

ComboBoxPeer::ComboBoxPeer(QtBackend& backend, fk::TComboBox& box, QWidget* parent)
    : TextPeer(backend, box, new DropDownBox(parent, [this](bool dropped) { DroppedDown(dropped); })),
      model_(new ItemsModel(box.Items(), this)) {
    QComboBox& combo = Box();
    combo.setStyle(TheDropDownStyle());
    combo.setModel(model_);
    combo.setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(&combo, &QComboBox::activated, this, [this](int index) {
        if (syncing_) return;
        fk::TComboBox& c = Combo();
        Deliver([&] { c.UserChoose(index); });
        // Brings the box back to the control's item and text if the control did not take the
        // choice.
        Sync(TChange::Text);
    });
    ApplyStyle();
}

bool ComboBoxPeer::eventFilter(QObject* watched, QEvent* event) {
    // Stops the wheel events of the box itself; the open list is a widget of its own and is not
    // touched here.
    if (watched == Widget() && event->type() == QEvent::Wheel) return true;
    return TextPeer::eventFilter(watched, event);
}

QComboBox& ComboBoxPeer::Box() const { return static_cast<QComboBox&>(*Widget()); }

fk::TComboBox& ComboBoxPeer::Combo() const { return static_cast<fk::TComboBox&>(Control()); }

void ComboBoxPeer::ApplyStyle() {
    QComboBox& combo = Box();
    bool editable = Combo().Style() != fk::TComboBoxStyle::DropDownList;
    // Nothing to do when the edit part is already as wanted. Going on would connect the same line
    // edit a second time, and each keystroke would reach WidgetEdited twice.
    if (combo.isEditable() == editable && (!editable || combo.lineEdit())) return;
    combo.setEditable(editable);
    if (!editable) return;
    QLineEdit* line = combo.lineEdit();
    // An editable QComboBox comes with a completer that finishes typed text by itself.
    combo.setCompleter(nullptr);
    line->setContextMenuPolicy(Qt::NoContextMenu);
    line->setDragEnabled(false);
    line->setAcceptDrops(false);
    Watch(line);
    QObject::connect(line, &QLineEdit::textEdited, this,
                     [this](const QString& text) { WidgetEdited(FromQString(text)); });
    // Only the caret in the control's own text is the user's: the box puts a chosen item's
    // text into the line before it says which item was chosen (activated).
    auto report = [this, line] {
        if (line->text() != ToQString(Combo().Text())) return;
        auto [anchor, caret] = EditPeer::SelectionOf(*line);
        ReportSelection(anchor, caret);
    };
    // Moving the caret without selecting changes no selection, so both signals are needed.
    QObject::connect(line, &QLineEdit::selectionChanged, this, report);
    QObject::connect(line, &QLineEdit::cursorPositionChanged, this, report);
}

void ComboBoxPeer::ShowSelection() {
    QComboBox& combo = Box();
    // Setting the index makes Qt write that item's text into the line, so the control's own text
    // has to go in after it.
    if (combo.currentIndex() != Combo().ItemIndex()) combo.setCurrentIndex(Combo().ItemIndex());
    if (QLineEdit* line = combo.lineEdit()) EditPeer::ShowText(*line, Combo());
}

void ComboBoxPeer::DroppedDown(bool dropped) {
    fk::TComboBox& box = Combo();
    // When ShowDropDown opens the list, showPopup calls back here while syncing_ is set, and this
    // return keeps the control from being told what it asked for.
    if (syncing_ || box.DroppedDown() == dropped) return;
    Deliver([&] { box.UserDroppedDown(dropped); });
}

void ComboBoxPeer::ShowDropDown() {
    QComboBox& combo = Box();
    // Compared with what is on the screen, so a State change of another kind neither reopens nor
    // closes the list.
    bool shown = combo.view() && combo.view()->isVisible();
    if (Combo().DroppedDown() == shown) return;
    if (Combo().DroppedDown()) {
        combo.showPopup();
    } else {
        combo.hidePopup();
    }
}

void ComboBoxPeer::Sync(TChange what) {
    syncing_ = true;
    switch (what) {
    case TChange::Items:
        // The rows come first: the index that ShowSelection sets belongs to the new list.
        model_->Reset();
        Box().setMaxVisibleItems(Combo().VisibleDropDownLines());
        ShowSelection();
        break;
    case TChange::Text:
    case TChange::Selection:
        ShowSelection();
        break;
    case TChange::State:
        if (QLineEdit* line = Box().lineEdit()) line->setReadOnly(Combo().ReadOnly());
        Peer::Sync(what);
        ShowDropDown();
        break;
    case TChange::Appearance:
        ApplyStyle();
        Box().setMaxVisibleItems(Combo().VisibleDropDownLines());
        Peer::Sync(what);
        break;
    default:
        Peer::Sync(what);
    }
    syncing_ = false;
}

}  // namespace platform::qt
