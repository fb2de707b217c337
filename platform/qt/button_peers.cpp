/*
 * Shows the push buttons and the spinner with Qt widgets. Clicks go through Deliver into the
 * control's UserClick or UserStep; changes in the control come back through Sync, which updates
 * text, picture and colours. For a flat button, Backdrop finds the one or two colours behind it,
 * and ApplyCaptionColour picks the caption colour from them. That choice depends on the position
 * as well as the colours, so a change of bounds repeats it.
 */
#include "platform/qt/button_peers.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include "platform/forms/button_control.h"
#include "platform/forms/gradient.h"
#include "platform/forms/up_down.h"
#include "platform/qt/color_map.h"
#include "platform/qt/contrast.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

QAbstractButton* MakeButton(bool flat, QWidget* parent) {
    // Both kinds derive from QAbstractButton, so ButtonPeer can cast Widget() to that without
    // looking at flat_.
    if (!flat) return new QPushButton(parent);
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

bool Inside(const fk::TRect& inner, const fk::TRect& outer) {
    return inner.left >= outer.left && inner.bottom >= outer.bottom &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.bottom + inner.height <= outer.bottom + outer.height;
}

// Goes from a to b by the share t (0 to 1), channel by channel. The 0.5 is there because the
// conversion to int cuts off the fraction: from 50 to 101 at t = 0.5 the sum is 76.0, giving 76.
QColor Mix(const QColor& a, const QColor& b, double t) {
    auto channel = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// The gradient's colours where the rectangle (inside it) begins and ends along its direction.
std::vector<QColor> GradientColours(const fk::TGradient& gradient, const fk::TRect& r) {
    const QPalette& desktop = QApplication::palette();
    QColor start = ToQColor(gradient.StartColor(), desktop);
    QColor end = ToQColor(gradient.EndColor(), desktop);
    const fk::TRect& g = gradient.BoundsRect();
    bool upwards = gradient.Direction() == fk::gdBottomToTop;
    // At least 1, since the length divides below.
    double length = std::max(upwards ? g.height : g.width, 1);
    // Measured from the edge where StartColor lies: the bottom when the gradient runs upwards,
    // else the left. In a gradient 200 wide, a button 50 from the left and 50 wide gives from = 50
    // and to = 100, so the colours a quarter and half of the way along.
    double from = upwards ? r.bottom - g.bottom : r.left - g.left;
    double to = from + (upwards ? r.height : r.width);
    return {Mix(start, end, from / length), Mix(start, end, to / length)};
}

// What lies behind a button that does not paint its own face: its own colour, else the
// gradient behind it among its siblings, else the nearest colour of its containers, else the
// desktop's window colour.
std::vector<QColor> Backdrop(const fk::TControl& button) {
    const QPalette& desktop = QApplication::palette();
    QColor own = ToQColor(button.Color(), desktop);
    if (own.isValid()) return {own};
    fk::TControl* parent = button.Parent();
    if (!parent) return {desktop.color(QPalette::Window)};
    // Only direct siblings are searched, and the first visible gradient that holds the whole
    // button wins. One that covers it in part is passed over, and the containers' colours decide.
    for (fk::TControl* sibling : parent->Controls()) {
        auto* gradient = dynamic_cast<fk::TGradient*>(sibling);
        if (!gradient || !gradient->Visible()) continue;
        if (Inside(button.BoundsRect(), gradient->BoundsRect())) {
            return GradientColours(*gradient, button.BoundsRect());
        }
    }
    for (fk::TControl* p = parent; p; p = p->Parent()) {
        QColor colour = ToQColor(p->Color(), desktop);
        if (colour.isValid()) return {colour};
    }
    return {desktop.color(QPalette::Window)};
}

}  // namespace

ButtonPeer::ButtonPeer(QtBackend& backend, fk::TButtonControl& button, QWidget* parent, bool flat)
    : Peer(backend, button, MakeButton(flat, parent)), flat_(flat) {
    QObject::connect(static_cast<QAbstractButton*>(Widget()), &QAbstractButton::clicked, this,
                     [this, &button] { Deliver([&button] { button.UserClick(); }); });
}

void ButtonPeer::Sync(TChange what) {
    auto& button = static_cast<fk::TButtonControl&>(Control());
    auto& widget = static_cast<QAbstractButton&>(*Widget());
    switch (what) {
    case TChange::Caption:
        widget.setText(PlainCaption(button.Caption()));
        return;
    case TChange::Appearance: {
        Peer::Sync(what);
        ApplyCaptionColour();
        QPixmap glyph = LoadPicture(button.Glyph());
        widget.setIcon(QIcon(glyph));
        // A null picture clears the icon but leaves the icon size as it was.
        if (!glyph.isNull()) widget.setIconSize(glyph.size());
        return;
    }
    case TChange::Bounds:
        Peer::Sync(what);
        // Other bounds can put another part of the gradient, or none of it, behind the caption.
        ApplyCaptionColour();
        return;
    default:
        Peer::Sync(what);
    }
}

// A flat button without a text colour of its own writes in the desktop's button text or in
// the light colour, whichever stands out more from what lies behind it; the face it shows
// while the pointer is over it takes the backdrop's colour, so the caption stays readable.
void ButtonPeer::ApplyCaptionColour() {
    if (!flat_ || Control().PenColor() != fk::clDefault) return;
    const QPalette& desktop = QApplication::palette();
    std::vector<QColor> backdrop = Backdrop(Control());
    QColor usual = desktop.color(QPalette::Active, QPalette::ButtonText);
    QColor light = ToQColor(fk::cl3DLight, desktop);
    QColor caption = MostReadable({usual, light}, backdrop);
    QPalette palette = Widget()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, caption);
        // With the light caption the face is the midpoint of the backdrop: red 50 and 100 at its
        // ends give 75. Backdrop returns at least one colour; with a single one, front and back
        // are the same. The disabled group is left as it was.
        palette.setColor(group, QPalette::Button,
                         caption == usual ? desktop.color(group, QPalette::Button)
                                          : Mix(backdrop.front(), backdrop.back(), 0.5));
    }
    Widget()->setPalette(palette);
}

UpDownPeer::UpDownPeer(QtBackend& backend, fk::TUpDown& upDown, QWidget* parent)
    : Peer(backend, upDown, new QWidget(parent)) {
    auto arrow = [this, &upDown](Qt::ArrowType type, int direction) {
        auto* button = new QToolButton(Widget());
        button->setArrowType(type);
        // A held arrow repeats its clicks, each one a further UserStep.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, &upDown, direction] {
            Deliver([&upDown, direction] { upDown.UserStep(direction); });
        });
        return button;
    };
    up_ = arrow(Qt::UpArrow, +1);
    down_ = arrow(Qt::DownArrow, -1);
}

void UpDownPeer::Place() {
    Peer::Place();
    int w = Widget()->width();
    int h = Widget()->height();
    up_->setGeometry(0, 0, w, h / 2);
    // The lower arrow takes the odd pixel: at a height of 25 the upper gets 12 and the lower 13.
    down_->setGeometry(0, h / 2, w, h - h / 2);
}

}  // namespace platform::qt
