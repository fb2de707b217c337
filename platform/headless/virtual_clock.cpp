#include "platform/headless/virtual_clock.h"

namespace platform::headless {

void AdvanceClock(TApplication& app, HeadlessBackend& backend, int64_t ms) {
    const int64_t end = backend.NowMs() + ms;
    app.ProcessMessages();
    // After the loop ran, every running timer is due later than now (a timer whose tick runs
    // further up the stack does not count), so each step moves the clock forward.
    for (int64_t due = app.NextTimerDue(); due >= 0 && due <= end; due = app.NextTimerDue()) {
        if (due > backend.NowMs()) backend.SetNow(due);
        app.ProcessMessages();
    }
    if (backend.NowMs() < end) backend.SetNow(end);
    app.ProcessMessages();
}

}  // namespace platform::headless
