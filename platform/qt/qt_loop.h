#pragma once
// The meeting point of Qt's event loops and the platform's message loop.
//
// - A LoopScope marks a Qt event loop in which the platform's loop may run its posted requests
//   and timer ticks: the back end's own wait, and the nested loops of message boxes, input
//   boxes, menus and dialogs. Anywhere else (Qt spinning a loop inside a handler's own steps)
//   they wait.
// - A QtOnlyScope marks Qt processing its events inside a handler's own steps (a window painted
//   before the handler goes on): the platform's loop does not run there, even inside a
//   LoopScope, and whatever reaches RunFromQt meanwhile is dropped.
// - Platform code called from a Qt event handler runs through RunFromQt. Nothing may unwind
//   through Qt's frames: an exception that leaves the platform code there (EHalt above all) is
//   held, every open Qt menu and modal dialog is ended, and RethrowPending throws it again once
//   the Qt loop has returned into platform code.

#include <exception>
#include <functional>

namespace platform::qt {

class LoopScope {
public:
    LoopScope() { ++depth_; }
    ~LoopScope() { --depth_; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

    static bool Inside() { return depth_ > 0; }

private:
    friend class QtOnlyScope;
    static inline int depth_ = 0;
};

class QtOnlyScope {
public:
    QtOnlyScope() : loopDepth_(LoopScope::depth_) {
        LoopScope::depth_ = 0;
        ++depth_;
    }
    ~QtOnlyScope() {
        LoopScope::depth_ = loopDepth_;
        --depth_;
    }
    QtOnlyScope(const QtOnlyScope&) = delete;
    QtOnlyScope& operator=(const QtOnlyScope&) = delete;

    static bool Inside() { return depth_ > 0; }

private:
    int loopDepth_;
    static inline int depth_ = 0;
};

void RunFromQt(const std::function<void()>& fn);
// Throws what RunFromQt held, if anything; call it after every Qt loop returns.
void RethrowPending();
bool HasPending();

}  // namespace platform::qt
