/*
 * A vessel kind is valid from 1 to VesselKindCount and maps onto consecutive day-shapes kinds
 * starting at HeadOnVessel, so kind 1 gives HeadOnVessel and kind 6 gives HeadOnVessel + 5. Naming
 * and drawing both reject invalid kinds through IsVesselKind.
 */
#include "sounds/draw/VesselDrawing.h"

#include "silhouettes/DrawShape.h"
#include "silhouettes/ElementShape.h"

bool IsVesselKind(long kind)
{
    return kind >= 1 && kind <= VesselKindCount;
}

long VesselShapeKind(long vesselKind)
{
    return static_cast<long>(ShapeKind::HeadOnVessel) + vesselKind - 1;
}

QString VesselName(long kind)
{
    return IsVesselKind(kind) ? QString::fromLatin1(ShapeKindTexts[static_cast<size_t>(VesselShapeKind(kind))])
                              : QString();
}

void DrawVessel(DrawingSurface &picture, const SoundRow &row)
{
    if (!IsVesselKind(row.kind))
        return;
    DrawShapeKind(picture, ShapeEntry::Quiz, VesselShapeKind(row.kind), Whole::Round(static_cast<double>(row.x)),
                  Whole::Round(static_cast<double>(row.y)), Whole::Round(static_cast<double>(row.size)));
}
