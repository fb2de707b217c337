#pragma once
// A window's layout file, read into plain data: the window's name, class, properties and
// events, and its components in file order, every part with its line. Texts are converted
// from UTF-8 to code page 850 here; a character outside code page 850 is an error. The
// format is described in docs/layouts.md.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/forms/property_value.h"

namespace platform::forms {

// A layout that cannot be read or built. The message names the layout file, the line, the
// window and the component.
class EFormReader : public EPlatform {
public:
    EFormReader(std::string source, int line, std::string window, std::string component,
                std::string detail);
    const std::string& Source() const { return source_; }
    int Line() const { return line_; }
    const std::string& Window() const { return window_; }
    const std::string& Component() const { return component_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string source_;
    int line_;
    std::string window_;
    std::string component_;
    std::string detail_;
};

struct TLayoutEvent {
    std::string event;    // OnClick
    std::string handler;  // AddEintrag
    int line = 0;
};

struct TLayoutPart {
    std::string name;
    std::string className;
    std::string parent;  // empty: none
    int line = 0;
    std::vector<std::pair<std::string, TValue>> properties;  // in file order
    std::vector<TLayoutEvent> events;
};

struct TLayoutFile {
    std::string source;                // the resource name, for messages
    TLayoutPart window;                // the window itself (no parent)
    std::vector<TLayoutPart> components;
};

// Reads a layout from its text; throws EFormReader. `window` names the window in messages
// until the layout has named it itself.
TLayoutFile ParseLayout(std::string_view text, const std::string& source,
                        const std::string& window = "");

}  // namespace platform::forms
