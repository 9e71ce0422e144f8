#include "platform/sound/SoundVoices.h"

#include "platform/sound/SpeakerModule.h"
#include "platform/sound/WaveFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

namespace {
constexpr int Rate = 44100;

static_assert(std::is_same_v<SoundSamples, SpeakerOutput::Samples>, "the output plays decoded samples as they are");

// Made at the first sound, or ahead of it, ended with the application.
struct Speakers {
    // None when the speakers module cannot be used: then nothing is heard.
    std::unique_ptr<SpeakerOutput> output;
    // Why there is no output.
    QString unheard;
    // Every file decoded once, at its first use.
    std::map<QString, std::shared_ptr<const SoundSamples>> decoded;
    // What keeps a sound from being heard, once it has been told.
    std::set<QString> told;
    // The output's connections when the server was last told gone.
    unsigned connectionsWhenGone = 0;
};

// Speakers being made ready on a thread of their own; only that thread
// touches them until they are taken.
std::future<std::unique_ptr<Speakers>> &ahead()
{
    static std::future<std::unique_ptr<Speakers>> made;
    return made;
}

std::unique_ptr<Speakers> &speakers()
{
    static std::unique_ptr<Speakers> s;
    // Speakers made ahead are taken at the first use, once they are ready.
    if (ahead().valid())
        s = ahead().get();
    return s;
}

QString &lookedIn()
{
    static QString folder;
    return folder;
}

QString speakerFolder()
{
    return lookedIn().isEmpty() ? QCoreApplication::applicationDirPath() : lookedIn();
}

void endSpeakers()
{
    speakers().reset();
}

void endWithTheApplication()
{
    static bool registered = false;
    if (!registered)
        qAddPostRoutine(endSpeakers);
    registered = true;
}

std::unique_ptr<Speakers> makeSpeakers(const QString &folder)
{
    auto s = std::make_unique<Speakers>();
    const SpeakerModule module = FindSpeakerModule(folder);
    if (module.make)
        s->output.reset(module.make(Rate));
    else
        s->unheard = module.problem;
    return s;
}

Speakers &theSpeakers()
{
    std::unique_ptr<Speakers> &s = speakers();
    if (!s) {
        s = makeSpeakers(speakerFolder());
        endWithTheApplication();
    }
    return *s;
}

QString faultText(WaveFault fault, const QString &file)
{
    const QString name = QDir::toNativeSeparators(file);
    switch (fault) {
    case WaveFault::Missing:
        return QStringLiteral("The sound file %1 is missing, so it cannot be heard.").arg(name);
    case WaveFault::Unreadable:
        return QStringLiteral("The sound file %1 cannot be read, so it cannot be heard.").arg(name);
    case WaveFault::Empty:
        return QStringLiteral("The sound file %1 is empty, so it cannot be heard.").arg(name);
    case WaveFault::Damaged:
        return QStringLiteral("The sound file %1 is damaged, so it cannot be heard.").arg(name);
    case WaveFault::None:
        break;
    }
    return QString();
}

const QString NoServer = QStringLiteral("No sound can be heard: no sound server answers.");

// Whether the server answers; when it does not, the loss is told once, until
// the output has reached a server again. A server connected is not asked:
// one that went away is heard of at once, and one held up must not hold up
// the window.
bool serverAnswers(Speakers &s)
{
    if (s.output->Connected()) {
        s.told.erase(NoServer);
        return true;
    }
    if (s.told.count(NoServer)) {
        // Not waited on again while it stays away.
        if (s.output->Connections() == s.connectionsWhenGone)
            return false;
        s.told.erase(NoServer);
    }
    if (s.output->Open())
        return true;
    s.connectionsWhenGone = s.output->Connections();
    return false;
}

// The problems not told before, now counted as told.
QStringList untold(Speakers &s, const QStringList &problems)
{
    QStringList fresh;
    for (const QString &problem : problems)
        if (s.told.insert(problem).second)
            fresh << problem;
    return fresh;
}

// The samples of file, or nothing with the reason in fault.
std::shared_ptr<const SoundSamples> decoded(Speakers &s, const QString &file, WaveFault &fault)
{
    fault = WaveFault::None;
    auto found = s.decoded.find(file);
    if (found != s.decoded.end())
        return found->second;
    auto samples = std::make_shared<SoundSamples>();
    // A file that cannot be read is tried again next time: it may be put right.
    fault = DecodeWave(file, Rate, *samples);
    if (fault != WaveFault::None)
        return nullptr;
    s.decoded[file] = samples;
    return samples;
}
} // namespace

namespace SoundVoices {
QStringList Prepare(const QStringList &files)
{
    Speakers &s = theSpeakers();
    QStringList problems;
    if (!s.output)
        problems << QStringLiteral("No sound can be heard: ") + s.unheard;
    bool any = false;
    for (const QString &file : files) {
        WaveFault fault;
        any = decoded(s, file, fault) || any;
        if (fault != WaveFault::None)
            problems << faultText(fault, file);
    }
    // Nothing to play, nothing to open.
    if (any && s.output && !serverAnswers(s))
        problems.prepend(NoServer);
    return untold(s, problems);
}

void PrepareAhead(const QStringList &files)
{
    if (speakers())
        return;
    endWithTheApplication();
    ahead() = std::async(std::launch::async, [folder = speakerFolder(), files] {
        std::unique_ptr<Speakers> s = makeSpeakers(folder);
        bool any = false;
        for (const QString &file : files) {
            WaveFault fault;
            any = decoded(*s, file, fault) || any;
        }
        // What keeps a sound from being heard is found again, and told, by
        // the Prepare that takes these speakers.
        if (any && s->output)
            s->output->Open();
        return s;
    });
}

void WaitAhead()
{
    speakers();
}

QStringList Lost()
{
    // Nothing made ready, nothing to lose.
    if (!speakers() || !speakers()->output || speakers()->decoded.empty() || serverAnswers(*speakers()))
        return {};
    return untold(*speakers(), {NoServer});
}

void Start(const SoundParts &parts, const void *owner, std::shared_ptr<SoundStart> start)
{
    Speakers &s = theSpeakers();
    if (!s.output)
        return;
    SpeakerOutput::Layers layers;
    for (const SoundPart &part : parts) {
        WaveFault fault;
        std::shared_ptr<const SoundSamples> samples = decoded(s, part.file, fault);
        if (samples && !samples->empty())
            layers.push_back({std::move(samples), static_cast<std::size_t>(std::lround(part.offset * Rate))});
    }
    if (!layers.empty())
        s.output->Start(std::move(layers), owner, std::move(start));
}

void Stop(const void *owner)
{
    if (speakers() && speakers()->output)
        speakers()->output->Stop(owner);
}

void LookIn(const QString &folder)
{
    speakers().reset();
    lookedIn() = folder;
}
} // namespace SoundVoices
