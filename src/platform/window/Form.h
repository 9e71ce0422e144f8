#pragma once

#include "platform/window/ModalStack.h"

#include <QDialog>
#include <QPointer>
#include <QSize>

#include <exception>
#include <functional>
#include <vector>

class QPushButton;

// A window of the program. Each window exists once for the whole run,
// created on first use (FormInstance). Closing it unloads it: the controls it
// built are destroyed and the next showing builds them again and runs its load
// steps again, while the members that hold the window's own variables, and the
// parts of the frame itself (the size grip of a resizable window), keep living
// until the program ends.
class Form : public QDialog, public ModalStack::Layer
{
    Q_OBJECT

public:
    // Where a window is between two openings: a request to show a window that
    // is not unloaded is refused, so no window is ever shown twice.
    enum class State { Unloaded, Loading, Shown, Closing };

    // Loads the window, shows it modally over the top of the modal windows
    // and waits until it closes; the window is unloaded when this returns.
    // A window already loading or open is raised instead, and false returned.
    bool ShowModal();
    // Builds the controls and runs the load and opened steps, without showing
    // the window.
    void Load();
    // Closes the window and destroys its controls. Safe from the window's own
    // handlers: the controls go once the handler has returned.
    void Unload();
    bool IsLoaded() const { return loaded; }
    State LoadState() const { return state; }

    int HelpContext() const { return helpContext; }

    // A menu-bar window's frame as designed, around its client area below the
    // menu bar: outer size = client size + this, whatever frame the system
    // draws. Layouts written in outer sizes subtract it.
    static constexpr int FrameWidth = 120;
    static constexpr int FrameHeight = 690;

    // Geometry in twips, as the program's layouts are written.
    int LeftTwips() const;
    int TopTwips() const;
    int WidthTwips() const;
    int HeightTwips() const;
    void ResizeTwips(int width, int height);

    // The help viewer answers F1 with the window's help context number.
    using HelpHandler = std::function<void(int helpContext)>;
    static void SetHelpHandler(HelpHandler handler);

    // A load step that throws leaves the window unloaded, ready to open
    // again, and the error goes to the reporter once, with the window's
    // location text ("Window:Form_Load"). It answers true to load the window
    // again (a lock that may pass). Without one, a message box tells it.
    using LoadErrorReporter = std::function<bool(const QString &location, const std::exception &error)>;
    static void SetLoadErrorReporter(LoadErrorReporter reporter);

signals:
    void Unloaded();

protected:
    Form(const QString &caption, int helpContext, bool fixedFrame);

    // A window with a sizable frame is never made smaller than this outer
    // size in twips (see FrameWidth): the window system is told at every
    // load, so a drag of the frame stops there.
    void SetMinimumOuterSize(int width, int height) { minimumOuter = QSize(width, height); }

    // Creates the controls as designed; called on every load. The list
    // boxes among them show the focus with the dotted frame.
    virtual void CreateControls() = 0;
    virtual void Form_Load() {}
    // Return true to cancel a close the user asked for (close box).
    virtual bool Form_QueryUnload() { return false; }
    virtual void Form_Unload() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    // Form_Opened, Form_Covered and Form_Uncovered come from the modal stack
    // (ModalStack::Layer); timed work they start ends in Form_Unload.

    // Puts the window on screen during its load step, as its opener asked
    // for it (modal over the opener, or not).
    void ShowWhileLoading();

    // Enter presses the default button, Esc the cancel button; a window
    // without a cancel button ignores Esc.
    void SetDefaultButton(QPushButton *button);
    void SetCancelButton(QPushButton *button);

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The first showing after a load lays the window out (Form_Resize) even
    // when its size has not changed since the last time it was open; a fixed
    // dialog is fixed at the size it has then. The focus is shown from the
    // showing on.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The load steps; false when they unloaded the window again or failed.
    bool LoadControls();
    // Tells the reporter of a failed load, once; true to load again.
    bool ReportLoadFailure();
    // Loads, shows and waits for a modal window on the modal stack; false
    // when it did not load.
    bool RunModal();
    // Refuses a window that is not unloaded, raising it when it is shown.
    bool Refused();
    // A modal window is a dialog of the window it opens over and blocks every
    // other window from before it is shown until after it is hidden.
    void PrepareModal();
    void PostOpened();
    void DestroyControls();
    void KeepMinimumSize();
    // The children made since the load began: the controls and whatever they
    // brought with them, never a part of the frame.
    QObjectList BuiltControls() const;

    const int helpContext;
    bool loaded = false;
    bool inModal = false;
    const bool fixedFrame;
    State state = State::Unloaded;
    // The window a modal showing opens over, while it is shown modally.
    QPointer<QWidget> opener;
    bool modalRequested = false;
    bool resizedSinceLoad = false;
    QSize minimumOuter;
    QPointer<QPushButton> defaultButton;
    QPointer<QPushButton> cancelButton;
    // The window's children before its controls were built.
    std::vector<QPointer<QObject>> frameParts;
    // The error the last load step threw, until it has been reported.
    std::exception_ptr loadFailure;
};

namespace Forms {
void Register(Form *form);
// Destroys every window; the next use creates it anew with fresh variables.
// The program calls it at its end, tests between cases.
void DestroyAll();
} // namespace Forms

template <class T>
T &FormInstance()
{
    static QPointer<T> instance;
    if (!instance) {
        instance = new T();
        Forms::Register(instance);
    }
    return *instance;
}
