#pragma once

// A window's own timer, held and ticked by hand: a test that counts ticks
// stops the timer the window started and gives each tick as the timer gives
// it, through its timeout, so that what is drawn after so many ticks does not
// hang on how fast the machine runs.

#include <QMetaObject>
#include <QTest>
#include <QTimer>

inline void HoldTimer(QTimer &timer)
{
    timer.stop();
}

inline void Tick(QTimer &timer, int ticks = 1)
{
    for (int i = 0; i < ticks; ++i)
        QVERIFY(QMetaObject::invokeMethod(&timer, "timeout"));
}
