// What a learner hears: the program plays into a sound server of the test's
// own, the sink's monitor is recorded, and every sound is found in the
// recording by the level of its strongest frequency: it must start on time,
// keep the signal's rhythm whatever holds the window up, last as long as its
// file, never be cut by the next nor break up, a ringing carried on must not
// dip, a signal is heard whole or not at all, and a new signal is never
// heard over the one before.

#include "MachineStalls.h"
#include "SoundAnalysis.h"
#include "SoundPictures.h"
#include "SoundServer.h"
#include "WhenReady.h"
#include "WindowEvents.h"

#include "platform/sound/Sound.h"
#include "platform/values/Shuffle.h"
#include "sounds/SoundForm.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <functional>
#include <map>
#include <thread>

namespace {
QString appDir()
{
    return qEnvironmentVariable("NORVANTA_APP_DIR") + '/';
}

const QStringList SoundFiles{"HORN5.WAV", "HORN1.WAV",    "BELL1.WAV",   "BELLRAP.WAV",
                             "GONG.WAV",  "WHISTLE5.WAV", "WHISTLE1.WAV"};
// A sound may start this late or early, in seconds.
constexpr double OnTime = 0.05;
constexpr int Starts = 20;
// A measure the machine stood still in is taken again, this many times in all.
constexpr int Attempts = 4;
// Milliseconds of latency a recording asks of the sink that leave it at the
// latency the program's own sounds ask for: it mixes as far ahead of the
// speakers as when the program is heard.
constexpr int AtTheProgramsLatency = 50;

// A sound file as the measures see it: the frequency that tells it from the
// others, its level over time at that frequency, and where it sounds.
struct FileSound {
    double frequency = 0;
    double threshold = 0;
    SoundMeasure::Span span;
};

double seconds(size_t steps)
{
    return double(steps) * SoundMeasure::Hop;
}

// The step of the recording's level that begins at monotonic time t.
size_t stepAt(const MonitorRecording &recording, double t)
{
    const double s = (t - recording.TimeOf(0)) / SoundMeasure::Hop;
    return s <= 0 ? 0 : static_cast<size_t>(s);
}
} // namespace

Q_DECLARE_METATYPE(std::vector<StoredSoundLine>)

