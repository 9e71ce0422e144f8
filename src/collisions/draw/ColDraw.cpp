/*
 * Maps element coordinates and draws for ColDraw, then dispatches a kind to its routine. A point
 * is cx plus n units, negated for the port side, and cy plus n units. The editor copy resizes its
 * element box and recentres on the size the box reports, while the quiz copy keeps its centre.
 * DrawColKind rejects kinds out of range, checks that the element cannot pass the 32-bit twips
 * range, and only then draws.
 */
#include "collisions/draw/ColDraw.h"

#include "collisions/draw/ColKinds.h"
#include "collisions/draw/ColRoutines.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"
#include "platform/graphics/TwipsBox.h"
#include "platform/values/Rounding.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRect>

#include "data/Database.h"
#include <cmath>
#include <cstdint>

// The quiz copy has no box, so SizeBox does nothing and Width and Height come from the surface.
ColDraw::ColDraw(DrawingSurface &picture, long centreX, long centreY, long unit)
    : cx(centreX), cy(centreY), s(unit), surface(picture)
{
}

ColDraw::ColDraw(DrawingSurface &element, TwipsBox &elementBox, double canvasW, double canvasH, long unit)
    : s(unit), surface(element), box(&elementBox), canvasWidth(canvasW), canvasHeight(canvasH)
{
    // Until a routine sizes the box, the element sits in the template's box.
    cx = RoundHalfEven(elementBox.Width() / 2.0);
    cy = RoundHalfEven(elementBox.Height() / 2.0);
}

double ColDraw::Width() const
{
    return box ? box->Width() : surface.ScaleWidth();
}
double ColDraw::Height() const
{
    return box ? box->Height() : surface.ScaleHeight();
}

void ColDraw::SizeBox(double width, double height)
{
    if (!box)
        return;
    box->SetSize(static_cast<float>(width), static_cast<float>(height));
    // The centre follows the size the box reports after SetSize, not the size asked for: a
    // 401-twip width gives 200.5, which rounds half to even to 200.
    cx = RoundHalfEven(box->Width() / 2.0);
    cy = RoundHalfEven(box->Height() / 2.0);
}

double ColDraw::X(double n, long unit) const
{
    const double offset = n * static_cast<double>(unit);
    // Port side mirrors about cx: cx 600, n 10, unit 150 gives 600 - 1500 = -900.
    return static_cast<double>(cx) + (portSide ? -offset : offset);
}

double ColDraw::Y(double n, long unit) const
{
    return static_cast<double>(cy) + n * static_cast<double>(unit);
}

void ColDraw::Line(double x1, double y1, double x2, double y2, long unit) const
{
    surface.Line(X(x1, unit), Y(y1, unit), X(x2, unit), Y(y2, unit), Colours::Black);
}

void ColDraw::Box(double x1, double y1, double x2, double y2, long unit) const
{
    surface.Box(X(x1, unit), Y(y1, unit), X(x2, unit), Y(y2, unit), Colours::Black);
}

void ColDraw::FloodFill(double x, double y, long border, double x1, double y1, double x2, double y2, long unit) const
{
    // The clip box grows by the pen width on each side so the outline itself lies within it.
    const int w = surface.DrawWidth();
    // Normalizing lets corners come in any order, which also covers the swap caused by port-side
    // mirroring.
    const QRect box = QRect(QPoint(Twips::ToPixelsX(X(x1, unit)), Twips::ToPixelsY(Y(y1, unit))),
                            QPoint(Twips::ToPixelsX(X(x2, unit)), Twips::ToPixelsY(Y(y2, unit))))
                          .normalized()
                          .adjusted(-w, -w, w, w);
    // A point that rounds onto a line lies within a line's width of the inside.
    surface.FloodFillWithin(Twips::ToPixelsX(x), Twips::ToPixelsY(y), border, box, 2 * w);
}

void ColDraw::FillPolygon(std::initializer_list<QPointF> corners, long unit, long border) const
{
    QPolygonF polygon;
    for (const QPointF &corner : corners)
        polygon << QPointF(X(corner.x(), unit), Y(corner.y(), unit));
    QPainterPath path;
    path.addPolygon(polygon);
    surface.FillPath(path, border);
}

long ColDraw::StartSideView(double boxWidth, double boxHeight)
{
    // s itself is replaced, so later calls use the larger unit: 150 becomes 240, 120 becomes 192,
    // 80 becomes 128 and 40 becomes 64; a second call would scale again.
    s = RoundHalfEven(1.6 * static_cast<double>(s));
    surface.SetFillColor(Colours::LightGrey);
    surface.SetDrawWidth(2);
    // The box is sized in the new unit: 22 x 12 at s 240 is 5280 x 2880.
    SizeBox(boxWidth * s, boxHeight * s);
    return s;
}

namespace {
// The farthest any routine reaches from the centre, in size units: the side
// vessel's box of 24 x 1.6 units, with room to spare.
constexpr double Reach = 40;

void checkRange(const ColDraw &d)
{
    // With s 150 the reach is 6000, so a centre beyond INT32_MAX - 6000 on either axis throws.
    const double limit = static_cast<double>(INT32_MAX);
    const double reach = Reach * std::fabs(static_cast<double>(d.s));
    if (std::fabs(static_cast<double>(d.cx)) + reach > limit || std::fabs(static_cast<double>(d.cy)) + reach > limit)
        throw DbError(ColOverflow, QStringLiteral("Overflow"));
}
} // namespace

void DrawColKind(ColDraw &d, long kind)
{
    // Kinds out of range return before the range check, so they never throw.
    if (kind < 0 || kind >= CollisionKindCount)
        return;
    checkRange(d);
    switch (kind) {
    case Mast:
        DrawMast(d);
        break;
    case Ball:
        DrawBall(d);
        break;
    case ConeUp:
        DrawConeUp(d);
        break;
    case ConeDown:
        DrawConeDown(d);
        break;
    case Diamond:
        DrawDiamond(d);
        break;
    case Cylinder:
        DrawCylinder(d);
        break;
    case Vertical:
        DrawVertical(d);
        break;
    case Horizontal:
        DrawHorizontal(d);
        break;
    case HeadOnVessel:
        DrawHeadOnVessel(d);
        break;
    case SideVesselStarboard:
    case SideVesselPort:
        // portSide is set only for the side-view kinds; every other kind leaves it as the caller
        // had it.
        d.portSide = kind == SideVesselPort;
        DrawSideVessel(d);
        break;
    case HeadOnBarge:
        DrawHeadOnBarge(d);
        break;
    case SideBarge:
        DrawSideBarge(d);
        break;
    case FishingVesselStarboard:
    case FishingVesselPort:
        d.portSide = kind == FishingVesselPort;
        DrawFishingVessel(d);
        break;
    case SailingVesselStarboard:
    case SailingVesselPort:
        d.portSide = kind == SailingVesselPort;
        DrawSailingVessel(d);
        break;
    case Fog:
        DrawFog(d);
        break;
    case Channel:
        DrawChannel(d);
        break;
    default:
        break;
    }
}
