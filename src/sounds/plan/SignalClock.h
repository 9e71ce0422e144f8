#pragma once

#include <functional>
#include <memory>

// The clock a signal is given by: the monotonic clock, the one the speakers
// start sounds by, with alarms on it. A test puts a clock of its own in its
// place and moves it on, so that a signal of a minute takes no time.
class SignalClock
{
public:
    // Runs its action once the time it was set for has come.
    class Alarm
    {
    public:
        virtual ~Alarm() = default;
        // At monotonic seconds at, or as soon as may be when that is past; a
        // second call moves it.
        virtual void Set(double at) = 0;
        virtual void Clear() = 0;
        virtual bool IsSet() const = 0;
    };

    virtual ~SignalClock() = default;
    // Monotonic seconds.
    virtual double Now() const = 0;
    // An alarm, not set, that runs ring on the window's thread; it rings no
    // more once destroyed.
    virtual std::unique_ptr<Alarm> NewAlarm(std::function<void()> ring) = 0;
};

// The clock in use: the monotonic one, unless a test set another.
SignalClock &SignalTime();
// Tests: the clock signals are given by from now on; null gives back the
// monotonic one. The clock must outlive its alarms.
void SetSignalClock(SignalClock *clock);
