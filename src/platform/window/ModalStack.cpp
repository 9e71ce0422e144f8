#include "platform/window/ModalStack.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {
struct Open {
    const ModalStack::Entry *entry;
    QPointer<QWidget> window;
    bool loading = false;
    // On screen once; hidden again, the window is closing until its entry ends.
    bool shown = false;

    bool Closing() const { return shown && window && !window->isVisible(); }
};

std::vector<Open> &stack()
{
    static std::vector<Open> open;
    return open;
}

// A command that came while a window closed, with the object it went to.
struct Held {
    QPointer<QObject> target;
    std::unique_ptr<QEvent> event;
};

std::vector<Held> &held()
{
    static std::vector<Held> commands;
    return commands;
}

bool IsUserCommand(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        // The close box; the program's own closing goes on.
        return event.spontaneous();
    default:
        return false;
    }
}

// The widget a command goes to: a menu item's is the menu or bar it is in, a
// shortcut's the widget it belongs to.
QWidget *CommandWidget(QObject *target)
{
    if (auto *widget = qobject_cast<QWidget *>(target))
        return widget;
    if (auto *shortcut = qobject_cast<QShortcut *>(target))
        return qobject_cast<QWidget *>(shortcut->parent());
    if (auto *action = qobject_cast<QAction *>(target))
        for (QObject *shown : action->associatedObjects())
            if (auto *widget = qobject_cast<QWidget *>(shown))
                return widget;
    return nullptr;
}

// The place on the stack of the window the widget belongs to, following
// parents across windows (a menu's popup, a box over its form); -1 for a
// window on no modal stack place (the main window).
int StackPlace(const QWidget *widget)
{
    const auto &open = stack();
    for (; widget; widget = widget->parentWidget())
        for (size_t i = open.size(); i-- > 0;)
            if (open[i].window == widget)
                return static_cast<int>(i);
    return -1;
}

// The place of the topmost window on screen, -1 for none.
int TopShownPlace()
{
    const auto &open = stack();
    for (size_t i = open.size(); i-- > 0;)
        if (open[i].window && open[i].window->isVisible())
            return static_cast<int>(i);
    return -1;
}

// The control of the window that has, or on its activation will have, the
// focus: the first one Tab reaches when none has had it yet.
QWidget *FocusIn(QWidget &window)
{
    if (QWidget *focus = window.focusWidget())
        return focus;
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (w->window() == &window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled()) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return w;
        }
    return &window;
}

// A held command goes where it would go now: a key to the window in front, to
// its control with the focus; anything else to what it was aimed at, unless
// a window opened since stands over it.
void Deliver(Held &command)
{
    QObject *target = command.target;
    const QEvent::Type type = command.event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        QWidget *front = ModalStack::Top();
        target = front ? FocusIn(*front) : nullptr;
    } else if (const QWidget *widget = CommandWidget(target); !widget || StackPlace(widget) < TopShownPlace()) {
        return;
    }
    if (target)
        QCoreApplication::sendEvent(target, command.event.get());
}

// Each held command is handed on from the event loop on its own, in the order
// it came: one that opens a window finds the next ones going to that window.
void Release()
{
    for (Held &command : std::exchange(held(), {}))
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [command = std::make_shared<Held>(std::move(command))] { Deliver(*command); },
            Qt::QueuedConnection);
}

// No user command reaches a window while one over it loads; one that comes
// while a window over it closes (hidden, its showing not yet returned) waits
// until the closing has ended and then goes to the window in front.
class LoadGate : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            for (Open &o : stack())
                if (o.window == target)
                    o.shown = true;
        if (!IsUserCommand(*event))
            return false;
        const auto &open = stack();
        const auto gate =
            std::find_if(open.rbegin(), open.rend(), [](const Open &o) { return o.loading || o.Closing(); });
        if (gate == open.rend())
            return false;
        const QWidget *widget = CommandWidget(target);
        if (!widget)
            return false;
        const int gatePlace = static_cast<int>(open.rend() - gate) - 1;
        if (StackPlace(widget) > gatePlace)
            return false;
        if (!gate->loading)
            held().push_back(Held{target, std::unique_ptr<QEvent>(event->clone())});
        event->accept();
        return true;
    }
};

void InstallGate()
{
    static QPointer<LoadGate> gate;
    if (!gate && QCoreApplication::instance()) {
        gate = new LoadGate(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(gate);
    }
}

struct FloorPlace {
    ModalStack::Layer *floor = nullptr;
    QPointer<QWidget> window;
};

FloorPlace &floorPlace()
{
    static FloorPlace place;
    return place;
}

// Runs the step from the event loop once the window it watches is first on
// screen.
class OpeningWatch : public QObject
{
public:
    OpeningWatch(QWidget &window, std::function<void()> opened) : QObject(&window), opened(std::move(opened)) {}

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        target->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                opened();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> opened;
};

// The window a modal window opening now opens over, with what it is told:
// the top of the stack (a box is told nothing), or the floor when the stack
// is empty.
std::pair<QWidget *, ModalStack::Layer *> Under()
{
    const auto &open = stack();
    if (open.empty())
        return {floorPlace().window, floorPlace().window ? floorPlace().floor : nullptr};
    QWidget *top = open.back().window;
    return {top, dynamic_cast<ModalStack::Layer *>(top)};
}
} // namespace

namespace ModalStack {
QWidget *TopModal()
{
    const int place = TopShownPlace();
    return place < 0 ? nullptr : stack()[static_cast<size_t>(place)].window.data();
}

QWidget *Top()
{
    if (QWidget *modal = TopModal())
        return modal;
    if (QWidget *floor = floorPlace().window; floor && floor->isVisible())
        return floor;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

Entry::Entry(QWidget *window)
{
    InstallGate();
    const auto [under, layer] = Under();
    stack().push_back(Open{this, window});
    // Told before the window opens, so nothing timed runs on under it.
    if (layer) {
        coveredWindow = under;
        covered = layer;
        covered->Form_Covered();
    }
}

Entry::~Entry()
{
    auto &open = stack();
    open.erase(std::remove_if(open.begin(), open.end(), [this](const Open &o) { return o.entry == this; }),
               open.end());
    if (coveredWindow && Under().first == coveredWindow)
        covered->Form_Uncovered();
    if (std::none_of(open.begin(), open.end(), [](const Open &o) { return o.Closing(); }))
        Release();
}

void Entry::SetLoading(bool loading)
{
    for (Open &o : stack())
        if (o.entry == this)
            o.loading = loading;
}

Layer::Layer(QWidget &window) : window(window) {}

Layer::~Layer()
{
    if (floorPlace().floor == this)
        floorPlace() = FloorPlace{};
}

bool Layer::IsCovered() const
{
    const auto &open = stack();
    if (floorPlace().floor == this)
        return !open.empty();
    const auto at = std::find_if(open.begin(), open.end(), [this](const Open &o) { return o.window == &window; });
    return at != open.end() && at + 1 != open.end();
}

void Layer::BecomeFloor()
{
    floorPlace() = FloorPlace{this, &window};
    window.installEventFilter(new OpeningWatch(window, [this] {
        if (floorPlace().floor == this)
            Form_Opened();
    }));
}

int Exec(QDialog &box)
{
    // A fixed dialog: neither minimise nor maximise, and its own size.
    box.setParent(Top(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint);
    const Entry entry(&box);
    return box.exec();
}
} // namespace ModalStack
