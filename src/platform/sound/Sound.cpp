#include "platform/sound/Sound.h"

#include "platform/sound/SoundVoices.h"

#include <algorithm>

namespace {
SoundRecorder &recorder()
{
    static SoundRecorder r;
    return r;
}

SoundRecorder &watcher()
{
    static SoundRecorder w;
    return w;
}

bool recorded(const QString &device, const QString &command, const QString &file = QString(),
              const std::shared_ptr<SoundStart> &start = {})
{
    const SoundCall call{device, command, file, start ? start->at : 0};
    if (watcher())
        watcher()(call);
    if (!recorder())
        return false;
    recorder()(call);
    // The recorder stands for a device that starts each sound exactly when
    // asked, so what a test reckons from it does not hang on its own pace.
    if (start)
        start->started = start->at > 0 ? start->at : MonotonicSeconds();
    return true;
}

// The owner of the card's voices.
const char CardVoices = 0;
} // namespace

void SetSoundRecorder(SoundRecorder r)
{
    recorder() = std::move(r);
}
void SetSoundWatcher(SoundRecorder w)
{
    watcher() = std::move(w);
}

void SetSpeakerFolder(const QString &folder)
{
    SoundVoices::LookIn(folder);
}

QStringList PrepareSounds(const QStringList &files)
{
    // A test that records the requests keeps the speakers shut.
    if (recorder())
        return {};
    return SoundVoices::Prepare(files);
}

void PrepareSoundsAhead(const QStringList &files)
{
    if (!recorder())
        SoundVoices::PrepareAhead(files);
}

void WaitForSoundsAhead()
{
    SoundVoices::WaitAhead();
}

QStringList SoundsLost()
{
    if (recorder())
        return {};
    return SoundVoices::Lost();
}

namespace SoundCard {
void Play(const QString &file, std::shared_ptr<SoundStart> start)
{
    if (recorded(QStringLiteral("card"), QStringLiteral("Play"), file, start))
        return;
    SoundVoices::Start(file, &CardVoices, std::move(start));
}

void Stop()
{
    if (recorded(QStringLiteral("card"), QStringLiteral("Stop")))
        return;
    SoundVoices::Stop(&CardVoices);
}
} // namespace SoundCard

MMControl::MMControl(QObject *parent) : QObject(parent) {}

MMControl::~MMControl()
{
    SoundVoices::Stop(this);
}

void MMControl::Command(const QString &command)
{
    const QString word = command.trimmed();
    const bool play = word.compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0;
    std::shared_ptr<SoundStart> start = play ? std::move(nextStart) : nullptr;
    if (recorded(QStringLiteral("multimedia"), word, word == QLatin1String("Open") ? fileName : QString(), start))
        return;
    if (word.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0) {
        opened = fileName;
    } else if (play) {
        if (!opened.isEmpty())
            SoundVoices::Start(opened, this, std::move(start));
    } else if (word.compare(QLatin1String("Stop"), Qt::CaseInsensitive) == 0) {
        SoundVoices::Stop(this);
    } else if (word.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0) {
        opened.clear();
    }
}
