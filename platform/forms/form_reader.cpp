/*
 * Turns a parsed layout into a working window in fixed passes: check the window, create the
 * components, attach them and set properties, bind events, fill the published fields, then report
 * the form loaded. The passes share created_, which maps a component's name to its object, class
 * information and place in the file. Setters, factories and binders run through Guarded, so that
 * their exceptions come out as an EFormReader with a position. The first failure ends the build;
 * handlers allowed to be missing are collected in the result instead.
 */
#include "platform/forms/form_reader.h"

#include <algorithm>
#include <map>

#include "platform/forms/resources.h"

namespace platform::forms {

namespace {

class FormBuilder {
public:
    FormBuilder(const TClassRegistry& registry, TForm& form, const TLayoutFile& layout,
                const TReaderOptions& options)
        : registry_(registry), form_(form), layout_(layout), options_(options) {
        // A form without IPublishing leaves published_ empty: it has no fields to fill, and each
        // event in its layout counts as having no handler.
        if (auto* publishing = dynamic_cast<IPublishing*>(&form)) publishing->Publish(published_);
    }

    TLoadResult Build() {
        CheckWindow();
        // Every listed component exists before the first property is set. The window's own
        // properties come next, ahead of the children measured against it, and events are bound
        // after all properties, so setters cannot reach the form's handlers through events bound
        // here. Loaded() raises OnCreate and therefore has to come last, when fields and handlers
        // are in place.
        for (const TLayoutPart& part : layout_.components) Create(part);
        SetProperties(layout_.window, form_);
        for (const TLayoutPart& part : layout_.components) {
            Attach(part);
            SetProperties(part, *created_.at(part.name).component);
        }
        BindEvents(layout_.window, form_);
        for (const TLayoutPart& part : layout_.components) {
            BindEvents(part, *created_.at(part.name).component);
        }
        BindFields();
        form_.Loaded();
        return result_;
    }

private:
    struct Created {
        TComponent* component;
        const TClassInfo* info;
        size_t position;  // in the file
    };

    // After this returns, windowInfo_ is not null, which InfoOf relies on. Fail never returns, so
    // no check needs an else.
    void CheckWindow() {
        const TLayoutPart& w = layout_.window;
        if (w.name != form_.Name()) {
            Fail(w, w.line, "the layout is for window " + w.name + ", the form is " + form_.Name());
        }
        if (w.className != form_.ClassName()) {
            Fail(w, w.line, "the layout names class " + w.className + ", the form is a " +
                                form_.ClassName());
        }
        windowInfo_ = registry_.Find(w.className);
        if (!windowInfo_) Fail(w, w.line, "unknown class " + w.className);
        if (!windowInfo_->IsForm()) Fail(w, w.line, "class " + w.className + " is not a form class");
    }

    void Create(const TLayoutPart& part) {
        const TClassInfo* info = registry_.Find(part.className);
        if (!info) Fail(part, part.line, "unknown class " + part.className);
        if (info->IsForm()) Fail(part, part.line, "class " + part.className + " is a form class");
        // Checked before the factory runs, because the name is the key of created_ and a second
        // entry would replace the first.
        if (part.name == form_.Name() || created_.count(part.name)) {
            Fail(part, part.line, "a second component named " + part.name);
        }
        // The map's size before the insertion is the index in the file: the third component gets
        // 2.
        size_t position = created_.size();
        TComponent* c = Guarded(part, part.line, [&] { return info->create(&form_, part.name); });
        created_[part.name] = {c, info, position};
    }

    void Attach(const TLayoutPart& part) {
        const Created& self = created_.at(part.name);
        const TAttacher* attach = self.info->properties->FindAttacher();
        // Whether a class has an attacher decides whether a parent is required or forbidden;
        // either mismatch is an error.
        if (!attach) {
            if (!part.parent.empty()) {
                Fail(part, part.line, "a component of class " + part.className + " has no parent");
            }
            return;
        }
        if (part.parent.empty()) {
            Fail(part, part.line, "a component of class " + part.className + " needs a parent");
        }
        TComponent* parent = ParentOf(part, self);
        Guarded(part, part.line, [&] {
            (*attach)(*self.component, *parent);
            return 0;
        });
    }

    // The window, a component listed before, or a part that one of those made (the pages of
    // a notebook).
    TComponent* ParentOf(const TLayoutPart& part, const Created& self) {
        if (part.parent == form_.Name()) return &form_;
        auto it = created_.find(part.parent);
        if (it == created_.end()) {
            // Parts that another component made have no entry in created_, so the form is asked
            // for them by name.
            TComponent* made = form_.FindComponent(part.parent);
            if (!made) Fail(part, part.line, "unknown parent " + part.parent);
            return made;
        }
        // Equality is refused too, so a component cannot be its own parent. With parents strictly
        // earlier, no cycle can form among listed components, and the parent already has its
        // properties when the child is attached.
        if (it->second.position >= self.position) {
            Fail(part, part.line, "the parent " + part.parent + " must be listed before it");
        }
        return it->second.component;
    }

    const TClassInfo& InfoOf(const TLayoutPart& part) {
        // The window is recognised by its address, here and in Fail, so callers must pass
        // references into layout_ and not copies.
        if (&part == &layout_.window) return *windowInfo_;
        return *created_.at(part.name).info;
    }

