#pragma once

// The picture fixture as a test of the quiz windows starts from it: a pixel
// is 15 twips, so designed positions fall on whole pixels, and every shuffle
// draws the last index, which leaves each series in the order stored.

#include "PictureFixture.h"

#include "platform/graphics/Twips.h"
#include "platform/values/Shuffle.h"

#include <memory>

// The fixture before is dropped first: dropping it resets the program state.
inline bool CreateQuizWindowFixture(std::unique_ptr<PictureFixture> &fixture)
{
    fixture.reset();
    fixture = std::make_unique<PictureFixture>();
    if (!fixture->Create())
        return false;
    Twips::SetTwipsPerPixel(15, 15);
    SetShuffleRandom([](long upper) { return upper; });
    return true;
}
