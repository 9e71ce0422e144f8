/*
 * Draws one-pixel focus rectangles: one dotted in a chosen colour, and one with black dashes laid
 * over a white frame so it shows on any background.
 */
#include "platform/graphics/FocusFrame.h"

#include <QPainter>
#include <QPen>

void DrawFocusFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    QPen focus(colour);
    focus.setStyle(Qt::DotLine);
    painter.setPen(focus);
    painter.drawRect(rect);
}

void DrawFocusFrameOnAnyColour(QPainter &painter, const QRect &rect)
{
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(rect);
}
