#pragma once

#include "platform/window/Form.h"

#include <QList>
#include <QStringList>

class QAction;
class QMenu;

// A window that tests the user by hiding answers. Its File menu's
// "&Shuffle" hides more of them; "&Cheat" shows every one and, unchecked
// again, hides some; the last item, "&Quit", closes the window.
class RevealForm : public Form
{
    Q_OBJECT

public:
    QMenu *FileMenu = nullptr;
    QList<QAction *> Fmenu;

    virtual void Fmenu_Click(int Index);

protected:
    using Form::Form;

    // Fills the File menu: "&Shuffle" and "&Cheat" first, "&Quit" last;
    // items between them go to Fmenu_Click as well.
    void AddFileItems(QMenu &menu, const QStringList &items);

    // "&Shuffle": hides some more answers, shows none.
    virtual void HideSome() = 0;
    virtual void ShowAll() = 0;

private:
    void CheatChanged();
};
