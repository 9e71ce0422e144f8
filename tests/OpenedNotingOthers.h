#pragma once

// A window opened as OpenedModally opens it, its steps run from its own loop
// once it is up, while every window it opens in turn is answered at once: its
// caption noted for the steps to read, and the window closed by its close
// box. A window that opens where none should is seen, never waited on.

#include "OpenedModally.h"
#include "WindowsOver.h"

#include "platform/window/Form.h"

#include <QStringList>

#include <functional>

template <typename Window>
void OpenedNotingOthers(Window &form, const std::function<void(Window &, const QStringList &others)> &steps)
{
    QStringList others;
    const WindowsOver over(form, [&](Form &shown) { others << shown.windowTitle(); });
    OpenedModally<Window>(form, [&](Window &opened) { steps(opened, others); });
}

template <typename Window>
void OpenedNotingOthers(const std::function<void(Window &, const QStringList &others)> &steps)
{
    OpenedNotingOthers(FormInstance<Window>(), steps);
}
