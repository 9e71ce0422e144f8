#pragma once

// A print system of the test's own: a CUPS scheduler in a private folder,
// listening only on a socket there, with one queue whose driver takes A4 by
// default and A5 and Letter too; what it prints goes nowhere. It runs as
// root too (CI has no desktop session), and nothing outside its folder is
// touched. The CUPS library reads where its server is once, at the first
// question to the print system, so the server starts before that question.

#include "HangCeiling.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class PrintServer
{
public:
    static constexpr const char *Queue = "NorvantaTest";

    ~PrintServer() { Stop(); }

    // Starts the scheduler, adds the queue with the driver file given, and
    // points this process's print system at the scheduler. Returns why it
    // could not, or an empty text.
    QString Start(const QString &driver)
    {
        if (!dir.isValid())
            return QStringLiteral("no temporary folder for the print server");
        const QString cupsd = Tool("cupsd");
        const QString lpadmin = Tool("lpadmin");
        if (cupsd.isEmpty() || lpadmin.isEmpty() || Tool("lpstat").isEmpty())
            return QStringLiteral("cupsd, lpadmin or lpstat is not installed (scripts/deps.sh installs them)");
        const QString socket = dir.filePath(QStringLiteral("cups.sock"));
        for (const char *folder : {"cache", "spool", "state", "tmp"})
            QDir(dir.path()).mkdir(QString::fromLatin1(folder));
        const bool written = Write(QStringLiteral("cupsd.conf"), QString::fromLatin1(Scheduler).arg(socket)) &&
                             Write(QStringLiteral("cups-files.conf"), QString::fromLatin1(Files).arg(dir.path()));
        if (!written)
            return QStringLiteral("the print server's configuration cannot be written in %1").arg(dir.path());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("CUPS_SERVER"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        daemon.setProcessEnvironment(env);
        daemon.setProcessChannelMode(QProcess::MergedChannels);
        // In the foreground (-f), under a shell that stops it once this
        // process's end of the shell's input closes: when the test ends,
        // however it ends, no scheduler is left behind.
        daemon.start(QStringLiteral("/bin/sh"),
                     {"-c", QString::fromLatin1(Watch), cupsd, "-f", "-c", dir.filePath(QStringLiteral("cupsd.conf")),
                      "-s", dir.filePath(QStringLiteral("cups-files.conf"))});
        if (!daemon.waitForStarted(5000))
            return QStringLiteral("cupsd did not start: %1").arg(daemon.errorString());
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (daemon.state() != QProcess::Running)
                return QStringLiteral("cupsd stopped at once: %1").arg(Said(daemon));
            const auto [status, said] = Run(Tool("lpstat"), {"-h", socket, "-r"}, env);
            if (status == 0 && said == QLatin1String("scheduler is running"))
                break;
            if (clock.elapsed() > HangCeilingMs)
                return QStringLiteral("cupsd did not answer within %1 ms: %2").arg(HangCeilingMs).arg(Said(daemon));
            // Takes in what the scheduler logs meanwhile.
            daemon.waitForFinished(10);
        }
        const auto [status, said] = Run(
            lpadmin,
            {"-h", socket, "-p", Queue, "-E", "-v", "file:///dev/null", "-P", driver, "-o", "printer-is-shared=false"},
            env);
        if (status != 0)
            return QStringLiteral("lpadmin could not add the queue: %1 %2").arg(said, Said(daemon));
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        if (!QPrinterInfo::availablePrinterNames().contains(QLatin1String(Queue)))
            return QStringLiteral("Qt's print support does not see the queue %1: is its CUPS plugin installed "
                                  "(libqt6printsupport6's printsupport/libcupsprintersupport.so)?")
                .arg(Queue);
        return QString();
    }

    void Stop()
    {
        if (daemon.state() == QProcess::NotRunning)
            return;
        daemon.closeWriteChannel();
        if (!daemon.waitForFinished(5000)) {
            daemon.kill();
            daemon.waitForFinished(2000);
        }
    }

private:
    // Only the socket in the private folder, no sharing, no browsing; open
    // to every local user without a password, since only this process knows
    // the socket.
    static constexpr const char *Scheduler = R"(Listen %1
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
LogLevel warn
<Policy default>
JobPrivateAccess all
JobPrivateValues none
SubscriptionPrivateAccess all
SubscriptionPrivateValues none
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";
    // Every file of the scheduler in the private folder; its log to the test.
    static constexpr const char *Files = R"(ServerRoot %1
StateDir %1/state
CacheDir %1/cache
RequestRoot %1/spool
TempDir %1/tmp
Printcap %1/printcap
AccessLog %1/access_log
PageLog %1/page_log
ErrorLog stderr
FileDevice Yes
)";

    // Runs the scheduler ($0 with its arguments) and waits for it; a
    // watcher reading the shell's input ends it at end of input.
    static constexpr const char *Watch = "exec 3<&0; \"$0\" \"$@\" </dev/null & server=$!; "
                                         "{ read -r _ <&3; kill $server; } >/dev/null 2>&1 & wait $server";

    struct Outcome {
        int status;
        QString said;
    };

    // The scheduler and its tools live in sbin, out of an ordinary user's path.
    static QString Tool(const char *name)
    {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        return found.isEmpty() ? QStandardPaths::findExecutable(QString::fromLatin1(name), {"/usr/sbin", "/sbin"})
                               : found;
    }

    static Outcome Run(const QString &tool, const QStringList &arguments, const QProcessEnvironment &env)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, arguments);
        if (!process.waitForFinished(HangCeilingMs) || process.exitStatus() != QProcess::NormalExit)
            return {-1, QStringLiteral("%1 did not finish: %2").arg(tool, process.errorString())};
        return {process.exitCode(), Said(process)};
    }

    static QString Said(QProcess &process) { return QString::fromLocal8Bit(process.readAll()).trimmed(); }

    bool Write(const QString &name, const QString &text) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size() && file.flush();
    }

    QTemporaryDir dir;
    QProcess daemon;
};
