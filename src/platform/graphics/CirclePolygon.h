#pragma once

#include <QPointF>

#include <vector>

class DrawingSurface;

// Draws a circle as a closed polygon of short lines in the picture's current
// line width, without fill: 63 lines for the angles 0, 0.1, ... 6.2 (the
// angle kept in single precision, the first line of zero length) and a last
// line to the angle 6.283185.
void DrawCircle(DrawingSurface &Pic, float CentreX, float CentreY, float Radius, long LineColour);

// The points DrawCircle visits, each in single precision: the starting
// point, then the end of each of its 64 lines.
std::vector<QPointF> CirclePolygon(float CentreX, float CentreY, float Radius);
