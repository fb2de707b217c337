// Bars, buttons, pictures and windows' parts on Qt.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include "platform/forms/edit.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/gradient.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/size_border.h"
#include "platform/forms/tab_set.h"
#include "platform/forms/tabbed_notebook.h"
#include "platform/qt/tab_set_peer.h"
#include "qt_form_fixture.h"
#include "qt_input.h"

namespace platform::qt {
namespace {

using QtContainerPeerTest = QtFormTest;

// The Qt point of a platform point in a widget (origin lower left).
QPoint At(QWidget* w, int x, int y) { return QPoint(x, w->height() - 1 - y); }

// Both halves send real clicks to the bar's widget and read the result from the control: first the
// tab change that OnChange may refuse, then the scrolling by the arrows.
TEST_F(QtContainerPeerTest, TabClickAsksOnChangeAndTheArrowsScrollTheBar) {
    TTabSet* tabs = Add<TTabSet>("TabSet1");
    tabs->SetBounds(0, 0, 200, 21);
    for (const char* t : {"Notizen", "Bestellung", "Lager", "Archiv", "Sonstiges", "Mehr"}) {
        tabs->Tabs().Add(t);
    }
    // The handler captures this by reference, so the same click can be refused first and allowed
    // after the flag is set.
    bool allow = false;
    std::vector<int> asked;
    tabs->OnChange = [&](TObject*, int next, bool& ok) {
        asked.push_back(next);
        ok = allow;
    };
    Load();
    QWidget* bar = backend.WidgetOf(*tabs);
    // TabRect gives the place of the tab in the bar's own pixels, so the click follows the caption
    // widths of the font in use. Three pixels in from the left edge is inside the tab.
    TRect second = tabs->TabRect(1);
    Click(bar, At(bar, second.left + 3, 10));
    EXPECT_EQ(tabs->TabIndex(), 0);  // refused
    allow = true;
    Click(bar, At(bar, second.left + 3, 10));
    EXPECT_EQ(tabs->TabIndex(), 1);
    // The refused click asked as well, and each click asked once, with the index of the wanted tab
    // and not of the current one.
    EXPECT_EQ(asked, (std::vector<int>{1, 1}));

    // Six captions do not fit into 200 pixels. Without the arrows the two clicks below would not
    // meet what they aim at, so the test stops here if there are none.
    ASSERT_TRUE(tabs->Scrollable());
    // The arrows take the last two widths of kArrowWidth in the bar, the right one outermost.
    // Three pixels from the right edge is in the right arrow, and three pixels past the start of
    // the strip is in the left one.
    Click(bar, At(bar, bar->width() - 3, 10));  // the right arrow
    EXPECT_EQ(tabs->FirstIndex(), 1);
    Click(bar, At(bar, bar->width() - 2 * TTabSet::kArrowWidth + 3, 10));  // the left arrow
    EXPECT_EQ(tabs->FirstIndex(), 0);
}

// Fourteen categories in the main window's bar: walking to the last tab with the keyboard,
// the current tab is always whole beside the arrows, never under them.
TEST_F(QtContainerPeerTest, CurrentTabIsNeverUnderTheArrows) {
    TTabSet* tabs = Add<TTabSet>("TabSet1");
    tabs->SetBounds(0, 0, 635, 21);
    tabs->SetFont(TFont{"Helv", 9});
    for (const char* t : {"Notizen", "Bestellungen", "Lager", "Werkstatt", "Kunden", "Termine",
                          "Angebote", "Rechnungen", "Mahnungen", "Lieferanten", "Ersatzteile",
                          "Garantie", "Retouren", "Reklamationen"}) {
        tabs->Tabs().Add(t);
    }
    Load();
    tabs->SetFocus();
    QWidget* bar = backend.WidgetOf(*tabs);
    for (int i = 1; i < tabs->Tabs().Count(); ++i) {
        PressKey(bar, Qt::Key_Right);
        ASSERT_EQ(tabs->TabIndex(), i);
        // As long as the bar shows no arrows there is no strip that could cover a tab, so the step
        // has nothing to compare.
        if (!tabs->Scrollable()) continue;
        // The strip of the two arrows begins at the bar's width less two arrow widths. The current
        // tab may end there but not beyond it, which holds after each key only if the bar scrolls
        // along with the selection.
        EXPECT_LE(tabs->TabRect(i).Right(), bar->width() - 2 * TTabSet::kArrowWidth) << i;
    }
    // Guards the loop above: a bar that never became scrollable would skip each comparison, and
    // the test would pass without having checked anything.
    EXPECT_TRUE(tabs->Scrollable());
}

// The page index of the control, the current tab of Qt's bar and the visibility of the page
// widgets must agree after a click, and must all stay put when the wheel turns.
TEST_F(QtContainerPeerTest, NotebookTabsShowThePagesAndAClickTurnsThePage) {
    auto* notebook = Add<TTabbedNotebook>("TabbedNotebook1");
    notebook->SetBounds(0, 0, 400, 300);
    TTabPage* first = notebook->AddPage("Kategorien", "");
    TTabPage* second = notebook->AddPage("Lieferanten", "");
    Load();
    QTabBar* tabBar = backend.WidgetOf(*notebook)->findChild<QTabBar*>();
    ASSERT_NE(tabBar, nullptr);
    ASSERT_EQ(tabBar->count(), 2);
    EXPECT_EQ(tabBar->tabText(1), "Lieferanten");
    // The click is sent to the notebook's widget and not to the tab bar inside it, so the centre
    // of the tab is mapped into the notebook's coordinates first.
    QPoint onSecond = tabBar->mapTo(backend.WidgetOf(*notebook), tabBar->tabRect(1).center());
    Click(backend.WidgetOf(*notebook), onSecond);
    EXPECT_EQ(notebook->PageIndex(), 1);
    EXPECT_EQ(tabBar->currentIndex(), 1);
    EXPECT_TRUE(backend.WidgetOf(*second)->isVisible());
    EXPECT_FALSE(backend.WidgetOf(*first)->isVisible());
    Wheel(tabBar, tabBar->tabRect(1).center(), false);  // Qt's tab bar would turn back a tab
    EXPECT_EQ(notebook->PageIndex(), 1);
    EXPECT_EQ(tabBar->currentIndex(), 1);
    // the pages fill the page area: 15 pixels in from the sides and the bottom, 70 from the top
    EXPECT_EQ(backend.WidgetOf(*second)->mapTo(backend.WidgetOf(*notebook), QPoint(0, 0)), QPoint(15, 70));
}

// The keys of the desktop turn the pages: Ctrl+PgDn in a field of the page gives the tabs the
// focus and turns to the next page, Left on the focused tabs back.
TEST_F(QtContainerPeerTest, NotebookPagesTurnByTheKeyboard) {
    auto* notebook = Add<TTabbedNotebook>("TabbedNotebook1");
    notebook->SetBounds(0, 0, 400, 300);
    TTabPage* first = notebook->AddPage("Kategorien", "");
    notebook->AddPage("Vorgaben", "");
    notebook->AddPage("Netzwerk", "");
    // The field is a child of the first page, so the key below comes from within a page and not
    // from the tabs.
    auto* edit = Add<TEdit>("Edit1", first);
    Load();
    edit->SetFocus();
    QTabBar* tabBar = backend.WidgetOf(*notebook)->findChild<QTabBar*>();
    PressKey(backend.WidgetOf(*edit), Qt::Key_PageDown, {}, Qt::ControlModifier);
    EXPECT_EQ(notebook->PageIndex(), 1);
    EXPECT_EQ(tabBar->currentIndex(), 1);
    // Turning the page hides the field that had the focus. The tabs must hold it now, and the
    // arrow keys that follow are sent to them.
    EXPECT_TRUE(tabBar->hasFocus());
    PressKey(tabBar, Qt::Key_Right);
    EXPECT_EQ(tabBar->currentIndex(), 2);
    // From page 2 two steps to the left lead to page 0, which shows that the walk passes the
    // middle page and reaches the first.
    PressKey(tabBar, Qt::Key_Left);
    PressKey(tabBar, Qt::Key_Left);
    EXPECT_EQ(notebook->PageIndex(), 0);
    EXPECT_EQ(tabBar->currentIndex(), 0);
}

// The displacement counts from the point of the press, not from the last move: pressed at 2, a
// move to 32 gives 30, and the release at -8 gives -10, not -40. Left is negative.
TEST_F(QtContainerPeerTest, SplitterReportsTheDisplacementOfTheDrag) {
    auto* border = Add<TSizeBorder>("SizeBorder1");
    border->SetBounds(100, 0, 5, 200);
    std::vector<std::string> events;
    border->OnSizing = [&](TObject*, int& d) { events.push_back("sizing " + std::to_string(d)); };
    border->OnSized = [&](TObject*, int& d) { events.push_back("sized " + std::to_string(d)); };
    Load();
    QWidget* w = backend.WidgetOf(*border);
    SendMouse(w, QEvent::MouseButtonPress, QPoint(2, 50), Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseMove, QPoint(32, 50), Qt::NoButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, QPoint(-8, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(events, (std::vector<std::string>{"sizing 30", "sized -10"}));
    EXPECT_FALSE(border->Dragging());
}

// The note panel's splitter covers the entry list's last columns: the control on top there
// takes the presses, as ZOrder says (1 beneath its siblings, 2 above them).
TEST_F(QtContainerPeerTest, ZOrderDecidesWhetherTheListOrTheSplitterTakesThePress) {
    // The splitter covers x from 195 to 200 and the list 0 to 200, so the probe at x 197 lies in
    // both and the stacking alone decides which is found.
    TSizeBorder* border = Add<TSizeBorder>("SizeBorder1");
    border->SetBounds(195, 0, 5, 300);
    TListBox* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 200, 300);
    Load();
    QWidget* client = backend.WidgetOf(*list)->parentWidget();
    QPoint strip(197, 150);
    // childAt returns the deepest widget at the point, which may be a part inside the list.
    // Walking up to the direct child of the client area makes the result comparable with the
    // widgets of the two controls.
    auto onTop = [&] {
        QWidget* w = client->childAt(strip);
        while (w && w->parentWidget() != client) w = w->parentWidget();
        return w;
    };
    EXPECT_EQ(onTop(), backend.WidgetOf(*list));  // made later, so above
    // The order is changed after the window was loaded, so it must reach the widgets that exist
    // already.
    list->SetZOrder(1);
    EXPECT_EQ(onTop(), backend.WidgetOf(*border));
    list->SetZOrder(2);
    EXPECT_EQ(onTop(), backend.WidgetOf(*list));
}

TEST_F(QtContainerPeerTest, ButtonLabelAndGradientShowTheirControls) {
    auto* button = Add<TExplorerButton>("ExplorerButton1");
    button->SetCaption("Drucken");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    auto* label = Add<TLabel>("Label1");
    label->SetCaption("Artikel");
    label->SetColor(0xCCCCCC);
    auto* gradient = Add<TGradient>("Gradient1");
    gradient->SetBounds(0, 100, 100, 50);
    // Colours are 0xRRGGBB: the start colour is pure blue and the end colour pure red. The pixel
    // checks below would fail if the two bytes were swapped.
    gradient->SetStartColor(0x0000FF);
    gradient->SetEndColor(0xFF0000);
    Load();

    auto* qtButton = WidgetOf<QAbstractButton>(button);
    ASSERT_NE(qtButton, nullptr);
    EXPECT_EQ(qtButton->text(), "Drucken");
    qtButton->click();
    EXPECT_EQ(clicks, 1);
    // Qt's click() does nothing on a disabled button, so the count stays at 1 only if the state of
    // the control has reached the widget.
    button->SetEnabled(false);
    qtButton->click();
    EXPECT_EQ(clicks, 1);

    auto* qtLabel = WidgetOf<QLabel>(label);
    ASSERT_NE(qtLabel, nullptr);
    EXPECT_EQ(qtLabel->text(), "Artikel");
    EXPECT_EQ(qtLabel->palette().color(QPalette::Window), QColor(0xCC, 0xCC, 0xCC));

    // The widget is rendered into an image and read in its middle row. The wide limits of 200 and
    // 50 leave room for the blending at the outermost columns.
    QImage picture = backend.WidgetOf(*gradient)->grab().toImage();
    QColor left = picture.pixelColor(0, 25), right = picture.pixelColor(picture.width() - 1, 25);
    EXPECT_GT(left.blue(), 200);
    EXPECT_LT(left.red(), 50);
    EXPECT_GT(right.red(), 200);
    EXPECT_LT(right.blue(), 50);
}

// Return and the keypad's Enter on the button that has the focus press it, as the space bar
// does.
TEST_F(QtContainerPeerTest, ReturnPressesTheFocusedButton) {
    auto* button = Add<TExplorerButton>("ExplorerButton1");
    button->SetCaption("OK");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    Load();
    button->SetFocus();
    auto* qtButton = WidgetOf<QAbstractButton>(button);
    PressKey(qtButton, Qt::Key_Return, "\r");
    PressKey(qtButton, Qt::Key_Enter, "\r", Qt::KeypadModifier);
    PressKey(qtButton, Qt::Key_Space, " ");
    // Exactly one click for each of the three keys: a key acting on both its press and its release
    // would raise the count.
    EXPECT_EQ(clicks, 3);
}

TEST_F(QtContainerPeerTest, MainMenuBecomesAMenuBarAboveTheClientArea) {
    auto* menu = Create<TMainMenu>(&form, "MainMenu1");
    auto* file = Create<TMenuItem>(&form, "MenuItem1");
    file->SetCaption("Datei");
    auto* quit = Create<TMenuItem>(&form, "MenuItem37");
    // The caption holds a backslash and the letter t as two characters. The menu must turn them
    // into a real tab, behind which Qt sets the shortcut text.
    quit->SetCaption("Programm beenden\\tAlt+F4");
    int quits = 0;
    quit->OnClick = [&](TObject*) { ++quits; };
    file->Add(quit);
    menu->Add(file);
    // The weight is part of the font's name here, and both the bar and its submenu must come out
    // bold.
    menu->SetFont({"WarpSans Bold", 9});
    form.SetMenu(menu);
    // A Qt widget without a pointer of its own takes its parent's, so the bar would have no
    // visible pointer either unless it sets one.
    form.SetCursor(crNone);
    Load();

    QMenuBar* bar = backend.WidgetOf(form)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "Datei");
    // The bar's height is added to the window, so the client area keeps the height the form asked
    // for.
    EXPECT_EQ(backend.WidgetOf(form)->height(), form.ClientHeight() + bar->height());
    EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);  // the window's pointer is none
    QMenu* sub = bar->actions()[0]->menu();
    EXPECT_TRUE(bar->font().bold());
    EXPECT_TRUE(sub->font().bold());
    // Stands in for opening the menu, which is never shown here. The items are read after this
    // signal, so a menu that is filled on opening is covered too.
    emit sub->aboutToShow();
    ASSERT_EQ(sub->actions().size(), 1);
    EXPECT_EQ(sub->actions()[0]->text(), "Programm beenden\tAlt+F4");
    sub->actions()[0]->trigger();
    EXPECT_EQ(quits, 1);
}

TEST_F(QtContainerPeerTest, ListInDragModeDragsWithButtonTwoOntoAnAcceptingControl) {
    auto* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 150, 200);
    // In this mode the control starts drags itself, with the desktop's mouse button 2, which is
    // Qt's right button.
    list->SetDragMode(1);
    list->Items().Add("Eintrag");
    auto* target = Add<TExplorerButton>("ExplorerButton2");
    target->SetBounds(250, 100, 40, 40);
    std::vector<TDragState> states;
    TObject* dropped = nullptr;
    target->OnDragOver = [&](TObject*, TObject*, int, int, TDragState s, bool& accept) {
        states.push_back(s);
        accept = true;
    };
    target->OnDragDrop = [&](TObject*, TObject* source, int, int) { dropped = source; };
    int mouseUps = 0;
    list->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseUps; };
    Load();

    QWidget* view = backend.WidgetOf(*list);
    QWidget* button = backend.WidgetOf(*target);
    // While a button is held Qt sends the moves to the widget that was pressed, so the target's
    // centre is expressed in the list's coordinates, although it lies outside the list.
    QPoint onButton = view->mapFromGlobal(button->mapToGlobal(button->rect().center()));
    SendMouse(view, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseMove, onButton, Qt::NoButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseMove, onButton + QPoint(1, 0), Qt::NoButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseButtonRelease, onButton, Qt::RightButton, Qt::NoButton);
    // The target is entered once however many moves follow, and nothing but moves comes between
    // the entering and the drop.
    EXPECT_EQ(states, (std::vector<TDragState>{TDragState::Enter, TDragState::Move, TDragState::Move}));
    EXPECT_EQ(dropped, list);
    EXPECT_EQ(app.DragSource(), nullptr);
    EXPECT_EQ(mouseUps, 0);  // the drag took the release
}

