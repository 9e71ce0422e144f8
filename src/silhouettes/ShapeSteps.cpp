/*
 * Wrappers that pass the shape routines' twip coordinates to the drawing surface, plus two fills.
 * Polyline chains Line calls point to point. Fill floods from a seed pixel but only within the
 * outline's box widened by the line width; FillPolygon fills a closed polygon as a path and so
 * ignores lines that cross it.
 */
#include "silhouettes/ShapeSteps.h"

#include "platform/graphics/Colour.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRect>

#include <algorithm>

namespace ShapeSteps {

void Line(DrawingSurface &surface, Pt from, Pt to, long colour)
{
    surface.Line(from.x, from.y, to.x, to.y, colour);
}

void Polyline(DrawingSurface &surface, std::initializer_list<Pt> points, long colour)
{
    // Points into the initializer list's storage, which lasts for the whole call.
    const Pt *previous = nullptr;
    for (const Pt &point : points) {
        if (previous)
            Line(surface, *previous, point, colour);
        previous = &point;
    }
}

void Box(DrawingSurface &surface, Pt a, Pt b, long colour)
{
    surface.Box(a.x, a.y, b.x, b.y, colour);
}

void FilledBox(DrawingSurface &surface, Pt a, Pt b, long colour)
{
    surface.FilledBox(a.x, a.y, b.x, b.y, colour);
}

void Point(DrawingSurface &surface, Pt at, long colour)
{
    surface.PSet(at.x, at.y, colour);
}

void Fill(DrawingSurface &surface, Pt at, long border, Pt a, Pt b)
{
    const int x = Twips::ToPixelsX(at.x);
    const int y = Twips::ToPixelsY(at.y);
    // The outline's pixels, widened by its lines.
    const int w = surface.DrawWidth();
    // Min and max let the corners come in any order, as the vessel routines pass them; a box from
    // pixel 10 to 20 with line width 2 becomes 8 to 22.
    const QRect box = QRect(QPoint(Twips::ToPixelsX(std::min(a.x, b.x)), Twips::ToPixelsY(std::min(a.y, b.y))),
                            QPoint(Twips::ToPixelsX(std::max(a.x, b.x)), Twips::ToPixelsY(std::max(a.y, b.y))))
                          .adjusted(-w, -w, w, w);
    // A point that rounds onto a line lies within a line's width of the inside.
    surface.FloodFillWithin(x, y, border, box, 2 * w);
}

void FillPolygon(DrawingSurface &surface, std::initializer_list<Pt> corners, long border)
{
    QPolygonF polygon;
    // Corners keep their float values, unrounded, until the surface draws them.
    for (const Pt &corner : corners)
        polygon << QPointF(corner.x, corner.y);
    QPainterPath path;
    path.addPolygon(polygon);
    // Pixels of the border colour are left as they are.
    surface.FillPath(path, border);
}

} // namespace ShapeSteps
