#pragma once
// The published part of a form class: its component fields and its event handlers by name.
// The form reader sets each field to the component of that name and binds each event of the
// layout to the handler of that name. A form class fills the table in one function:
//
//   void Publish(TPublished& p) override {
//       p.Field("ListBox1", ListBox1);
//       p.Handler("AddEintrag", this, &THaupt::AddEintrag);
//       p.Handler("ShorKeyScan", this, &THaupt::ShorKeyScan);
//   }
//
// A handler's shape is the event type its signature matches (TNotifyEvent, TKeyEvent, ...);
// the reader binds it only to an event of the same shape.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/types.h"

namespace platform::forms {

// A handler of any of the event shapes.
using THandlerFn = std::variant<TNotifyEvent, TKeyEvent, TItemEvent, TMouseEvent, TMouseMoveEvent,
                                TDragOverEvent, TDragDropEvent, TTabChangeEvent, TCloseEvent,
                                TSizeEvent>;

// The name of a shape, for messages: "TNotifyEvent", "TKeyEvent", ...
const char* ShapeName(const THandlerFn& fn);
template <class Fn>
const char* ShapeName() {
    return ShapeName(THandlerFn(Fn{}));
}

template <class Fn>
constexpr bool IsEventShape = false;
template <> inline constexpr bool IsEventShape<TNotifyEvent> = true;
template <> inline constexpr bool IsEventShape<TKeyEvent> = true;
template <> inline constexpr bool IsEventShape<TItemEvent> = true;
template <> inline constexpr bool IsEventShape<TMouseEvent> = true;
template <> inline constexpr bool IsEventShape<TMouseMoveEvent> = true;
template <> inline constexpr bool IsEventShape<TDragOverEvent> = true;
template <> inline constexpr bool IsEventShape<TDragDropEvent> = true;
template <> inline constexpr bool IsEventShape<TTabChangeEvent> = true;
template <> inline constexpr bool IsEventShape<TCloseEvent> = true;
template <> inline constexpr bool IsEventShape<TSizeEvent> = true;

struct TPublishedField {
    std::string name;
    // Sets the field to the component; false when the component's class does not fit.
    std::function<bool(TComponent*)> assign;
};

struct TPublishedHandler {
    std::string name;
    THandlerFn fn;
};

class TPublished {
public:
    // A component field: `field` is set to the component of that name, which must be a T.
    template <class T>
    void Field(std::string name, T*& field) {
        fields_.push_back({std::move(name), [&field](TComponent* c) {
                               auto* typed = dynamic_cast<T*>(c);
                               if (!typed) return false;
                               field = typed;
                               return true;
                           }});
    }

    // A handler that is a member function of the form class. Its name is moved into the table
    // (clang-tidy 14 takes the move through Add for a copy).
    template <class C, class... Args>
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void Handler(std::string name, C* object, void (C::*method)(Args...)) {
        using Fn = std::function<void(Args...)>;
        static_assert(IsEventShape<Fn>, "a handler's signature must match one of the event shapes");
        Add(std::move(name), Fn([object, method](Args... args) { (object->*method)(args...); }));
    }

    // A handler given as a function of one of the event shapes.
    template <class Fn>
        requires IsEventShape<Fn>
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void Handler(std::string name, Fn fn) {
        Add(std::move(name), std::move(fn));
    }

    const std::vector<TPublishedField>& Fields() const { return fields_; }
    const std::vector<TPublishedHandler>& Handlers() const { return handlers_; }
    // The handler of that name, or nullptr.
    const TPublishedHandler* FindHandler(const std::string& name) const;

private:
    void Add(std::string name, THandlerFn fn) { handlers_.push_back({std::move(name), std::move(fn)}); }

    std::vector<TPublishedField> fields_;
    std::vector<TPublishedHandler> handlers_;
};

// A form class that publishes fields and handlers.
class IPublishing {
public:
    virtual ~IPublishing() = default;
    virtual void Publish(TPublished& p) = 0;
};

}  // namespace platform::forms
