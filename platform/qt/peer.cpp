/*
 * Ties one control to one Qt widget, in both directions. Sync carries a change of the control to
 * the widget, one kind at a time, and derived peers add their own kinds. The other way,
 * eventFilter catches keys and mouse events before the widget sees them, turns them into the
 * system's codes and coordinates, and hands them to the application or the control through
 * RunFromQt. Right-button drags are followed here too, with the state kept in the peer where the
 * drag began. Each widget carries a pointer to its peer, by which a drag finds the control under
 * the pointer.
 */
#include "platform/qt/peer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/forms/application.h"
#include "platform/qt/color_map.h"
#include "platform/qt/coords.h"
#include "platform/qt/font_map.h"
#include "platform/qt/key_map.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_loop.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

Qt::CursorShape ToQtCursor(int cursor) {
    switch (cursor) {
    case fk::crNone:
        return Qt::BlankCursor;
    case fk::crHourGlass:
        return Qt::WaitCursor;
    case fk::crHSplit:
        return Qt::SplitHCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// nullopt for further buttons, such as back and forward, so that their clicks are not reported to
// the control.
std::optional<fk::TMouseButton> ToMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return fk::TMouseButton::Left;
    case Qt::RightButton:
        return fk::TMouseButton::Right;
    case Qt::MiddleButton:
        return fk::TMouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// buttons() holds the buttons that are down after the event: a press includes its own button, a
// release no longer does.
fk::TShiftState ShiftState(const QMouseEvent& e) {
    fk::TShiftState s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= fk::ssShift;
    if (e.modifiers() & Qt::ControlModifier) s |= fk::ssCtrl;
    if (e.modifiers() & Qt::AltModifier) s |= fk::ssAlt;
    if (e.buttons() & Qt::LeftButton) s |= fk::ssLeft;
    if (e.buttons() & Qt::RightButton) s |= fk::ssRight;
    if (e.buttons() & Qt::MiddleButton) s |= fk::ssMiddle;
    return s;
}

constexpr const char* kPeerProperty = "quilloxPeer";

}  // namespace

Peer::Peer(QtBackend& backend, TControl& control, QWidget* widget)
    : backend_(backend), control_(control), widget_(widget) {
    widget_->setFocusPolicy(Qt::NoFocus);  // the platform decides where the focus goes
    widget_->setMouseTracking(true);
    widget_->installEventFilter(this);
    widget_->setProperty(kPeerProperty, QVariant::fromValue(static_cast<void*>(this)));
}

// Null for a widget without the property. The constructor stores the pointer as a Peer*, and it
// must be read back as just that type, since void* carries no type to convert from.
Peer* Peer::Of(const QWidget* widget) {
    return static_cast<Peer*>(widget->property(kPeerProperty).value<void*>());
}

// For inner widgets such as a viewport or a tab bar: their events pass through this peer's filter
// as well. They do not get the property, so Of gives null for them and a search has to go on to
// their parents.
void Peer::Watch(QWidget* part) {
    part->setFocusPolicy(Qt::NoFocus);
    part->setMouseTracking(true);
    part->installEventFilter(this);
}

// widget_ may be null by now, and delete then does nothing.
Peer::~Peer() { delete widget_.data(); }

// The order matters: the items have to be there before a selection can point at one of them. Sync
// is virtual, so this must run after the derived peer is constructed, not from this class's
// constructor.
void Peer::SyncAll() {
    for (TChange what : {TChange::Bounds, TChange::Visibility, TChange::State, TChange::Appearance,
                         TChange::Caption, TChange::Text, TChange::Items, TChange::Selection,
                         TChange::ZOrder}) {
        Sync(what);
    }
}

void Peer::Sync(TChange what) {
    if (!widget_) return;
    switch (what) {
    case TChange::Bounds:
        Place();
        // Children keep their distance from the parent's lower edge: a new height moves them.
        for (TControl* child : control_.Controls()) {
            if (Peer* peer = backend_.PeerOf(*child)) peer->Place();
        }
        break;
    case TChange::Visibility:
        widget_->setVisible(control_.Visible());
        break;
    case TChange::State:
        widget_->setEnabled(control_.Enabled());
        break;
    case TChange::Appearance:
        ApplyAppearance();
        break;
    case TChange::ZOrder:
        ApplyZOrder();
        break;
    default:
        break;
    }
}

// ZOrder 1 puts the widget beneath its siblings, 2 above them. The backgrounds among the
// siblings (gradients) stay beneath everything.
void Peer::ApplyZOrder() {
    if (control_.ZOrder() == 2) {
        widget_->raise();
        return;
    }
    if (control_.ZOrder() != 1) return;
    widget_->lower();
    TControl* parent = control_.Parent();
    if (!parent) return;
    // Lowering this widget has put it beneath the backgrounds as well, so they are lowered again
    // after it.
    for (TControl* sibling : parent->Controls()) {
        Peer* peer = backend_.PeerOf(*sibling);
        if (peer && peer != this && peer->IsBackground()) peer->Widget()->lower();
    }
}

// The parent's client height is needed because the control's bounds count from the parent's lower
// edge and Qt's from the upper. Without a parent there is nothing to convert against, and the
// geometry stays.
void Peer::Place() {
    TControl* parent = control_.Parent();
    if (!widget_ || !parent) return;
    widget_->setGeometry(ToQtRect(control_.BoundsRect(), parent->ClientHeight()));
}

void Peer::ApplyAppearance() {
    QPalette palette = widget_->palette();
    const QPalette& desktop = QApplication::palette();
    QColor background = ToQColor(control_.Color(), desktop);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Button, background);
    }
    // A text colour is the control's own: a control without one writes in the desktop's
    // colours, not in the pen of the tool bar it stands on (Qt would pass that down).
    QColor pen = ToQColor(control_.PenColor(), desktop);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, role, pen.isValid() ? pen : desktop.color(group, role));
        }
        // The disabled group keeps the desktop's colour even when the control has a pen, so that a
        // disabled control still looks disabled.
        palette.setColor(QPalette::Disabled, role, desktop.color(QPalette::Disabled, role));
    }
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(background.isValid());
    // A widget whose font is not set takes its parent's through Qt. Only a control with its own
    // font, or one without a parent to inherit from, needs it set.
    if (control_.HasOwnFont() || !control_.Parent()) widget_->setFont(ToQFont(control_.Font()));
    widget_->setCursor(ToQtCursor(control_.Cursor()));
    widget_->setToolTip(control_.ShowHint() ? PlainToolTip(control_.Hint()) : QString());
}

