#pragma once

#include "platform/sound/SoundPart.h"
#include "platform/sound/SoundStart.h"

#include <QString>
#include <QStringList>

#include <memory>

// The speakers, shared by the sound card and the multimedia device: any
// number of sounds play at once, each to its end unless its owner stops it.
// A file is decoded the first time it is asked for and kept; a sound starts
// within a few hundredths of a second of the request. A file that is missing
// or is no sound plays nothing, and without the sound output beside the
// program nothing is heard.
namespace SoundVoices {
// Decodes files now and opens the output, so that even the first sound
// asked for starts on time. Returns what keeps sounds from being heard that
// was not told before: no output, and why; each file that cannot be played.
QStringList Prepare(const QStringList &files);
// Does what Prepare does on a thread of its own, telling nothing, so that
// Prepare later finds it done; Prepare, or any other use of the speakers,
// waits for it to end. Nothing is done once the speakers are made.
void PrepareAhead(const QStringList &files);
// Returns once what PrepareAhead started has ended.
void WaitAhead();
// What has come to keep every sound from being heard since Prepare, if not
// told before: the sound server gone, and not back. A loss is told once, and
// again once the server has been reached since. Returns within a moment
// while the server answers.
QStringList Lost();
// Starts the parts as one voice of owner, each file from its beginning at
// its offset, at the time start asks for or at once without one; the voices
// already playing go on. A file that cannot be played is left out.
void Start(const SoundParts &parts, const void *owner, std::shared_ptr<SoundStart> start);
// Ends every voice of owner at once.
void Stop(const void *owner);
// Tests: the output is looked for in folder instead of beside the program,
// anew, and nothing counts as told; an empty folder gives the program's own.
void LookIn(const QString &folder);
} // namespace SoundVoices
