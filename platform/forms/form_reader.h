#pragma once
// The form reader: builds a window from its layout file. It creates every component through
// the class registry (owned by the form), attaches each to its parent and sets its properties
// in file order (parents come first, so scaled children take their fractions against the
// parent's design size), binds every event to the form's published handler of that name,
// sets the form's published fields, and finally calls the form's Loaded().
//
// Every failure is an EFormReader naming the layout file, the line, the window and the
// component: an unknown class or property, a value of the wrong type, an unknown event or
// handler, a handler of the wrong shape, a published field the layout lacks or whose
// component has another class.

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/class_registry.h"
#include "platform/forms/form.h"
#include "platform/forms/layout_file.h"
#include "platform/forms/published.h"

namespace platform::forms {

struct TReaderOptions {
    // Leave an event unbound when the form publishes no handler of that name (windows that
    // are built before all of their handlers exist). Off: such a handler is an error.
    bool allowUnboundHandlers = false;
    // Handler names that may stay unbound even with the option off.
    std::vector<std::string> unboundHandlers;
};

struct TLoadResult {
    // The events left unbound, as "Component.Event=Handler", in file order.
    std::vector<std::string> unbound;
};

// Builds `form` from the embedded layout `resourceName` ("haupt.yaml"). The form's published
// fields and handlers are taken from its Publish() when it implements IPublishing.
TLoadResult LoadForm(const TClassRegistry& registry, TForm& form, std::string_view resourceName,
                     const TReaderOptions& options = {});

// The same from a layout text; `source` names it in messages.
TLoadResult LoadFormFromText(const TClassRegistry& registry, TForm& form, std::string_view text,
                             const std::string& source, const TReaderOptions& options = {});

}  // namespace platform::forms
