#pragma once

#include "silhouettes/ElementShape.h"
#include "sounds/plan/SoundRows.h"

#include <QString>

class DrawingSurface;

// The vessels of a sound signal, drawn by the day-shapes silhouettes: vessel
// kind 1 "Head On Vessel" to 6 "Sailing Vessel". Any other kind draws nothing.
constexpr long VesselKindCount = 6;
// "Head On Vessel" .. "Sailing Vessel" for kinds 1 to 6.
QString VesselName(long kind);
bool IsVesselKind(long kind);
// Vessel kinds follow the day-shapes kinds from "Head On Vessel" on.
long VesselShapeKind(long vesselKind);

// The quiz: the silhouette of a picture row centred at its scaled place.
void DrawVessel(DrawingSurface &picture, const SoundRow &row);
// The editor: the silhouette on a new element picture, which it sizes first.
template <class Element> void DrawVesselElement(Element &element, long kind, long size)
{
    if (!IsVesselKind(kind))
        return;
    DrawNewElement(element, VesselShapeKind(kind), Whole::Round(static_cast<double>(size)));
}
