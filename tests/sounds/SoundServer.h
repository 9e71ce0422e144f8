#pragma once

// A sound server of the test's own: a PulseAudio daemon in a private runtime
// folder with one null sink, so that what the program plays can be recorded
// from the sink's monitor and measured. It runs as root too (CI has no
// desktop session), and nothing outside its folder is touched.

#include "HangCeiling.h"
#include "platform/sound/SoundStart.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

class SoundServer
{
public:
    static constexpr int Rate = 48000;
    static constexpr const char *Sink = "norvanta_test";

    ~SoundServer() { Stop(); }

    // Starts the daemon and points this process's sound clients at it.
    // Returns why it could not, or an empty text.
    QString Start()
    {
        if (!dir)
            dir.emplace();
        if (!dir->isValid())
            return QStringLiteral("no temporary folder for the sound server");
        for (const char *tool : {"pulseaudio", "pactl", "parecord"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/deps.sh installs it)").arg(tool);
        }
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = dir->filePath(QStringLiteral("native"));
        qputenv("XDG_RUNTIME_DIR", dir->path().toLocal8Bit());
        qputenv("PULSE_RUNTIME_PATH", dir->filePath(QStringLiteral("runtime")).toLocal8Bit());
        qputenv("PULSE_STATE_PATH", dir->filePath(QStringLiteral("state")).toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        qputenv("PULSE_SINK", Sink);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir->path());
        daemon.setProcessEnvironment(env);
        daemon.setProcessChannelMode(QProcess::MergedChannels);
        // The daemon ends with the test, however the test ends: killed or
        // crashed, it leaves no server behind.
        const pid_t test = ::getpid();
        daemon.setChildProcessModifier([test] {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != test)
                ::_exit(1);
        });
        // -n: no default configuration, only the two modules named; the
        // daemon stays in the foreground, never exits when idle, and the
        // anonymous socket needs no cookie.
        daemon.start(QStringLiteral("pulseaudio"),
                     {"-n", "--daemonize=no", "--system=no", "--exit-idle-time=-1", "--use-pid-file=no",
                      "--disallow-exit", "--log-target=stderr", "--log-level=warning", "-L",
                      QStringLiteral("module-null-sink sink_name=%1 rate=%2 channels=2").arg(Sink).arg(Rate), "-L",
                      QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket)});
        if (!daemon.waitForStarted(5000))
            return QStringLiteral("pulseaudio did not start: %1").arg(daemon.errorString());
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < HangCeilingMs) {
            if (daemon.state() != QProcess::Running)
                return QStringLiteral("pulseaudio stopped at once: %1")
                    .arg(QString::fromLocal8Bit(daemon.readAll()).trimmed());
            QProcess info;
            info.start(QStringLiteral("pactl"), {"info"});
            if (info.waitForFinished(3000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0)
                return QString();
            QThread::msleep(10);
        }
        return QStringLiteral("pulseaudio did not answer within %1 ms: %2")
            .arg(HangCeilingMs)
            .arg(QString::fromLocal8Bit(daemon.readAll()).trimmed());
    }

    void Stop()
    {
        if (daemon.state() == QProcess::NotRunning)
            return;
        daemon.terminate();
        if (!daemon.waitForFinished(5000)) {
            daemon.kill();
            daemon.waitForFinished(2000);
        }
    }

    // Ends the daemon at once, as a crash or a kill would: it tells its
    // clients nothing.
    void Kill()
    {
        if (daemon.state() == QProcess::NotRunning)
            return;
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    // Stops the daemon for seconds, every thread of it, as a machine too busy
    // to run it does, then lets it go on; its clock runs on meanwhile.
    void Hold(double seconds)
    {
        const auto pid = static_cast<pid_t>(daemon.processId());
        if (pid <= 0)
            return;
        ::kill(pid, SIGSTOP);
        QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
        ::kill(pid, SIGCONT);
    }

    static QString Monitor() { return QStringLiteral("%1.monitor").arg(Sink); }

    // Whether a client that calls itself name is connected.
    static bool HasClient(const QString &name)
    {
        QProcess clients;
        clients.start(QStringLiteral("pactl"), {"list", "clients"});
        return clients.waitForFinished(3000) &&
               QString::fromUtf8(clients.readAllStandardOutput())
                   .contains(QStringLiteral("application.name = \"%1\"").arg(name));
    }

private:
    // Made by the first start, and kept for the next: a test program that
    // only lists its cases makes none.
    std::optional<QTemporaryDir> dir;
    QProcess daemon;
};

// Records the sink's monitor with parecord, mono, and notes when each piece
// arrives, which ties every sample to the monotonic clock.
class MonitorRecording : public QThread
{
public:
    // The sink mixes no further ahead than the latency its recording asks
    // for: a few milliseconds by default, so that every sample is tied to
    // the clock closely; a recording that asks more leaves the sink at the
    // latency the program's own sounds ask for, as the program is heard.
    explicit MonitorRecording(int latencyMs = 5) : latencyMs(latencyMs) {}
    ~MonitorRecording() override { Finish(); }

    // Starts recording and returns once samples flow; false if they do not.
    bool Begin()
    {
        start();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < HangCeilingMs) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (values.size() > SoundServer::Rate / 5)
                    return true;
            }
            if (isFinished())
                return false;
            QThread::msleep(10);
        }
        return false;
    }

    void Finish()
    {
        stopping = true;
        wait();
    }

    const std::vector<double> &Samples() const { return values; }
    // Monotonic seconds of sample i. A piece cannot arrive before its last
    // sample was made, so the earliest arrival, less the samples before it,
    // gives the time of the first sample, a few milliseconds late at most.
    double TimeOf(size_t i) const { return firstSample + double(i) / SoundServer::Rate; }

protected:
    void run() override
    {
        QProcess parecord;
        parecord.start(QStringLiteral("parecord"),
                       {"--raw", "--device=" + SoundServer::Monitor(),
                        QStringLiteral("--rate=%1").arg(SoundServer::Rate), "--channels=1", "--format=s16le",
                        QStringLiteral("--latency-msec=%1").arg(latencyMs)});
        if (!parecord.waitForStarted(5000))
            return;
        QByteArray pending;
        while (!stopping && parecord.state() == QProcess::Running) {
            if (!parecord.waitForReadyRead(20))
                continue;
            const double arrived = MonotonicSeconds();
            pending += parecord.readAllStandardOutput();
            std::lock_guard<std::mutex> lock(mutex);
            for (qsizetype at = 0; at + 1 < pending.size(); at += 2)
                values.push_back(qFromLittleEndian<qint16>(pending.constData() + at));
            pending.remove(0, pending.size() & ~qsizetype(1));
            firstSample = std::min(firstSample, arrived - double(values.size()) / SoundServer::Rate);
        }
        parecord.terminate();
        if (!parecord.waitForFinished(3000)) {
            parecord.kill();
            parecord.waitForFinished(1000);
        }
    }

private:
    const int latencyMs;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::vector<double> values;
    double firstSample = 1e300;
};
