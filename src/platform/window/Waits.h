#pragma once

#include <QEventLoop>

#include <functional>

class QWidget;

// The waits that let window events run: only the window layer runs the
// event loop itself.

// Waits until done answers true, for at most the given seconds, while the
// events that flags let through run; a timer wakes the event loop at the
// end, so a long wait takes no processor time. True once done answered true.
bool WaitUntil(const std::function<bool()> &done, double Seconds, QEventLoop::ProcessEventsFlags flags);

// Waits until a window just shown has been painted, for at most timeoutMs
// milliseconds, while its events run but none of the user's input. Under a
// window manager a window is shown, and so painted, only some moments after
// it is mapped. True once it has been painted.
bool WaitUntilPainted(QWidget &Window, int TimeoutMs);
