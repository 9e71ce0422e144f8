/*
 * Reads stored lights, draws them as discs on a picture, blinks the flashing ones and steps the
 * sliding picture. DrawLight records every drawn light, already scaled, into the vector that
 * FlashTick later walks. FlashTick picks out the marker-coloured entries, and the flash phase
 * lives in the caller's flashOn.
 */
#include "lights/draw/DrawLight.h"

#include "data/Database.h"
#include "platform/graphics/DrawingSurface.h"
#include "quiz/session/PictureScale.h"

LightLine ReadLightLine(const Recordset &row)
{
    const QVariant flash = row.Value(QStringLiteral("FLASH"));
    LightLine light;
    light.colour = row.LongValue(QStringLiteral("COLOUR"));
    light.flash = !flash.isNull() && flash.toInt() != 0;
    light.x = row.DoubleValue(QStringLiteral("XPOS"));
    light.y = row.DoubleValue(QStringLiteral("YPOS"));
    light.size = row.DoubleValue(QStringLiteral("SIZE"));
    return light;
}

void DrawLight(DrawingSurface &picture, const LightLine &light, double k, std::vector<DrawnLight> &flashLights)
{
    // The stored colour of a flashing light is not used: it is drawn in the marker colour so that
    // FlashTick can find it.
    const long colour = light.flash ? FlashMarker : light.colour;
    const DrawnLight drawn{colour, ScaleToPicture(light.x, k), ScaleToPicture(light.y, k),
                           ScaleToPicture(light.size, k)};
    picture.SetFillColor(colour);
    picture.Circle(drawn.x, drawn.y, drawn.radius, colour);
    // Steady lights are recorded too; FlashTick skips them by their colour.
    flashLights.push_back(drawn);
}

void FlashTick(DrawingSurface &picture, const std::vector<DrawnLight> &flashLights, bool &flashOn)
{
    // The phase is toggled before drawing, so a tick that starts with flashOn false draws black.
    flashOn = !flashOn;
    const long colour = flashOn ? FlashBlack : FlashYellow;
    for (const DrawnLight &light : flashLights) {
        if (light.colour != FlashMarker)
            continue;
        picture.SetFillColor(colour);
        picture.Circle(light.x, light.y, light.radius, colour);
    }
}

PicturePlace MoveStep(int direction, PicturePlace place, int width, int height)
{
    constexpr int step = 10;
    switch (direction) {
    case Up:
        place.top = place.top > -height ? place.top - step : height;
        break;
    case Right:
        // Example with width 6000: left 5990 steps to 6000. Then 6000 is not below 6000, so it
        // jumps to -6000 and walks back in from the left.
        place.left = place.left < width ? place.left + step : -width;
        break;
    case Down:
        place.top = place.top < height ? place.top + step : -height;
        break;
    case Left:
        place.left = place.left > -width ? place.left - step : width;
        break;
    default:
        break;
    }
    return place;
}
