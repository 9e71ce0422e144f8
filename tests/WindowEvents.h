#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

// A click on the window's close box: the close event the window system
// sends, to the native window, which asks the widget as it asks for a
// person's close.
inline void CloseBox(QWidget &window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

// Alt+F4: the window system keeps the keys and asks the window to close
// with the request its close box sends.
inline void AltF4(QWidget &window) { CloseBox(window); }
