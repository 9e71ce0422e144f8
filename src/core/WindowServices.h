#pragma once

#include <QEventLoop>
#include <QPointF>

#include <functional>
#include <vector>

class QString;
class QWidget;

// Centres a window on the whole screen; its size does not change. A window
// larger than the screen gets a negative left or top.
void CentreForm(QWidget &Frm);

// Selects the whole text of a single-line text box, so that typing replaces
// it; a multi-line box is left as it is.
void SelectText(QWidget *Box);

// Asks, in a Yes/No question titled "Help", before what the user made is
// thrown away. Enter and Esc keep it: only a deliberate Yes lets it go, and
// then the answer is true.
bool AgreedToLose(const QString &Prompt);

// Waits until done answers true, for at most the given seconds, while the
// events that flags let through run; a timer wakes the event loop at the
// end, so a long wait takes no processor time. True once done answered true.
bool WaitUntil(const std::function<bool()> &done, double Seconds, QEventLoop::ProcessEventsFlags flags);

// Waits until a window just shown has been painted, for at most timeoutMs
// milliseconds, while its events run but none of the user's input. Under a
// window manager a window is shown, and so painted, only some moments after
// it is mapped. True once it has been painted.
bool WaitUntilPainted(QWidget &Window, int TimeoutMs);
