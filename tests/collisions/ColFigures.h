#pragma once

// What the collision renderer's tests read off a drawing: its colours, how
// far each kind reaches, and the pixels drawn beyond that.

#include "collisions/draw/ColKinds.h"
#include "platform/graphics/Colour.h"
#include "platform/graphics/Twips.h"

#include <QImage>
#include <QRectF>

#include <cmath>

namespace ColFigures {
constexpr long Black = 0;
constexpr long Grey = 12632256;
constexpr long Red = 255;
constexpr long White = 16777215;

// How far each kind reaches from its centre, in units of the element's s
// (the vessels seen from the side in their own unit, 1.6 s): left, top,
// right, bottom.
inline QRectF reach(long kind, double s)
{
    const double S = std::nearbyint(1.6 * s);
    switch (kind) {
    case Mast:
        return QRectF(QPointF(-4 * s, -4 * s), QPointF(4 * s, 10 * s));
    case Cylinder:
        return QRectF(QPointF(-s, -2.16 * s), QPointF(s, 2 * s));
    case Vertical:
        return QRectF(QPointF(0, -2 * s), QPointF(0, 2 * s));
    case Horizontal:
        return QRectF(QPointF(-2 * s, 0), QPointF(2 * s, 0));
    case HeadOnVessel:
        return QRectF(QPointF(-8 * s, -4 * s), QPointF(8 * s, 4 * s));
    case SideVesselStarboard:
        return QRectF(QPointF(-10 * S, -8 * S), QPointF(12 * S, 3 * S));
    case SideVesselPort:
        return QRectF(QPointF(-12 * S, -8 * S), QPointF(10 * S, 3 * S));
    case HeadOnBarge:
        return QRectF(QPointF(-4 * s, -s), QPointF(4 * s, s));
    case SideBarge:
        return QRectF(QPointF(-9 * s, -s), QPointF(9 * s, s));
    case FishingVesselStarboard:
    case FishingVesselPort:
        return QRectF(QPointF(-10 * S, -6 * S), QPointF(10 * S, 3 * S));
    case SailingVesselStarboard:
    case SailingVesselPort:
        return QRectF(QPointF(-10 * s, -12 * s), QPointF(10 * s, 6 * s));
    default: // ball, cones, diamond
        return QRectF(QPointF(-s, -s), QPointF(s, s));
    }
}

// Pixels of the image that are not white and lie more than the pen's width
// outside the rectangle of twips.
inline int pixelsOutside(const QImage &image, const QRectF &twips)
{
    const QRect allowed(QPoint(Twips::ToPixelsX(twips.left()) - 2, Twips::ToPixelsY(twips.top()) - 2),
                        QPoint(Twips::ToPixelsX(twips.right()) + 2, Twips::ToPixelsY(twips.bottom()) + 2));
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!allowed.contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++outside;
    return outside;
}

inline int countColour(const QImage &image, long colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (RgbToBgr(image.pixel(x, y)) == colour)
                ++n;
    return n;
}
} // namespace ColFigures
