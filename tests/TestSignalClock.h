#pragma once

// A clock for the signals that a test moves on itself: a signal of minutes
// is given in no time, and what the window does at each moment of it is
// seen at that moment. Set in place of the monotonic clock while it lives.

#include "sounds/plan/SignalClock.h"

#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>

class TestSignalClock : public SignalClock
{
public:
    // Starts at seconds, an hour into the run, as a monotonic clock may; with
    // atOnce every alarm rings from the event loop as soon as it is set, the
    // clock moving on to its time: signals are given, not waited for.
    explicit TestSignalClock(bool atOnce = false, double seconds = 3600) : now(seconds), atOnce(atOnce)
    {
        SetSignalClock(this);
    }
    ~TestSignalClock() override
    {
        if (&SignalTime() == this)
            SetSignalClock(nullptr);
        for (TestAlarm *alarm : alarms)
            alarm->clock = nullptr;
    }
    TestSignalClock(const TestSignalClock &) = delete;
    TestSignalClock &operator=(const TestSignalClock &) = delete;

    double Now() const override { return now; }

    std::unique_ptr<Alarm> NewAlarm(std::function<void()> ring) override
    {
        auto alarm = std::make_unique<TestAlarm>(*this, std::move(ring));
        alarms.insert(alarm.get());
        return alarm;
    }

    // Moves the clock on by seconds, ringing each alarm as its time comes,
    // the earliest first.
    void Advance(double seconds) { AdvanceTo(now + seconds); }
    void AdvanceTo(double until)
    {
        for (TestAlarm *next = Earliest(); next && next->at <= until; next = Earliest())
            Ring(*next);
        now = std::max(now, until);
    }
    // Moves on from alarm to alarm until none is set: whatever was under
    // way has ended. At most a few hundred, so that a fault that keeps
    // setting one cannot hang the test.
    void RunOut()
    {
        for (int i = 0; i < 500; ++i) {
            TestAlarm *next = Earliest();
            if (!next)
                return;
            Ring(*next);
        }
    }
    bool AnySet() const { return Earliest() != nullptr; }

private:
    struct TestAlarm : Alarm {
        TestAlarm(TestSignalClock &clock, std::function<void()> ring) : clock(&clock), ring(std::move(ring))
        {
            queued.setSingleShot(true);
            QObject::connect(&queued, &QTimer::timeout, [this] {
                if (this->clock && set)
                    this->clock->Ring(*this);
            });
        }
        ~TestAlarm() override
        {
            if (clock)
                clock->alarms.erase(this);
        }
        void Set(double when) override
        {
            at = when;
            set = true;
            if (clock && clock->atOnce)
                queued.start(0);
        }
        void Clear() override
        {
            set = false;
            queued.stop();
        }
        bool IsSet() const override { return set; }

        TestSignalClock *clock;
        std::function<void()> ring;
        double at = 0;
        bool set = false;
        QTimer queued;
    };

    TestAlarm *Earliest() const
    {
        TestAlarm *earliest = nullptr;
        for (TestAlarm *alarm : alarms)
            if (alarm->set && (!earliest || alarm->at < earliest->at))
                earliest = alarm;
        return earliest;
    }

    void Ring(TestAlarm &alarm)
    {
        now = std::max(now, alarm.at);
        alarm.set = false;
        alarm.queued.stop();
        // The alarm may go while it rings.
        const std::function<void()> ring = alarm.ring;
        ring();
    }

    std::set<TestAlarm *> alarms;
    double now;
    const bool atOnce;
};
