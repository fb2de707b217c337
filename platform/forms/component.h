#pragma once
// The root of every component: a name, a class name and an owner. The owner holds its
// components and frees them with itself; a form owns every component of its layout.

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace platform::forms {

class TApplication;
class TForm;

class TComponent : public TObject {
public:
    TComponent(TComponent* owner, std::string name, std::string className);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& ClassName() const { return className_; }
    TComponent* Owner() const { return owner_; }
    TApplication& Application() const { return *app_; }

    // The form this component belongs to (a form is its own).
    TForm* OwnerForm();

    // Takes ownership of a component whose owner is this one.
    template <class T>
    T* Adopt(std::unique_ptr<T> component) {
        T* raw = component.get();
        components_.push_back(std::move(component));
        return raw;
    }
    const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }
    // Finds an owned component by name, searching the whole ownership tree.
    TComponent* FindComponent(const std::string& name) const;

protected:
    // For a form, which has no owner but belongs to the application.
    void BindApplication(TApplication& app) { app_ = &app; }

private:
    std::string name_;
    std::string className_;
    TComponent* owner_ = nullptr;
    TApplication* app_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
};

// Creates a component of class T owned by `owner`.
template <class T, class... Args>
T* Create(TComponent* owner, std::string name, Args&&... args) {
    return owner->Adopt(std::make_unique<T>(owner, std::move(name), std::forward<Args>(args)...));
}

}  // namespace platform::forms
