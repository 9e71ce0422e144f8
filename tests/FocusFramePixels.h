#pragma once

// The focus frame of a list, a tree or a page, read off the screen: the
// share, in percent, of the pixels along the edges of what the area shows
// that are drawn in its text colour. The dotted frame puts a good third of
// them there, the entries and the page none.

#include <QAbstractScrollArea>
#include <QImage>
#include <QPalette>

inline int FramePercent(QAbstractScrollArea &area)
{
    const QImage shot = area.grab().toImage();
    const QRect edge = area.viewport()->geometry();
    const QRgb ink = area.palette().color(QPalette::Text).rgb();
    int inked = 0;
    int all = 0;
    const auto probe = [&](int x, int y) {
        inked += shot.pixel(x, y) == ink;
        ++all;
    };
    for (int x = edge.left(); x <= edge.right(); ++x) {
        probe(x, edge.top());
        probe(x, edge.bottom());
    }
    for (int y = edge.top() + 1; y < edge.bottom(); ++y) {
        probe(edge.left(), y);
        probe(edge.right(), y);
    }
    return all ? 100 * inked / all : 0;
}
