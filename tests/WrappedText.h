#pragma once

// Whether a label shows a long text whole, wrapped within a width: a word
// longer than the width must wrap within itself, not run past the edge.

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

// Why the label does not show its text whole within a room so many pixels
// wide, or an empty text: the label must be no wider than the room, high
// enough for the lines the text needs at that width, and drawn over as many
// lines.
inline QString WrapCut(QLabel &label, int room)
{
    if (label.width() > room)
        return QStringLiteral("the label is %1 wide in a room %2 wide").arg(label.width()).arg(room);
    const QFontMetrics fm(label.font());
    const int lines = (fm.horizontalAdvance(label.text().trimmed()) + room - 1) / room;
    if (label.height() < lines * fm.height())
        return QStringLiteral("the label is %1 high for %2 lines of %3").arg(label.height()).arg(lines).arg(fm.height());
    const QImage drawn = label.grab().toImage();
    int top = drawn.height();
    int bottom = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < 100 || drawn.pixelColor(x, y).saturation() > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    if (bottom - top < (lines - 1) * fm.height())
        return QStringLiteral("ink from row %1 to %2, not over %3 lines").arg(top).arg(bottom).arg(lines);
    return {};
}
