// Menus: captions with the tab before the shortcut text, clicks of enabled, disabled and
// separator items, submenus, fonts, and a pop-up menu opened at a screen position.

#include <gtest/gtest.h>

#include <string>

#include "containers_test_support.h"
#include "platform/forms/menu.h"

namespace platform::forms {
namespace {

class MenuTest : public WindowTest {
protected:
    // Adds an item at the top level of `menu`. The form owns the item, and the caption passes
    // through SetCaption, so a backslash and t in it are converted here too.
    TMenuItem* Item(TMenu& menu, const std::string& name, const std::string& caption) {
        auto* item = Create<TMenuItem>(&form, name);
        item->SetCaption(caption);
        menu.Add(item);
        return item;
    }

    // These initialisers run after the WindowTest base is constructed, so the form they name as
    // owner already exists.
    TMainMenu* mainMenu = Create<TMainMenu>(&form, "MainMenu1");
    TPopupMenu* popup = Create<TPopupMenu>(&form, "PopupMenu1");
};

TEST_F(MenuTest, BackslashTBecomesTheTabBeforeTheShortcutText) {
    struct Case {
        const char* layout;  // as the layouts write it: backslash and t
        const char* caption;
        const char* text;
        const char* shortcut;
    };
    // The raw strings hold a backslash and a t as two characters, while the expected captions hold
    // one real tab. Text is what stands before the tab and the shortcut what stands after it, with
    // spaces kept on both sides, as in "Tab Liste " and "F9 ". A backslash before another letter
    // stays, as in C:\daten, and a tab at the very end gives an empty shortcut.
    const Case cases[] = {
        {R"(Neuer Eintrag\tF9 )", "Neuer Eintrag\tF9 ", "Neuer Eintrag", "F9 "},
        {R"(Tab Liste \tF5)", "Tab Liste \tF5", "Tab Liste ", "F5"},
        {R"(Focus Eintrag-Fenster\tStrg-Alt+F2 o. ESC)",
         "Focus Eintrag-Fenster\tStrg-Alt+F2 o. ESC", "Focus Eintrag-Fenster",
         "Strg-Alt+F2 o. ESC"},
        {R"(Focus  Kunde\tStrg-Alt+F7)", "Focus  Kunde\tStrg-Alt+F7", "Focus  Kunde",
         "Strg-Alt+F7"},
        // A caption made in code with the tab character itself reads the same.
        {"Focus Eintrag\tStrg-Alt+F3", "Focus Eintrag\tStrg-Alt+F3", "Focus Eintrag",
         "Strg-Alt+F3"},
        {"Alles markieren", "Alles markieren", "Alles markieren", ""},
        {R"(C:\daten)", R"(C:\daten)", R"(C:\daten)", ""},
        {R"(Ende\t)", "Ende\t", "Ende", ""},
        {"-", "-", "-", ""},
    };
    // One item serves all rows, so each SetCaption must replace the shortcut of the row before:
    // "Alles markieren" follows a row with a shortcut and must report none.
    TMenuItem* item = Item(*mainMenu, "MenuItem1", "");
    for (const Case& c : cases) {
        item->SetCaption(c.layout);
        EXPECT_EQ(item->Caption(), c.caption) << c.layout;
        EXPECT_EQ(item->Text(), c.text) << c.layout;
        EXPECT_EQ(item->ShortCutText(), c.shortcut) << c.layout;
    }
}

TEST_F(MenuTest, OnlyAnEnabledItemIsChosen) {
    int clicks = 0;
    TMenuItem* item = Item(*popup, "MenuItem40", R"(Kopieren\tStrg-Einfg)");
    item->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, item);
        ++clicks;
    };
    // The disabled click comes first, so the final count of 1 can only come from the click after
    // enabling.
    item->SetEnabled(false);
    item->UserClick();
    EXPECT_EQ(clicks, 0);
    item->SetEnabled(true);
    item->UserClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuTest, SeparatorIsNeverChosen) {
    bool clicked = false;
    // The caption "-" alone makes the item a separator. The test does not disable it, so it is
    // this rule that blocks the click.
    TMenuItem* separator = Item(*popup, "MenuItem28", "-");
    separator->OnClick = [&](TObject*) { clicked = true; };
    EXPECT_TRUE(separator->IsSeparator());
    separator->UserClick();
    EXPECT_FALSE(clicked);
}

TEST_F(MenuTest, SubmenuItemsKnowTheirParentAndMenu) {
    // Builds Ansicht > Kurz-Tasten > MenuItem20. Items() lists direct children only, and Menu()
    // finds the main menu from two levels down. A top-level item has a menu but a null Parent().
    TMenuItem* view = Item(*mainMenu, "MenuItem7", "Ansicht");
    auto* shortcuts = Create<TMenuItem>(&form, "MenuItem19");
    shortcuts->SetCaption("Kurz-Tasten");
    view->Add(shortcuts);
    auto* focusAmount = Create<TMenuItem>(&form, "MenuItem20");
    shortcuts->Add(focusAmount);

    EXPECT_EQ(mainMenu->Items(), (std::vector<TMenuItem*>{view}));
    EXPECT_EQ(view->Items(), (std::vector<TMenuItem*>{shortcuts}));
    EXPECT_EQ(focusAmount->Parent(), shortcuts);
    EXPECT_EQ(view->Parent(), nullptr);
    EXPECT_EQ(focusAmount->Menu(), mainMenu);
    EXPECT_EQ(view->Menu(), mainMenu);
}

TEST_F(MenuTest, MenuTakesItsWindowsFontUnlessItHasItsOwn) {
    // The pop-up menu exists before the window's font is set and still reports the new one, so a
    // font taken once at creation would fail here.
    form.SetFont({"Helv", 8});
    EXPECT_EQ(popup->Font(), (TFont{"Helv", 8}));
    popup->SetFont({"WarpSans Bold", 9});
    EXPECT_EQ(popup->Font(), (TFont{"WarpSans Bold", 9}));
}

TEST_F(MenuTest, PopupOpensAtTheScreenPosition) {
    EXPECT_TRUE(popup->AutoPopup());
    // AutoPopup is on by default; turning it off does not stop an explicit Popup() call, which the
    // back end records together with its position.
    popup->SetAutoPopup(false);
    popup->Popup(300, 420);
    EXPECT_EQ(backend.lastPopup, popup);
    EXPECT_EQ(backend.lastPopupPos, (TPoint{300, 420}));
}

}  // namespace
}  // namespace platform::forms
