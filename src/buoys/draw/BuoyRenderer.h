#pragma once

#include "buoys/draw/NightLights.h"
#include "quiz/session/QuizSession.h"

class DrawingSurface;

// Draws a buoy picture twice: the buoys on the day picture, and their places
// kept as the lights the night picture shows.
class BuoyRenderer : public PictureRenderer
{
public:
    explicit BuoyRenderer(QuizSession &session) : session(session) {}

    // The pictures the next show draws on and the factor from design twips to
    // theirs; the last picture's lights are forgotten.
    void Start(DrawingSurface &dayPicture, DrawingSurface &nightPicture, float k);

    NightLights &Lights() { return lights; }
    const NightLights &Lights() const { return lights; }
    float Scale() const { return scale; }

    void Clear() override;
    void DrawLine(const Recordset &row) override;

private:
    QuizSession &session;
    DrawingSurface *day = nullptr;
    DrawingSurface *night = nullptr;
    float scale = 1;
    NightLights lights;
};
