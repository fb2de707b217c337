/*
 * Gives the names of event shapes for messages and looks up published handlers by name.
 */
#include "platform/forms/published.h"

namespace platform::forms {

namespace {

constexpr const char* kShapeNames[] = {
    "TNotifyEvent",   "TKeyEvent",      "TItemEvent",      "TMouseEvent", "TMouseMoveEvent",
    "TDragOverEvent", "TDragDropEvent", "TTabChangeEvent", "TCloseEvent", "TSizeEvent",
};
// This compares only the counts. The names must also stand in the order of THandlerFn's
// alternatives, because index() selects them.
static_assert(std::size(kShapeNames) == std::variant_size_v<THandlerFn>);

}  // namespace

const char* ShapeName(const THandlerFn& fn) { return kShapeNames[fn.index()]; }

const TPublishedHandler* TPublished::FindHandler(const std::string& name) const {
    for (const TPublishedHandler& h : handlers_) {
        if (h.name == name) return &h;
    }
    return nullptr;
}

}  // namespace platform::forms
