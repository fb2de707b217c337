/*
 * Paints a tab bar from the live state of its control and turns presses and wheel turns into calls
 * on that control. The widget caches no layout, so a change in the control needs only a repaint,
 * which Sync requests. Input takes the other way: MouseEvent and eventFilter find the tab or the
 * direction and hand it over through Deliver. Painting and hit testing both derive the arrows'
 * place from the widget's width and kArrowWidth, so they have to change together.
 */
#include "platform/qt/tab_set_peer.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QWheelEvent>

#include "platform/forms/tab_set.h"
#include "platform/qt/color_map.h"
#include "platform/qt/coords.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

// Pixels by which a tab's narrow edge is drawn in at either end.
constexpr int kSlant = 4;

class TabBarWidget : public QWidget {
public:
    TabBarWidget(const fk::TTabSet& tabs, QWidget* parent) : QWidget(parent), tabs_(tabs) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& desktop = QApplication::palette();
        QColor background = ToQColor(tabs_.Color(), desktop);
        if (background.isValid()) painter.fillRect(rect(), background);
        // The dither goes over the plain colour, which shows through the gaps of the pattern; the
        // reverse order would hide it.
        if (tabs_.DitherBackground()) {
            painter.fillRect(rect(), QBrush(desktop.color(QPalette::Light), Qt::Dense4Pattern));
        }
        painter.setFont(font());
        for (int i = tabs_.FirstIndex(); i < tabs_.Tabs().Count(); ++i) PaintTab(painter, i);
        // Painted last, so that the arrows cover tabs reaching under them.
        if (tabs_.Scrollable()) PaintArrows(painter);
    }

private:
    // A tab is TabHeight high at most, hanging from the upper edge with Alignment 1, else
    // standing on the lower one.
    void PaintTab(QPainter& painter, int index) {
        fk::TRect r = tabs_.TabRect(index);
        // A tab without width has no place on the bar and is skipped.
        if (r.width <= 0) return;
        QRect tab = ToQtRect(r, height());
        bool hanging = tabs_.Alignment() == 1;
        int tabHeight = std::clamp(tabs_.TabHeight(), 1, tab.height());
        if (hanging) {
            tab.setHeight(tabHeight);
        } else {
            // QRect's bottom is the last row inside, hence the + 1: with bottom 29 and a height of
            // 20 the top becomes 10, and rows 10 to 29 are 20.
            tab.setTop(tab.bottom() - tabHeight + 1);
        }
        int narrowY = hanging ? tab.bottom() : tab.top();
        int wideY = hanging ? tab.top() : tab.bottom();
        // A trapezoid with its wide side on the edge the tab hangs from or stands on. A tab from x
        // 0 to 59 has its narrow side from 4 to 55.
        QPolygon shape({QPoint(tab.left(), wideY), QPoint(tab.left() + kSlant, narrowY),
                        QPoint(tab.right() - kSlant, narrowY), QPoint(tab.right(), wideY)});
        bool current = index == tabs_.TabIndex();
        const QPalette& desktop = QApplication::palette();
        painter.setBrush(ToQColor(current ? tabs_.SelectedColor() : tabs_.UnselectedColor(), desktop));
        painter.setPen(desktop.color(QPalette::WindowText));
        painter.drawPolygon(shape);
        QColor pen = ToQColor(tabs_.PenColor(), desktop);
        // A disabled bar takes the palette's grey even when the control sets a pen colour.
        if (!pen.isValid() || !isEnabled()) pen = desktop.color(ColorGroup(), QPalette::WindowText);
        painter.setPen(pen);
        painter.drawText(tab, Qt::AlignCenter, ToQString(tabs_.Tabs()[index]));
        // The bar that has the focus shows it on its current tab.
        if (current && hasFocus()) {
            painter.setPen(QPen(pen, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // Inset by the slant plus 2 pixels at the sides, so that the frame stays inside the
            // slanted edges.
            painter.drawRect(tab.adjusted(kSlant + 2, 2, -kSlant - 2, -2));
        }
    }

    QPalette::ColorGroup ColorGroup() const {
        return isEnabled() ? QPalette::Active : QPalette::Disabled;
    }

    void PaintArrows(QPainter& painter) {
        const QPalette& desktop = QApplication::palette();
        int h = height();
        int left = width() - 2 * fk::TTabSet::kArrowWidth;
        painter.fillRect(QRect(left, 0, 2 * fk::TTabSet::kArrowWidth, h),
                         desktop.color(QPalette::Button));
        painter.setBrush(desktop.color(QPalette::ButtonText));
        int mid = h / 2;
        int a = fk::TTabSet::kArrowWidth;
        painter.drawPolygon(QPolygon({QPoint(left + a - 3, mid - 4), QPoint(left + 3, mid),
                                      QPoint(left + a - 3, mid + 4)}));
        painter.drawPolygon(QPolygon({QPoint(left + a + 3, mid - 4), QPoint(left + 2 * a - 3, mid),
                                      QPoint(left + a + 3, mid + 4)}));
    }

    // Read at every paint, so the control has to live as long as the widget is painted.
    const fk::TTabSet& tabs_;
};

}  // namespace

TabSetPeer::TabSetPeer(QtBackend& backend, fk::TTabSet& tabs, QWidget* parent)
    : Peer(backend, tabs, new TabBarWidget(tabs, parent)) {}

fk::TTabSet& TabSetPeer::Tabs() const { return static_cast<fk::TTabSet&>(Control()); }

void TabSetPeer::Sync(TChange what) {
    Peer::Sync(what);
    Widget()->update();
}

// The new index is passed on unclamped; its limits are left to SetFirstIndex.
void TabSetPeer::Scroll(int step) {
    fk::TTabSet& tabs = Tabs();
    int first = tabs.FirstIndex() + step;
    Deliver([&tabs, first] { tabs.SetFirstIndex(first); });
}

bool TabSetPeer::MouseEvent(QMouseEvent& event, QPoint at) {
    bool leftPress = event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton;
    if (!leftPress) return Peer::MouseEvent(event, at);
    int arrows = Widget()->width() - 2 * fk::TTabSet::kArrowWidth;
    // Tested before the tabs, because the arrows may lie over one. With a width of 200 and arrows
    // 15 wide, x 170 to 184 scrolls back and 185 onwards scrolls forward.
    if (Tabs().Scrollable() && at.x() >= arrows) {
        Scroll(at.x() < arrows + fk::TTabSet::kArrowWidth ? -1 : +1);
        return true;
    }
    Peer::MouseEvent(event, at);
    fk::TTabSet& tabs = Tabs();
    // TabAtPos expects the control's coordinates, and the conversion needs the widget's height. A
    // negative index means that no tab was hit.
    fk::TPoint p = FromQtPoint(at, Widget()->height());
    int index = tabs.TabAtPos(p.x, p.y);
    if (index >= 0) Deliver([&tabs, index] { tabs.UserClickTab(index); });
    return true;
}

bool TabSetPeer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        // One wheel event moves one tab, whatever the size of its delta.
        Scroll(static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? -1 : +1);
        return true;
    }
    return Peer::eventFilter(watched, event);
}

}  // namespace platform::qt
