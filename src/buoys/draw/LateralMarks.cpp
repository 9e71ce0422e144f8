/*
 * Draws the four lateral marks through BuoySteps. Each sets a two-pixel width, draws its red or
 * green body, and adds its topmark only when the flag is non-zero. Only the starboard cone looks
 * at the drawing form.
 */
#include "buoys/draw/LateralMarks.h"

#include "buoys/draw/BuoyBodies.h"
#include "buoys/draw/BuoySteps.h"

using namespace Colours;

void DrawPortHandCan(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor)
{
    BuoySteps steps(Pic, x, y, s);
    steps.Width(2);
    steps.FillColour(Red);
    // The body shape is painted first, so its inside is filled before Can draws the outline over
    // it.
    steps.Paint(BuoyBody::CanShape(steps));
    BuoyBody::Can(steps);
    if (topmark != 0)
        BuoyBody::CanTopmark(steps, -3);
}

void DrawPortHandStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor)
{
    BuoySteps steps(Pic, x, y, s);
    steps.Width(2);
    BuoyBody::Stick(steps, Red);
    // The stick's topmark sits half a unit higher than the can's, at -3.5 instead of -3.
    if (topmark != 0)
        BuoyBody::CanTopmark(steps, -3.5);
}

void DrawStarboardCone(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor form)
{
    const bool quiz = form == BuoyDrawingFor::Quiz;
    BuoySteps steps(Pic, x, y, s);
    steps.Width(2);
    steps.FillColour(Green);
    steps.Paint(BuoyBody::ConeShape(steps));
    // For the quiz the two arc numbers grow from 1 to 1.05 and from 3.1 to 3.12.
    BuoyBody::Cone(steps, quiz ? 1.05f : 1.f, quiz ? 3.12f : 3.1f);
    if (topmark != 0)
        BuoyBody::ConeTopmark(steps, -3);
}

void DrawStarboardStick(DrawingSurface &Pic, long x, long y, double s, long topmark, BuoyDrawingFor)
{
    BuoySteps steps(Pic, x, y, s);
    steps.Width(2);
    BuoyBody::Stick(steps, Green);
    if (topmark != 0)
        BuoyBody::ConeTopmark(steps, -4);
}
