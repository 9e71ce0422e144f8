#pragma once

// What a person presses, sent as the mouse and the keyboard send it, so each
// press goes through Qt's own order of events (a button or item that is off,
// a window still loading, answer as they do to a person): a click on a
// button, an item chosen from its menu bar with the mouse, a key to whatever
// has the focus.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

inline void Click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A check box takes a click on its mark or its text only: the middle of a
// wide one may be empty space, which a person does not click.
inline void Click(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(box, Qt::LeftButton, {},
                      box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

// A click on an entry of a list, scrolled into sight first as a person
// scrolls to it; the window must be shown.
inline void ClickEntry(QListWidget &list, int row, Qt::KeyboardModifiers modifiers = {})
{
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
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
// is off) or its window is not on screen, where no one can click it.
inline bool Choose(QAction *item)
{
    if (QMenuBar *bar = Showing<QMenuBar>(item)) {
        if (!bar->isVisible())
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        return true;
    }
    QMenu *menu = Showing<QMenu>(item);
    QMenuBar *bar = menu ? Showing<QMenuBar>(menu->menuAction()) : nullptr;
    if (!bar || !bar->isVisible())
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

// A key to the widget with the focus, or to the window when none has it.
inline void Press(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window.window() ? focus : &window, key, modifiers);
}

// A menu item chosen with the mouse, or with the keys alone: Alt and the
// menu's letter, then the item's letter.
inline void ChooseByMouseOrKeys(QWidget &window, QAction *item, bool withTheMouse, Qt::Key menu, Qt::Key key)
{
    if (withTheMouse) {
        QVERIFY(Choose(item));
        return;
    }
    Press(window, menu, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), key);
}

// The window made active as a click on it makes it: its activation handler
// runs from the window system's event.
inline bool ActivateWindow(QWidget &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
