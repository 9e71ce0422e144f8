/*
 * Keeps one row per drawn buoy and animates their lights tick by tick. Record fills the rows in
 * drawing order. Tick steps each row, looks up its character for the current mode, and paints the
 * disc on or off. A mode change makes the next tick reset every step and the seconds.
 */
#include "buoys/draw/NightLights.h"

#include "buoys/draw/BuoySteps.h"
#include "buoys/draw/LightCharacters.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/values/Rounding.h"

NightLights::NightLights() : rows(TableRows) {}

void NightLights::Reset()
{
    rows.assign(TableRows, BuoyLight{});
    lightCount = 0;
    lightMode = 0;
    elapsedTicks = 0;
}

void NightLights::Record(long kind, long x, long y, double s)
{
    if (lightCount >= static_cast<long>(rows.size()))
        rows.resize(static_cast<size_t>(lightCount) + 1);
    BuoyLight &row = rows[static_cast<size_t>(lightCount)];
    row.LightCode = kind + 1;
    row.LightX = x;
    // The light stands one unit above the centre, rounded with RoundHalfEven: y 1000 and s 150
    // give 850.
    row.LightY = RoundHalfEven(static_cast<double>(y) - s);
    ++lightCount;
}

std::optional<QString> NightLights::Tick(DrawingSurface &night)
{
    // If the mode differs from the last tick's, this tick sets every step to 0 and counts the
    // seconds again from the start.
    const bool restart = lastMode != lightMode;
    if (restart)
        elapsedTicks = 0;
    // Rows in order: where discs overlap, the later row's disc lies on top.
    for (BuoyLight &row : rows) {
        row.LightStep = restart ? 0 : row.LightStep + 1;
        const LightCharacter *character = FindLightCharacter(row.LightCode, lightMode);
        if (!character)
            continue;
        switch (ActionAtStep(*character, row.LightStep)) {
        case LightStepAction::On:
            DrawNightLight(night, row.LightX, row.LightY, character->colour);
            break;
        case LightStepAction::Off:
            DrawNightLight(night, row.LightX, row.LightY, Colours::Black);
            break;
        case LightStepAction::None:
            break;
        }
        // The wrap comes after the action, so the restart step still acts first: VQ goes off at
        // step 5, drops to 0, and shows step 1 on the next tick.
        if (row.LightStep == character->restartStep)
            row.LightStep = 0;
    }
    ++elapsedTicks;
    lastMode = lightMode;
    // The first tick shows 0, and then every tenth tick shows whole seconds, so tick 20 shows 2.
    if (elapsedTicks == 1)
        return QStringLiteral("0");
    if (elapsedTicks % 10 == 0)
        return QString::number(elapsedTicks / 10);
    return std::nullopt;
}

void NightLights::ChangeLightMode()
{
    lightMode = NextLightMode(rows.front().LightCode, lightMode);
}

void DrawNightLight(DrawingSurface &night, long x, long y, long colour)
{
    night.SetFillColor(colour);
    night.Circle(static_cast<float>(x), static_cast<float>(y), NightLights::DiscRadius, Colours::Black);
}
