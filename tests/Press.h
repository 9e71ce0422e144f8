#pragma once

// What a person presses, sent as the mouse and the keyboard send it, so each
// press goes through Qt's own order of events (a button or item that is off,
// a window still loading, answer as they do to a person): a click on a
// button, an item chosen from its menu bar with the mouse, a key to whatever
// has the focus.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

inline void Click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The menu or menu bar that shows the action; null when none does.
template <class Holder>
Holder *Showing(QAction *action)
{
    for (QObject *object : action->associatedObjects())
        if (auto *holder = qobject_cast<Holder *>(object))
            return holder;
    return nullptr;
}

// Clicks a title of the menu bar, or opens the item's menu with a click on
// its title and clicks the item; false when the menu did not open (its title
// is off).
inline bool Choose(QAction *item)
{
    if (QMenuBar *bar = Showing<QMenuBar>(item)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        return true;
    }
    QMenu *menu = Showing<QMenu>(item);
    QMenuBar *bar = menu ? Showing<QMenuBar>(menu->menuAction()) : nullptr;
    if (!bar)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!menu->isVisible())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // An item that is off leaves its menu open, as it does for a person.
    if (menu->isVisible())
        menu->close();
    return true;
}

// A click with the mouse on a list's entry, scrolled into view first, as the
// user makes it; the window must be shown.
inline void ClickEntry(QListWidget &list, int row, Qt::KeyboardModifiers modifiers = {})
{
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
}

// The close box of the window's frame: the close the window system asks
// for, which a window still loading refuses.
inline void CloseBox(QWidget &window)
{
    window.windowHandle()->close();
}

// A key to the widget with the focus, or to the window when none has it.
inline void Press(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window.window() ? focus : &window, key, modifiers);
}

// The window made active as a click on it makes it: its activation handler
// runs from the window system's event.
inline bool ActivateWindow(QWidget &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
