/*
 * Builds menus as trees in which an item has at most one link upward: its parent item or, at the
 * top level, its menu. Both Add methods set one link and clear the other, which lets Menu climb
 * from any depth. A caption is stored as one string with a tab inside, and Text and ShortCutText
 * cut it apart on demand. Opening a pop-up menu is handed to the application's back end.
 */
#include "platform/forms/menu.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace platform::forms {

namespace {

constexpr char kTab = '\t';

// "\t" written as two characters in a caption stands for the tab character.
std::string WithTabs(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        // The bounds test comes first, so a backslash at the end of the caption is copied as it
        // is.
        if (caption[i] == '\\' && i + 1 < caption.size() && caption[i + 1] == 't') {
            out += kTab;
            ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace

// --- TMenuItem ---

TMenuItem::TMenuItem(TComponent* owner, std::string name)
    : TComponent(owner, std::move(name), "TMenuItem") {}

void TMenuItem::SetCaption(const std::string& caption) { caption_ = WithTabs(caption); }

// Without a tab, find gives npos and substr returns the whole caption.
std::string TMenuItem::Text() const { return caption_.substr(0, caption_.find(kTab)); }

std::string TMenuItem::ShortCutText() const {
    size_t tab = caption_.find(kTab);
    if (tab == std::string::npos) return "";
    return caption_.substr(tab + 1);
}

void TMenuItem::Add(TMenuItem* item) {
    item->parent_ = this;
    item->menu_ = nullptr;
    items_.push_back(item);
}

// Gives null as long as the topmost item has not been added to a menu.
TMenu* TMenuItem::Menu() const {
    const TMenuItem* top = this;
    while (top->parent_) top = top->parent_;
    return top->menu_;
}

void TMenuItem::UserClick() {
    if (!enabled_ || IsSeparator()) return;
    if (OnClick) OnClick(this);
}

// --- TMenu ---

TMenu::TMenu(TComponent* owner, std::string name, std::string className)
    : TComponent(owner, std::move(name), std::move(className)) {}

void TMenu::Add(TMenuItem* item) {
    item->parent_ = nullptr;
    item->menu_ = this;
    items_.push_back(item);
}

// Looked up anew on each call, so a menu without its own font follows later changes of the form's
// font.
TFont TMenu::Font() {
    if (hasOwnFont_) return font_;
    if (TForm* form = OwnerForm()) return form->Font();
    return Application().Font();
}

void TMenu::SetFont(const TFont& font) {
    font_ = font;
    hasOwnFont_ = true;
}

TMainMenu::TMainMenu(TComponent* owner, std::string name)
    : TMenu(owner, std::move(name), "TMainMenu") {}

TPopupMenu::TPopupMenu(TComponent* owner, std::string name)
    : TMenu(owner, std::move(name), "TPopupMenu") {}

void TPopupMenu::Popup(int x, int y) { Application().GetBackend().ShowPopupMenu(*this, {x, y}); }

}  // namespace platform::forms
