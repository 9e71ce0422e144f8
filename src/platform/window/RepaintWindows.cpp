#include "platform/window/RepaintWindows.h"

#include <QApplication>
#include <QWidget>

void RepaintWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint(window->rect());
    // The drawing would otherwise wait in the connection until the loop runs.
    QGuiApplication::sync();
}
