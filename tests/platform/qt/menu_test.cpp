// Pop-up menus on Qt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "platform/forms/menu.h"
#include "platform/nls/cp850_literal.h"
#include "qt_fixture.h"

namespace platform::qt {
namespace {

using namespace platform::nls::literals;

// Builds a pop-up menu from platform items, opens it and inspects the QMenu that Qt then shows.
// Item() gives its entries a click handler that appends the item's name to clicked, so a triggered
// Qt action can be traced to the platform item behind it. Popup returns while the menu is still
// open, which lets the test read and trigger its actions.
class QtMenuTest : public QtBackendTest {
protected:
    TMenuItem* Item(const std::string& name, const std::string& caption) {
        TMenuItem* item = Create<TMenuItem>(&form, name);
        item->SetCaption(caption);
        item->OnClick = [this, name](TObject*) { clicked.push_back(name); };
        return item;
    }
    std::vector<std::string> clicked;
};

TEST_F(QtMenuTest, PopupOpensAtThePointerAndClicksTheChosenItemThroughTheLoop) {
    TPopupMenu* menu = Create<TPopupMenu>(&form, "PopupMenu2");
    menu->Add(Item("MenuItem44", "Kopieren\\tStrg-Einfg"));
    menu->Add(Item("MenuItem47", "-"));
    menu->Add(Item("MenuItem45", "Einfügen\\tUmsch-Einfg"_cp850));
    TMenuItem* hidden = Item("MenuItem49", "Versteckt");
    // A hidden item gets no action, so the indices below pass over it: 2 is Einfügen, 3
    // Ausschneiden, 4 Kurz-Tasten.
    hidden->SetVisible(false);
    menu->Add(hidden);
    TMenuItem* disabled = Item("MenuItem46", "Ausschneiden\\tUmsch-Entf");
    disabled->SetEnabled(false);
    menu->Add(disabled);
    TMenuItem* sub = Item("MenuItem19", "Kurz-Tasten");
    sub->Add(Item("MenuItem20", "Focus Menge\\tStrg-Alt+F5"));
    menu->Add(sub);
    menu->SetFont({"WarpSans Bold", 9});

    menu->Popup(100, 400);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pos(), QPoint(100, backend.ScreenHeight() - 1 - 400));
    QStringList texts;
    for (QAction* a : popup->actions()) texts << (a->isSeparator() ? "-" : a->text());
    // The captions hold a backslash and a t as two characters; Qt has to receive a real tab, which
    // sets off the shortcut text.
    EXPECT_EQ(texts, QStringList({"Kopieren\tStrg-Einfg", "-", QString::fromUtf8("Einfügen\tUmsch-Einfg"),
                                  "Ausschneiden\tUmsch-Entf", "Kurz-Tasten"}));
    EXPECT_FALSE(popup->actions()[3]->isEnabled());
    EXPECT_TRUE(popup->font().bold());
    ASSERT_NE(popup->actions()[4]->menu(), nullptr);
    EXPECT_TRUE(popup->actions()[4]->menu()->font().bold());  // the submenu in the menu's font

    popup->actions()[2]->trigger();
    EXPECT_EQ(clicked, std::vector<std::string>{"MenuItem45"});
    // Triggering an action from code does not close the menu.
    popup->close();
}

}  // namespace
}  // namespace platform::qt
