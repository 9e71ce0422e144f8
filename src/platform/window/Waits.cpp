/*
 * Runs the event loop until a condition holds or the time runs out; the paint wait builds on this
 * by watching a window's paint events through a filter.
 */
#include "platform/window/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// Notes whether the window it watches has been painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // The event is only noted, never swallowed.
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

bool WaitUntil(const std::function<bool()> &done, double Seconds, QEventLoop::ProcessEventsFlags flags)
{
    // A monotonic clock measures the wait.
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        if (done())
            return true;
        // Milliseconds left, rounded up so a wake never comes before the deadline: 0.3 ms left
        // becomes 1; the timer ends the blocking processEvents below.
        const double left = std::ceil((Seconds * 1e9 - static_cast<double>(clock.nsecsElapsed())) / 1e6);
        if (left <= 0)
            return false;
        // The cap at 1e9 ms keeps the cast to int from overflowing.
        wake.start(static_cast<int>(std::min(left, 1e9)));
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
}

bool WaitUntilPainted(QWidget &Window, int TimeoutMs)
{
    PaintWatch watch;
    Window.installEventFilter(&watch);
    const bool painted =
        WaitUntil([&watch] { return watch.painted; }, TimeoutMs / 1000.0, QEventLoop::ExcludeUserInputEvents);
    Window.removeEventFilter(&watch);
    return painted;
}
