#pragma once

// The program's message box, answered as a person answers it once it is in
// front with the keyboard: a key to the control that has the focus in it, or
// a click on one of its buttons.

#include "WhenReady.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

inline QMessageBox *BoxInFront()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && QApplication::activeWindow() == box ? box : nullptr;
}

// Runs `answer` on the box from the event loop once it is up.
inline void WhenBoxShown(QObject *context, std::function<void(QMessageBox &)> answer)
{
    WhenReady(
        context, [] { return BoxInFront() != nullptr; }, [answer = std::move(answer)] { answer(*BoxInFront()); });
}

// "return", "escape" or a letter ("y", "n") pressed, or "click-yes" and
// "click-no" on their buttons.
inline void AnswerBox(QMessageBox &box, const QString &how)
{
    if (how == QLatin1String("click-yes") || how == QLatin1String("click-no")) {
        QTest::mouseClick(box.button(how == QLatin1String("click-yes") ? QMessageBox::Yes : QMessageBox::No),
                          Qt::LeftButton);
        return;
    }
    const Qt::Key key = how == QLatin1String("return")   ? Qt::Key_Return
                        : how == QLatin1String("escape") ? Qt::Key_Escape
                                                         : Qt::Key(Qt::Key_A + (how.at(0).toLower().unicode() - 'a'));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &box ? focus : &box, key);
}
