#pragma once

#include <QPointer>

class QDialog;
class QWidget;

// The modal windows open, the last opened on top. Every modal window of the
// program, a form or a box, opens over the top of this stack and belongs to
// it (its transient parent, or its parent for a box), so the window manager
// keeps it above its opener and a click on a window below raises nothing
// over it.
namespace ModalStack {
// The window a new modal window opens over: the topmost one on screen, or,
// when none is, the floor (the main window) when it is on screen, else the
// active window.
QWidget *Top();
// The topmost modal window on screen; null when none is.
QWidget *TopModal();

// A window the stack tells of what opens over it: every form, and the main
// window under them all (the floor). It is told once it has opened, when a
// modal window (a form, a message, input or setup box) opens over it, and
// again once that one has closed: the window manager's activation comes late
// or not at all, and timed work must not run on under the modal window's
// loop. Timed work starts in Form_Opened (unless the window is covered by
// then), stops in Form_Covered and resumes in Form_Uncovered; it never
// follows the activation.
class Layer
{
public:
    Layer(const Layer &) = delete;
    Layer &operator=(const Layer &) = delete;

    // True while a modal window is open over it.
    bool IsCovered() const;

protected:
    explicit Layer(QWidget &window);
    virtual ~Layer();

    // Runs once the window is on screen, from the event loop: work that
    // waits (a signal heard) starts here, never in its load step, so that
    // the window's commands and close box answer while it runs.
    virtual void Form_Opened() {}
    virtual void Form_Covered() {}
    virtual void Form_Uncovered() {}

    // Makes this window the floor, under every modal window; it is told
    // that it has opened from the event loop once it is first on screen, and
    // a modal window may be open over it by then. One floor at a time: the
    // last made.
    void BecomeFloor();

private:
    friend class Entry;
    QWidget &window;
};

// A modal window on the stack while this lives. The window under it, the
// form on top or the floor, is told it is covered, and told again when this
// ends that it is uncovered; a box on top is told nothing.
//
// While an entry loads, no user command (mouse, key, shortcut, a close box)
// reaches any window but those opened over it: a window is never used before
// its load step has ended, nor its opener while it loads. Once its window
// has been hidden, until the entry ends, the commands that come for the
// windows under it wait, and then go to the window in front.
class Entry
{
public:
    explicit Entry(QWidget *window);
    ~Entry();
    Entry(const Entry &) = delete;
    Entry &operator=(const Entry &) = delete;

    void SetLoading(bool loading);

private:
    // The window this entry covered, while it lives.
    QPointer<QWidget> coveredWindow;
    Layer *covered = nullptr;
};

// Shows the box modally over the top of the stack, as a dialog without
// minimise and maximise, and returns its result: its parent is the top, so it stays above the window it
// speaks for.
int Exec(QDialog &box);
} // namespace ModalStack