// Callers capture their locals by reference, and DragTo reads a result right afterwards, so the
// input must have run by the time this returns.
void Peer::Deliver(const std::function<void()>& input) {
    fk::TApplication& app = backend_.Application();
    RunFromQt([&] { app.Dispatch(input); });
}

// A key without a code returns false and goes on to the widget; any other is used up here,
// whatever the application does with it.
bool Peer::KeyPressed(QKeyEvent& event) {
    std::optional<fk::TKeyCode> code = MapKey(event.key(), event.modifiers(), event.text());
    if (!code) return false;
    fk::TApplication& app = backend_.Application();
    RunFromQt([&] { app.KeyPress(*code); });
    return true;
}

bool Peer::MouseEvent(QMouseEvent& event, QPoint at) {
    // The drag sees the event first. What it takes is not reported to the control as an ordinary
    // move or release.
    if (DragEvent(event)) return true;
    fk::TPoint p = FromQtPoint(at, widget_->height());
    fk::TShiftState shift = ShiftState(event);
    if (event.type() == QEvent::MouseMove) {
        Deliver([&] { control_.UserMouseMove(shift, p.x, p.y); });
        return EatsMouse();
    }
    std::optional<fk::TMouseButton> button = ToMouseButton(event.button());
    if (!button) return EatsMouse();
    if (event.type() == QEvent::MouseButtonRelease) {
        Deliver([&] { control_.UserMouseUp(*button, shift, p.x, p.y); });
    } else {
        // A double click lands here as well as a press, so the control hears a mouse down for both
        // clicks.
        Deliver([&] { control_.UserMouseDown(*button, shift, p.x, p.y); });
    }
    return EatsMouse();
}

