#include "platform/window/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // The image covers every pixel, so nothing behind needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensureImage();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.drawImage(event->rect(), Image(), event->rect());
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    ensureImage();
    QWidget::resizeEvent(event);
}
