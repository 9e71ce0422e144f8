#pragma once

#include <atomic>
#include <chrono>

// Seconds on the monotonic clock, the one every start and wait is told in.
inline double MonotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// When a sound is to start and when it really did. The output sets it going
// at the time asked for on a thread of its own, so a busy window cannot make
// it late: a sound is handed over ahead of its time.
struct SoundStart {
    // Monotonic seconds; a time already past starts the sound at once.
    double at = 0;
    // Set by the output once the sound is going, and again once the sound
    // server tells it began to play it; 0 until then.
    std::atomic<double> started{0};
};
