// The layer check (cmake/NorvantaLayers.cmake) on a fresh copy of the
// project: each row plants one way round the layers in src/ and the build
// must refuse it, naming the rule, before anything compiles. What a library
// links is refused when the project is configured; what it includes, by the
// check the build runs before the library's files compile, run here as the
// build runs it.

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What a copy needs to configure: the tests and benchmarks stay out.
const QStringList Copied{"CMakeLists.txt", "cmake", "src", "help", "tools"};

bool CopyTree(const QString &from, const QString &to)
{
    if (QFileInfo(from).isFile())
        return QFile::copy(from, to);
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// A fresh copy of the project in root.
bool CopyProject(const QTemporaryDir &root)
{
    for (const QString &name : Copied)
        if (!CopyTree(qEnvironmentVariable("NORVANTA_SOURCE_DIR") + '/' + name, root.filePath(name)))
            return false;
    return root.isValid();
}

bool Append(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(text) == text.size();
}

struct Run {
    int status = -1;
    QString output;
    // What a failed check shows: from CMake's first error on, or the end.
    QByteArray shown() const
    {
        const int error = output.indexOf("CMake Error");
        return (error >= 0 ? output.mid(error) : output.right(600)).toUtf8();
    }
};

Run Start(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The project's copy configured in build/ of root.
Run Configure(const QTemporaryDir &root)
{
    return Start(NORVANTA_CMAKE,
                 {"-G", NORVANTA_GENERATOR, "-DCMAKE_MAKE_PROGRAM=" NORVANTA_MAKE, "-DCMAKE_BUILD_TYPE=Debug",
                  "-DNORVANTA_TESTS=OFF", "-S", root.path(), "-B", root.filePath("build")});
}

// The check of one library's includes, as the build runs it.
Run CheckIncludes(const QTemporaryDir &root, const QString &library)
{
    const QString layers = root.filePath("build/layers/");
    return Start(NORVANTA_CMAKE,
                 {"-D", "CONFIG=" + layers + library + ".cmake", "-D", "STAMP=" + layers + library + ".checked", "-P",
                  root.filePath("cmake/NorvantaIncludes.cmake")});
}

const QString DataLinks = "src/data/CMakeLists.txt";
const QString DataSource = "src/data/Engine.cpp";
// Files of the copy, each with the text written into it.
using Plants = QList<std::pair<QString, QByteArray>>;
} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    // The copy as it is configures, and every library's includes pass.
    void cleanCopyPasses()
    {
        QTemporaryDir root;
        QVERIFY(CopyProject(root));
        const Run configured = Configure(root);
        QVERIFY2(configured.status == 0, configured.shown().constData());
        const QStringList configs = QDir(root.filePath("build/layers")).entryList({"norvanta_*.cmake"});
        QVERIFY(configs.size() > 20);
        for (const QString &config : configs) {
            const Run checked = CheckIncludes(root, config.chopped(6));
            QVERIFY2(checked.status == 0, (config.toUtf8() + ": " + checked.shown()).constData());
        }
    }

    // A file a source includes, changed once the check has passed, is
    // read again by the next build.
    void checkedAgainWhenAnIncludeChanges()
    {
        QTemporaryDir root;
        QVERIFY(CopyProject(root));
        QVERIFY(Append(root.filePath("src/platform/values/Val.cpp"), "#include \"Sneak.inc\"\n"));
        QVERIFY(Append(root.filePath("src/platform/values/Sneak.inc"), "#include <QString>\n"));
        const Run configured = Configure(root);
        QVERIFY2(configured.status == 0, configured.shown().constData());
        const QStringList check{"--build", root.filePath("build"), "--target",
                                "layers/norvanta_platform_values.checked"};
        const Run passed = Start(NORVANTA_CMAKE, check);
        QVERIFY2(passed.status == 0, passed.shown().constData());

        // Dated past the check's stamp: the build tool tells a change by the
        // time, and one made within the same tick of the clock the file
        // system dates by would look no newer than the stamp.
        const QString sneak = root.filePath("src/platform/values/Sneak.inc");
        const QDateTime stamped =
            QFileInfo(root.filePath("build/layers/norvanta_platform_values.checked")).lastModified();
        QVERIFY(Append(sneak, "#include <QWidget>\n"));
        QFile changed(sneak);
        QVERIFY(changed.open(QIODevice::ReadWrite));
        QVERIFY(changed.setFileTime(stamped.addSecs(1), QFileDevice::FileModificationTime));
        const Run refused = Start(NORVANTA_CMAKE, check);
        QVERIFY2(refused.status != 0, refused.shown().constData());
        QVERIFY2(refused.output.simplified().contains(
                     "Sneak.inc: #include <QWidget> needs the Qt module Widgets, which platform/values does not link"),
                 refused.shown().constData());
    }

    // plants: files of the copy, each with the text appended to it (or
    // written, when new); library: whose includes are checked, none when
    // configuring must fail; refusal: a part of the message, which names
    // the rule.
    void refused_data()
    {
        QTest::addColumn<Plants>("plants");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("refusal");
        const QString windowless = "data is built without windows (NO_WINDOWS) but reaches the Qt module Widgets";
        const QString widgetsItself = "data links the Qt module Widgets itself";
        const QString widgetsHeader = "needs the Qt module Widgets, which data does not link";
        const auto links = [](const char *text) { return Plants{{DataLinks, text}}; };
        const auto includes = [](const char *text) { return Plants{{DataSource, text}}; };
        // Sneak.inc, included from a source of the folder.
        const auto sneak = [](const char *text) {
            return Plants{{"src/data/Sneak.inc", text}, {DataSource, "#include \"Sneak.inc\"\n"}};
        };

        // Links.
        QTest::newRow("upward-link") << links("target_link_libraries(norvanta_data PUBLIC norvanta_mainwindow)\n") << ""
                                     << "data links norvanta_mainwindow, which is not a folder below it";
        QTest::newRow("wrapped-module") << Plants{{"src/quiz/CMakeLists.txt",
                                                   "target_link_libraries(norvanta_quiz PRIVATE Qt6::PrintSupport)\n"}}
                                        << ""
                                        << "quiz links the Qt module PrintSupport itself";
        QTest::newRow("windows-far-down")
            << links("target_link_libraries(norvanta_data PUBLIC norvanta_platform_window)\n") << "" << windowless;
        QTest::newRow("expression-link") << links("target_link_libraries(norvanta_data PUBLIC \"$<1:Qt6::Widgets>\")\n")
                                         << "" << widgetsItself;
        QTest::newRow("condition-link")
            << links("target_link_libraries(norvanta_data PUBLIC \"$<$<CONFIG:Release>:Qt::Widgets>\")\n") << ""
            << widgetsItself;
        QTest::newRow("helper-target") << links("add_library(sneak INTERFACE)\n"
                                                "target_link_libraries(sneak INTERFACE Qt6::Widgets)\n"
                                                "target_link_libraries(norvanta_data PUBLIC sneak)\n")
                                       << "" << widgetsItself;
        QTest::newRow("helper-upward") << links("add_library(sneak INTERFACE)\n"
                                                "target_link_libraries(sneak INTERFACE norvanta_mainwindow_draw)\n"
                                                "target_link_libraries(norvanta_data PRIVATE sneak)\n")
                                       << ""
                                       << "data links norvanta_mainwindow_draw, which is not a folder below it";
        QTest::newRow("library-flag") << links("target_link_libraries(norvanta_data PUBLIC -lQt6Widgets)\n") << ""
                                      << widgetsItself;
        QTest::newRow("library-file") << links("get_target_property(file Qt6::Widgets IMPORTED_LOCATION_NONE)\n"
                                               "add_library(sneak SHARED IMPORTED GLOBAL)\n"
                                               "set_target_properties(sneak PROPERTIES IMPORTED_LOCATION ${file})\n"
                                               "target_link_libraries(norvanta_data PRIVATE sneak)\n")
                                      << "" << widgetsItself;
        QTest::newRow("import-of-the-folder")
            << links("add_library(sneak INTERFACE IMPORTED)\n"
                     "set_target_properties(sneak PROPERTIES INTERFACE_LINK_LIBRARIES Qt6::Widgets)\n"
                     "target_link_libraries(norvanta_data PRIVATE sneak)\n")
            << ""
            << "norvanta_data links \"sneak\", which the layer check cannot follow";
        QTest::newRow("computed-link")
            << links("target_link_libraries(norvanta_data PUBLIC \"$<TARGET_FILE:Qt6::Widgets>\")\n") << ""
            << "norvanta_data links \"$<TARGET_FILE:Qt6::Widgets>\", which the layer check cannot follow";
        QTest::newRow("code-outside-folders")
            << links("add_library(sneak STATIC ${CMAKE_CURRENT_SOURCE_DIR}/Engine.cpp)\n"
                     "target_link_libraries(norvanta_data PRIVATE sneak)\n")
            << ""
            << "norvanta_data links sneak, which is built from no folder of src/";

        // Includes.
        QTest::newRow("climbing-include")
            << Plants{{"src/quiz/QuizForm.cpp", "#include \"../mainwindow/MenuForm.h\"\n"}} << "norvanta_quiz"
            << "#include \"../mainwindow/MenuForm.h\" climbs out of its folder";
        QTest::newRow("module-header") << includes("#include <QWidget>\n") << "norvanta_data"
                                       << "#include <QWidget> " + widgetsHeader;
        QTest::newRow("header-in-quotes") << includes("#include \"QtWidgets/QWidget\"\n") << "norvanta_data"
                                          << "#include \"QtWidgets/QWidget\" " + widgetsHeader;
        QTest::newRow("any-file-name") << sneak("#include <QtWidgets/QWidget>\n") << "norvanta_data"
                                       << "Sneak.inc: #include <QtWidgets/QWidget> " + widgetsHeader;
        QTest::newRow("digraph-and-continued") << sneak("  %: /* */ inc\\\nlude <QWidget>\n") << "norvanta_data"
                                               << "Sneak.inc: #include <QWidget> " + widgetsHeader;
        QTest::newRow("macro-include") << includes("#define SNEAK <QtWidgets/QWidget>\n#include SNEAK\n")
                                       << "norvanta_data"
                                       << "#include SNEAK names its file through a macro";
        QTest::newRow("include-path-upward")
            << Plants{{DataLinks, "target_include_directories(norvanta_data PRIVATE ${PROJECT_SOURCE_DIR}/src)\n"},
                      {DataSource, "#include \"mainwindow/draw/CoverPicture.h\"\n"}}
            << "norvanta_data"
            << "#include \"mainwindow/draw/CoverPicture.h\" reads";
        QTest::newRow("forced-include")
            << links("target_compile_options(norvanta_data PRIVATE -include QtWidgets/QWidget)\n") << "norvanta_data"
            << "#include QtWidgets/QWidget (-include) " + widgetsHeader;
        QTest::newRow("precompiled-header")
            << links("target_precompile_headers(norvanta_data PRIVATE <QtWidgets/QWidget>)\n") << "norvanta_data"
            << "cmake_pch.hxx: #include <QtWidgets/QWidget> " + widgetsHeader;
        QTest::newRow("objects-of-a-helper")
            << links("add_library(sneak OBJECT ${PROJECT_SOURCE_DIR}/src/mainwindow/draw/CoverPicture.cpp)\n"
                     "add_library(helper INTERFACE)\n"
                     "target_sources(helper INTERFACE $<TARGET_OBJECTS:sneak>)\n"
                     "target_link_libraries(norvanta_data PRIVATE helper)\n")
            << "norvanta_data"
            << "CoverPicture.cpp.o, compiled code the layer check cannot read";
        QTest::newRow("source-of-another-folder")
            << links(
                   "target_sources(norvanta_data PRIVATE ${PROJECT_SOURCE_DIR}/src/mainwindow/draw/CoverPicture.cpp)\n")
            << "norvanta_data"
            << "data is built from";
    }
    void refused()
    {
        QFETCH(Plants, plants);
        QFETCH(QString, library);
        QFETCH(QString, refusal);
        QTemporaryDir root;
        QVERIFY(CopyProject(root));
        for (const auto &[file, text] : plants)
            QVERIFY2(Append(root.filePath(file), text), qPrintable(file));

        const Run configured = Configure(root);
        if (library.isEmpty()) {
            QVERIFY2(configured.status != 0, configured.shown().constData());
            QVERIFY2(configured.output.simplified().contains("Layers: " + refusal), configured.shown().constData());
            return;
        }
        QVERIFY2(configured.status == 0, configured.shown().constData());
        const Run checked = CheckIncludes(root, library);
        QVERIFY2(checked.status != 0, checked.shown().constData());
        QVERIFY2(checked.output.simplified().contains(refusal), checked.shown().constData());
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
