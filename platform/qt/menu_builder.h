#pragma once
// Fills a QMenu from menu items: a caption "-" is a separator line, an item with items of its
// own a submenu, an invisible item is left out; the shortcut text after the caption's tab
// stands in the menu's shortcut column. Choosing an item calls `chosen` with it.

#include <functional>
#include <vector>

#include <QString>

class QMenu;

namespace platform::forms {
class TMenuItem;
}

namespace platform::qt {

// The item's text as a menu shows it ("&" is no mnemonic), with the shortcut text after a tab.
QString MenuText(const platform::forms::TMenuItem& item);

void FillMenu(QMenu& menu, const std::vector<platform::forms::TMenuItem*>& items,
              const std::function<void(platform::forms::TMenuItem&)>& chosen);

}  // namespace platform::qt