    void SetProperties(const TLayoutPart& part, TComponent& target) {
        const TClassInfo& info = InfoOf(part);
        for (const auto& property : part.properties) {
            // Named references, not a structured binding: clang 14 cannot capture one.
            const auto& name = property.first;
            const auto& value = property.second;
            const TPropertySetter* set = info.properties->FindProperty(name);
            // Reports the line of the value, which is closer to the mistake than the line where
            // the component starts.
            if (!set) Fail(part, value.Line(), "unknown property " + name + " of class " + info.name);
            Guarded(part, value.Line(), [&] {
                (*set)(target, value);
                return 0;
            }, name);
        }
    }

    void BindEvents(const TLayoutPart& part, TComponent& target) {
        const TClassInfo& info = InfoOf(part);
        for (const TLayoutEvent& e : part.events) {
            const TEventBinder* bind = info.properties->FindEvent(e.event);
            if (!bind) Fail(part, e.line, "unknown event " + e.event + " of class " + info.name);
            const TPublishedHandler* handler = published_.FindHandler(e.handler);
            if (!handler) {
                if (!MayStayUnbound(e.handler)) {
                    Fail(part, e.line, "unknown handler " + e.handler + " for " + e.event);
                }
                // A tolerated gap is recorded, for example as "Button1.OnClick=DoIt", and the
                // remaining events are still bound.
                result_.unbound.push_back(part.name + "." + e.event + "=" + e.handler);
                continue;
            }
            // A handler whose shape does not fit the event fails in the binder; the text passed as
            // `what` then names both.
            Guarded(part, e.line, [&] {
                (*bind)(target, handler->fn);
                return 0;
            }, "handler " + e.handler + " for " + e.event);
        }
    }

    bool MayStayUnbound(const std::string& handler) const {
        if (options_.allowUnboundHandlers) return true;
        const auto& names = options_.unboundHandlers;
        return std::find(names.begin(), names.end(), handler) != names.end();
    }

    void BindFields() {
        for (const TPublishedField& field : published_.Fields()) {
            auto it = created_.find(field.name);
            if (it == created_.end()) {
                // No component exists to blame here, so the error carries the window's line.
                Fail(layout_.window, layout_.window.line,
                     "the form class publishes " + field.name + ", the layout has no such component");
            }
            // The assignment refuses a component of another class by returning false; the part is
            // looked up again only to give the message its line and class.
            if (!field.assign(it->second.component)) {
                const TLayoutPart& part = PartNamed(field.name);
                Fail(part, part.line, "class " + part.className + " does not fit the published field " +
                                          field.name);
            }
        }
    }

    const TLayoutPart& PartNamed(const std::string& name) const {
        for (const TLayoutPart& part : layout_.components) {
            if (part.name == name) return part;
        }
        return layout_.window;
    }

    // Runs a step that may fail inside a setter or a factory, adding where it stands.
    template <class Fn>
    auto Guarded(const TLayoutPart& part, int line, Fn fn, const std::string& what = {})
        -> decltype(fn()) {
        // With `what` set to "Width", a message "not a number" becomes "Width: not a number".
        std::string prefix = what.empty() ? "" : what + ": ";
        try {
            return fn();
        } catch (const EFormReader&) {
            // Already carries its position, so it passes unchanged; the handlers below would wrap
            // it a second time.
            throw;
        } catch (const EValueError& e) {
            // A line known to the value error wins, as it may lie deeper inside a value; 0 means
            // unknown and falls back to the caller's line.
            Fail(part, e.line ? e.line : line, prefix + e.message);
        } catch (const std::exception& e) {
            Fail(part, line, prefix + e.what());
        }
    }

    [[noreturn]] void Fail(const TLayoutPart& part, int line, const std::string& detail) const {
        std::string component = &part == &layout_.window ? "" : part.name;
        throw EFormReader(layout_.source, line, form_.Name(), component, detail);
    }

    const TClassRegistry& registry_;
    TForm& form_;
    const TLayoutFile& layout_;
    const TReaderOptions& options_;
    TPublished published_;
    const TClassInfo* windowInfo_ = nullptr;
    std::map<std::string, Created> created_;
    TLoadResult result_;
};

}  // namespace

TLoadResult LoadFormFromText(const TClassRegistry& registry, TForm& form, std::string_view text,
                             const std::string& source, const TReaderOptions& options) {
    TLayoutFile layout = ParseLayout(text, source, form.Name());
    // The builder keeps references to the layout and the options. Both outlive it, since it is a
    // temporary that is gone at the end of this statement.
    return FormBuilder(registry, form, layout, options).Build();
}

TLoadResult LoadForm(const TClassRegistry& registry, TForm& form, std::string_view resourceName,
                     const TReaderOptions& options) {
    std::optional<std::string_view> text = FindResource(resourceName);
    if (!text) {
        throw EFormReader(std::string(resourceName), 0, form.Name(), "",
                          "no such layout among the resources");
    }
    return LoadFormFromText(registry, form, *text, std::string(resourceName), options);
}

}  // namespace platform::forms
