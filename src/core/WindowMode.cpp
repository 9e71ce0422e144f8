/*
 * Keeps the shared WindowMode value (0 normal, 1 minimised, 2 maximised) in step with the windows.
 * TakeWindowMode applies it to a window, and KeepWindowMode records a window's current state.
 */
#include "core/WindowMode.h"

#include "core/state/Global.h"
#include "platform/window/Form.h"

#include <QEvent>
#include <QWidget>

void TakeWindowMode(QWidget &window)
{
    if (WindowMode == 1)
        window.setWindowState(Qt::WindowMinimized);
    else if (WindowMode == 2)
        window.setWindowState(Qt::WindowMaximized);
    else
        window.setWindowState(Qt::WindowNoState);
}

void KeepWindowMode(const QWidget &window)
{
    if (window.windowState() & Qt::WindowMinimized)
        WindowMode = 1;
    else if (window.windowState() & Qt::WindowMaximized)
        WindowMode = 2;
    else
        WindowMode = 0;
}

void KeepWindowModeOnMinimise(const Form &window, const QEvent &event)
{
    // Only a minimise is recorded here, so a loaded form that is restored leaves WindowMode at 1
    // until KeepWindowMode runs.
    if (event.type() == QEvent::WindowStateChange && window.IsLoaded() && (window.windowState() & Qt::WindowMinimized))
        WindowMode = 1;
}
