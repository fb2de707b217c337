#pragma once
// A periodic timer. Start starts a timer that is not running and leaves a running one in its
// phase; Stop ends it; a new interval takes effect at the next start. Ticks run only from the
// message loop (also the nested loops of modal windows and message boxes), never inside a
// handler's own steps.

#include <cstdint>
#include <string>

#include "platform/forms/component.h"

namespace platform::forms {

class TTimer : public TComponent {
public:
    static constexpr int kDefaultInterval = 100;

    TTimer(TComponent* owner, std::string name);
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms) { interval_ = ms; }
    bool Running() const { return running_; }
    void Start();
    void Stop();

    TNotifyEvent OnTimer;

private:
    friend class TApplication;
    bool running_ = false;
    bool ticking_ = false;     // its OnTimer runs now; a tick does not run into itself
    int interval_ = kDefaultInterval;
    int activeInterval_ = kDefaultInterval;
    int64_t nextDueMs_ = 0;
};

}  // namespace platform::forms
