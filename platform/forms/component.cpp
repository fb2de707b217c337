#include "platform/forms/component.h"

#include "platform/forms/form.h"

namespace platform::forms {

TComponent::TComponent(TComponent* owner, std::string name, std::string className)
    : name_(std::move(name)), className_(std::move(className)), owner_(owner),
      app_(owner ? &owner->Application() : nullptr) {}

TComponent::~TComponent() {
    // Free in reverse order of creation, so that a component outlives the ones made after it.
    while (!components_.empty()) components_.pop_back();
}

TForm* TComponent::OwnerForm() {
    for (TComponent* c = this; c; c = c->owner_) {
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    }
    return nullptr;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    for (const auto& c : components_) {
        if (c->Name() == name) return c.get();
        if (TComponent* inner = c->FindComponent(name)) return inner;
    }
    return nullptr;
}

}  // namespace platform::forms
