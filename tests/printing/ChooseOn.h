#pragma once

// Items of a window's menus chosen with the mouse, as a person chooses them.

#include "Press.h"

#include <QTest>
#include <QWidget>

// The window shown where a test has only loaded it (the documents window),
// so its menus can be clicked; false when it does not come up.
inline bool ShownForMenus(QWidget &window)
{
    if (window.isVisible())
        return true;
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// False where the press did not reach the item.
inline bool ChooseOn(QWidget &window, QAction *item)
{
    return ShownForMenus(window) && Choose(item);
}
