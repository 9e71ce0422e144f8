/*
 * Waits on the monotonic clock while events run, or calls a test hook instead and reports only
 * whether stopped answers false.
 */
#include "sounds/SignalWait.h"

#include "core/WindowServices.h"
#include "platform/sound/SoundStart.h"

#include <algorithm>

namespace {
SignalWaitHook &hook()
{
    static SignalWaitHook h;
    return h;
}
} // namespace

void SetSignalWaitHook(SignalWaitHook h)
{
    hook() = std::move(h);
}

bool SignalWait(double seconds, const std::function<bool()> &stopped)
{
    return SignalWaitUntil(seconds, MonotonicSeconds() + seconds, stopped);
}

bool SignalWaitUntil(double seconds, double until, const std::function<bool()> &stopped)
{
    if (hook()) {
        hook()(seconds);
        return !stopped();
    }
    // A deadline already past gives a wait of 0, not a negative one.
    return !WaitUntil(stopped, std::max(0.0, until - MonotonicSeconds()), QEventLoop::AllEvents);
}
