// What scripts/run and scripts/test install, run from a copy of the scripts
// with every command that would change the machine replaced by one that
// writes down how it was called: id gives the user the row asks for,
// dpkg-query finds nothing installed (or, asked so, everything), sudo gives
// the command a fresh environment, as its env_reset does, apt-get writes
// down the debconf front end it got as well, and none of them, nor cmake,
// ctest or the program itself, does more. And how the tests this build
// lists are bounded in time.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The packages only the tests need, which scripts/run must leave alone.
const QStringList TestOnly{"ninja-build", "libbenchmark-dev", "xvfb",         "xauth",
                           "x11-utils",   "poppler-utils",    "pulseaudio",   "pulseaudio-utils"};
// Some of what building and running need.
const QStringList Needed{"build-essential", "cmake", "qt6-base-dev", "libsqlite3-dev", "libpulse-dev", "fonts-liberation"};

bool Write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
// The scripts named, copied from the sources into root's scripts folder.
bool CopyScripts(const QTemporaryDir &root, std::initializer_list<const char *> names)
{
    const QString source = qEnvironmentVariable("NORVANTA_SOURCE_DIR") + "/scripts/";
    if (!root.isValid() || !QDir(root.path()).mkpath("scripts"))
        return false;
    for (const char *name : names)
        if (!QFile::copy(source + name, root.filePath(QStringLiteral("scripts/") + name)))
            return false;
    return true;
}
} // namespace

