#pragma once

// What the shape renderer's tests read off a drawing: its colours, and
// whether the picture around an element stayed blank.

#include "platform/graphics/Colour.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"

#include <QImage>

namespace ShapeProbes {
constexpr long White = 16777215;
constexpr long Black = Colours::Black;
constexpr long Grey = Colours::Grey;
constexpr long LightGrey = Colours::LightGrey;

// The kinds whose drawing fills an outline: ball, cones, diamond and the
// side, fishing and sailing vessels.
constexpr int FilledKinds[] = {1, 2, 3, 4, 9, 12, 13};

// The colour at a point in twips.
inline long At(const DrawingSurface &surface, double xTwips, double yTwips)
{
    return surface.PixelColour(Twips::ToPixelsX(xTwips), Twips::ToPixelsY(yTwips));
}

inline bool AllWhite(const DrawingSurface &surface)
{
    const QImage &image = surface.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (surface.PixelColour(x, y) != White)
                return false;
    return true;
}

// The picture's four corner pixels, which no fill of an element in its
// middle may reach.
inline bool CornersWhite(const DrawingSurface &surface)
{
    const int w = surface.Image().width() - 1;
    const int h = surface.Image().height() - 1;
    return surface.PixelColour(0, 0) == White && surface.PixelColour(w, 0) == White
           && surface.PixelColour(0, h) == White && surface.PixelColour(w, h) == White;
}
} // namespace ShapeProbes
