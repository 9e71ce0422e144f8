#pragma once

// A window opened as OpenedModally opens it, its steps run from its own loop
// once it is up, while every window it opens in turn is answered at once: its
// caption noted for the steps to read, and the window closed by its close
// box. A window that opens where none should is seen, never waited on, and no
// watch is left on a window that did not open.

#include "WhenShown.h"

#include "platform/window/Form.h"

#include <QStringList>
#include <QTest>

#include <functional>

template <typename Window>
void OpenedNotingOthers(Window &form, const std::function<void(Window &, const QStringList &others)> &steps)
{
    QStringList others;
    bool ran = false;
    ModalAnswers answers([&](Form &shown) {
        if (&shown != &form) {
            others << shown.windowTitle();
            return;
        }
        ran = true;
        steps(form, others);
    });
    QVERIFY2(form.ShowModal(), "the window did not open: it was loading or open already");
    QVERIFY2(ran, "the window closed before it was up to be answered");
}

template <typename Window>
void OpenedNotingOthers(const std::function<void(Window &, const QStringList &others)> &steps)
{
    OpenedNotingOthers(FormInstance<Window>(), steps);
}
