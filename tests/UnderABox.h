#pragma once

#include "platform/window/ModalStack.h"

#include <QMessageBox>
#include <QTimer>

// A box shown modally over the window in front, as the program shows its
// boxes, which runs `look` once it is up and then closes.
template <class Look>
void UnderABox(Look look)
{
    QMessageBox box;
    QTimer::singleShot(0, &box, [&] {
        look();
        box.reject();
    });
    ModalStack::Exec(box);
}
