#pragma once

#include <QString>

#include <vector>

// One sound of a signal: its file, and when it starts, in seconds after the
// signal's first sound.
struct SoundPart {
    QString file;
    double offset = 0;
};
// A signal's sounds, handed to the speakers together as one sound.
using SoundParts = std::vector<SoundPart>;
