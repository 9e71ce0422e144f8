#pragma once

#include "buoys/draw/BuoyKinds.h"

// The lateral marks, kinds 18 to 21: the red port-hand can and stick with a
// red can topmark, the green starboard cone and stick with a green cone
// topmark. The quiz draws the cone's arcs a little longer.
void DrawPortHandCan(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawPortHandStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawStarboardCone(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawStarboardStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
