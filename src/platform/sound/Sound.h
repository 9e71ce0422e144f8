#pragma once

#include "platform/sound/SoundPart.h"
#include "platform/sound/SoundStart.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Makes both sound devices ready for files before the first is asked for,
// so that the first sound starts as soon as the next. Returns what keeps
// sounds from being heard, each told once while the program runs: no sound
// output, and why; each file that is missing, empty or damaged.
QStringList PrepareSounds(const QStringList &files);
// Starts what PrepareSounds does on a thread of its own and returns at once:
// PrepareSounds then finds the output open and the files read, and tells
// what keeps them from being heard as it would have.
void PrepareSoundsAhead(const QStringList &files);
// Tests: returns once what PrepareSoundsAhead started has ended.
void WaitForSoundsAhead();

// Asked before sounds are given: what keeps them from being heard that has
// come about since PrepareSounds and was not told before, the sound server
// gone. Sounds come back by themselves once the server does, and a loss
// after that is told again.
QStringList SoundsLost();

// The sound card: starts playing a WAV file and returns at once. Sounds
// started earlier play on to their end, so a new sound never cuts one short.
// A file that is missing or cannot be played is not heard, and no default
// sound is given in its place.
namespace SoundCard {
// At the time start asks for, and told there when it did; at once without.
void Play(const QString &file, std::shared_ptr<SoundStart> start = {});
// Every part of a signal handed over together, as one sound that starts at
// the time start asks for: no part can come late against another, and a
// signal that cannot start on time is not heard at all, not in part.
void Play(const SoundParts &parts, std::shared_ptr<SoundStart> start);
// Ends every sound of the card at once.
void Stop();
} // namespace SoundCard

// The multimedia device, used as a player of sound files: it is given a file
// name, or the parts of a signal, and then commands. "Open" takes the file
// named or the parts, "Play" starts them from their beginning and returns at
// once, "Stop" ends every sound the device
// started, "Close" lets the file go. A sound once started plays to its end
// unless stopped, so "Close" and the next "Play" never cut it short. Any
// other word does nothing; a file that cannot be opened plays nothing.
class MMControl : public QObject
{
    Q_OBJECT

public:
    explicit MMControl(QObject *parent = nullptr);
    ~MMControl() override;

    QString FileName() const { return named.empty() ? QString() : named.front().file; }
    void SetFileName(const QString &file) { named = {{file, 0}}; }
    void SetParts(SoundParts parts) { named = std::move(parts); }
    // The next "Play" starts at the time start asks for and tells it when it
    // did; after it, "Play" starts at once again.
    void SetStart(std::shared_ptr<SoundStart> start) { nextStart = std::move(start); }
    void Command(const QString &command);

private:
    SoundParts named;
    SoundParts opened;
    std::shared_ptr<SoundStart> nextStart;
};

// Tests: every request to a device goes to the recorder instead of the
// speakers, and a sound recorded counts as started at its time. device is
// "card" or "multimedia", command what was asked ("Play", "Stop", "Open",
// "Close"), file the file concerned, if any; each part of a signal is a
// call of its own, at its own time. An empty recorder gives the sounds back
// to the devices.
struct SoundCall {
    QString device;
    QString command;
    QString file;
    // A sound's time to start, monotonic seconds; 0 for at once.
    double at = 0;
};
using SoundRecorder = std::function<void(const SoundCall &)>;
void SetSoundRecorder(SoundRecorder recorder);
// Tests: the watcher sees every request as it is made, and the request then
// goes on to the devices (or the recorder) as usual.
void SetSoundWatcher(SoundRecorder watcher);
// Tests: the sound output is looked for in folder, not beside the test, and
// nothing counts as told yet; an empty folder gives the program's own.
void SetSpeakerFolder(const QString &folder);
