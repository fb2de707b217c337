#include "platform/forms/layout_fields.h"

#include <set>

namespace platform::forms {

namespace {

struct TClassHeader {
    const char* className;
    const char* header;
};

// Every class of the class library (library_classes.cpp) with the header that declares it.
constexpr TClassHeader kClassHeaders[] = {
    {"TBitBtn", "platform/forms/bit_btn.h"},
    {"TBitmapListBox", "platform/forms/bitmap_list_box.h"},
    {"TCheckBox", "platform/forms/check_box.h"},
    {"TComboBox", "platform/forms/combo_box.h"},
    {"TEdit", "platform/forms/edit.h"},
    {"TExplorerButton", "platform/forms/explorer_button.h"},
    {"TGradient", "platform/forms/gradient.h"},
    {"TImage", "platform/forms/image.h"},
    {"TImageList", "platform/forms/image_list.h"},
    {"TLabel", "platform/forms/label.h"},
    {"TListBox", "platform/forms/list_box.h"},
    {"TMainMenu", "platform/forms/menu.h"},
    {"TMemo", "platform/forms/memo.h"},
    {"TMenuItem", "platform/forms/menu.h"},
    {"TPanel", "platform/forms/panel.h"},
    {"TPopupMenu", "platform/forms/menu.h"},
    {"TRadioGroup", "platform/forms/radio_group.h"},
    {"TSizeBorder", "platform/forms/size_border.h"},
    {"TTabSet", "platform/forms/tab_set.h"},
    {"TTabbedNotebook", "platform/forms/tabbed_notebook.h"},
    {"TTimer", "platform/forms/timer.h"},
    {"TToolbar", "platform/forms/toolbar.h"},
    {"TUpDown", "platform/forms/up_down.h"},
};

}  // namespace

const char* ClassHeader(const std::string& className) {
    for (const TClassHeader& entry : kClassHeaders) {
        if (className == entry.className) return entry.header;
    }
    return nullptr;
}

std::string ComponentFieldsHeader(const TLayoutFile& layout, const TFieldsOptions& options) {
    std::set<std::string> headers = {"platform/forms/published.h"};
    for (const TLayoutPart& part : layout.components) {
        const char* header = ClassHeader(part.className);
        if (!header) {
            throw EFormReader(layout.source, part.line, layout.window.name, part.name,
                              "unknown class " + part.className);
        }
        headers.insert(header);
    }
    const std::string structName = "T" + layout.window.name + "Components";

    std::string text = "// Generated at build time from " + options.layoutPath +
                       " (platform/forms/layout_fields.h).\n"
                       "// Do not edit: a component is added, renamed or removed in the layout.\n"
                       "#pragma once\n\n";
    for (const std::string& header : headers) text += "#include \"" + header + "\"\n";
    text += "\nnamespace " + options.nameSpace + " {\n\n";
    text += "// The components of window " + layout.window.name + ", in the order of its layout.\n";
    text += "struct " + structName + " {\n";
    for (const TLayoutPart& part : layout.components) {
        text += "    platform::forms::" + part.className + "* " + part.name + " = nullptr;\n";
    }
    if (layout.components.empty()) {
        text += "    void PublishComponents(platform::forms::TPublished&) {}\n";
    } else {
        text += "\n    // Every component above, published to the form reader under its name.\n";
        text += "    void PublishComponents(platform::forms::TPublished& p) {\n";
        for (const TLayoutPart& part : layout.components) {
            text += "        p.Field(\"" + part.name + "\", " + part.name + ");\n";
        }
        text += "    }\n";
    }
    text += "};\n\n";
    text += "}  // namespace " + options.nameSpace + "\n";
    return text;
}

}  // namespace platform::forms
