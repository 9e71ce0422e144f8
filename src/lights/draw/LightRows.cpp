/*
 * Writes a lights picture's head and line fields. StoredLight first converts an editor colour into
 * the stored colour and flash flag.
 */
#include "lights/draw/LightRows.h"

#include "data/Database.h"

void SetLightHead(Recordset &head, const QString &hint, const QString &text, const QString &fogSignal, int direction)
{
    head.SetValue(QStringLiteral("HINT"), hint);
    head.SetValue(QStringLiteral("TEXT"), text);
    head.SetValue(QStringLiteral("FOGSIGNAL"), fogSignal);
    head.SetValue(QStringLiteral("DIRECTION"), direction);
}

LightLine StoredLight(long chosenColour, float x, float y, double radius)
{
    LightLine light;
    // Example: choosing the marker stores FlashYellow with flash true; any other colour is stored
    // as chosen with flash false.
    light.flash = chosenColour == FlashMarker;
    light.colour = light.flash ? FlashYellow : chosenColour;
    light.x = x;
    light.y = y;
    light.size = radius;
    return light;
}

void SetLightLine(Recordset &line, const LightLine &light)
{
    line.SetValue(QStringLiteral("COLOUR"), static_cast<qlonglong>(light.colour));
    line.SetValue(QStringLiteral("FLASH"), light.flash);
    line.SetValue(QStringLiteral("XPOS"), light.x);
    line.SetValue(QStringLiteral("YPOS"), light.y);
    line.SetValue(QStringLiteral("SIZE"), light.size);
}
