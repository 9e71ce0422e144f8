#pragma once

// A window opened for a test as the program opens it: through its modal
// entry, over the window in front, its opening step queued. The steps act on
// it from its own loop once it is up (and ready, where the test says when),
// with clicks and keys as a person acts; a window they leave open is closed
// by its close box (WhenShown).

#include "WhenShown.h"

#include "platform/window/Form.h"

#include <QTest>

#include <functional>
#include <utility>

template <typename Window>
void OpenedModally(Window &form, const std::function<void(Window &)> &steps, ReadyToUse ready = {})
{
    bool ran = false;
    WhenShown(
        form,
        [&](Form &shown) {
            ran = true;
            steps(static_cast<Window &>(shown));
        },
        std::move(ready));
    QVERIFY2(form.ShowModal(), "the window did not open: it was loading or open already");
    QVERIFY2(ran, "the window closed before it was up to be answered");
}

template <typename Window>
void OpenedModally(const std::function<void(Window &)> &steps, ReadyToUse ready = {})
{
    OpenedModally(FormInstance<Window>(), steps, std::move(ready));
}
