#pragma once

// A window answered as a person answers it. The window opens as the program
// opens it, through its modal entry; once it is up, a step acts on it with
// clicks and keys, from the window's own loop and after its opening step,
// when a person first can, or, for a window that works a while as it opens,
// once it is ready. Before the step, the window is checked to be what
// a person meets: in front of every other window, blocking them, a dialog of
// the window that was in front as it began to load. A window the step leaves
// open is closed by its close box; one that refuses it fails the test and is
// closed by the program's own closing, so that no test waits on a window for
// ever.

#include "WhenReady.h"
#include "WindowEvents.h"

#include "platform/window/Form.h"
#include "platform/window/ModalStack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// On screen, from an opening whose load has ended.
inline bool WindowUp(const Form &form)
{
    return form.LoadState() == Form::State::Shown && form.isVisible();
}

inline void CloseLeftOpen(Form &form)
{
    if (WindowUp(form))
        CloseBox(form);
    if (!WindowUp(form))
        return;
    QTest::qFail("the window refused its close box", __FILE__, __LINE__);
    form.Unload();
}

inline void CheckInFront(const Form &form, const QWidget *opener)
{
    QVERIFY2(ModalStack::TopModal() == &form, "the window is not in front");
    QVERIFY2(form.windowModality() == Qt::ApplicationModal, "the window leaves the windows under it open to use");
    // A window still active as it closed is the window in front for its
    // next opening, which opens over nothing.
    const QWindow *expected = opener && opener != &form ? opener->window()->windowHandle() : nullptr;
    QVERIFY2(form.windowHandle()->transientParent() == expected, "the window is no dialog of its opener");
}

// Whether a window that is up takes a person's commands yet.
using ReadyToUse = std::function<bool(const Form &)>;

// One opening of a window as a test follows it through the window's events.
class Opening
{
public:
    explicit Opening(Form &form) : form(&form) {}

    // Checked by its type, not only by its life: a window that never opened
    // still sends events to its watch while it is destroyed, past ~Form.
    Form *Window() const { return qobject_cast<Form *>(form.data()); }

    // Follows the event the window is sent; true once, when the window is up
    // in front: time to answer it.
    bool ReadyToAnswer(const QEvent &event)
    {
        Form *form = Window();
        if (!form)
            return false;
        if (event.type() == QEvent::Hide || form->LoadState() == Form::State::Unloaded) {
            began = answered = false;
            return false;
        }
        if (form->LoadState() == Form::State::Loading && !began) {
            began = true;
            opener = ModalStack::Top();
        }
        if (answered || !WindowUp(*form) || ModalStack::TopModal() != form)
            return false;
        answered = true;
        return true;
    }

    // Posted now, the step comes after the opening step, which was posted
    // before the window was shown; where that step works on and lets the
    // window's events run meanwhile, the step waits until the window is ready.
    void Answer(QObject *context, std::function<void(Form &)> step, ReadyToUse ready) const
    {
        QMetaObject::invokeMethod(
            context,
            [form = QPointer<Form>(Window()), opener = opener, step = std::move(step), ready = std::move(ready)] {
                const auto answer = [form, opener, step] {
                    if (!form || !WindowUp(*form))
                        return;
                    CheckInFront(*form, opener);
                    step(*form);
                    if (form)
                        CloseLeftOpen(*form);
                };
                if (!form || !ready || ready(*form))
                    answer();
                else
                    WhenReady(
                        form.data(), [form, ready] { return !form || !WindowUp(*form) || ready(*form); }, answer);
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<QObject> form;
    // The window in front as the load began.
    QPointer<QWidget> opener;
    bool began = false;
    bool answered = false;
};

// Runs the step on the window the next time it is up, opened modally.
inline void WhenShown(Form &form, std::function<void(Form &)> step, ReadyToUse ready = {})
{
    class Watch : public QObject
    {
    public:
        Watch(Form &form, std::function<void(Form &)> step, ReadyToUse ready)
            : QObject(&form), opening(form), step(std::move(step)), ready(std::move(ready))
        {
        }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Up, the window is sent an event at the latest when its opening
            // step runs.
            if (!step || !opening.ReadyToAnswer(*event))
                return false;
            opening.Window()->removeEventFilter(this);
            opening.Answer(opening.Window(), std::exchange(step, {}), ready);
            deleteLater();
            return false;
        }

    private:
        Opening opening;
        std::function<void(Form &)> step;
        ReadyToUse ready;
    };
    form.installEventFilter(new Watch(form, std::move(step), std::move(ready)));
}

// Answers every window opened modally while it lives, each time it is up, as
// WhenShown does: the answer acts on it, and a window it leaves open closes
// by its close box. Without an answer, each closes at once.
class ModalAnswers : public QObject
{
public:
    using Answer = std::function<void(Form &)>;

    explicit ModalAnswers(Answer answer = {}, ReadyToUse ready = {})
        : answer(std::move(answer)), ready(std::move(ready))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void Set(Answer newAnswer) { answer = std::move(newAnswer); }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        auto *form = qobject_cast<Form *>(target);
        if (!form)
            return false;
        openings.erase(std::remove_if(openings.begin(), openings.end(), [](const Opening &o) { return !o.Window(); }),
                       openings.end());
        auto at =
            std::find_if(openings.begin(), openings.end(), [form](const Opening &o) { return o.Window() == form; });
        if (at == openings.end())
            at = openings.emplace(openings.end(), *form);
        if (at->ReadyToAnswer(*event))
            at->Answer(
                this,
                [this](Form &shown) {
                    if (answer)
                        answer(shown);
                },
                ready);
        return false;
    }

private:
    Answer answer;
    const ReadyToUse ready;
    std::vector<Opening> openings;
};
