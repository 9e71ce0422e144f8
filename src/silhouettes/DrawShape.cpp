/*
 * Dispatches a kind number to its drawing routine, and for the quiz scales a stored element before
 * drawing it. The table's order is the kind numbering, 0 mast to 13 sailing vessel, the signal
 * shapes before the vessels.
 */
#include "silhouettes/DrawShape.h"

#include "platform/graphics/DrawingSurface.h"

#include <array>

namespace {
// Position in this array is the kind number stored in line rows and shown by the editor's list, so
// its order must not change.
const std::array<ShapeRoutine, ShapeKindCount> Routines = {
    DrawMast,         DrawBall,         DrawConeUp,      DrawConeDown,     DrawDiamond,
    DrawCylinder,     DrawVertical,     DrawHorizontal,  DrawHeadOnVessel, DrawSideVessel,
    DrawHeadOnBarge,  DrawSideBarge,    DrawFishingVessel, DrawSailingVessel,
};
} // namespace

void DrawShapeKind(DrawingSurface &surface, ShapeEntry entry, long kind, Whole x, Whole y, Whole s)
{
    // A stored kind such as 14 or -1 fails IsShapeKind and is never used as an index.
    if (IsShapeKind(kind))
        Routines[static_cast<size_t>(kind)](surface, entry, x, y, s);
}

PlacedShape PlaceShape(const ShapeLine &line, float k)
{
    // At k 0.5, an x of 1201 gives 600.5 and rounds to 600, and a size of 3 gives 1.5 and rounds
    // to 2.
    return {Whole::Round(static_cast<float>(k * line.x)), Whole::Round(static_cast<float>(k * line.y)),
            Whole::Round(static_cast<double>(k) * line.size), Whole::Round(line.kind)};
}

void DrawShape(DrawingSurface &picture, const ShapeLine &line, float k)
{
    // The routines expect a black fill on entry.
    picture.SetFillColor(Colours::Black);
    const PlacedShape placed = PlaceShape(line, k);
    DrawShapeKind(picture, ShapeEntry::Quiz, placed.kind.Value(), placed.x, placed.y, placed.s);
}
