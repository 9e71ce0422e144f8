#pragma once

// A look at an object the first time it is sent an event of a type, before
// the object itself handles it: what a window holds as it first shows, before
// the window system has activated it, read from the opening the program makes.

#include "platform/window/Form.h"

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

inline void OnEvent(QObject &target, QEvent::Type type, std::function<void()> look)
{
    class Watch : public QObject
    {
    public:
        Watch(QObject &target, QEvent::Type type, std::function<void()> look)
            : QObject(&target), type(type), look(std::move(look))
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == type && look) {
                watched->removeEventFilter(this);
                std::exchange(look, {})();
                deleteLater();
            }
            return false;
        }

    private:
        const QEvent::Type type;
        std::function<void()> look;
    };
    target.installEventFilter(new Watch(target, type, std::move(look)));
}

// A look at a window as it first shows: loaded, before the window system has
// activated it. `unactivated` tells whether the look came so.
inline void AsFirstShown(Form &form, bool &unactivated, std::function<void()> look)
{
    OnEvent(form, QEvent::Show, [&form, &unactivated, look = std::move(look)] {
        unactivated = form.LoadState() != Form::State::Unloaded && !form.isActiveWindow();
        look();
    });
}