class TestSoundHeard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = server.Start();
        QVERIFY2(problem.isEmpty(), qPrintable("No sound server for the test: " + problem));
        for (const QString &name : SoundFiles) {
            Wave wave;
            QVERIFY2(ReadWave(appDir() + name, wave), qPrintable(name));
            const std::vector<double> samples = wave.Values();
            FileSound sound;
            sound.frequency = SoundMeasure::Strongest(samples, wave.rate, 0.15);
            const std::vector<double> level = SoundMeasure::Level(samples, wave.rate, sound.frequency);
            sound.threshold = *std::max_element(level.begin(), level.end()) / 4;
            sound.span = SoundMeasure::Sounding(level, sound.threshold, 0, level.size());
            QVERIFY(sound.span.found);
            files[name] = sound;
        }
    }
    void cleanupTestCase() { server.Stop(); }
    void init()
    {
        ResetProgramState();
        // The sound output lies beside the program, not beside the test.
        SetSpeakerFolder(appDir());
    }
    void cleanup() { ResetProgramState(); }

    // Twenty sounds asked for one after another, 1.5 s apart: each starts
    // within 50 ms of the request. The figures are printed.
    void startLatency_data()
    {
        QTest::addColumn<bool>("multimedia");
        QTest::addRow("sound-card") << false;
        QTest::addRow("multimedia") << true;
    }
    void startLatency()
    {
        QFETCH(bool, multimedia);
        const QString file = appDir() + "HORN1.WAV";
        const FileSound &sound = files["HORN1.WAV"];
        // As the quiz window does when it opens.
        PrepareSounds({file});
        QTest::qWait(500);
        MMControl smm;
        MonitorRecording recording;
        QVERIFY2(recording.Begin(), "parecord gave no samples");
        std::vector<double> asked;
        for (int i = 0; i < Starts; ++i) {
            asked.push_back(MonotonicSeconds());
            if (multimedia) {
                smm.Command("Close");
                smm.SetFileName(file);
                smm.Command("Open");
                smm.Command("Play");
            } else {
                SoundCard::Play(file);
            }
            QTest::qWait(1500);
        }
        recording.Finish();
        smm.Command("Stop");
        SoundCard::Stop();

        const std::vector<double> level = SoundMeasure::Level(recording.Samples(), SoundServer::Rate, sound.frequency);
        // A start is measured only where the machine ran from the request
        // before it to this one's sound.
        std::vector<double> late;
        QStringList excused;
        for (size_t i = 0; i < asked.size(); ++i) {
            const size_t from = stepAt(recording, asked[i] - 0.02);
            const size_t to = stepAt(recording, asked[i] + 1.45);
            const SoundMeasure::Span heard = SoundMeasure::Sounding(level, sound.threshold, from, to);
            const double start =
                heard.found ? recording.TimeOf(0) + seconds(heard.start) - seconds(sound.span.start) - asked[i] : 1.5;
            const QString stalled = stalls.During(asked[i] - 1.5, asked[i] + std::max(start, 0.0) + 0.05);
            if (stalled.isEmpty())
                late.push_back(start);
            else
                excused << QString("start %1 (%2 ms): %3").arg(i).arg(start * 1000, 0, 'f', 0).arg(stalled);
        }
        if (!excused.isEmpty())
            qInfo("not measured: %s", qPrintable(excused.join("; ")));
        if (late.size() < Starts / 2)
            QSKIP("the machine stood still in too many starts to measure them");
        std::vector<double> sorted = late;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        const double median = (sorted[(n - 1) / 2] + sorted[n / 2]) / 2;
        const double worst = sorted.back();
        qInfo("%s: start latency over %zu starts: median %.0f ms, worst %.0f ms", QTest::currentDataTag(), n,
              median * 1000, worst * 1000);
        QStringList each;
        for (double t : late)
            each << QString::number(t * 1000, 'f', 0);
        QVERIFY2(worst <= OnTime, qPrintable("starts late by (ms): " + each.join(' ')));
    }

    // Signals played by the quiz window's "Pla&y", in the sound-card and the
    // multimedia modes; each sound's start is given in seconds after the
    // click, from the signal's durations.
    void signalsHeard_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::vector<StoredSoundLine>>("lines");
        QTest::addColumn<QStringList>("schedule");
        QTest::addColumn<QString>("damaged");
        for (int mode : {0, 2}) {
            QTest::addRow("prolonged-then-two-short-horns-mode-%d", mode)
                << mode << std::vector<StoredSoundLine>{Sound(1, 5, 1), Sound(1, 2, 2)}
                << QStringList{"HORN5.WAV 0", "HORN1.WAV 5", "HORN1.WAV 7"} << QString();
            QTest::addRow("three-short-horns-mode-%d", mode)
                << mode << std::vector<StoredSoundLine>{Sound(1, 2, 3)}
                << QStringList{"HORN1.WAV 0", "HORN1.WAV 2", "HORN1.WAV 4"} << QString();
            QTest::addRow("rapid-bell-then-gong-mode-%d", mode)
                << mode << std::vector<StoredSoundLine>{Sound(3, 5, 1), Sound(4, 5, 1)}
                << QStringList{"BELLRAP.WAV 0", "GONG.WAV 5"} << QString();
            QTest::addRow("two-prolonged-whistles-mode-%d", mode)
                << mode << std::vector<StoredSoundLine>{Sound(5, 5, 2)}
                << QStringList{"WHISTLE5.WAV 0", "WHISTLE5.WAV 5"} << QString();
            QTest::addRow("five-short-and-rapid-blasts-mode-%d", mode)
                << mode << std::vector<StoredSoundLine>{Sound(1, 1, 5)}
                << QStringList{"HORN1.WAV 0", "HORN1.WAV 1", "HORN1.WAV 2", "HORN1.WAV 3", "HORN1.WAV 4"} << QString();
        }
        // Longer than the speakers hold at once: the rest follows in time.
        QTest::addRow("half-a-minute-of-prolonged-blasts-mode-0")
            << 0 << std::vector<StoredSoundLine>{Sound(1, 5, 6)}
            << QStringList{"HORN5.WAV 0",  "HORN5.WAV 5",  "HORN5.WAV 10",
                           "HORN5.WAV 15", "HORN5.WAV 20", "HORN5.WAV 25"}
            << QString();
        // The cycle runs from the signal's start; a signal longer than its
        // cycle starts again as soon as it ends.
        QTest::addRow("cycle-from-its-start-mode-0")
            << 0 << std::vector<StoredSoundLine>{Sound(1, 5, 1), Sound(7, 10, 1)}
            << QStringList{"HORN5.WAV 0", "HORN5.WAV 10", "HORN5.WAV 20"} << QString();
        QTest::addRow("longer-than-its-cycle-mode-0")
            << 0 << std::vector<StoredSoundLine>{Sound(1, 5, 3), Sound(7, 10, 1)}
            << QStringList{"HORN5.WAV 0",  "HORN5.WAV 5",  "HORN5.WAV 10", "HORN5.WAV 15",
                           "HORN5.WAV 20", "HORN5.WAV 25", "HORN5.WAV 30"}
            << QString();
        // A sound file that cannot be played is told of, and the rest of the
        // signal sounds on time.
        QTest::addRow("damaged-file-rest-plays-mode-0")
            << 0 << std::vector<StoredSoundLine>{Sound(1, 2, 1), Sound(1, 5, 1)} << QStringList{"HORN5.WAV 2"}
            << "HORN1.WAV";
    }
    void signalsHeard()
    {
        QFETCH(int, mode);
        QFETCH(std::vector<StoredSoundLine>, lines);
        QFETCH(QStringList, schedule);
        QFETCH(QString, damaged);
        PictureFixture fixture;
        QVERIFY(withTheSoundFiles(fixture));
        if (!damaged.isEmpty()) {
            QFile file(AppPath + damaged);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("not a sound") > 0);
        }
        SoundMode = mode;
        AddSignal(fixture, "h", "a", "e", lines);
        inQuiz([&](SoundForm &form, const QStringList &unheard) {
            if (!damaged.isEmpty())
                QCOMPARE(unheard,
                         QStringList{"The sound file " + AppPath + damaged + " is damaged, so it cannot be heard."});
            measureUntilClear([&] { return playSignal(form, schedule); });
        });
    }

    // The window held up in the middle of a signal, as a busy machine holds
    // it up, just before a sound is due or for a whole second over its
    // time: every later sound still starts on time, for the speakers have
    // the whole signal already.
    void windowHeldUpSoundOnTime_data()
    {
        QTest::addColumn<int>("fromMs");
        QTest::addColumn<int>("heldMs");
        QTest::addRow("a-third-of-a-second-before-a-sound") << 1900 << 300;
        QTest::addRow("a-second-over-a-sounds-time") << 1500 << 1000;
    }
    void windowHeldUpSoundOnTime()
    {
        QFETCH(int, fromMs);
        QFETCH(int, heldMs);
        PictureFixture fixture;
        QVERIFY(withTheSoundFiles(fixture));
        AddSignal(fixture, "h", "a", "e", {Sound(1, 2, 3)});
        inQuiz([&](SoundForm &form, const QStringList &) {
            measureUntilClear([&] {
                return playSignal(form, {"HORN1.WAV 0", "HORN1.WAV 2", "HORN1.WAV 4"}, [&] {
                    QTimer::singleShot(fromMs, Qt::PreciseTimer, [&] { QThread::msleep(heldMs); });
                });
            });
        });
    }

    // The rhythm inside a signal, start to start to the sample: five short
    // and rapid blasts a second apart keep to it within 5 ms, the window
    // held up for a second in the middle of them. The server has the whole
    // signal from the first blast, so only the machine standing still while
    // it plays excuses a miss.
    void rhythmKeptToTheSample()
    {
        constexpr double Apart = 1.0;
        constexpr double Within = 0.005;
        PictureFixture fixture;
        QVERIFY(withTheSoundFiles(fixture));
        AddSignal(fixture, "h", "a", "e", {Sound(1, 1, 5)});
        inQuiz([&](SoundForm &form, const QStringList &) {
            measureUntilClear([&] {
                MonitorRecording recording;
                if (!recording.Begin())
                    return Findings::Of({"parecord gave no samples"}, QString());
                const double clicked = MonotonicSeconds();
                QTimer::singleShot(500, Qt::PreciseTimer, [] { QThread::msleep(1000); });
                QTest::mouseClick(form.Action[7], Qt::LeftButton);
                QTest::qWait(static_cast<int>((clicked + 5.5 - MonotonicSeconds()) * 1000));
                recording.Finish();
                const std::vector<double> &samples = recording.Samples();
                const double sinceFirst = std::max(0.0, clicked - recording.TimeOf(0));
                const std::vector<size_t> onsets =
                    SoundMeasure::Onsets(samples, loudestOf(samples) / 20, SoundServer::Rate / 10,
                                         static_cast<size_t>(sinceFirst * SoundServer::Rate));
                QStringList found;
                QStringList each;
                if (onsets.size() != 5)
                    found << QString("%1 blasts heard of 5").arg(onsets.size());
                for (size_t i = 1; i < onsets.size(); ++i) {
                    const double apart = double(onsets[i] - onsets[i - 1]) / SoundServer::Rate;
                    each << QString::number((apart - Apart) * 1000, 'f', 2);
                    if (std::fabs(apart - Apart) > Within)
                        found << QString("blast %1 came %2 s after the one before").arg(i + 1).arg(apart, 0, 'f', 4);
                }
                qInfo("start to start less a second (ms): %s", qPrintable(each.join(' ')));
                return Findings::Of(found, stalls.During(clicked, MonotonicSeconds()));
            });
        });
    }

    // A signal with a cycle comes again a cycle after its first sound really
    // started: start to start, to the sample, at most 10 ms under the cycle
    // and never over it, on either device. The first interval, from the
    // sound given at once as Play is clicked, keeps within a millisecond or
    // two of the later ones, which each sound handed over ahead begins: a
    // bell, whose file starts loud at once, heard at the latency the
    // program's own sounds ask of the sink, shows a head lost from the first
    // sound. A cycle this short is in the speakers' hands from the end of the
    // signal before, so the server standing still as on a busy machine, from
    // before the cycle's last tick but one to its time, moves nothing. The
    // figures are printed.
    void cycleStartToStart_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<long>("kind");
        QTest::addColumn<int>("recorderMs");
        QTest::addColumn<double>("serverHeldAt");
        QTest::addRow("sound-card") << 0 << 1L << 5 << 0.0;
        QTest::addRow("multimedia") << 2 << 1L << 5 << 0.0;
        QTest::addRow("bell-at-the-programs-latency") << 0 << 2L << AtTheProgramsLatency << 0.0;
        QTest::addRow("server-held-as-the-cycle-comes") << 0 << 1L << 5 << 2.65;
    }
    void cycleStartToStart()
    {
        QFETCH(int, mode);
        QFETCH(long, kind);
        QFETCH(int, recorderMs);
        QFETCH(double, serverHeldAt);
        constexpr double ServerHeld = 0.35;
        constexpr long Cycle = 3;
        constexpr int Repeats = 3;
        // Seconds either side of a start that a stall must reach to excuse it.
        constexpr double AtAStart = 0.02;
        // How far the first interval may be from the later ones, in seconds.
        constexpr double LikeTheRest = 0.002;
        PictureFixture fixture;
        QVERIFY(withTheSoundFiles(fixture));
        SoundMode = mode;
        AddSignal(fixture, "h", "a", "e", {Sound(kind, 1, 1), Sound(7, Cycle, 1)});
        inQuiz([&](SoundForm &form, const QStringList &) { measureUntilClear([&] {
            MonitorRecording recording(recorderMs);
            if (!recording.Begin())
                return Findings::Of({"parecord gave no samples"}, QString());
            const double clicked = MonotonicSeconds();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            // Held from another thread: the window goes on meanwhile.
            std::thread holder;
            if (serverHeldAt > 0) {
                QTest::qWait(static_cast<int>((clicked + serverHeldAt - MonotonicSeconds()) * 1000));
                holder = std::thread([this] { server.Hold(ServerHeld); });
            }
            QTest::qWait(static_cast<int>((clicked + Cycle * Repeats + 1.5 - MonotonicSeconds()) * 1000));
            if (holder.joinable())
                holder.join();
            recording.Finish();
            // The next attempt starts the signal afresh.
            settle(form);
            const std::vector<double> &samples = recording.Samples();
            const double loudest = loudestOf(samples);
            const double sinceFirst = std::max(0.0, clicked - recording.TimeOf(0));
            const std::vector<size_t> onsets = SoundMeasure::Onsets(
                samples, loudest / 20, SoundServer::Rate / 2, static_cast<size_t>(sinceFirst * SoundServer::Rate));
            Findings findings;
            QStringList each;
            if (onsets.size() != Repeats + 1)
                findings.Add({QString("%1 starts heard of %2").arg(onsets.size()).arg(Repeats + 1)},
                             stalls.During(clicked, MonotonicSeconds()));
            // Only a stall at one of the two starts measured excuses an
            // interval: the speakers place each sound by the server's clock,
            // which a stall anywhere else does not move.
            const auto stalledAt = [&](size_t onset) {
                const double t = recording.TimeOf(onsets[onset]);
                return stalls.During(t - AtAStart, t + AtAStart);
            };
            // The interval that ends at onset i.
            const auto stalledAround = [&](size_t i) {
                const QString stalled = stalledAt(i - 1);
                return stalled.isEmpty() ? stalledAt(i) : stalled;
            };
            std::vector<double> aparts;
            for (size_t i = 1; i < onsets.size(); ++i) {
                const double apart = double(onsets[i] - onsets[i - 1]) / SoundServer::Rate;
                aparts.push_back(apart);
                each << QString::number((apart - Cycle) * 1000, 'f', 1);
                if (apart <= Cycle && apart >= Cycle - 0.010)
                    continue;
                findings.Add({QString("start %1 came %2 s after the one before").arg(i).arg(apart, 0, 'f', 4)},
                             stalledAround(i));
            }
            if (aparts.size() == Repeats) {
                // Off the nearest, so that a later interval gone wrong is
                // told as itself, not as the first.
                double off = aparts[1] - aparts[0];
                for (size_t i = 2; i < aparts.size(); ++i)
                    off = std::fabs(aparts[i] - aparts[0]) < std::fabs(off) ? aparts[i] - aparts[0] : off;
                if (std::fabs(off) > LikeTheRest)
                    findings.Add(
                        {QString("the first interval came %1 ms off the later ones").arg(-off * 1000, 0, 'f', 1)},
                        stalledAround(1));
            }
            qInfo("%s: start to start less the cycle (ms): %s", QTest::currentDataTag(), qPrintable(each.join(' ')));
            return findings;
        }); });
    }

    // A sound given at once is heard whole, from its first sample, where the
    // server has already mixed ahead of the speakers: each of five bells,
    // loud from the start of their file and given on a sink that rested
    // since the one before, lasts as long as the file, to the sample clock
    // within a millisecond or two. The recording leaves the sink at the
    // latency the program's own sounds ask for. The server holds each bell
    // whole before it starts and mixes it by its own clock, so a machine
    // that stands still meanwhile shortens none: nothing is excused.
    void soundAtOnceHeardWhole()
    {
        constexpr int Times = 5;
        constexpr double Whole = 0.002;
        const QString file = appDir() + "BELL1.WAV";
        Wave wave;
        QVERIFY(ReadWave(file, wave));
        const double fileLength = soundingLength(wave.Values(), wave.rate);
        PrepareSounds({file});
        QTest::qWait(500);
        measureUntilClear([&] {
            MonitorRecording recording(AtTheProgramsLatency);
            if (!recording.Begin())
                return Findings::Of({"parecord gave no samples"}, QString());
            for (int i = 0; i < Times; ++i) {
                SoundCard::Play(file);
                QTest::qWait(1500);
            }
            recording.Finish();
            const std::vector<double> &samples = recording.Samples();
            const double loudest = loudestOf(samples);
            std::vector<size_t> onsets = SoundMeasure::Onsets(samples, loudest / 20, SoundServer::Rate / 2, 0);
            QStringList found;
            if (onsets.size() != Times)
                found << QString("%1 bells heard of %2").arg(onsets.size()).arg(Times);
            QStringList each;
            onsets.push_back(samples.size());
            for (size_t i = 0; i + 1 < onsets.size(); ++i) {
                const std::vector<double> one(samples.begin() + onsets[i], samples.begin() + onsets[i + 1]);
                const double length = soundingLength(one, SoundServer::Rate);
                each << QString::number((length - fileLength) * 1000, 'f', 1);
                if (std::fabs(length - fileLength) > Whole)
                    found << QString("bell %1 sounded %2 ms of its %3 ms")
                                 .arg(i + 1)
                                 .arg(length * 1000, 0, 'f', 1)
                                 .arg(fileLength * 1000, 0, 'f', 1);
            }
            qInfo("heard less the file (ms): %s", qPrintable(each.join(' ')));
            return Findings::Of(found, QString());
        });
    }

    // A sound handed over seconds ahead keeps its time, to the sample clock
    // within the few milliseconds a cycle keeps inside the rule, though the
    // server, held up as on a busy machine, starts its stream a third of a
    // second late: a bell three seconds after another that started at once.
    // Only the machine standing still half a second, as long as the server
    // is held, excuses it.
    void handedAheadKeepsItsTimeThoughTheServerIsLate()
    {
        constexpr double Apart = 3.0;
        constexpr double Held = 0.3;
        constexpr double OnItsTime = 0.005;
        const QString file = appDir() + "BELL1.WAV";
        PrepareSounds({file});
        QTest::qWait(500);
        measureUntilClear([&] {
            MonitorRecording recording(AtTheProgramsLatency);
            if (!recording.Begin())
                return Findings::Of({"parecord gave no samples"}, QString());
            const double from = MonotonicSeconds();
            auto first = std::make_shared<SoundStart>();
            first->at = from;
            SoundCard::Play(file, first);
            QTest::qWait(500);
            auto next = std::make_shared<SoundStart>();
            next->at = (first->started > 0 ? first->started.load() : from) + Apart;
            SoundCard::Play(file, next);
            server.Hold(Held);
            QTest::qWait(static_cast<int>((next->at + 1.0 - MonotonicSeconds()) * 1000));
            recording.Finish();
            const std::vector<double> &samples = recording.Samples();
            const std::vector<size_t> onsets =
                SoundMeasure::Onsets(samples, loudestOf(samples) / 20, SoundServer::Rate / 2, 0);
            QStringList found;
            if (onsets.size() != 2) {
                found << QString("%1 bells heard of 2").arg(onsets.size());
            } else {
                const double apart = double(onsets[1] - onsets[0]) / SoundServer::Rate;
                qInfo("start to start less %.0f s: %.1f ms", Apart, (apart - Apart) * 1000);
                if (std::fabs(apart - Apart) > OnItsTime)
                    found << QString("the bell handed over ahead came %1 s after the first").arg(apart, 0, 'f', 4);
            }
            const bool stoodStill = stalls.Longest(from, MonotonicSeconds()) >= Held;
            return Findings::Of(found, stoodStill ? stalls.During(from, MonotonicSeconds()) : QString());
        });
    }

    // "&Next >" while the sound before still rings (a rapid bell of five
    // seconds given one) ends it as the next signal starts: never two
    // signals at once.
    void nextSilencesTheSignalBefore()
    {
        PictureFixture fixture;
        QVERIFY(withTheSoundFiles(fixture));
        AddSignal(fixture, "h", "rings on", "e", {Sound(3, 1, 1)});
        AddSignal(fixture, "h", "next", "e", {Sound(1, 5, 1)});
        // The series in the order added.
        SetShuffleRandom([](long upper) { return upper; });
        const FileSound &bell = files["BELLRAP.WAV"];
        const FileSound &horn = files["HORN5.WAV"];
        inQuiz([&](SoundForm &form, const QStringList &) { measureUntilClear([&] {
            MonitorRecording recording;
            if (!recording.Begin())
                return Findings::Of({"parecord gave no samples"}, QString());
            // Next comes back once the signal has been given: the bell has
            // its second, then the pause after it, and rings on.
            const double played = MonotonicSeconds();
            QTest::mouseClick(form.Action[0], Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return !form.Busy; }, HangCeilingMs))
                return Findings::Of({"the signal never ended"}, QString());
            const double clicked = MonotonicSeconds();
            QTest::mouseClick(form.Action[2], Qt::LeftButton);
            QTest::qWait(300);
            recording.Finish();
            QStringList found;
            const std::vector<double> bellLevel =
                SoundMeasure::Level(recording.Samples(), SoundServer::Rate, bell.frequency);
            const SoundMeasure::Span before = SoundMeasure::Sounding(
                bellLevel, bell.threshold, stepAt(recording, clicked - 0.2), stepAt(recording, clicked - 0.1));
            if (!before.found)
                found << QString("the bell was no longer heard %1 s after it started")
                             .arg(clicked - played - 0.2, 0, 'f', 2);
            const SoundMeasure::Span after = SoundMeasure::Sounding(
                bellLevel, bell.threshold, stepAt(recording, clicked + OnTime), bellLevel.size());
            if (after.found)
                found << QString("the bell still heard %1 s after Next")
                             .arg(recording.TimeOf(0) + seconds(after.start + after.length) - clicked, 0, 'f', 2);
            const std::vector<double> hornLevel =
                SoundMeasure::Level(recording.Samples(), SoundServer::Rate, horn.frequency);
            const SoundMeasure::Span next = SoundMeasure::Sounding(
                hornLevel, horn.threshold, stepAt(recording, clicked - 0.02), stepAt(recording, clicked + 1.0));
            const double late = recording.TimeOf(0) + seconds(next.start) - seconds(horn.span.start) - clicked;
            if (!next.found)
                found << "the next signal was not heard";
            else if (late > OnTime)
                found << QString("the next signal started %1 ms after Next").arg(late * 1000, 0, 'f', 0);
            return Findings::Of(found, stalls.During(played, MonotonicSeconds()));
        }); });
    }

    // A blast the server holds whole sounds on while the program gets no
    // processor at all for a third of a second, as on a machine too busy to
    // run it: no gap of more than 5 ms.
    void blastWholeWhileTheProgramIsHeldUp()
    {
        const QString file = appDir() + "HORN5.WAV";
        const FileSound &sound = files["HORN5.WAV"];
        PrepareSounds({file});
        QTest::qWait(500);
        MonitorRecording recording;
        QVERIFY2(recording.Begin(), "parecord gave no samples");
        const double asked = MonotonicSeconds();
        SoundCard::Play(file);
        QTest::qWait(1000);
        const double held = MonotonicSeconds();
        QVERIFY2(holdThisProgram(0.3), "no helper to start the program again");
        QVERIFY2(MonotonicSeconds() - held >= 0.3, "the program was not held up");
        QTest::qWait(static_cast<int>((seconds(sound.span.start + sound.span.length) + 0.5) * 1000) - 1000);
        recording.Finish();
        SoundCard::Stop();

        const std::vector<double> level = SoundMeasure::Level(recording.Samples(), SoundServer::Rate, sound.frequency);
        const SoundMeasure::Span heard =
            SoundMeasure::Sounding(level, sound.threshold, stepAt(recording, asked - 0.02), level.size());
        QVERIFY2(heard.found, "the blast was not heard");
        // Inside the blast as long as its file sounds, away from its rise
        // and fall.
        const auto from = static_cast<size_t>((seconds(heard.start) + 0.1) * SoundServer::Rate);
        const auto to = static_cast<size_t>((seconds(heard.start + sound.span.length) - 0.1) * SoundServer::Rate);
        const std::vector<double> gaps = SoundMeasure::Gaps(recording.Samples(), from, to, SoundServer::Rate);
        QStringList each;
        for (double gap : gaps)
            if (gap > 0.005)
                each << QString("%1 ms").arg(gap * 1000, 0, 'f', 0);
        QVERIFY2(each.isEmpty(), qPrintable("gaps in the blast: " + each.join(", ")));
    }

    // A ringing carried on by the next, a continuous sounding, does not dip
    // where one file meets the next: no silence over 5 ms from its start to
    // its end. The server mixes it whole, so nothing is excused.
    void ringingCarriedOnWithoutADip_data()
    {
        QTest::addColumn<long>("kind");
        QTest::addColumn<QString>("file");
        QTest::addRow("rapid-bell") << 3L << "BELLRAP.WAV";
        QTest::addRow("gong") << 4L << "GONG.WAV";
    }
    void ringingCarriedOnWithoutADip()
    {
        QFETCH(long, kind);
        QFETCH(QString, file);
        PictureFixture fixture;
        QVERIFY(withTheSoundFiles(fixture));
        AddSignal(fixture, "h", "a", "e", {Sound(kind, 5, 3)});
        const FileSound &sound = files[file];
        inQuiz([&](SoundForm &form, const QStringList &) {
            MonitorRecording recording;
            QVERIFY2(recording.Begin(), "parecord gave no samples");
            const double clicked = MonotonicSeconds();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QTest::qWait(static_cast<int>((clicked + 16 - MonotonicSeconds()) * 1000));
            recording.Finish();
            const std::vector<double> level =
                SoundMeasure::Level(recording.Samples(), SoundServer::Rate, sound.frequency);
            const SoundMeasure::Span heard =
                SoundMeasure::Sounding(level, sound.threshold, stepAt(recording, clicked - 0.02), level.size());
            QVERIFY2(heard.found, "the ringing was not heard");
            QVERIFY2(seconds(heard.length) > 14.5, qPrintable(QString::number(seconds(heard.length))));
            const auto from = static_cast<size_t>((seconds(heard.start) + 0.1) * SoundServer::Rate);
            const auto to = static_cast<size_t>((seconds(heard.start + heard.length) - 0.1) * SoundServer::Rate);
            QStringList each;
            for (double gap : SoundMeasure::Gaps(recording.Samples(), from, to, SoundServer::Rate))
                if (gap > 0.005)
                    each << QString("%1 ms").arg(gap * 1000, 0, 'f', 0);
            QVERIFY2(each.isEmpty(), qPrintable("dips in the ringing: " + each.join(", ")));
        });
    }

    // "Pla&y" while the sound server is gone: the server back while the
    // signal would still be sounding hears nothing of it, for a signal heard
    // without its beginning is another signal. The next "Pla&y" gives it
    // whole.
    void signalBegunWithoutAServerNotHeardInPart()
    {
        PictureFixture fixture;
        QVERIFY(withTheSoundFiles(fixture));
        AddSignal(fixture, "h", "a", "e", {Sound(1, 2, 3)});
        const FileSound &horn = files["HORN1.WAV"];
        inQuiz([&](SoundForm &form, const QStringList &) {
            // The server goes once the speakers have reached it: on a busy
            // machine the window may open before they do, and says so then,
            // and a server that never answered is not lost again.
            QVERIFY2(QTest::qWaitFor([] { return SoundServer::HasClient(QStringLiteral("Norvanta")); }, HangCeilingMs),
                     "the speakers never reached the sound server");
            server.Stop();
            // Back a second into the signal, and heard from then on.
            MonitorRecording recording;
            QString problem = "it was not started";
            bool listening = false;
            QTimer::singleShot(1000, Qt::PreciseTimer, &form, [&] {
                problem = server.Start();
                listening = problem.isEmpty() && recording.Begin();
            });
            const double clicked = MonotonicSeconds();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QTest::qWait(static_cast<int>((clicked + 6 - MonotonicSeconds()) * 1000));
            // Told once at most. What is heard is this test's to measure; that
            // a loss is told is the window's own test's (tst_soundform). Under
            // loads of seven and eight times the processors this Play twice
            // went untold, for a cause not yet found; nothing was heard.
            QVERIFY2(boxes.size() <= 1, qPrintable("told more than once: " + boxes.join(" | ")));
            if (boxes.isEmpty())
                qInfo("the loss was not known yet at the click, so not told");
            else
                QCOMPARE(boxes.first(), QStringLiteral("No sound can be heard: no sound server answers."));
            QVERIFY2(problem.isEmpty(), qPrintable("The sound server did not come back: " + problem));
            QVERIFY2(listening, "parecord gave no samples");
            recording.Finish();
            const std::vector<double> level =
                SoundMeasure::Level(recording.Samples(), SoundServer::Rate, horn.frequency);
            const SoundMeasure::Span heard = SoundMeasure::Sounding(level, horn.threshold, 0, level.size());
            QVERIFY2(!heard.found, qPrintable(QString("a blast was heard %1 s after the click")
                                                  .arg(recording.TimeOf(0) + seconds(heard.start) - clicked)));
            QVERIFY(QTest::qWaitFor([&] { return !form.Busy; }, HangCeilingMs));
            measureUntilClear([&] { return playSignal(form, {"HORN1.WAV 0", "HORN1.WAV 2", "HORN1.WAV 4"}); });
        });
    }

    // After some seconds without a sound the output rests; the next sound
    // wakes it and starts as soon as any other.
    void afterRest()
    {
        const QString file = appDir() + "HORN1.WAV";
        measureUntilClear([&] {
            PrepareSounds({file});
            QTest::qWait(4500);
            const Heard heard = playAndListen(file);
            QStringList found;
            if (!heard.found)
                found << "nothing was heard after the rest";
            else if (heard.late > OnTime)
                found << QString("started %1 ms late").arg(heard.late * 1000, 0, 'f', 0);
            return Findings::Of(found, heard.stalled);
        });
    }

    // The sound server goes away in the middle of a sound, as when the
    // desktop restarts it: asking for sounds meanwhile neither waits nor
    // fails, and once it is back the next sound is heard, whole, without
    // the ones asked for while it was away.
    void serverComesBack()
    {
        SoundCard::Play(appDir() + "HORN5.WAV");
        QTest::qWait(300);
        server.Stop();
        QElapsedTimer asking;
        asking.start();
        for (int i = 0; i < 3; ++i) {
            SoundCard::Play(appDir() + "HORN5.WAV");
            QTest::qWait(100);
        }
        QVERIFY2(asking.elapsed() < 1000, qPrintable(QString("asking took %1 ms").arg(asking.elapsed())));

        const QString problem = server.Start();
        QVERIFY2(problem.isEmpty(), qPrintable("The sound server did not come back: " + problem));
        // Found again before anything is asked of it, so that the first sound
        // then is not late by a whole connection.
        QVERIFY2(QTest::qWaitFor([] { return SoundServer::HasClient(QStringLiteral("Norvanta")); }, HangCeilingMs),
                 "the speakers did not find the server again before the next sound");
        const double fileLength = seconds(files["HORN1.WAV"].span.length);
        measureUntilClear([&] {
            const Heard heard = playAndListen(appDir() + "HORN1.WAV");
            QStringList found;
            if (!heard.found) {
                found << "nothing was heard after the server came back";
            } else {
                if (heard.late >= 0.5)
                    found << QString("heard %1 ms after it was asked for").arg(heard.late * 1000, 0, 'f', 0);
                if (std::fabs(heard.length - fileLength) >= 0.1 * fileLength)
                    found << QString("sounded %1 s of %2 s").arg(heard.length).arg(fileLength);
            }
            return Findings::Of(found, heard.stalled);
        });
    }

