// What a person reads on the screen: captions against what lies behind them, the selected
// line with and without the focus, the mark of a radio group. Measured on the drawn pixels.
#include <gtest/gtest.h>

#include <cstdio>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/forms/edit.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/gradient.h"
#include "platform/forms/list_box.h"
#include "platform/forms/radio_group.h"
#include "platform/qt/contrast.h"
#include "qt_form_fixture.h"

namespace platform::qt {
namespace {

using QtReadableTest = QtFormTest;

// The colour drawn at a point of the widget, as the window shows it.
QColor PixelAt(QWidget* widget, QPoint at) {
    QImage window = widget->window()->grab().toImage();
    return window.pixelColor(widget->mapTo(widget->window(), at));
}

// A flat "OK" button on the windows' dark gradients and on the chooser's own colour: its
// caption stands out from what lies behind it at both ends of the button by 4.5 at least.
TEST_F(QtReadableTest, FlatButtonsCaptionStandsOutFromWhatLiesBehindIt) {
    struct Case {
        const char* what;
        TColor start, end, own;
    };
    const Case cases[] = {
        {"about window", clBlack, 0xFF0000, clDefault},
        {"report window", 0x000000, 0xFF0000, clDefault},
        {"chooser", clBlack, 0xFFFFFF, clBtnShadow},
    };
    std::vector<std::pair<TExplorerButton*, const Case*>> buttons;
    int bottom = 10;
    for (const Case& c : cases) {
        auto* gradient = Add<TGradient>(std::string("Gradient") + std::to_string(bottom));
        gradient->SetBounds(0, bottom, 391, 60);
        gradient->SetStartColor(c.start);
        gradient->SetEndColor(c.end);
        auto* button = Add<TExplorerButton>(std::string("Button") + std::to_string(bottom));
        button->SetBounds(153, bottom + 15, 84, 30);
        button->SetCaption(" OK");
        button->SetColor(c.own);
        buttons.emplace_back(button, &c);
        bottom += 70;
    }
    Load();
    for (auto [button, c] : buttons) {
        SCOPED_TRACE(c->what);
        auto* widget = WidgetOf<QAbstractButton>(button);
        QColor caption = widget->palette().color(QPalette::Active, QPalette::ButtonText);
        for (QPoint at : {QPoint(1, 1), QPoint(widget->width() - 2, widget->height() - 2)}) {
            QColor behind = PixelAt(widget, at);
            double contrast = Contrast(caption, behind);
            std::printf("%s: caption %s on %s: contrast %.1f\n", c->what,
                        qPrintable(caption.name()), qPrintable(behind.name()), contrast);
            EXPECT_GE(contrast, kReadableContrast);
        }
    }
}

// The selected line looks different with and without the focus; without it, in the colours
// the back end chooses, it is readable (with it, the desktop's own selection colours hold).
TEST_F(QtReadableTest, SelectedLineShowsWhetherTheListHasTheFocus) {
    auto* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 100, 300, 200);
    list->SetColor(0xCCCCCC);
    list->Items().Add("Hammer");
    list->Items().Add("Zange");
    auto* edit = Add<TEdit>("Edit1");
    edit->SetBounds(0, 10, 100, 22);
    Load();
    list->SetItemIndex(0);
    auto* view = WidgetOf<QAbstractItemView>(list);
    auto lineY = [&](int row) { return view->visualRect(view->model()->index(row, 0)).center().y(); };
    QPoint inLine(view->viewport()->width() - 5, lineY(0));
    auto selection = [&] {
        QApplication::processEvents();
        return PixelAt(view->viewport(), inLine);
    };
    list->SetFocus();
    QColor focused = selection();
    QColor focusedText = view->palette().color(QPalette::Active, QPalette::HighlightedText);
    edit->SetFocus();
    QColor unfocused = selection();
    QColor unfocusedText = view->palette().color(QPalette::Active, QPalette::HighlightedText);
    QColor background = PixelAt(view->viewport(), QPoint(inLine.x(), lineY(1)));
    std::printf("selection with focus %s, without %s, list %s\n", qPrintable(focused.name()),
                qPrintable(unfocused.name()), qPrintable(background.name()));
    EXPECT_NE(focused, unfocused);
    EXPECT_NE(unfocused, background);
    std::printf("selected text with focus: contrast %.1f, without: %.1f\n",
                Contrast(focusedText, focused), Contrast(unfocusedText, unfocused));
    EXPECT_GE(Contrast(unfocusedText, unfocused), kReadableContrast);
    list->SetFocus();
    EXPECT_EQ(selection(), focused);
}

// The status group's mark on its dark colours: the dot stands out from its circle.
TEST_F(QtReadableTest, RadioMarkStandsOutOnTheGroupsColours) {
    auto* group = Add<TRadioGroup>("RadioGroup1");
    group->SetBounds(10, 10, 243, 98);
    group->SetColor(clBtnShadow);
    group->SetPenColor(cl3DLight);
    group->Items().Add("  Angelegt");
    group->Items().Add("  Bestellt");
    group->SetItemIndex(0);
    Load();
    QApplication::processEvents();
    auto* button = WidgetOf<QWidget>(group)->findChild<QRadioButton*>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isChecked());
    QStyleOptionButton option;
    option.initFrom(button);
    QRect mark = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QColor dot = PixelAt(button, mark.center());
    QColor circle = PixelAt(button, QPoint(mark.left() + mark.width() / 5, mark.center().y()));
    double contrast = Contrast(dot, circle);
    std::printf("radio mark %s in %s: contrast %.1f\n", qPrintable(dot.name()),
                qPrintable(circle.name()), contrast);
    EXPECT_GE(contrast, kReadableContrast);
}

}  // namespace
}  // namespace platform::qt
