/*
 * Walks the items in order and gives the QMenu a separator, a submenu filled by the same function,
 * or an action for each visible one.
 */
#include "platform/qt/menu_builder.h"

#include <QAction>
#include <QMenu>

#include "platform/forms/menu.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

QString MenuText(const platform::forms::TMenuItem& item) {
    QString text = PlainCaption(item.Text());
    std::string shortcut = item.ShortCutText();
    if (!shortcut.empty()) text += '\t' + ToQString(shortcut);
    return text;
}

void FillMenu(QMenu& menu, const std::vector<platform::forms::TMenuItem*>& items,
              const std::function<void(platform::forms::TMenuItem&)>& chosen) {
    for (platform::forms::TMenuItem* item : items) {
        if (!item->Visible()) continue;
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (item->Count() > 0) {
            QMenu* sub = menu.addMenu(MenuText(*item));
            sub->setFont(menu.font());  // a menu is a window of its own: it inherits no font
            sub->setEnabled(item->Enabled());
            FillMenu(*sub, item->Items(), chosen);
            continue;
        }
        QAction* action = menu.addAction(MenuText(*item));
        action->setEnabled(item->Enabled());
        // Only a checked item is checkable, so the others show no empty check box. It has to come
        // before setChecked, which does nothing on an action that is not checkable.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        // The action keeps its own copy of `chosen` but only a pointer to the item, which must
        // outlive the action.
        QObject::connect(action, &QAction::triggered, [item, chosen] { chosen(*item); });
    }
}

}  // namespace platform::qt
