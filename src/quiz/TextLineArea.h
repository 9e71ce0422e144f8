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

    // The choice list of multiple-choice mode lies over the line: while the
    // list is shown the line cannot be seen, so Tab passes it by and the
    // focus it had goes to the list.
    void CoveredBy(QWidget &cover);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Cover(bool covered);

    QWidget *cover = nullptr;
    Qt::FocusPolicy uncoveredFocus = Qt::StrongFocus;
};
