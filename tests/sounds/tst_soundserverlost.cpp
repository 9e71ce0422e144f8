// The sound server going away and coming back, again and again, at any
// moment: while the speakers connect to it, while a sound plays, as the
// window closes. The window's calls into the speakers return at once every
// time, and the speakers' thread never keeps a processor busy.
//
// The rounds run in a copy of this test, so that a call that never returns
// is told as a failure, naming the call and the round, rather than hanging
// the test.

#include "SoundServer.h"

#include "platform/sound/Sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
// Set in the copy that runs the rounds.
constexpr const char *RoundsCopy = "NORVANTA_SERVER_ROUNDS";
// The server ends at a moment a little later each round, from as the
// speakers begin to connect to well after they have: somewhere in between
// the connection is all but made.
constexpr int Rounds = 400;
constexpr double StopStep = 5e-6;
constexpr double StopLatest = 2e-3;
// A call into the speakers takes a lock for microseconds; one that has not
// returned in this long waits on something that never comes, however busy
// the machine.
constexpr int CallCeilingMs = 10000;

QString appDir()
{
    return qEnvironmentVariable("NORVANTA_APP_DIR") + '/';
}

// The copy tells the test before and after each call into the speakers.
void call(int round, const char *what, const std::function<void()> &work)
{
    std::printf("call %d %s\n", round, what);
    std::fflush(stdout);
    work();
    std::printf("done\n");
    std::fflush(stdout);
}

// Seconds of processor the whole process has used.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

class TestSoundServerLost : public QObject
{
    Q_OBJECT

private slots:
    // The window plays, the server stops (ended or killed) as the speakers
    // connect to it anew, the window stops its sounds and plays again with
    // no server, which it is told once; then the server is back. Each call
    // returns within a moment, and once the rounds are over the speakers,
    // idle, use next to no processor.
    void serverStopsAndComesBack()
    {
        if (qEnvironmentVariableIsSet(RoundsCopy)) {
            RunRounds();
            return;
        }
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(RoundsCopy, "1");
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::SeparateChannels);
        copy.start(QCoreApplication::applicationFilePath(), {"serverStopsAndComesBack"});
        QVERIFY(copy.waitForStarted(HangCeilingMs));
        QString pending;
        QString output;
        QElapsedTimer inCall;
        QElapsedTimer silent;
        silent.start();
        bool calling = false;
        while (copy.state() != QProcess::NotRunning) {
            copy.waitForReadyRead(100);
            const QString more = QString::fromLocal8Bit(copy.readAllStandardOutput());
            if (!more.isEmpty())
                silent.start();
            output += more;
            pending += more;
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QString line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("call ")) {
                    calling = true;
                    inCall.start();
                    current = line.mid(5);
                } else if (line == "done") {
                    calling = false;
                }
            }
            // Between calls the copy only starts and stops its server.
            const bool hung = calling ? inCall.elapsed() > CallCeilingMs : silent.elapsed() > 2 * HangCeilingMs;
            if (hung) {
                copy.kill();
                copy.waitForFinished(HangCeilingMs);
                QFAIL(qPrintable(
                    calling ? QString("round %1 did not return within %2 s").arg(current).arg(CallCeilingMs / 1000)
                            : "the rounds stopped after " + current));
            }
        }
        output += QString::fromLocal8Bit(copy.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(copy.readAllStandardError());
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 qPrintable(output.right(3000) + errors.right(3000)));
        QVERIFY2(output.contains(QString("call %1 ").arg(Rounds - 1)), qPrintable(output.right(3000)));
    }

private:
    void RunRounds()
    {
        SoundServer server;
        SetSpeakerFolder(appDir());
        const QString file = appDir() + "HORN5.WAV";
        QStringList told;
        QString problem = server.Start();
        QVERIFY2(problem.isEmpty(), qPrintable("No sound server for the test: " + problem));
        call(0, "PrepareSounds", [&] { told << PrepareSounds({file}); });
        for (int round = 0; round < Rounds; ++round) {
            auto smm = std::make_unique<MMControl>();
            smm->SetFileName(file);
            call(round, "Play", [&] {
                told << SoundsLost();
                SoundCard::Play(file);
                smm->Command("Open");
                smm->Command("Play");
            });
            // Too short for a sleep to keep to.
            const double until = MonotonicSeconds() + std::fmod(round * StopStep, StopLatest);
            while (MonotonicSeconds() < until) {
            }
            if (round % 2)
                server.Kill();
            else
                server.Stop();
            call(round, "Stop", [&] {
                SoundCard::Stop();
                smm->Command("Stop");
            });
            call(round, "Play without a server", [&] {
                told << SoundsLost();
                SoundCard::Play(file);
            });
            problem = server.Start();
            QVERIFY2(problem.isEmpty(), qPrintable("The sound server did not come back: " + problem));
            // The window closes.
            call(round, "Close", [&] {
                smm->Command("Close");
                smm.reset();
            });
        }
        // Each loss is told once at most, and only after a server was
        // reached since the last was told: never one box a Play.
        QVERIFY2(!told.isEmpty() && told.size() <= Rounds, qPrintable(told.join('|')));
        QCOMPARE(told.count("No sound can be heard: no sound server answers."), told.size());
        // The last connection made and nothing playing: nothing of the
        // speakers runs.
        call(Rounds, "Play", [&] { SoundCard::Play(file); });
        call(Rounds, "Stop", [&] { SoundCard::Stop(); });
        QTest::qWait(200);
        const double before = processorSeconds();
        QTest::qWait(1000);
        const double used = processorSeconds() - before;
        QVERIFY2(used < 0.25, qPrintable(QString("%1 s of processor in an idle second").arg(used)));
    }

    QString current;
};

QTEST_MAIN(TestSoundServerLost)
#include "tst_soundserverlost.moc"
