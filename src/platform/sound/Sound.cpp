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

bool recorded(const QString &device, const QString &command, const SoundParts &parts = {},
              const std::shared_ptr<SoundStart> &start = {})
{
    // The parts of a signal handed over at once start at their offsets from
    // its start; a start of 0 is now.
    const double at = start ? (start->at > 0 ? start->at : MonotonicSeconds()) : 0;
    std::vector<SoundCall> calls;
    for (const SoundPart &part : parts)
        calls.push_back({device, command, part.file, start ? at + part.offset : 0});
    if (calls.empty())
        calls.push_back({device, command, QString(), start ? at : 0});
    for (const SoundCall &call : calls)
        if (watcher())
            watcher()(call);
    if (!recorder())
        return false;
    for (const SoundCall &call : calls)
        recorder()(call);
    // The recorder stands for a device that starts each sound exactly when
    // asked, so what a test reckons from it does not hang on its own pace.
    if (start)
        start->started = at;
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
    Play(SoundParts{{file, 0}}, std::move(start));
}

void Play(const SoundParts &parts, std::shared_ptr<SoundStart> start)
{
    if (recorded(QStringLiteral("card"), QStringLiteral("Play"), parts, start))
        return;
    SoundVoices::Start(parts, &CardVoices, std::move(start));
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
    const auto is = [&word](const char *name) { return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Open"))
        opened = named;
    else if (is("Close"))
        opened.clear();
    const bool play = is("Play");
    std::shared_ptr<SoundStart> start = play ? std::move(nextStart) : nullptr;
    // An opening is told with what it opened, a start with what it starts.
    if (recorded(QStringLiteral("multimedia"), word, is("Open") || play ? opened : SoundParts(), start))
        return;
    if (play && !opened.empty())
        SoundVoices::Start(opened, this, std::move(start));
    else if (is("Stop"))
        SoundVoices::Stop(this);
}
