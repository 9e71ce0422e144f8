#pragma once

#include "buoys/draw/BuoyKinds.h"

// The cardinal marks, kinds 0 to 7: black and yellow pillar buoys and sticks
// with two black cones as topmark. The editor and the quiz draw them alike.
void DrawNorthCardinalBuoy(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawNorthCardinalStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawEastCardinalBuoy(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawEastCardinalStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawSouthCardinalBuoy(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawSouthCardinalStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawWestCardinalBuoy(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
void DrawWestCardinalStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form);
