// Coordinates, colours and fonts on their way into Qt.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt/color_map.h"
#include "platform/qt/coords.h"
#include "platform/qt/font_map.h"

namespace platform::qt {
namespace {

namespace fk = platform::forms;

// Left edge and size stay, and the new vertical position is parent height - y - height. For the
// tab bar that is 70 - 0 - 21 = 49, for the rectangle sticking out 100 - 90 - 20 = -10, which is
// not clamped. The same formula leads back, so each case is checked both ways.
TEST(QtCoordinates, RectanglesFlipBetweenLowerLeftAndUpperLeftOrigins) {
    struct Case {
        fk::TRect rect;
        int parentHeight;
        QRect qt;
    };
    const Case cases[] = {
        {{10, 0, 30, 20}, 100, QRect(10, 80, 30, 20)},    // on the lower edge
        {{0, 80, 30, 20}, 100, QRect(0, 0, 30, 20)},      // on the upper edge
        {{-4, 0, 635, 21}, 70, QRect(-4, 49, 635, 21)},   // the tab bar under the tool bar
        {{5, 90, 10, 20}, 100, QRect(5, -10, 10, 20)},    // sticking out at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentHeight);
        EXPECT_EQ(ToQtRect(c.rect, c.parentHeight), c.qt);
        EXPECT_EQ(FromQtRect(c.qt, c.parentHeight), c.rect);
    }
}

// A point names a pixel row and has no height, so the flip is height - 1 - y: row 0 of 600 becomes
// 599, and row 100 becomes 499.
TEST(QtCoordinates, ScreenPointsCountPixelRowsFromTheOtherEdge) {
    EXPECT_EQ(ToQtPoint({0, 0}, 600), QPoint(0, 599));
    EXPECT_EQ(ToQtPoint({7, 599}, 600), QPoint(7, 0));
    EXPECT_EQ(FromQtPoint(QPoint(12, 100), 600), (fk::TPoint{12, 499}));
}

TEST(QtColours, FixedColoursAreTheirRgbAndSystemColoursComeFromThePalette) {
    QPalette palette;
    const QPalette::ColorRole roles[] = {QPalette::Dark, QPalette::Light, QPalette::Window,
                                         QPalette::Base, QPalette::WindowText, QPalette::Button};
    int shade = 10;
    // Each role gets its own shade of red, from 10 for Dark to 15 for Button, so a colour taken
    // from the wrong role shows by its number.
    for (QPalette::ColorRole role : roles) palette.setColor(role, QColor(shade++, 0, 0));
    // Must follow the loop: setColor without a group sets the role in all groups and would
    // overwrite the disabled text colour.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 99, 0));

    struct Case {
        fk::TColor color;
        QColor qt;
    };
    const Case cases[] = {
        {0xCCCCCC, QColor(0xCC, 0xCC, 0xCC)}, {fk::clRed, QColor(255, 0, 0)},
        {0x008000, QColor(0, 0x80, 0)},       {fk::clBlack, QColor(0, 0, 0)},
        {fk::clBtnShadow, QColor(10, 0, 0)},  {fk::cl3DLight, QColor(11, 0, 0)},
        {fk::clDlgWindow, QColor(12, 0, 0)},  {fk::clWindow, QColor(13, 0, 0)},
        {fk::clWindowText, QColor(14, 0, 0)}, {fk::clBtnFace, QColor(15, 0, 0)},
        {fk::clGrayText, QColor(0, 99, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color);
        EXPECT_EQ(ToQColor(c.color, palette), c.qt);
    }
    // The default colour has no value of its own and comes back as an invalid QColor, which
    // callers can tell from black.
    EXPECT_FALSE(ToQColor(fk::clDefault, palette).isValid());
}

// The screen's character-cell face "System VIO" is sized in pixels, the others in points.
TEST(QtFonts, SystemFaceNamesBecomeSansSerifOrFixedPitchFaces) {
    struct Case {
        fk::TFont font;
        bool fixedPitch;
        bool bold;
        bool pixels;
    };
    const Case cases[] = {
        {{"Helv", 8}, false, false, false},
        {{"Helv", 10}, false, false, false},
        {{"System VIO", 11}, true, false, true},
        {{"System Monospaced", 10}, true, false, false},
        {{"WarpSans Bold", 9}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.name);
        QFont font = ToQFont(c.font);
        QFontMetrics metrics(font);
        // Qt gives -1 for the size in the unit that was not set, so a font sized in the wrong unit
        // fails here.
        EXPECT_EQ(c.pixels ? font.pixelSize() : font.pointSize(), c.font.size);
        // Four narrow and four wide letters take the same width only in a fixed-pitch face.
        bool sameAdvance = metrics.horizontalAdvance("iiii") == metrics.horizontalAdvance("WWWW");
        EXPECT_EQ(sameAdvance, c.fixedPitch) << QFontInfo(font).family().toStdString();
        // QFontInfo describes the font Qt really found, not the one asked for.
        EXPECT_EQ(QFontInfo(font).bold(), c.bold);
    }
}

}  // namespace
}  // namespace platform::qt
