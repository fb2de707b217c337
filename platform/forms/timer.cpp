/*
 * Switches a timer on and off by changing its running flag and its registration at the application
 * together; repeated calls do nothing.
 */
#include "platform/forms/timer.h"

#include <algorithm>

#include "platform/forms/application.h"

namespace platform::forms {

TTimer::TTimer(TComponent* owner, std::string name) : TComponent(owner, std::move(name), "TTimer") {}

// Stopping here ends the registration before the timer's memory goes.
TTimer::~TTimer() { Stop(); }

void TTimer::Start() {
    if (running_) return;
    running_ = true;
    // An interval below 1 ms ticks every millisecond rather than spinning.
    activeInterval_ = std::max(1, interval_);
    nextDueMs_ = Application().NowMs() + activeInterval_;
    Application().StartTimer(*this);
}

void TTimer::Stop() {
    if (!running_) return;
    running_ = false;
    Application().StopTimer(*this);
}

}  // namespace platform::forms
