/*
 * Steps through a SignalPlan as the clock reaches each step's time, re-arming a single alarm
 * instead of waiting. The alarm calls Run back, and Start, Stop and Run share next, times and
 * running.
 */
#include "sounds/plan/SignalPresentation.h"

SignalPresentation::SignalPresentation(Show show, std::function<void()> sounded)
    : show(std::move(show)), sounded(std::move(sounded)), alarm(SignalTime().NewAlarm([this] { Run(); }))
{
}

void SignalPresentation::Start(SignalPlan signal, std::function<double()> start)
{
    Stop();
    plan = std::move(signal);
    times = StepTimes(plan);
    origin = std::move(start);
    next = 0;
    running = true;
    Run();
}

void SignalPresentation::Stop()
{
    running = false;
    alarm->Clear();
}

void SignalPresentation::Run()
{
    while (running && next < plan.steps.size()) {
        const double due = origin() + times[next];
        if (due > SignalTime().Now()) {
            alarm->Set(due);
            return;
        }
        // A copy: what it shows may start another signal in its place.
        const SignalStep step = plan.steps[next++];
        // The sounds went to the speakers as the signal started.
        if (step.kind != SignalStep::Kind::Play && step.kind != SignalStep::Kind::Wait)
            show(step);
    }
    // After the last step, it waits until every sound has had its seconds. running is cleared
    // before sounded is called, so that callback may start a new signal.
    if (running) {
        const double end = origin() + SoundingSeconds(plan);
        if (end > SignalTime().Now()) {
            alarm->Set(end);
            return;
        }
        running = false;
        sounded();
    }
}