// Mouse button 2 on a control in drag mode 1 starts a drag once the pointer moves; the
// release drops on the control under the pointer. A drag takes the release for itself.
bool Peer::DragEvent(QMouseEvent& event) {
    QPoint global = event.globalPosition().toPoint();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        // A press of another button disarms. The press itself is not taken, so the control still
        // gets its mouse down.
        dragArmed_ = event.button() == Qt::RightButton && control_.DragMode() == 1;
        dragStart_ = global;
        return false;
    case QEvent::MouseMove:
        if (!dragArmed_ || !(event.buttons() & Qt::RightButton)) return false;
        if (!dragging_) {
            // Keeps a slight tremble from becoming a drag: with a start distance of 10, a move of
            // 3 across and 4 down counts 7 and starts nothing.
            if ((global - dragStart_).manhattanLength() < QApplication::startDragDistance()) {
                return false;
            }
            dragging_ = true;
            dragTarget_ = nullptr;
            fk::TApplication& app = backend_.Application();
            Deliver([&] { app.BeginDrag(&control_); });
        }
        // The move that starts the drag already goes to the control under the pointer, as its
        // Enter.
        DragTo(global, false);
        return true;
    case QEvent::MouseButtonRelease:
        if (event.button() != Qt::RightButton) return false;
        dragArmed_ = false;
        // Without a drag the release is left to MouseEvent, which reports an ordinary mouse up.
        if (!dragging_) return false;
        // Cleared before the drop, so that mouse events arriving while its handlers run find no
        // drag going on.
        dragging_ = false;
        DragTo(global, true);
        return true;
    default:
        return false;
    }
}

void Peer::DragTo(QPoint global, bool drop) {
    fk::TApplication& app = backend_.Application();
    Peer* over = nullptr;
    // The widget under the pointer may be an inner part without a peer of its own, so the search
    // climbs to the nearest parent that has one.
    for (QWidget* w = QApplication::widgetAt(global); w && !over; w = w->parentWidget()) over = Of(w);
    TControl* target = over ? &over->Control() : nullptr;
    fk::TPoint p{};
    if (over) p = FromQtPoint(over->Widget()->mapFromGlobal(global), over->Widget()->height());
    TControl* previous = dragTarget_;
    // Going from control A to B gives A a Leave and B an Enter; the next move over B finds it as
    // `previous` and gives a Move.
    dragTarget_ = target;
    bool accepted = false;
    Deliver([&] {
        if (previous && previous != target) app.DragOver(previous, p.x, p.y, fk::TDragState::Leave);
        if (drop) {
            if (target) {
                app.DragDrop(target, p.x, p.y);
            } else {
                app.EndDrag();
            }
            return;
        }
        fk::TDragState state = previous == target ? fk::TDragState::Move : fk::TDragState::Enter;
        accepted = target && app.DragOver(target, p.x, p.y, state);
    });
    if (drop) {
        // Brings back the control's own cursor, which the drag had replaced.
        ApplyAppearance();
        return;
    }
    // Set on the widget where the drag began: Qt gives it the mouse while the button is down, so
    // its cursor is the one seen.
    widget_->setCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

bool Peer::eventFilter(QObject* watched, QEvent* event) {
    // Events can arrive while the widget is being taken down, when widget_ is already null.
    if (!widget_ || !watched->isWidgetType()) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto& mouse = static_cast<QMouseEvent&>(*event);
        // An inner part reports positions from its own corner; MouseEvent expects them from the
        // corner of the peer's widget.
        QPoint at = static_cast<QWidget*>(watched)->mapTo(widget_, mouse.position().toPoint());
        if (watched == widget_) at = mouse.position().toPoint();
        return MouseEvent(mouse, at);
    }
    default:
        return false;
    }
}

}  // namespace platform::qt
