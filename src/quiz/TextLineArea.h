#pragma once

#include <QScrollArea>

// The text line under a quiz picture: a framed area that holds one label,
// wraps its text and scrolls a text taller than the line. Tab stops on it
// (Down and Up scroll it there, Enter presses the window's default button),
// so while it has the focus it wears a dotted frame inside its own.
class TextLineArea : public QScrollArea
{
public:
    explicit TextLineArea(QWidget *parent);

protected:
    bool event(QEvent *event) override;
};
