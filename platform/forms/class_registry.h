#pragma once
// The registry of component classes by name, which the form reader creates components from.
// Each class has a factory (owner, name) and a property table: the setters of its properties
// from a layout value, and the binders of its events to published handlers. Tables inherit:
// a class's table holds its own entries and names the table of its base class.
//
// The window units register the classes their layouts name; units register overlapping sets,
// so a class whose name is already registered is skipped.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/property_value.h"
#include "platform/forms/published.h"

namespace platform::forms {

using TFactory = std::function<TComponent*(TComponent* owner, const std::string& name)>;
using TPropertySetter = std::function<void(TComponent& target, const TValue& value)>;
using TEventBinder = std::function<void(TComponent& target, const THandlerFn& handler)>;
// Makes `child` a part of `parent` (a control's parent, a menu item's menu).
using TAttacher = std::function<void(TComponent& child, TComponent& parent)>;

class TPropertyTable {
public:
    explicit TPropertyTable(const TPropertyTable* base = nullptr) : base_(base) {}

    // A property of components of class T (or derived).
    template <class T>
    void Property(const std::string& name, std::function<void(T&, const TValue&)> set) {
        properties_[name] = [set, name](TComponent& target, const TValue& value) {
            set(Cast<T>(target, name), value);
        };
    }

    // An event member of type Fn of components of class T.
    template <class T, class Fn>
        requires IsEventShape<Fn>
    void Event(const std::string& name, Fn T::*member) {
        events_[name] = [member, name](TComponent& target, const THandlerFn& handler) {
            const Fn* fn = std::get_if<Fn>(&handler);
            if (!fn) {
                throw EValueError{"the handler has the shape " + std::string(ShapeName(handler)) +
                                  ", event " + name + " needs " + ShapeName<Fn>()};
            }
            Cast<T>(target, name).*member = *fn;
        };
    }

    // How a component of this class joins its parent. Without one, it cannot have a parent.
    void SetAttacher(TAttacher attach) { attach_ = std::move(attach); }

    // Lookups through the base tables; nullptr when there is none.
    const TPropertySetter* FindProperty(const std::string& name) const;
    const TEventBinder* FindEvent(const std::string& name) const;
    const TAttacher* FindAttacher() const;

    // Every property and event name, own and inherited (for the documentation and tests).
    std::vector<std::string> PropertyNames() const;
    std::vector<std::string> EventNames() const;

private:
    template <class T>
    static T& Cast(TComponent& target, const std::string& member) {
        auto* typed = dynamic_cast<T*>(&target);
        if (!typed) throw EValueError{member + " does not belong to class " + target.ClassName()};
        return *typed;
    }

    const TPropertyTable* base_;
    std::map<std::string, TPropertySetter> properties_;
    std::map<std::string, TEventBinder> events_;
    TAttacher attach_;
};

struct TClassInfo {
    std::string name;
    TFactory create;                       // empty for form classes: the program creates forms
    const TPropertyTable* properties = nullptr;
    bool IsForm() const { return !create; }
};

class TClassRegistry {
public:
    // Registers a component class. Returns false (and changes nothing) when a class of that
    // name is registered already.
    bool Register(const std::string& name, TFactory create, const TPropertyTable& properties);
    // Registers a form class: the program creates the form, the reader only checks the name.
    bool RegisterForm(const std::string& name, const TPropertyTable& properties);
    bool RegisterForm(const std::string& name);  // with the table of TForm

    // Registers a class of the class library by its name (TEdit, TListBox, TTimer, ...).
    // Throws EPlatform for a name the library has no class of.
    bool RegisterLibraryClass(const std::string& name);
    void RegisterLibraryClasses(const std::vector<std::string>& names);

    const TClassInfo* Find(const std::string& name) const;
    size_t Size() const { return classes_.size(); }

private:
    std::map<std::string, TClassInfo> classes_;
};

// The classes of the class library: their names, and the class info of one of them
// (nullptr for a name the library has no class of).
std::vector<std::string> LibraryClassNames();
const TClassInfo* LibraryClass(const std::string& name);
// The property table of the form base class, for form classes.
const TPropertyTable& FormProperties();

}  // namespace platform::forms
