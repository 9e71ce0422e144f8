#pragma once

#include <QPointer>

class Form;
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

// A modal window on the stack while this lives. The form under it, when the
// top is one, is told it is covered, and told again when this ends that it
// is uncovered.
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
    QPointer<Form> covered;
    // The floor, when this entry opened over it.
    QPointer<QWidget> coveredFloor;
};

// The main window, under every modal window: the floor of the stack. It is
// told, as a form on the stack is, when a modal window opens over it and
// when that one has closed, and, from the event loop once it is first on
// screen, that it has opened: a modal window may be open over it by then,
// so timed work starts there only when it is not covered. One floor at a
// time: the last made.
class Floor
{
public:
    explicit Floor(QWidget &window);
    virtual ~Floor();
    Floor(const Floor &) = delete;
    Floor &operator=(const Floor &) = delete;

    void Open() { Form_Opened(); }
    void Cover() { Form_Covered(); }
    void Uncover() { Form_Uncovered(); }
    // True while a modal window is open over it.
    bool IsCovered() const;

protected:
    virtual void Form_Opened() {}
    virtual void Form_Covered() {}
    virtual void Form_Uncovered() {}
};

// Shows the box modally over the top of the stack, as a dialog without
// minimise and maximise, and returns its result: its parent is the top, so it stays above the window it
// speaks for.
int Exec(QDialog &box);
} // namespace ModalStack
