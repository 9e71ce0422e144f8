#include "platform/window/ModalStack.h"

#include "platform/window/Form.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
struct Open {
    const ModalStack::Entry *entry;
    QPointer<QWidget> window;
    bool loading = false;
};

std::vector<Open> &stack()
{
    static std::vector<Open> open;
    return open;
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

// The widget a command goes to: a menu item's is the menu or bar it is in.
QWidget *CommandWidget(QObject *target)
{
    if (auto *widget = qobject_cast<QWidget *>(target))
        return widget;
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

class LoadGate : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (!IsUserCommand(*event))
            return false;
        const auto &open = stack();
        const auto loading = std::find_if(open.rbegin(), open.rend(), [](const Open &o) { return o.loading; });
        if (loading == open.rend())
            return false;
        const QWidget *widget = CommandWidget(target);
        if (!widget)
            return false;
        const int loadingPlace = static_cast<int>(open.rend() - loading) - 1;
        if (StackPlace(widget) > loadingPlace)
            return false;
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

Form *FormOnTop()
{
    const auto &open = stack();
    return open.empty() ? nullptr : qobject_cast<Form *>(open.back().window.data());
}
} // namespace

namespace ModalStack {
QWidget *Top()
{
    const auto &open = stack();
    for (auto o = open.rbegin(); o != open.rend(); ++o)
        if (o->window && o->window->isVisible())
            return o->window;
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
    covered = FormOnTop();
    // Told before the window opens, so nothing timed runs on under it.
    if (covered)
        covered->Cover();
    stack().push_back(Open{this, window});
}

Entry::~Entry()
{
    auto &open = stack();
    open.erase(std::remove_if(open.begin(), open.end(), [this](const Open &o) { return o.entry == this; }),
               open.end());
    if (covered && covered == FormOnTop())
        covered->Uncover();
}

void Entry::SetLoading(bool loading)
{
    for (Open &o : stack())
        if (o.entry == this)
            o.loading = loading;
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
