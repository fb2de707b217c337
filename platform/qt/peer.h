#pragma once
// A peer stands for one control on the screen: it owns the control's Qt widget, brings it in
// line with the control whenever the control changed, and hands the user's input on to the
// platform. This base keeps what every control has: the place in its parent (converted from
// the platform's lower-left origin) and among its siblings (ZOrder), visibility, enabled
// state, colours (a disabled control writes in the desktop's colour of disabled text, so it
// looks disabled also with a text colour of its own), font, mouse pointer and hint; and it
// routes keys, mouse buttons and the drag of a control in drag mode 1 (the system's drag
// button is mouse button 2). Classes of peers add their own aspects.

#include <functional>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "platform/forms/control.h"

class QKeyEvent;
class QMouseEvent;

namespace platform::qt {

class QtBackend;
using platform::forms::TChange;
using platform::forms::TControl;
using platform::forms::TLineChanges;

class Peer : public QObject {
public:
    Peer(QtBackend& backend, TControl& control, QWidget* widget);
    ~Peer() override;

    TControl& Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // The widget the children's widgets are placed in.
    virtual QWidget* Container() const { return widget_; }
    // The peer whose widget this is, or nullptr.
    static Peer* Of(const QWidget* widget);

    // Brings the widget in line with what changed on the control.
    virtual void Sync(TChange what);
    // Brings the widget in line with a change of the control's lines. A peer that shows lines
    // one by one takes just the lines that changed; the others show all lines anew.
    virtual void SyncLines(const TLineChanges&) { Sync(TChange::Items); }
    // Brings every aspect in line (after the peer was made).
    void SyncAll();
    // Puts the widget where the control stands in its parent's client area.
    virtual void Place();
    // Whether the widget is the background of its parent, beneath its siblings.
    virtual bool IsBackground() const { return false; }
    // The control gained or lost the platform's focus.
    virtual void FocusMoved(bool focused) { (void)focused; }

protected:
    QtBackend& Backend() const { return backend_; }
    // Also takes keys and mouse events from a part of the widget (a viewport, an edit part).
    void Watch(QWidget* part);
    // Runs a piece of the user's input in the platform (inside its exception frame, then what
    // it posted), safely from inside a Qt event handler.
    void Deliver(const std::function<void()>& input);
    // A key on the widget: the platform's key press (the focused control's scan, then the
    // control's own handling). Returns true when the event is used up.
    virtual bool KeyPressed(QKeyEvent& event);
    // Whether mouse events stop here after the control had them (true), or go on to the Qt
    // widget's own handling as well (buttons, text fields).
    virtual bool EatsMouse() const { return true; }
    // A mouse button or movement, `at` in the widget's coordinates, given to the control.
    virtual bool MouseEvent(QMouseEvent& event, QPoint at);
    void ApplyAppearance();
    void ApplyZOrder();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DragEvent(QMouseEvent& event);
    void DragTo(QPoint global, bool drop);

    QtBackend& backend_;
    TControl& control_;
    QPointer<QWidget> widget_;
    // The drag with mouse button 2: armed at the press, running once the pointer moved.
    bool dragArmed_ = false;
    bool dragging_ = false;
    QPoint dragStart_;
    TControl* dragTarget_ = nullptr;
};

}  // namespace platform::qt
