// What scripts/run and scripts/test install, run from a copy of the scripts
// with every command that would change the machine replaced by one that
// writes down how it was called: id gives the user the row asks for,
// dpkg-query finds nothing installed (or, asked so, everything), and sudo,
// apt-get, cmake, ctest and the program itself do nothing more.

#include <QDir>
#include <QFile>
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
        QVERIFY(root.isValid());
        const QString source = qEnvironmentVariable("NORVANTA_SOURCE_DIR") + "/scripts/";
        QVERIFY(QDir(root.path()).mkpath("scripts"));
        for (const char *name : {"run", "test", "deps.sh"})
            QVERIFY(QFile::copy(source + name, root.filePath(QStringLiteral("scripts/") + name)));
        // What the scripts start once the packages are there.
        QVERIFY(QDir(root.path()).mkpath("build/bin"));
        QVERIFY(QDir(root.path()).mkpath("build-test/release"));
        const QString calls = root.filePath("calls");
        const QByteArray log = "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" + calls.toUtf8() + "'\n";
        QVERIFY(Write(root.filePath("build/bin/norvanta"), log));
        const QString stubs = root.filePath("stubs");
        QVERIFY(QDir().mkpath(stubs));
        for (const char *command : {"apt-get", "cmake", "ctest"})
            QVERIFY(Write(stubs + '/' + command, log));
        QVERIFY(Write(stubs + "/sudo", log + "exec \"$@\"\n"));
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
        QCOMPARE(lines.contains("sudo apt-get install -y -qq --no-install-recommends " + packages.join(' ')),
                 uid != "0");
        for (const QString &package : Needed)
            QVERIFY2(packages.contains(package), qPrintable(package));
        for (const QString &package : TestOnly)
            QVERIFY2(packages.contains(package) == testPackages, qPrintable(package));
    }
};

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
