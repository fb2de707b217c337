/*
 * Turns YAML text into a TLayoutFile, or throws EFormReader at the first fault. ParseLayout makes
 * a Parser for one text; Parse loads the document, reads the window's own keys and then the
 * components in file order. Keys and values pass through Scalar, which converts them to code page
 * 850. Faults go through Fail, which adds the source and the window_ and component_ reached so
 * far, so these must be set before the parts they describe are read.
 */
#include "platform/forms/layout_file.h"

#include <yaml-cpp/yaml.h>

#include <set>

#include "platform/nls/cp850.h"

namespace platform::forms {

EFormReader::EFormReader(std::string source, int line, std::string window, std::string component,
                         std::string detail)
    : EPlatform(source + " line " + std::to_string(line) + ": window " +
                (window.empty() ? "?" : window) +
                (component.empty() ? "" : ", component " + component) + ": " + detail),
      source_(std::move(source)), line_(line), window_(std::move(window)),
      component_(std::move(component)), detail_(std::move(detail)) {}

namespace {

int LineOf(const YAML::Node& node) {
    YAML::Mark mark = node.Mark();
    return mark.is_null() ? 0 : mark.line + 1;
}

// Reads one layout file; knows the window and component being read for its messages.
class Parser {
public:
    Parser(std::string source, std::string window)
        : source_(std::move(source)), window_(std::move(window)) {}

    TLayoutFile Parse(std::string_view text) {
        const YAML::Node root = Load(text);
        if (!root.IsMap()) Fail(LineOf(root), "a layout is a map of window, class, properties, "
                                              "events and components");
        TLayoutFile layout;
        layout.source = source_;
        TLayoutPart& w = layout.window;
        w.line = LineOf(root);
        // Runs before the required keys are read, so a misspelt key is reported as unknown and not
        // as a missing one.
        CheckKeys(root, {"window", "class", "properties", "events", "components"});
        w.name = RequiredText(root, "window");
        window_ = w.name;
        w.className = RequiredText(root, "class");
        w.properties = Properties(root["properties"]);
        w.events = Events(root["events"]);
        const YAML::Node components = root["components"];
        if (!components) return layout;
        if (!components.IsSequence()) Fail(LineOf(components), "components is a list");
        for (const YAML::Node& c : components) layout.components.push_back(Component(c));
        return layout;
    }

private:
    YAML::Node Load(std::string_view text) {
        try {
            return YAML::Load(std::string(text));
        } catch (const YAML::Exception& e) {
            Fail(e.mark.is_null() ? 0 : e.mark.line + 1, e.msg);
        }
    }

    TLayoutPart Component(const YAML::Node& node) {
        // The name of the previous component must go first, or a failure before this one's name is
        // known would be blamed on the wrong component.
        component_.clear();
        if (!node.IsMap()) Fail(LineOf(node), "a component is a map of name, class, parent, "
                                              "properties and events");
        TLayoutPart part;
        part.line = LineOf(node);
        part.name = RequiredText(node, "name");
        component_ = part.name;
        CheckKeys(node, {"name", "class", "parent", "properties", "events"});
        part.className = RequiredText(node, "class");
        if (node["parent"]) part.parent = Scalar(node["parent"]);
        part.properties = Properties(node["properties"]);
        part.events = Events(node["events"]);
        return part;
    }

    std::vector<std::pair<std::string, TValue>> Properties(const YAML::Node& node) {
        std::vector<std::pair<std::string, TValue>> out;
        // An absent key gives a node whose type cannot be asked without an exception, so this test
        // has to come before IsMap.
        if (!node) return out;
        if (!node.IsMap()) Fail(LineOf(node), "properties is a map of property names to values");
        std::set<std::string> seen;
        for (const auto& entry : node) {
            std::string name = Scalar(entry.first);
            if (!seen.insert(name).second) Fail(LineOf(entry.first), "property " + name + " given twice");
            out.emplace_back(name, Value(entry.second));
        }
        return out;
    }

    std::vector<TLayoutEvent> Events(const YAML::Node& node) {
        std::vector<TLayoutEvent> out;
        if (!node) return out;
        if (!node.IsMap()) Fail(LineOf(node), "events is a map of event names to handler names");
        std::set<std::string> seen;
        for (const auto& entry : node) {
            std::string event = Scalar(entry.first);
            if (!seen.insert(event).second) Fail(LineOf(entry.first), "event " + event + " given twice");
            out.push_back({event, Scalar(entry.second), LineOf(entry.first)});
        }
        return out;
    }

    // Recurses into lists and maps, so values can be nested and each keeps its own line. Scalars
    // stay text here, whatever they look like: 12 becomes the text 12.
    TValue Value(const YAML::Node& node) {
        int line = LineOf(node);
        if (node.IsSequence()) {
            std::vector<TValue> items;
            for (const YAML::Node& item : node) items.push_back(Value(item));
            return TValue::MakeList(std::move(items), line);
        }
        if (node.IsMap()) {
            std::vector<std::pair<std::string, TValue>> entries;
            for (const auto& entry : node) entries.emplace_back(Scalar(entry.first), Value(entry.second));
            return TValue::MakeMap(std::move(entries), line);
        }
        return TValue::MakeText(Scalar(node), line);
    }

    // A scalar in code page 850.
    std::string Scalar(const YAML::Node& node) {
        if (!node.IsScalar()) Fail(LineOf(node), "a value is missing (an empty text is written '')");
        std::optional<std::string> text = nls::Utf8ToCp850(node.Scalar());
        if (!text) Fail(LineOf(node), "'" + node.Scalar() + "' holds a character outside code page 850");
        return *text;
    }

    std::string RequiredText(const YAML::Node& node, const char* key) {
        const YAML::Node value = node[key];
        // Only an absent key is missing here; a key with nothing after it is a null node and is
        // refused by Scalar instead.
        if (!value) Fail(LineOf(node), std::string("missing ") + key);
        return Scalar(value);
    }

    void CheckKeys(const YAML::Node& node, const std::set<std::string>& allowed) {
        for (const auto& entry : node) {
            std::string key = Scalar(entry.first);
            if (!allowed.count(key)) Fail(LineOf(entry.first), "unknown key " + key);
        }
    }

    [[noreturn]] void Fail(int line, const std::string& detail) {
        throw EFormReader(source_, line, window_, component_, detail);
    }

    std::string source_;
    std::string window_;
    std::string component_;
};

}  // namespace

TLayoutFile ParseLayout(std::string_view text, const std::string& source,
                        const std::string& window) {
    return Parser(source, window).Parse(text);
}

}  // namespace platform::forms
