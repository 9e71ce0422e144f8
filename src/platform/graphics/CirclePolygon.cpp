#include "platform/graphics/CirclePolygon.h"

#include "platform/graphics/DrawingSurface.h"

#include <cmath>

std::vector<QPointF> CirclePolygon(float CentreX, float CentreY, float Radius)
{
    auto pointAt = [&](double angle) {
        return QPointF(static_cast<float>(CentreX + Radius * std::cos(angle)),
                       static_cast<float>(CentreY + Radius * std::sin(angle)));
    };
    std::vector<QPointF> points{QPointF(static_cast<float>(CentreX + Radius), CentreY)};
    // The angle is kept in single precision, so 63 steps fit below the
    // single-precision full turn; the last line closes the figure.
    float a = 0.0f;
    do {
        points.push_back(pointAt(a));
        a += 0.1f;
    } while (a <= 6.283185f);
    points.push_back(pointAt(6.283185));
    return points;
}

void DrawCircle(DrawingSurface &Pic, float CentreX, float CentreY, float Radius, long LineColour)
{
    const std::vector<QPointF> points = CirclePolygon(CentreX, CentreY, Radius);
    Pic.SetCurrentX(points.front().x());
    Pic.SetCurrentY(points.front().y());
    for (size_t i = 1; i < points.size(); ++i)
        Pic.LineTo(points[i].x(), points[i].y(), LineColour);
}
