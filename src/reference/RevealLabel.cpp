/*
 * Turns a QLabel into a toggle that emits Click. It does so on a left click that starts and ends
 * inside the label, or on Enter, Return or Space. It takes focus only through Tab, and paints a
 * frame over the text while focused.
 */
#include "reference/RevealLabel.h"

#include "platform/graphics/FocusFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

RevealLabel::RevealLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void RevealLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
    QLabel::mousePressEvent(event);
}

// A press here and a release elsewhere is no click.
void RevealLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Worked out before pressed is cleared, so the release still knows whether the press began
    // here.
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit Click();
}

void RevealLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Holding a key down emits one Click; repeats are still accepted so they do not reach the
        // parent.
        if (!event->isAutoRepeat())
            emit Click();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void RevealLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // A grey level below 128 counts as dark and gets a white frame, so the frame shows on both
    // black and white labels.
    const bool dark = qGray(palette().color(QPalette::Window).rgb()) < 128;
    // Shrinking by one pixel keeps the right and bottom edges inside the widget.
    DrawFocusFrame(painter, rect().adjusted(0, 0, -1, -1), dark ? Qt::white : Qt::black);
}
