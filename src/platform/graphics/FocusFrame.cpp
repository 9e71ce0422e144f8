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
