#include "platform/window/Form.h"

#include "platform/ask/MsgBox.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Twips.h"
#include "platform/window/AreaFocusFrame.h"
#include "platform/window/ModalStack.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
Form::HelpHandler &helpHandler()
{
    static Form::HelpHandler handler;
    return handler;
}

Form::LoadErrorReporter &loadErrorReporter()
{
    static Form::LoadErrorReporter reporter;
    return reporter;
}

bool Report(const QString &location, const std::exception &error)
{
    if (loadErrorReporter())
        return loadErrorReporter()(location, error);
    MsgBox(QString::fromLocal8Bit(error.what()), MsgBoxStyle::Exclamation, location);
    return false;
}

std::vector<QPointer<Form>> &registry()
{
    static std::vector<QPointer<Form>> forms;
    return forms;
}
} // namespace

Form::Form(const QString &caption, int helpContext, bool fixedFrame)
    : QDialog(nullptr), ModalStack::Layer(static_cast<QWidget &>(*this)), helpContext(helpContext),
      fixedFrame(fixedFrame)
{
    setWindowTitle(caption);
    setFont(FormFont());
    setModal(false);
    // A dialog, so that the window manager keeps it above the window it was
    // opened over (its transient parent); a fixed one offers neither
    // minimise nor maximise.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (!fixedFrame)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    setSizeGripEnabled(!fixedFrame);
}

void Form::SetHelpHandler(HelpHandler handler) { helpHandler() = std::move(handler); }
void Form::SetLoadErrorReporter(LoadErrorReporter reporter) { loadErrorReporter() = std::move(reporter); }

void Form::Load()
{
    if (Refused())
        return;
    if (LoadControls()) {
        // No loop of the window's own to post it to: it runs at once.
        state = State::Shown;
        Form_Opened();
    } else if (ReportLoadFailure()) {
        Load();
    }
}

bool Form::LoadControls()
{
    state = State::Loading;
    loaded = true;
    resizedSinceLoad = false;
    frameParts.clear();
    for (QObject *child : children())
        frameParts.emplace_back(child);
    if (fixedFrame) {
        // The size the last opening fixed is no limit for this one's layout.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    try {
        CreateControls();
        ShowListFocus(*this);
        KeepMinimumSize();
        Form_Load();
    } catch (...) {
        // Thrown across no event handler of Qt's: the window that could not
        // load stays openable.
        loadFailure = std::current_exception();
        // The step that threw has returned: no handler of these controls runs.
        DestroyControls();
        return false;
    }
    if (!loaded) {
        state = State::Unloaded;
        return false;
    }
    return true;
}

bool Form::ReportLoadFailure()
{
    if (!loadFailure)
        return false;
    const QString location = QString::fromLatin1(metaObject()->className()) + QStringLiteral(":Form_Load");
    try {
        std::rethrow_exception(std::exchange(loadFailure, nullptr));
    } catch (const std::exception &e) {
        return Report(location, e);
    } catch (...) {
        return Report(location, std::runtime_error("unknown error"));
    }
}

bool Form::Refused()
{
    if (state == State::Unloaded)
        return false;
    if (isVisible()) {
        raise();
        activateWindow();
    }
    return true;
}

void Form::KeepMinimumSize()
{
    if (minimumOuter.isEmpty())
        return;
    // The designed frame holds the menu bar; the bar the window really has
    // is added to the client area below it.
    const auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    const int barHeight = bar ? bar->sizeHint().height() : 0;
    setMinimumSize(Twips::ToPixelsX(minimumOuter.width() - FrameWidth),
                   Twips::ToPixelsY(minimumOuter.height() - FrameHeight) + barHeight);
}

bool Form::ShowModal()
{
    if (Refused())
        return false;
    if (!RunModal() && ReportLoadFailure())
        return ShowModal();
    return true;
}

bool Form::RunModal()
{
    opener = ModalStack::Top();
    modalRequested = true;
    ModalStack::Entry entry(this);
    entry.SetLoading(true);
    const bool loadedNow = LoadControls();
    entry.SetLoading(false);
    if (!loadedNow) {
        // The load steps unloaded the window again, or failed.
        setWindowModality(Qt::NonModal);
        modalRequested = false;
        return false;
    }
    inModal = true;
    state = State::Shown;
    PrepareModal();
    PostOpened();
    exec();
    // Only once hidden: a hidden window left modal blocks the others.
    setWindowModality(Qt::NonModal);
    // The opener becomes active again when this window closes, as it
    // does under a window manager, so the keys go to it again.
    if (opener && opener != this && opener->isVisible())
        opener->activateWindow();
    inModal = false;
    modalRequested = false;
    state = State::Closing;
    if (loaded)
        Form_Unload();
    // Every handler of this window ran inside its loop, which has ended: no
    // window is shown twice, so none of them is still running.
    DestroyControls();
    return true;
}

