/*
 * Looks up what a component class can do and how it is created. A TPropertyTable holds a class's
 * own setters, binders and attacher and links through base_ to a further table, so a search starts
 * at the class and climbs until something matches. TClassRegistry maps class names to a factory
 * and such a table, either given directly or taken from the class library.
 */
#include "platform/forms/class_registry.h"

#include <algorithm>

#include "platform/error.h"

namespace platform::forms {

// The nearest table wins, so a derived class's entry hides one of the same name further up.
const TPropertySetter* TPropertyTable::FindProperty(const std::string& name) const {
    for (const TPropertyTable* t = this; t; t = t->base_) {
        auto it = t->properties_.find(name);
        if (it != t->properties_.end()) return &it->second;
    }
    return nullptr;
}

const TEventBinder* TPropertyTable::FindEvent(const std::string& name) const {
    for (const TPropertyTable* t = this; t; t = t->base_) {
        auto it = t->events_.find(name);
        if (it != t->events_.end()) return &it->second;
    }
    return nullptr;
}

const TAttacher* TPropertyTable::FindAttacher() const {
    for (const TPropertyTable* t = this; t; t = t->base_) {
        if (t->attach_) return &t->attach_;
    }
    return nullptr;
}

namespace {

template <class Map>
void CollectKeys(const Map& map, std::vector<std::string>& out) {
    for (const auto& entry : map) {
        // A name found in several tables of the chain is listed once.
        if (std::find(out.begin(), out.end(), entry.first) == out.end()) out.push_back(entry.first);
    }
}

}  // namespace

std::vector<std::string> TPropertyTable::PropertyNames() const {
    std::vector<std::string> names;
    for (const TPropertyTable* t = this; t; t = t->base_) CollectKeys(t->properties_, names);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TPropertyTable::EventNames() const {
    std::vector<std::string> names;
    for (const TPropertyTable* t = this; t; t = t->base_) CollectKeys(t->events_, names);
    std::sort(names.begin(), names.end());
    return names;
}

bool TClassRegistry::Register(const std::string& name, TFactory create,
                              const TPropertyTable& properties) {
    // The first registration stays; a second one changes nothing and gives false.
    if (classes_.count(name)) return false;
    // Only the address of the table is stored, so the table must outlive the entry.
    classes_[name] = TClassInfo{name, std::move(create), &properties};
    return true;
}

bool TClassRegistry::RegisterForm(const std::string& name, const TPropertyTable& properties) {
    return Register(name, TFactory{}, properties);
}

bool TClassRegistry::RegisterForm(const std::string& name) {
    return RegisterForm(name, FormProperties());
}

bool TClassRegistry::RegisterLibraryClass(const std::string& name) {
    const TClassInfo* info = LibraryClass(name);
    if (!info) throw EPlatform("The class library has no class " + name);
    return Register(info->name, info->create, *info->properties);
}

void TClassRegistry::RegisterLibraryClasses(const std::vector<std::string>& names) {
    // An unknown name throws; the names before it stay registered.
    for (const std::string& name : names) RegisterLibraryClass(name);
}

const TClassInfo* TClassRegistry::Find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace platform::forms
