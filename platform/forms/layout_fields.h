#pragma once
// The fields of a window's components, written from its layout at build time: one C++ header
// per layout with a struct that holds a pointer for every component the layout names, in
// file order, and publishes each of them to the form reader under its name. A form class
// derives from it, so a component is named once in the layout and once where a handler uses
// it. The form reader sets the fields when it builds the window (platform/forms/published.h).
// The text changes only when the components do, so editing a caption in a layout recompiles
// none of the window's handlers.
//
// For the layout of window Haupt the struct is THauptComponents:
//
//   struct THauptComponents {
//       platform::forms::TToolbar* ToolBar2 = nullptr;
//       ...
//       void PublishComponents(platform::forms::TPublished& p) {
//           p.Field("ToolBar2", ToolBar2);
//           ...
//       }
//   };

#include <string>

#include "platform/forms/layout_file.h"

namespace platform::forms {

struct TFieldsOptions {
    std::string nameSpace;   // the namespace the struct is declared in ("quillox")
    std::string layoutPath;  // the layout file as the header's first line names it
};

// The header's text. A component of a class that the class library does not have is an
// EFormReader naming its line.
std::string ComponentFieldsHeader(const TLayoutFile& layout, const TFieldsOptions& options);

// The header that declares a class of the class library ("platform/forms/menu.h" for
// TMenuItem), or nullptr for a class it does not have.
const char* ClassHeader(const std::string& className);

}  // namespace platform::forms