void Form::ShowWhileLoading()
{
    if (modalRequested)
        PrepareModal();
    show();
}

void Form::PrepareModal()
{
    if (isVisible())
        return;
    // The native window exists before it is shown, so that it carries its
    // transient parent from the first mapping.
    winId();
    if (QWindow *window = windowHandle())
        window->setTransientParent(opener && opener != this ? opener->window()->windowHandle() : nullptr);
    setWindowModality(Qt::ApplicationModal);
}

void Form::PostOpened()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (state == State::Shown && loaded)
                Form_Opened();
        },
        Qt::QueuedConnection);
}

void Form::Unload()
{
    if (!loaded)
        return;
    Form_Unload();
    loaded = false;
    if (inModal) {
        // ShowModal destroys the controls once its wait has ended.
        state = State::Closing;
        done(QDialog::Rejected);
        return;
    }
    hide();
    // The caller may be a handler of one of these controls.
    for (QObject *control : BuiltControls())
        control->deleteLater();
    state = State::Unloaded;
    emit Unloaded();
}

void Form::DestroyControls()
{
    hide();
    loaded = false;
    for (QObject *control : BuiltControls())
        delete control;
    state = State::Unloaded;
    emit Unloaded();
}

QObjectList Form::BuiltControls() const
{
    // Qt keeps pointers of its own to parts of the frame (QDialog to its size
    // grip): destroying one would leave the dialog using freed memory.
    QObjectList built;
    for (QObject *child : children())
        if (std::find(frameParts.begin(), frameParts.end(), child) == frameParts.end())
            built << child;
    return built;
}

int Form::LeftTwips() const { return Twips::FromPixelsX(pos().x()); }
int Form::TopTwips() const { return Twips::FromPixelsY(pos().y()); }
int Form::WidthTwips() const { return Twips::FromPixelsX(width()); }
int Form::HeightTwips() const { return Twips::FromPixelsY(height()); }

void Form::ResizeTwips(int width, int height) { resize(Twips::ToPixelsX(width), Twips::ToPixelsY(height)); }

void Form::SetDefaultButton(QPushButton *button)
{
    defaultButton = button;
    if (button)
        button->setDefault(true);
}

void Form::SetCancelButton(QPushButton *button) { cancelButton = button; }

bool Form::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && loaded)
        Form_Activate();
    else if (e->type() == QEvent::WindowDeactivate && loaded)
        Form_Deactivate();
    return QDialog::event(e);
}

void Form::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (loaded) {
        resizedSinceLoad = true;
        Form_Resize();
    }
}

void Form::showEvent(QShowEvent *e)
{
    // A fixed dialog keeps the size its load gave it, however it is shown:
    // told here, before the window is mapped, the window manager offers no
    // resize or maximise from the start.
    if (fixedFrame && loaded)
        setFixedSize(size());
    // The control with the focus shows it from the start, not only once a
    // Tab has been pressed: a keyboard user must see where keys will go.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(e);
    if (loaded && !resizedSinceLoad) {
        resizedSinceLoad = true;
        Form_Resize();
    }
}

void Form::closeEvent(QCloseEvent *e)
{
    if (loaded && Form_QueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
    if (loaded && !inModal)
        Unload();
    else
        QDialog::closeEvent(e);
}

void Form::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        if (cancelButton && cancelButton->isVisibleTo(this) && cancelButton->isEnabled())
            cancelButton->click();
        e->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (defaultButton && defaultButton->isVisibleTo(this) && defaultButton->isEnabled()) {
            defaultButton->click();
            e->accept();
            return;
        }
        break;
    case Qt::Key_F1:
        if (helpHandler() && helpContext > 0)
            helpHandler()(helpContext);
        e->accept();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

namespace Forms {
void Register(Form *form) { registry().emplace_back(form); }

void DestroyAll()
{
    auto forms = std::move(registry());
    registry().clear();
    for (auto &form : forms)
        delete form.data();
}
} // namespace Forms
