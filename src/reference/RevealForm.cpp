/*
 * Wires up the File menu shared by the reveal windows. Item 1 is a checkable "&Cheat" whose state
 * chooses between ShowAll and HideSome. Every other item goes to Fmenu_Click, where 0 shuffles and
 * any index past 1 unloads.
 */
#include "reference/RevealForm.h"

#include <QAction>
#include <QMenu>

void RevealForm::AddFileItems(QMenu &menu, const QStringList &items)
{
    FileMenu = &menu;
    Fmenu.clear();
    for (int i = 0; i < items.size(); ++i) {
        QAction *item = menu.addAction(items[i]);
        Fmenu << item;
        if (i == 1) {
            item->setCheckable(true);
            // The menu has already reversed the check mark.
            connect(item, &QAction::triggered, this, [this] { CheatChanged(); });
        } else {
            connect(item, &QAction::triggered, this, [this, i] { Fmenu_Click(i); });
        }
    }
}

void RevealForm::Fmenu_Click(int Index)
{
    switch (Index) {
    case 0:
        HideSome();
        break;
    case 1:
        // A direct call has no menu toggle behind it, so the mark is flipped here before acting on
        // it.
        Fmenu[1]->setChecked(!Fmenu[1]->isChecked());
        CheatChanged();
        break;
    default:
        Unload();
        break;
    }
}

void RevealForm::CheatChanged()
{
    if (Fmenu[1]->isChecked())
        ShowAll();
    else
        HideSome();
}
