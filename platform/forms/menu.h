#pragma once
// Menus: the menu bar of a window (TMainMenu), pop-up menus (TPopupMenu) and their items.
//
// Menus and items are non-visual components owned by their form; an item belongs to a menu or
// to a parent item (a submenu) through Add. A caption "-" is a separator line. In a caption the
// two characters "\t" (backslash, t) become a tab character when the caption is set: the text
// before the tab is the item's text, the text after it the shortcut shown at the right edge of
// the menu. The shortcut text is only shown; the window's key handlers carry the keys out.

#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/types.h"

namespace platform::forms {

class TMenu;

class TMenuItem : public TComponent {
public:
    TMenuItem(TComponent* owner, std::string name);

    const std::string& Caption() const { return caption_; }
    // Stores the caption with every "\t" (two characters) turned into a tab character.
    void SetCaption(const std::string& caption);
    // The caption up to the first tab, and what follows that tab ("" without a tab).
    std::string Text() const;
    std::string ShortCutText() const;
    bool IsSeparator() const { return caption_ == "-"; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    bool Checked() const { return checked_; }
    void SetChecked(bool on) { checked_ = on; }
    bool Visible() const { return visible_; }
    void SetVisible(bool on) { visible_ = on; }

    // --- the submenu ---
    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Parent() const { return parent_; }
    // The menu the item belongs to, through its parent items.
    TMenu* Menu() const;

    TNotifyEvent OnClick;
    // The user chose the item: OnClick, only while the item is enabled (a separator is never
    // chosen).
    void UserClick();

private:
    friend class TMenu;
    std::string caption_;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // set on the items of the top level
};

// What menu bars and pop-up menus have in common: the items of the top level and a font.
class TMenu : public TComponent {
public:
    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }

    // The font in effect: the menu's own, else its form's, else the application font.
    TFont Font();
    bool HasOwnFont() const { return hasOwnFont_; }
    void SetFont(const TFont& font);

protected:
    TMenu(TComponent* owner, std::string name, std::string className);

private:
    std::vector<TMenuItem*> items_;
    TFont font_;
    bool hasOwnFont_ = false;
};

// The menu bar of a window (TForm::SetMenu).
class TMainMenu : public TMenu {
public:
    TMainMenu(TComponent* owner, std::string name);
};

// A menu that opens at a screen position. With AutoPopup the mouse button 2 opens it over the
// controls that name it; without, the program opens it itself with Popup.
class TPopupMenu : public TMenu {
public:
    TPopupMenu(TComponent* owner, std::string name);

    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool on) { autoPopup_ = on; }
    // Opens the menu at a screen position (origin at the lower-left corner of the screen).
    // A chosen item is clicked later, through the message loop.
    void Popup(int x, int y);

private:
    bool autoPopup_ = true;
};

}  // namespace platform::forms
