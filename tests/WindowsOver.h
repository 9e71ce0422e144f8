#pragma once

// The windows a window under test opens over itself, answered as
// ModalAnswers answers them, while the window under test is answered by its
// own steps and stays open for them.

#include "WhenShown.h"

#include "platform/window/Form.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <utility>

class WindowsOver : public ModalAnswers
{
public:
    explicit WindowsOver(Form &under, Answer answer = {}) : ModalAnswers(std::move(answer)), under(&under) {}

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        return target != under && ModalAnswers::eventFilter(target, event);
    }

private:
    QPointer<Form> under;
};