class TestSetup : public QObject
{
    Q_OBJECT

private slots:
    // script: which script runs; uid: the user it runs as; installed:
    // whether every package is there already. The message names the way of
    // installing; the packages are those of the apt-get install line.
    void installs_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("testPackages");
        const QString withSudo = "Installing Debian packages with sudo apt-get: ";
        const QString asRoot = "Installing Debian packages with apt-get: ";
        QTest::addRow("run-as-a-user") << "run" << "1000" << false << withSudo << false;
        QTest::addRow("run-as-root") << "run" << "0" << false << asRoot << false;
        QTest::addRow("run-all-there") << "run" << "1000" << true << "" << false;
        QTest::addRow("test-as-a-user") << "test" << "1000" << false << withSudo << true;
        QTest::addRow("test-as-root") << "test" << "0" << false << asRoot << true;
    }
    void installs()
    {
        QFETCH(QString, script);
        QFETCH(QString, uid);
        QFETCH(bool, installed);
        QFETCH(QString, message);
        QFETCH(bool, testPackages);
        QTemporaryDir root;
        QVERIFY(CopyScripts(root, {"run", "test", "deps.sh"}));
        // What the scripts start once the packages are there.
        QVERIFY(QDir(root.path()).mkpath("build/bin"));
        QVERIFY(QDir(root.path()).mkpath("build-test/release"));
        const QString calls = root.filePath("calls");
        const QByteArray log = "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" + calls.toUtf8() + "'\n";
        QVERIFY(Write(root.filePath("build/bin/norvanta"), log));
        const QString stubs = root.filePath("stubs");
        QVERIFY(QDir().mkpath(stubs));
        for (const char *command : {"cmake", "ctest"})
            QVERIFY(Write(stubs + '/' + command, log));
        QVERIFY(Write(stubs + "/apt-get",
                      log + "echo \"front end ${DEBIAN_FRONTEND:-none}\" >> '" + calls.toUtf8() + "'\n"));
        QVERIFY(Write(stubs + "/sudo", log + "exec env -i PATH=\"$PATH\" \"$@\"\n"));
        QVERIFY(Write(stubs + "/id", "#!/bin/sh\necho " + uid.toUtf8() + "\n"));
        QVERIFY(Write(stubs + "/fc-list", "#!/bin/sh\necho 'DejaVu Sans'\n"));
        QVERIFY(Write(stubs + "/dpkg-query", installed ? "#!/bin/sh\nprintf 'install ok installed'\n"
                                                       : "#!/bin/sh\nexit 1\n"));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", stubs + ':' + environment.value("PATH"));
        process.setProcessEnvironment(environment);
        process.start(root.filePath("scripts/" + script));
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);

        QFile file(calls);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        const QStringList installing = lines.filter(QRegularExpression("^apt-get install "));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        if (message.isEmpty()) {
            QCOMPARE(installing, QStringList());
            QVERIFY2(!output.contains("Installing"), qPrintable(output));
            return;
        }
        QCOMPARE(installing.size(), 1);
        const QStringList packages = installing[0].split(' ').mid(5);
        QVERIFY2(output.startsWith(message + packages.join(' ') + '\n'), qPrintable(output));
        // debconf asks nothing, whether the packages come through sudo or not.
        QCOMPARE(lines.filter(QRegularExpression("^front end ")), QStringList(2, "front end noninteractive"));
        QCOMPARE(lines.contains("sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "
                                 "--no-install-recommends " +
                                 packages.join(' ')),
                 uid != "0");
        for (const QString &package : Needed)
            QVERIFY2(packages.contains(package), qPrintable(package));
        for (const QString &package : TestOnly)
            QVERIFY2(packages.contains(package) == testPackages, qPrintable(package));
    }

    // CTest says only "did not run" of a test with cases skipped: scripts/test
    // ends by listing each case skipped in any of its runs with the reason
    // the test gave, also when a run failed. Each run's log is written by a
    // stand-in for ctest: a skipped case, a passed one, or none.
    void listsSkippedCases_data()
    {
        QTest::addColumn<QString>("logs");
        QTest::addColumn<bool>("firstRunFails");
        QTest::addColumn<QString>("listed");
        QTest::addRow("none-skipped") << "pass pass pass" << false << QString();
        QTest::addRow("one-in-each-run")
            << "skip skip skip" << false
            << "Skipped cases and why:\n"
               "  TestQuiz::opens(row one): skipped in the tests\n"
               "  TestHeard::latency(sound-card): skipped in the sound run\n"
               "  TestSweep::draws(): skipped in the sweep\n";
        QTest::addRow("sound-run-only") << "pass skip pass" << false
                                        << "Skipped cases and why:\n"
                                           "  TestHeard::latency(sound-card): skipped in the sound run\n";
        QTest::addRow("failed-run-still-lists") << "skip pass pass" << true
                                                << "Skipped cases and why:\n"
                                                   "  TestQuiz::opens(row one): skipped in the tests\n";
    }
    void listsSkippedCases()
    {
        QFETCH(QString, logs);
        QFETCH(bool, firstRunFails);
        QFETCH(QString, listed);
        QTemporaryDir root;
        QVERIFY(CopyScripts(root, {"test", "deps.sh"}));
        QVERIFY(QDir(root.path()).mkpath("build-test/release"));
        const QString stubs = root.filePath("stubs");
        QVERIFY(QDir().mkpath(stubs));
        const QStringList run = logs.split(' ');
        const auto line = [&](int i, const char *skipped) {
            return (run[i] == "skip" ? QByteArray("SKIP   : ") + skipped : QByteArray("PASS   : TestAny::any()"));
        };
        // The three runs: every test but the sound, the sound, the sweep.
        const QByteArray ctest = "#!/bin/sh\nmkdir -p Testing/Temporary\nlog=Testing/Temporary/LastTest.log\n"
                                 "case \"$*\" in\n"
                                 "*'-LE heard'*) printf '%s\\n   Loc: [t.cpp(1)]\\n' '" +
                                 line(0, "TestQuiz::opens(row one) skipped in the tests") + "' > $log; exit " +
                                 (firstRunFails ? "8" : "0") +
                                 ";;\n"
                                 "*'-L heard'*) printf '%s\\n' '" +
                                 line(1, "TestHeard::latency(sound-card) skipped in the sound run") +
                                 "' > $log;;\n"
                                 "*sweep*) printf '%s\\n' '" +
                                 line(2, "TestSweep::draws() skipped in the sweep") + "' > $log;;\nesac\n";
        QVERIFY(Write(stubs + "/ctest", ctest));
        QVERIFY(Write(stubs + "/cmake", "#!/bin/sh\n"));
        QVERIFY(Write(stubs + "/fc-list", "#!/bin/sh\necho 'DejaVu Sans'\n"));
        QVERIFY(Write(stubs + "/dpkg-query", "#!/bin/sh\nprintf 'install ok installed'\n"));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", stubs + ':' + environment.value("PATH"));
        process.setProcessEnvironment(environment);
        process.start(root.filePath("scripts/test"));
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), firstRunFails ? 8 : 0);
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        // A failed run names the stage and the stages it left out.
        const QString stopped =
            "scripts/test stopped with status 8 at the tests; these stages did not run:\n  the drawing sweep\n";
        QCOMPARE(output.contains(stopped), firstRunFails);
        if (listed.isEmpty())
            QVERIFY2(!output.contains("Skipped"), qPrintable(output));
        else
            QVERIFY2(output.endsWith('\n' + listed), qPrintable(output));
    }

    // A test given longer than QtTest's five minutes for a function, for a
    // busy machine, gets as long from QtTest's watchdog, which would
    // otherwise abort the function first; read from CTest's own list of the
    // tests of this build.
    void qtTestWaitsAsLongAsCTest()
    {
        QProcess process;
        process.setWorkingDirectory(NORVANTA_BINARY_DIR);
        process.start(NORVANTA_CTEST, {"--show-only=json-v1"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonArray tests = QJsonDocument::fromJson(process.readAllStandardOutput())["tests"].toArray();
        QVERIFY(!tests.isEmpty());
        QStringList cut;
        int checked = 0;
        for (const QJsonValue &test : tests) {
            // Only QtTest programs have the watchdog: a test run by the
            // runner, or a test program itself.
            const QJsonArray command = test["command"].toArray();
            if (command.isEmpty() || (!command[0].toString().endsWith("/ReportSkips.sh") &&
                                      !QFileInfo(command[0].toString()).fileName().startsWith("tst_")))
                continue;
            double timeout = 0;
            qint64 watchdog = 300000;
            for (const QJsonValue &property : test["properties"].toArray()) {
                if (property["name"].toString() == "TIMEOUT")
                    timeout = property["value"].toDouble();
                if (property["name"].toString() == "ENVIRONMENT")
                    for (const QJsonValue &setting : property["value"].toArray())
                        if (setting.toString().startsWith("QTEST_FUNCTION_TIMEOUT="))
                            watchdog = setting.toString().section('=', 1).toLongLong();
            }
            if (timeout <= 0)
                continue;
            ++checked;
            if (watchdog < qint64(timeout * 1000))
                cut << QStringLiteral("%1 (%2 s, QtTest %3 ms)").arg(test["name"].toString()).arg(timeout).arg(watchdog);
        }
        QVERIFY(checked > 0);
        QVERIFY2(cut.isEmpty(), qPrintable("cut short by QtTest: " + cut.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
