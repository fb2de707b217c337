// The classes of the class library that layouts can name, with their factories and property
// tables.

#include <algorithm>

#include "platform/forms/bit_btn.h"
#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/gradient.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/memo.h"
#include "platform/forms/menu.h"
#include "platform/forms/panel.h"
#include "platform/forms/properties.h"
#include "platform/forms/radio_group.h"
#include "platform/forms/size_border.h"
#include "platform/forms/tab_set.h"
#include "platform/forms/tabbed_notebook.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/up_down.h"

namespace platform::forms {

namespace {

// Makes the factory for one class: the lambda captures nothing, T alone decides what Create
// builds, and the result is handed back as a TComponent pointer, so different classes fit one
// table type.
template <class T>
TFactory FactoryOf() {
    return [](TComponent* owner, const std::string& name) -> TComponent* {
        return Create<T>(owner, name);
    };
}

// The one table behind both functions below. It is built on the first call and never changed
// afterwards, so the addresses of its entries stay valid while the program runs. An entry stores
// the address of its property table, not a copy, so that table must live as long as the catalogue.
// TBitBtn and TExplorerButton share one, so a change to ButtonProperties reaches both.
const std::vector<TClassInfo>& Catalogue() {
    static const std::vector<TClassInfo> classes = {
        {"TBitBtn", FactoryOf<TBitBtn>(), &ButtonProperties()},
        {"TBitmapListBox", FactoryOf<TBitmapListBox>(), &BitmapListBoxProperties()},
        {"TCheckBox", FactoryOf<TCheckBox>(), &CheckBoxProperties()},
        {"TComboBox", FactoryOf<TComboBox>(), &ComboBoxProperties()},
        {"TEdit", FactoryOf<TEdit>(), &EditProperties()},
        {"TExplorerButton", FactoryOf<TExplorerButton>(), &ButtonProperties()},
        {"TGradient", FactoryOf<TGradient>(), &GradientProperties()},
        {"TImage", FactoryOf<TImage>(), &ImageProperties()},
        {"TImageList", FactoryOf<TImageList>(), &ImageListProperties()},
        {"TLabel", FactoryOf<TLabel>(), &LabelProperties()},
        {"TListBox", FactoryOf<TListBox>(), &ListBoxProperties()},
        {"TMainMenu", FactoryOf<TMainMenu>(), &MenuProperties()},
        {"TMemo", FactoryOf<TMemo>(), &MemoProperties()},
        {"TMenuItem", FactoryOf<TMenuItem>(), &MenuItemProperties()},
        {"TPanel", FactoryOf<TPanel>(), &PanelProperties()},
        {"TPopupMenu", FactoryOf<TPopupMenu>(), &PopupMenuProperties()},
        {"TRadioGroup", FactoryOf<TRadioGroup>(), &RadioGroupProperties()},
        {"TSizeBorder", FactoryOf<TSizeBorder>(), &SizeBorderProperties()},
        {"TTabSet", FactoryOf<TTabSet>(), &TabSetProperties()},
        {"TTabbedNotebook", FactoryOf<TTabbedNotebook>(), &NotebookProperties()},
        {"TTimer", FactoryOf<TTimer>(), &TimerProperties()},
        {"TToolbar", FactoryOf<TToolbar>(), &ToolbarProperties()},
        {"TUpDown", FactoryOf<TUpDown>(), &UpDownProperties()},
    };
    return classes;
}

}  // namespace

// Gives the names in the order of the table, as a fresh list the caller may change.
std::vector<std::string> LibraryClassNames() {
    std::vector<std::string> names;
    for (const TClassInfo& info : Catalogue()) names.push_back(info.name);
    return names;
}

// Compares the exact name, case included, from the start of the table; tbitbtn finds nothing. The
// order of entries does not matter to the search, but of two with the same name only the first
// would be found.
const TClassInfo* LibraryClass(const std::string& name) {
    const auto& classes = Catalogue();
    auto it = std::find_if(classes.begin(), classes.end(),
                           [&](const TClassInfo& info) { return info.name == name; });
    // The pointer leads into the catalogue, so the caller must not delete it; null stands for an
    // unknown name.
    return it == classes.end() ? nullptr : &*it;
}

}  // namespace platform::forms
