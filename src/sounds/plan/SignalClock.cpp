/*
 * Supplies the clock that signals are timed by: steady-clock time in seconds, and alarms built on
 * single-shot precise QTimers. SignalTime returns the clock stored by SetSignalClock while one is
 * set, and otherwise a function-local monotonic clock.
 */
#include "sounds/plan/SignalClock.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {
double monotonicNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class TimerAlarm : public SignalClock::Alarm
{
public:
    explicit TimerAlarm(std::function<void()> ring)
    {
        timer.setSingleShot(true);
        // A signal's steps keep to the millisecond.
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, std::move(ring));
    }
    void Set(double at) override
    {
        // Rounding up keeps the timer from firing before at. For example, 0.4 ms ahead gives a 1
        // ms wait, and a time already past gives 0, so the timer fires on the next pass of the
        // event loop.
        const double ms = std::ceil((at - monotonicNow()) * 1000);
        timer.start(static_cast<int>(std::clamp(ms, 0.0, double(std::numeric_limits<int>::max()))));
    }
    void Clear() override { timer.stop(); }
    bool IsSet() const override { return timer.isActive(); }

private:
    QTimer timer;
};

class MonotonicClock : public SignalClock
{
public:
    double Now() const override { return monotonicNow(); }
    std::unique_ptr<Alarm> NewAlarm(std::function<void()> ring) override
    {
        return std::make_unique<TimerAlarm>(std::move(ring));
    }
};

SignalClock *&chosen()
{
    static SignalClock *clock = nullptr;
    return clock;
}
} // namespace

SignalClock &SignalTime()
{
    static MonotonicClock monotonic;
    return chosen() ? *chosen() : monotonic;
}

void SetSignalClock(SignalClock *clock)
{
    chosen() = clock;
}
