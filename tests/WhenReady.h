#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

// Runs the step from the event loop once ready answers true, without
// spinning a loop of its own before then: a step waiting for a modal
// window's loop must not hold up the load that comes before it.
inline void WhenReady(QObject *context, std::function<bool()> ready, std::function<void()> step)
{
    auto *poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready = std::move(ready), step = std::move(step)] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start();
}