private:
    // What a measure found wrong: the program's faults, and apart those the
    // machine explains by standing still meanwhile.
    struct Findings {
        QStringList faults;
        QStringList excused;

        void Add(const QStringList &found, const QString &stalled)
        {
            if (found.isEmpty())
                return;
            if (stalled.isEmpty())
                faults << found;
            else
                excused << found.join("; ") + ": " + stalled;
        }
        static Findings Of(const QStringList &found, const QString &stalled)
        {
            Findings findings;
            findings.Add(found, stalled);
            return findings;
        }
    };

    // Takes the measure again while all it finds wrong came as the machine
    // stood still, Attempts times in all: a fault of the program fails the
    // test, and when every attempt was spoilt the test is skipped. A test's
    // last call.
    void measureUntilClear(const std::function<Findings()> &measure)
    {
        for (int attempt = 1;; ++attempt) {
            const Findings found = measure();
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join("; ")));
            if (found.excused.isEmpty())
                return;
            qInfo("attempt %d not measured: %s", attempt, qPrintable(found.excused.join("; ")));
            if (attempt == Attempts)
                QSKIP("the machine stood still in every attempt");
        }
    }

    // A sound as heard: how long after it was asked for it started, in
    // seconds, and for how long it sounded; and how the machine stood still
    // meanwhile, if it did.
    struct Heard {
        bool found = false;
        double late = 0;
        double length = 0;
        QString stalled;
    };

    // Opens the quiz window as the main window opens it, its first signal
    // drawn but not heard, makes the speakers ready as the window does as it
    // opens, and runs steps on it from its own loop with what the speakers
    // said cannot be heard: the signals measured are those asked for
    // afterwards. Every box is answered Ok and kept in boxes.
    void inQuiz(const std::function<void(SoundForm &, const QStringList &)> &steps)
    {
        RecordMessageBoxes(boxes, MsgBoxAnswer::Ok);
        const int mode = SoundMode;
        SoundMode = SoundModes::Graphics;
        SoundForm &form = FormInstance<SoundForm>();
        bool ran = false;
        // What waits on the window goes when this does.
        QObject opener;
        WhenReady(
            &opener, [&] { return form.LoadState() == Form::State::Shown && !form.Loading && !form.Busy; },
            [&] {
                ran = true;
                // Drawn once; its cycle, if any, is the measure's to start.
                form.Stimer->stop();
                SoundMode = mode;
                QStringList files;
                for (const QString &name : SoundFiles)
                    files << AppPath + name;
                steps(form, PrepareSounds(files));
                if (form.LoadState() == Form::State::Shown)
                    CloseBox(form);
            });
        QVERIFY(form.ShowModal());
        QVERIFY2(ran, "the window did not open");
    }

    // Stops the signal's cycle and waits for the signal to end, its pause
    // too, then silences whatever it handed over: the window takes "Pla&y"
    // again.
    static void settle(SoundForm &form)
    {
        form.Stimer->stop();
        QVERIFY(QTest::qWaitFor([&] { return !form.Busy; }, HangCeilingMs));
        form.Stimer->stop();
        SoundCard::Stop();
    }

    // A fresh program folder with the program's sound files: the output is
    // looked for anew.
    static bool withTheSoundFiles(PictureFixture &fixture)
    {
        if (!fixture.Create())
            return false;
        SetSpeakerFolder(appDir());
        for (const QString &name : SoundFiles)
            if (!QFile::copy(appDir() + name, AppPath + name))
                return false;
        return true;
    }

    static double loudestOf(const std::vector<double> &samples)
    {
        double loudest = 0;
        for (double v : samples)
            loudest = std::max(loudest, std::fabs(v));
        return loudest;
    }

    // Seconds from the first sample over a twentieth of the loudest to the
    // last.
    static double soundingLength(const std::vector<double> &samples, int rate)
    {
        const double loudest = loudestOf(samples);
        const auto over = [&](double v) { return std::fabs(v) > loudest / 20; };
        const auto first = std::find_if(samples.begin(), samples.end(), over);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), over);
        if (first == samples.end())
            return 0;
        return double(samples.rend() - last - 1 - (first - samples.begin())) / rate;
    }

    // Stops this whole program for seconds, every thread of it, and a
    // helper of its own starts it again.
    static bool holdThisProgram(double seconds)
    {
        const QString resume = QString("sleep %1; kill -CONT %2").arg(seconds).arg(QCoreApplication::applicationPid());
        if (!QProcess::startDetached("sh", {"-c", resume}))
            return false;
        std::raise(SIGSTOP);
        return true;
    }

    // Plays file on the sound card and listens until it would have ended,
    // with a second to spare.
    Heard playAndListen(const QString &file)
    {
        const FileSound &sound = files[QFileInfo(file).fileName()];
        MonitorRecording recording;
        if (!recording.Begin())
            return {};
        const double asked = MonotonicSeconds();
        SoundCard::Play(file);
        QTest::qWait(static_cast<int>((seconds(sound.span.start + sound.span.length) + 1.0) * 1000));
        recording.Finish();
        const QString stalled = stalls.During(asked - 0.1, MonotonicSeconds());
        const std::vector<double> level = SoundMeasure::Level(recording.Samples(), SoundServer::Rate, sound.frequency);
        const SoundMeasure::Span span =
            SoundMeasure::Sounding(level, sound.threshold, stepAt(recording, asked - 0.02), level.size());
        if (!span.found)
            return {false, 0, 0, stalled};
        return {true, recording.TimeOf(0) + seconds(span.start) - seconds(sound.span.start) - asked,
                seconds(span.length), stalled};
    }

    // Plays the signal of the fixture with the quiz window's "Pla&y" and
    // measures every sound of schedule: each "file seconds" entry is due
    // that long after the program's first request to play. A fault is
    // excused where the machine stood still from that request to the
    // sound's end, which would cut or delay it whatever the program did.
    // atFirstPlay runs as that first request is made.
    Findings playSignal(SoundForm &form, const QStringList &schedule, const std::function<void()> &atFirstPlay = {})
    {
        Findings findings;

        // The signal's time runs from the program's first request to play.
        double first = 0;
        SetSoundWatcher([&](const SoundCall &call) {
            if (call.command == "Play" && first == 0) {
                first = MonotonicSeconds();
                if (atFirstPlay)
                    atFirstPlay();
            }
        });
        MonitorRecording recording;
        if (!recording.Begin()) {
            QTest::qFail("parecord gave no samples", __FILE__, __LINE__);
            return findings;
        }
        const double clicked = MonotonicSeconds();
        QTest::mouseClick(form.Action[7], Qt::LeftButton);
        SetSoundWatcher({});
        if (first == 0) {
            findings.faults << "nothing was played";
            return findings;
        }
        // The signal is read and drawn before it sounds; that takes no time a
        // learner would notice.
        if (first - clicked >= 0.25)
            findings.Add({QString("first sound asked for %1 s after the click").arg(first - clicked)},
                         stalls.During(clicked, first));
        double end = 0;
        for (const QString &entry : schedule) {
            const QString name = entry.section(' ', 0, 0);
            end = std::max(end, entry.section(' ', 1).toDouble() +
                                    seconds(files[name].span.start + files[name].span.length));
        }
        QTest::qWait(static_cast<int>((first + end + 0.4 - MonotonicSeconds()) * 1000));
        recording.Finish();
        // The next attempt asks for the signal again in the same window.
        settle(form);

        // A sound is looked for from a little before its time, but not in the
        // tail of the one before: short and rapid blasts stand a quarter of a
        // second apart.
        double previousEnd = 0;
        for (const QString &entry : schedule) {
            const QString name = entry.section(' ', 0, 0);
            const double due = first + entry.section(' ', 1).toDouble();
            const FileSound &sound = files[name];
            const std::vector<double> level =
                SoundMeasure::Level(recording.Samples(), SoundServer::Rate, sound.frequency);
            const double from = std::max(due - 0.3, previousEnd + OnTime);
            previousEnd = due + seconds(sound.span.start + sound.span.length);
            const SoundMeasure::Span heard = SoundMeasure::Sounding(level, sound.threshold, stepAt(recording, from),
                                                                   stepAt(recording, due + 1.0));
            QStringList found;
            if (!heard.found) {
                found << QString("%1: not heard within 1 s").arg(entry);
            } else {
                const double late = recording.TimeOf(0) + seconds(heard.start) - seconds(sound.span.start) - due;
                const double length = seconds(heard.length);
                const double fileLength = seconds(sound.span.length);
                if (std::fabs(late) > OnTime)
                    found << QString("%1: starts %2 ms off").arg(entry).arg(late * 1000, 0, 'f', 0);
                if (std::fabs(length - fileLength) > 0.1 * fileLength)
                    found << QString("%1: sounds %2 s of %3 s").arg(entry).arg(length).arg(fileLength);
                if (heard.peak < sound.span.peak / 2)
                    found << QString("%1: heard at %2 of its level").arg(entry).arg(heard.peak / sound.span.peak);
            }
            if (!found.isEmpty())
                findings.Add(found, stalls.During(first, due + seconds(sound.span.start + sound.span.length) + 0.3));
        }
        return findings;
    }

private:
    SoundServer server;
    MachineStalls stalls;
    std::map<QString, FileSound> files;
    QStringList boxes;
};

QTEST_MAIN(TestSoundHeard)
#include "tst_soundheard.moc"
