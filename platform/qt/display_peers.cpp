/*
 * Gives display-only controls their Qt widgets and carries changes over in Sync. The constructors
 * set no caption, colour or picture; these arrive when Sync is called with the kind of change. For
 * an appearance change Peer::Sync runs first, so that a peer's own settings lie over what the base
 * has set. The gradient and the panel's caption are painted by local widget classes, which show
 * new values only after update().
 */
#include "platform/qt/display_peers.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "platform/forms/gradient.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/toolbar.h"
#include "platform/qt/color_map.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

Qt::Alignment ToQtAlignment(fk::TAlignment alignment) {
    switch (alignment) {
    case fk::TAlignment::RightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case fk::TAlignment::Center:
        return Qt::AlignCenter;
    case fk::TAlignment::LeftJustify:
        // Left is also the result for a value outside the enumeration, as the switch has no
        // default.
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A frame with a raised or lowered bevel and a caption in its middle.
class BevelFrame : public QFrame {
public:
    using QFrame::QFrame;
    QString caption;
    Qt::Alignment alignment = Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base draws the bevel first; contentsRect then leaves out the frame's width, so the
        // caption is aligned within the bevel and not within the whole widget.
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter painter(this);
        painter.drawText(contentsRect(), int(alignment), caption);
    }
};

// A bevel that is not 3D is a plain line.
void SetBevel(QFrame& frame, int outer, int inner, bool threeD = true) {
    if (outer == fk::bvNone && inner == fk::bvNone) {
        frame.setFrameStyle(QFrame::NoFrame);
        return;
    }
    // The outer bevel decides between sunken and raised; the inner one does so only when there is
    // no outer. With both set the line is 2 wide, otherwise 1: outer bvNone with inner bvLowered
    // gives a sunken line of width 1.
    int bevel = outer != fk::bvNone ? outer : inner;
    QFrame::Shadow shadow = bevel == fk::bvLowered ? QFrame::Sunken : QFrame::Raised;
    frame.setFrameStyle(QFrame::Panel | (threeD ? shadow : QFrame::Plain));
    frame.setLineWidth(outer != fk::bvNone && inner != fk::bvNone ? 2 : 1);
}

// Holds a reference to the control's gradient, not a copy, so the gradient must outlive the
// painting. Colours and direction are read anew at each paint, and a change therefore needs no
// more than update().
class GradientWidget : public QWidget {
public:
    GradientWidget(const fk::TGradient& gradient, QWidget* parent)
        : QWidget(parent), gradient_(gradient) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRectF r = rect();
        bool upwards = gradient_.Direction() == fk::gdBottomToTop;
        // StartColor lies at the first point: the lower edge for gdBottomToTop, the left edge for
        // any other direction.
        QLinearGradient fill(upwards ? r.bottomLeft() : r.topLeft(),
                             upwards ? r.topLeft() : r.topRight());
        const QPalette& desktop = QApplication::palette();
        fill.setColorAt(0, ToQColor(gradient_.StartColor(), desktop));
        fill.setColorAt(1, ToQColor(gradient_.EndColor(), desktop));
        painter.fillRect(r, fill);
    }

private:
    const fk::TGradient& gradient_;
};

}  // namespace

// --- label ---

LabelPeer::LabelPeer(QtBackend& backend, fk::TLabel& label, QWidget* parent)
    : Peer(backend, label, new QLabel(parent)) {
    // With QLabel's default format a caption that holds tags could be shown as rich text.
    static_cast<QLabel*>(Widget())->setTextFormat(Qt::PlainText);
}

void LabelPeer::Sync(TChange what) {
    auto& label = static_cast<fk::TLabel&>(Control());
    auto& widget = static_cast<QLabel&>(*Widget());
    switch (what) {
    case TChange::Caption:
        widget.setText(ToQString(label.Caption()));
        return;
    case TChange::Appearance: {
        Peer::Sync(what);
        widget.setAlignment(ToQtAlignment(label.Alignment()));
        QColor background = ToQColor(label.DrawColor(), QApplication::palette());
        QPalette palette = widget.palette();
        // With an invalid colour the palette's Window entry stays as it is and the automatic fill
        // is switched off, so the parent shows through the label.
        if (background.isValid()) palette.setColor(QPalette::Window, background);
        widget.setPalette(palette);
        widget.setAutoFillBackground(background.isValid());
        return;
    }
    default:
        Peer::Sync(what);
    }
}

// --- panel and tool bar ---

PanelPeer::PanelPeer(QtBackend& backend, fk::TPanel& panel, QWidget* parent)
    : Peer(backend, panel, new BevelFrame(parent)) {}

void PanelPeer::Sync(TChange what) {
    auto& panel = static_cast<fk::TPanel&>(Control());
    auto& frame = static_cast<BevelFrame&>(*Widget());
    switch (what) {
    case TChange::Caption:
        // The caption is a plain field of BevelFrame: setting it repaints nothing, hence the
        // update() that follows.
        frame.caption = ToQString(panel.Caption());
        frame.update();
        return;
    case TChange::Appearance:
        Peer::Sync(what);
        SetBevel(frame, panel.BevelOuter(), panel.BevelInner());
        frame.alignment = ToQtAlignment(panel.Alignment());
        frame.update();
        return;
    default:
        Peer::Sync(what);
    }
}

ToolbarPeer::ToolbarPeer(QtBackend& backend, fk::TToolbar& bar, QWidget* parent)
    : Peer(backend, bar, new QFrame(parent)) {}

void ToolbarPeer::Sync(TChange what) {
    Peer::Sync(what);
    if (what != TChange::Appearance) return;
    auto& bar = static_cast<fk::TToolbar&>(Control());
    // With bvNone as the inner bevel, the line is 1 wide or, if BevelStyle is bvNone too, absent.
    SetBevel(static_cast<QFrame&>(*Widget()), bar.BevelStyle(), fk::bvNone, bar.Ctl3d());
}

// --- gradient ---

GradientPeer::GradientPeer(QtBackend& backend, fk::TGradient& gradient, QWidget* parent)
    : Peer(backend, gradient, new GradientWidget(gradient, parent)) {
    // A gradient is the background of its window or panel: it lies beneath its siblings,
    // also those that the layout lists before it.
    Widget()->lower();
}

void GradientPeer::Sync(TChange what) {
    Peer::Sync(what);
    if (what == TChange::Appearance) Widget()->update();
}

// --- picture ---

ImagePeer::ImagePeer(QtBackend& backend, fk::TImage& image, QWidget* parent)
    : Peer(backend, image, new QLabel(parent)) {}

void ImagePeer::Sync(TChange what) {
    Peer::Sync(what);
    if (what != TChange::Appearance) return;
    auto& image = static_cast<fk::TImage&>(Control());
    auto& label = static_cast<QLabel&>(*Widget());
    label.setPixmap(LoadPicture(image.Picture()));
    label.setScaledContents(image.Stretch());
    // Matters for a picture that is not stretched: QLabel would centre it vertically by default.
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace platform::qt
