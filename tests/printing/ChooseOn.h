#pragma once

// Items of a window's menus chosen with the mouse, as a person chooses them.

#include "Press.h"

#include <QWidget>

// False where the window is not up or the press did not reach the item.
inline bool ChooseOn(QWidget &window, QAction *item)
{
    return window.isVisible() && Choose(item);
}
