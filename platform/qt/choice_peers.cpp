/*
 * Shows a check box and a radio group with Qt buttons while the control holds the state. On a
 * click Qt changes its button first, then UserClick tells the control, and the handler sets the
 * button again from Checked or ItemIndex, so a control that kept its old state wins. MakeButtons
 * throws the radio buttons away and builds new ones when items or appearance change; ShowSelection
 * then sets the marks and the focus proxy.
 */
#include "platform/qt/choice_peers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/forms/check_box.h"
#include "platform/forms/radio_group.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

// --- the check box ---

CheckBoxPeer::CheckBoxPeer(QtBackend& backend, fk::TCheckBox& box, QWidget* parent)
    : Peer(backend, box, new QCheckBox(parent)) {
    QObject::connect(&Box(), &QAbstractButton::clicked, this, [this, &box] {
        Deliver([&box] { box.UserClick(); });
        // setChecked emits no clicked signal, so this does not call UserClick again.
        Sync(TChange::State);
    });
}

QCheckBox& CheckBoxPeer::Box() const { return static_cast<QCheckBox&>(*Widget()); }

void CheckBoxPeer::Sync(TChange what) {
    auto& box = static_cast<fk::TCheckBox&>(Control());
    switch (what) {
    case TChange::Caption:
        Box().setText(PlainCaption(box.Caption()));
        break;
    case TChange::State:
        Box().setChecked(box.Checked());
        Peer::Sync(what);
        break;
    default:
        Peer::Sync(what);
    }
}

// --- the radio group ---

namespace {

// The mark is drawn in the desktop's entry colours (a dark dot in a light circle), whatever
// the group's own colours; the item's caption keeps the group's text colour.
void ShowMarkClearly(QAbstractButton& button) {
    const QPalette& desktop = QApplication::palette();
    QPalette palette = button.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, desktop.color(group, QPalette::Base));
        palette.setColor(group, QPalette::Text, desktop.color(group, QPalette::Text));
    }
    button.setPalette(palette);
}

}  // namespace

RadioGroupPeer::RadioGroupPeer(QtBackend& backend, fk::TRadioGroup& group, QWidget* parent)
    : Peer(backend, group, new QGroupBox(parent)) {
    auto* grid = new QGridLayout(&Group());
    grid->setContentsMargins(6, 2, 6, 2);  // the layouts size the groups for their items only
    grid->setVerticalSpacing(0);
}

QGroupBox& RadioGroupPeer::Group() const { return static_cast<QGroupBox&>(*Widget()); }

fk::TRadioGroup& RadioGroupPeer::Radio() const { return static_cast<fk::TRadioGroup&>(Control()); }

void RadioGroupPeer::MakeButtons() {
    // Read before the proxy is cleared: hasFocus follows the focus proxy, and the button that has
    // the focus is about to be deleted.
    bool focused = Group().hasFocus();
    Group().setFocusProxy(nullptr);
    for (QAbstractButton* b : buttons_) delete b;
    buttons_.clear();
    auto* grid = static_cast<QGridLayout*>(Group().layout());
    fk::TRadioGroup& radio = Radio();
    int columns = std::max(radio.Columns(), 1);
    // Rounds up, and the items run down the columns: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows, so item 4 lands in row 1, column 1.
    int rows = (radio.Items().Count() + columns - 1) / columns;
    for (int i = 0; i < radio.Items().Count(); ++i) {
        auto* button = new QRadioButton(PlainCaption(radio.Items()[i]), &Group());
        // Qt would otherwise not let the marked button be unmarked, which an index of -1 needs. In
        // return a click on the marked button turns it off, and ShowSelection in the handler turns
        // it on again.
        button->setAutoExclusive(false);  // the group's index decides the mark
        ShowMarkClearly(*button);
        button->setFocusPolicy(Qt::NoFocus);
        Watch(button);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, i] {
            fk::TRadioGroup& r = Radio();
            Deliver([&r, i] { r.UserClick(i); });
            ShowSelection();
        });
        grid->addWidget(button, i % std::max(rows, 1), i / std::max(rows, 1));
        buttons_.push_back(button);
    }
    ShowSelection();
    if (focused) Group().setFocus(Qt::OtherFocusReason);
}

// The group's focus is the marked button's (else the first one's), which shows it.
void RadioGroupPeer::ShowSelection() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setChecked(int(i) == Radio().ItemIndex());
    }
    if (buttons_.empty()) return;
    int index = Radio().ItemIndex();
    // An index outside the list marks nothing, but the group still needs a button to take the
    // focus.
    bool marked = index >= 0 && index < int(buttons_.size());
    QAbstractButton* focus = buttons_[marked ? size_t(index) : 0];
    if (Group().focusProxy() == focus) return;
    // Asked before the proxy changes, since afterwards hasFocus looks at the new button instead of
    // the one that had the focus.
    bool focused = Group().hasFocus();
    Group().setFocusProxy(focus);
    if (focused) focus->setFocus(Qt::OtherFocusReason);
}

void RadioGroupPeer::Sync(TChange what) {
    switch (what) {
    case TChange::Caption:
        Group().setTitle(PlainCaption(Radio().Caption()));
        break;
    case TChange::Items:
        MakeButtons();
        break;
    case TChange::Selection:
        ShowSelection();
        break;
    case TChange::Appearance:
        // Only MakeButtons reads Columns, so another column count shows only on new buttons.
        MakeButtons();
        Peer::Sync(what);
        break;
    default:
        Peer::Sync(what);
    }
}

}  // namespace platform::qt
