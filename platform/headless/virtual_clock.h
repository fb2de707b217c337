#pragma once
// Letting virtual time pass with the message loop running, as it does while the user sits
// idle: the clock steps to each timer's due time within the span, and the loop runs there,
// so ticks come in order and what a tick posted runs before the next tick.

#include <cstdint>

#include "platform/forms/application.h"
#include "platform/headless/headless_backend.h"

namespace platform::headless {

// Advances the headless clock by `ms` (>= 0), running the loop at every timer due on the way
// and at the end. It may be called from inside a modal window's scripted action or a message
// box's answer: that is the nested loop, and it runs the same way.
void AdvanceClock(TApplication& app, HeadlessBackend& backend, int64_t ms);

}  // namespace platform::headless
