#pragma once

#include <functional>

// Waits seconds while the window events run, and ends early once
// stopped answers true, so a window closed during a long silence lets its
// presentation go at once. Returns false when the wait was stopped.
bool SignalWait(double seconds, const std::function<bool()> &stopped);

// As SignalWait, until the monotonic time until (see SoundStart.h): the
// waits of a signal are reckoned from its start, so time the window lost
// before a wait is not added to the signal. seconds is the wait's length as
// the signal gives it.
bool SignalWaitUntil(double seconds, double until, const std::function<bool()> &stopped);

// Tests: the hook runs in place of every wait, given its length. An empty
// hook restores the real wait.
using SignalWaitHook = std::function<void(double seconds)>;
void SetSignalWaitHook(SignalWaitHook hook);
