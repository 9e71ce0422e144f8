#pragma once

#include <functional>

// Flashes a learner sees in one minute, read from the drawn frames as a screen
// recording reads them: a frame every 50 ms, while the flash timer ticks
// every intervalMs of the same clock. tick() gives the timer one tick; lit()
// tells whether the frame shows the light lit. Each change from unlit to lit
// is one flash.
inline int FlashesInAMinute(int intervalMs, const std::function<void()> &tick, const std::function<bool()> &lit)
{
    constexpr int FrameMs = 50;
    constexpr int MinuteMs = 60000;
    long ticks = 0;
    bool wasLit = lit();
    int flashes = 0;
    for (int at = FrameMs; at <= MinuteMs; at += FrameMs) {
        for (; (ticks + 1) * intervalMs <= at; ++ticks)
            tick();
        const bool nowLit = lit();
        if (nowLit && !wasLit)
            ++flashes;
        wasLit = nowLit;
    }
    return flashes;
}
