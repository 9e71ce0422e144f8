#pragma once

#include "sounds/SoundForm.h"

// A signal sounds as the sound window opens, and its commands wait for it:
// a person uses the window once it has sounded. Any other window is ready
// once it is up.
inline bool SignalSounded(const Form &form)
{
    const auto *sounds = qobject_cast<const SoundForm *>(&form);
    return !sounds || !sounds->Busy;
}
