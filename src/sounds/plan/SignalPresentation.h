#pragma once

#include "sounds/plan/SignalClock.h"
#include "sounds/plan/SignalPlan.h"

#include <functional>
#include <memory>

// A signal given on the clock: its sounds are with the speakers already, and
// this brings its vessels, bars and cycle as their times come, counted from
// the signal's start, then tells when the last sound has had its seconds.
// The window starts, cuts and stops it; nothing here waits.
class SignalPresentation
{
public:
    // step is a vessel, a bar or the cycle.
    using Show = std::function<void(const SignalStep &step)>;

    SignalPresentation(Show show, std::function<void()> sounded);

    // Runs the steps already due at once, the others at their times.
    // origin tells the signal's start, asked again at each step: it moves
    // once the speakers tell when its first sound really started.
    void Start(SignalPlan plan, std::function<double()> origin);
    // Nothing more is shown nor told.
    void Stop();
    bool Running() const { return running; }

private:
    void Run();

    Show show;
    std::function<void()> sounded;
    std::unique_ptr<SignalClock::Alarm> alarm;
    SignalPlan plan;
    std::vector<double> times;
    std::function<double()> origin;
    std::size_t next = 0;
    bool running = false;
};
