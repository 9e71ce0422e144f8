#pragma once

// Opens an editor window and drives it with the mouse through its window, as
// the window system would; fills its texts and reads its lists.

#include "OpenedModally.h"
#include "Press.h"
#include "WindowEvents.h"

#include "platform/ask/MsgBox.h"
#include "quiz/ListForm.h"
#include "quiz/MaintForm.h"
#include "quiz/MaintText.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

// The editor opened as the program opens it, through its modal entry; the
// steps drive it from its own loop once it is up. Then the author closes it
// by its close box and lets go of a picture left unsaved, Yes to the question
// that closing asks, so that no work a test leaves holds the window open.
template <class Editor>
void Edited(const std::function<void(Editor &)> &steps)
{
    OpenedModally<Editor>([&](Editor &editor) {
        steps(editor);
        SetMsgBoxHandler([](const MsgBoxCall &call) {
            return (call.style & 7) == MsgBoxStyle::YesNo ? MsgBoxAnswer::Yes : MsgBoxAnswer::Ok;
        });
    });
}

// Steps apart by ";": "press" on the newest element's centre, "move x,y" and
// "release x,y" with x and y in canvas pixels.
inline void DriveMouse(MaintForm &editor, const QString &script)
{
    QWindow *window = editor.windowHandle();
    for (const QString &step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = step.trimmed().split(' ');
        if (parts[0] == "press") {
            MaintElement *top = editor.NewPicture[static_cast<int>(editor.PictureCount)];
            QTest::mousePress(window, Qt::LeftButton, {}, top->mapTo(&editor, top->rect().center()));
            continue;
        }
        const QStringList xy = parts[1].split(',');
        const QPoint at = editor.Lpicture[0]->mapTo(&editor, QPoint(xy[0].toInt(), xy[1].toInt()));
        if (parts[0] == "move")
            QTest::mouseMove(window, at);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    }
}

// A click into the box and a text typed over all it holds; an empty text
// deletes it.
inline void TypeOver(MaintText &box, const QString &text)
{
    QTest::mouseClick(box.viewport(), Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, text);
}

// Types the hint and the answer, the texts every editor asks for, and
// clicks "&Save".
inline void SaveWithTexts(MaintForm &editor, const QString &hint, const QString &answer)
{
    TypeOver(*editor.Mtext[0], hint);
    TypeOver(*editor.Mtext[1], answer);
    Click(editor.Action[1]);
}

// The item list an editor's "&List" opened, up in front, closed by its own
// "&Quit", as the author leaves it; false when that did not close it.
inline bool QuitItemList(Form &list)
{
    return Choose(dynamic_cast<ListForm &>(list).Fmenu[3]) && !list.IsLoaded();
}

// The entries of a list, top to bottom.
inline QStringList ListTexts(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}