// Without a move (a jitter below the drag distance is none) the release of mouse button 2 is
// the control's: its handler opens the pop-up menu.
TEST_F(QtContainerPeerTest, ReleaseOfButtonTwoWithoutAMoveIsAMouseUpOfButtonZero) {
    auto* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 150, 200);
    list->SetDragMode(1);
    list->Items().Add("Eintrag");
    // A drag begun by mistake would hover over the list itself, so its own handler is the place to
    // catch it.
    list->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) { ADD_FAILURE(); };
    std::vector<std::tuple<int, int, int>> ups;
    list->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        ups.emplace_back(int(b), x, y);
    };
    Load();

    // The events go to the viewport, the inner widget that receives the mouse in a Qt scroll area,
    // while the handler reports positions in the whole control.
    QWidget* viewport = static_cast<QAbstractScrollArea*>(backend.WidgetOf(*list))->viewport();
    QWidget* view = backend.WidgetOf(*list);
    QPoint at(10, 10), jitter(11, 10);
    SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    SendMouse(viewport, QEvent::MouseMove, jitter, Qt::NoButton, Qt::RightButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, jitter, Qt::RightButton, Qt::NoButton);
    QPoint inView = viewport->mapTo(view, jitter);
    using Up = std::tuple<int, int, int>;
    // One release, as button 0, at the place of the release and not of the press. The y axis is
    // turned to the lower left origin: in a view 200 high, a Qt y of 10 becomes 189.
    EXPECT_EQ(ups, (std::vector<Up>{{0, inView.x(), view->height() - 1 - inView.y()}}));
    EXPECT_EQ(app.DragSource(), nullptr);
}

}  // namespace
}  // namespace platform::qt
