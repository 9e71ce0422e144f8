#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// The activation a window manager gives a window, for tests that run where
// none does: the event the window system sends, through the window's own
// handling of it.
inline void Activate(QWidget &window)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
}

inline void Deactivate(QWidget &window)
{
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
}
