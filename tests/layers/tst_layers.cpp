// The layer check (cmake/NorvantaLayers.cmake) on a fresh copy of the
// project: each row plants one way round the layers in src/ and the build
// must refuse it, naming the rule. What a library links is refused when the
// project is configured; what it includes, by the check the build runs
// before the library's files compile, run here as the build runs it; and
// what the compiler and the linker read, whatever the build files say, by
// the build itself once the library is compiled and linked alone.

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What a copy needs to configure and build: the tests and benchmarks stay
// out.
const QStringList Copied{"CMakeLists.txt", "cmake", "src", "data", "help", "tools"};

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

// A run that never ends is a hang, though building a copy on a busy machine
// takes minutes (the cases' time limit, in CMakeLists.txt, leaves room).
Run Start(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The project's copy configured in build/ of root.
Run Configure(const QTemporaryDir &root, const QString &configuration = "Debug")
{
    return Start(NORVANTA_CMAKE, {"-G", NORVANTA_GENERATOR, "-DCMAKE_MAKE_PROGRAM=" NORVANTA_MAKE,
                                  "-DCMAKE_BUILD_TYPE=" + configuration, "-DNORVANTA_TESTS=OFF", "-S", root.path(),
                                  "-B", root.filePath("build")});
}

// The configured copy built as far as target; two jobs, as the cases run
// side by side.
Run Build(const QTemporaryDir &root, const QString &target)
{
    return Start(NORVANTA_CMAKE, {"--build", root.filePath("build"), "--target", target, "--parallel", "2"});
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
// The database library linked alone, with every object of it.
const QString DataAlone = "norvanta_data_alone";
// Files of the copy, each with the text written into it.
using Plants = QList<std::pair<QString, QByteArray>>;
// Text appended to the database library's build file, or to one of its
// sources.
Plants InBuild(const char *text)
{
    return Plants{{DataLinks, text}};
}
Plants InSource(const char *text)
{
    return Plants{{DataSource, text}};
}

// A fresh copy of the project in root with the plants appended (or
// written, when new).
bool PlantedCopy(const QTemporaryDir &root, const Plants &plants)
{
    if (!CopyProject(root))
        return false;
    for (const auto &[file, text] : plants)
        if (!Append(root.filePath(file), text))
            return false;
    return true;
}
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

    // The copy as it is builds the database library and links it alone.
    void cleanCopyLinksAlone()
    {
        QTemporaryDir root;
        QVERIFY(CopyProject(root));
        const Run configured = Configure(root);
        QVERIFY2(configured.status == 0, configured.shown().constData());
        const Run built = Build(root, DataAlone);
        QVERIFY2(built.status == 0, built.shown().constData());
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
        // Sneak.inc, included from a source of the folder.
        const auto sneak = [](const char *text) {
            return Plants{{"src/data/Sneak.inc", text}, {DataSource, "#include \"Sneak.inc\"\n"}};
        };

        // Links.
        QTest::newRow("upward-link") << InBuild("target_link_libraries(norvanta_data PUBLIC norvanta_mainwindow)\n")
                                     << ""
                                     << "data links norvanta_mainwindow, which is not a folder below it";
        QTest::newRow("wrapped-module") << Plants{{"src/quiz/CMakeLists.txt",
                                                   "target_link_libraries(norvanta_quiz PRIVATE Qt6::PrintSupport)\n"}}
                                        << ""
                                        << "quiz links the Qt module PrintSupport itself";
        QTest::newRow("windows-far-down")
            << InBuild("target_link_libraries(norvanta_data PUBLIC norvanta_platform_window)\n") << "" << windowless;
        QTest::newRow("expression-link") << InBuild(
                                                "target_link_libraries(norvanta_data PUBLIC \"$<1:Qt6::Widgets>\")\n")
                                         << "" << widgetsItself;
        QTest::newRow("condition-link")
            << InBuild("target_link_libraries(norvanta_data PUBLIC \"$<$<CONFIG:Release>:Qt::Widgets>\")\n") << ""
            << widgetsItself;
        QTest::newRow("helper-target") << InBuild("add_library(sneak INTERFACE)\n"
                                                  "target_link_libraries(sneak INTERFACE Qt6::Widgets)\n"
                                                  "target_link_libraries(norvanta_data PUBLIC sneak)\n")
                                       << "" << widgetsItself;
        QTest::newRow("helper-upward") << InBuild("add_library(sneak INTERFACE)\n"
                                                  "target_link_libraries(sneak INTERFACE norvanta_mainwindow_draw)\n"
                                                  "target_link_libraries(norvanta_data PRIVATE sneak)\n")
                                       << ""
                                       << "data links norvanta_mainwindow_draw, which is not a folder below it";
        QTest::newRow("library-flag") << InBuild("target_link_libraries(norvanta_data PUBLIC -lQt6Widgets)\n") << ""
                                      << widgetsItself;
        QTest::newRow("library-file") << InBuild("get_target_property(file Qt6::Widgets IMPORTED_LOCATION_NONE)\n"
                                                 "add_library(sneak SHARED IMPORTED GLOBAL)\n"
                                                 "set_target_properties(sneak PROPERTIES IMPORTED_LOCATION ${file})\n"
                                                 "target_link_libraries(norvanta_data PRIVATE sneak)\n")
                                      << "" << widgetsItself;
        QTest::newRow("import-of-the-folder")
            << InBuild("add_library(sneak INTERFACE IMPORTED)\n"
                       "set_target_properties(sneak PROPERTIES INTERFACE_LINK_LIBRARIES Qt6::Widgets)\n"
                       "target_link_libraries(norvanta_data PRIVATE sneak)\n")
            << ""
            << "norvanta_data links \"sneak\", which the layer check cannot follow";
        QTest::newRow("computed-link")
            << InBuild("target_link_libraries(norvanta_data PUBLIC \"$<TARGET_FILE:Qt6::Widgets>\")\n") << ""
            << "norvanta_data links \"$<TARGET_FILE:Qt6::Widgets>\", which the layer check cannot follow";
        QTest::newRow("code-outside-folders")
            << InBuild("add_library(sneak STATIC ${CMAKE_CURRENT_SOURCE_DIR}/Engine.cpp)\n"
                       "target_link_libraries(norvanta_data PRIVATE sneak)\n")
            << ""
            << "norvanta_data links sneak, which is built from no folder of src/";

        // Includes.
        QTest::newRow("climbing-include")
            << Plants{{"src/quiz/QuizForm.cpp", "#include \"../mainwindow/MenuForm.h\"\n"}} << "norvanta_quiz"
            << "#include \"../mainwindow/MenuForm.h\" climbs out of its folder";
        QTest::newRow("module-header") << InSource("#include <QWidget>\n") << "norvanta_data"
                                       << "#include <QWidget> " + widgetsHeader;
        QTest::newRow("header-in-quotes") << InSource("#include \"QtWidgets/QWidget\"\n") << "norvanta_data"
                                          << "#include \"QtWidgets/QWidget\" " + widgetsHeader;
        QTest::newRow("any-file-name") << sneak("#include <QtWidgets/QWidget>\n") << "norvanta_data"
                                       << "Sneak.inc: #include <QtWidgets/QWidget> " + widgetsHeader;
        QTest::newRow("digraph-and-continued") << sneak("  %: /* */ inc\\\nlude <QWidget>\n") << "norvanta_data"
                                               << "Sneak.inc: #include <QWidget> " + widgetsHeader;
        QTest::newRow("macro-include") << InSource("#define SNEAK <QtWidgets/QWidget>\n#include SNEAK\n")
                                       << "norvanta_data"
                                       << "#include SNEAK names its file through a macro";
        QTest::newRow("include-path-upward")
            << Plants{{DataLinks, "target_include_directories(norvanta_data PRIVATE ${PROJECT_SOURCE_DIR}/src)\n"},
                      {DataSource, "#include \"mainwindow/draw/CoverPicture.h\"\n"}}
            << "norvanta_data"
            << "#include \"mainwindow/draw/CoverPicture.h\" reads";
        QTest::newRow("forced-include")
            << InBuild("target_compile_options(norvanta_data PRIVATE -include QtWidgets/QWidget)\n") << "norvanta_data"
            << "#include QtWidgets/QWidget (-include) " + widgetsHeader;
        QTest::newRow("precompiled-header")
            << InBuild("target_precompile_headers(norvanta_data PRIVATE <QtWidgets/QWidget>)\n") << "norvanta_data"
            << "cmake_pch.hxx: #include <QtWidgets/QWidget> " + widgetsHeader;
        QTest::newRow("objects-of-a-helper")
            << InBuild("add_library(sneak OBJECT ${PROJECT_SOURCE_DIR}/src/mainwindow/draw/CoverPicture.cpp)\n"
                       "add_library(helper INTERFACE)\n"
                       "target_sources(helper INTERFACE $<TARGET_OBJECTS:sneak>)\n"
                       "target_link_libraries(norvanta_data PRIVATE helper)\n")
            << "norvanta_data"
            << "CoverPicture.cpp.o, compiled code the layer check cannot read";
        QTest::newRow("source-of-another-folder")
            << InBuild(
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
        QVERIFY(PlantedCopy(root, plants));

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

    // Ways round the layers that the build files hide from the checks
    // before compiling, each planted as in refused(); the copy, configured
    // as the row says, builds the database library as far as its link
    // alone, and the build refuses once the compiler or the linker has
    // read what the way round brings in.
    void refusedOnceBuilt_data()
    {
        QTest::addColumn<Plants>("plants");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("refusal");
        const QString widgetsRead = "/QtWidgets/QWidget, from the Qt module Widgets, which data does not link";
        const QString needs = "data, linked alone with every object of it, needs what nothing it links defines: ";

        // A location given for one configuration alone is linked in a
        // build of that configuration.
        QTest::newRow("location-of-one-configuration")
            << InBuild("get_target_property(file Qt6::Widgets IMPORTED_LOCATION_NONE)\n"
                       "add_library(sneak SHARED IMPORTED GLOBAL)\n"
                       "set_target_properties(sneak PROPERTIES IMPORTED_LOCATION_RELEASE ${file})\n"
                       "target_link_libraries(norvanta_data PRIVATE sneak)\n")
            << "Release"
            << "the linker read the Qt module Widgets, which data does not link";
        QTest::newRow("directive-after-a-comment")
            << InSource("/**/ #include <QtWidgets/QWidget>\n") << "Debug" << widgetsRead;
        QTest::newRow("forced-include-of-one-source") << InBuild("set_source_files_properties(Engine.cpp PROPERTIES "
                                                                 "COMPILE_OPTIONS \"-include;QtWidgets/QWidget\")\n")
                                                      << "Debug" << widgetsRead;
        QTest::newRow("include-path-of-one-source")
            << Plants{{DataLinks, "set_source_files_properties(Engine.cpp PROPERTIES INCLUDE_DIRECTORIES "
                                  "${PROJECT_SOURCE_DIR}/src/platform)\n"},
                      {DataSource, "#include \"window/ModalStack.h\"\n"}}
            << "Debug"
            << "src/platform/window/ModalStack.h, which is in no folder data links";
        // Code of a module or a folder that data does not link, called
        // through a declaration written out by hand: nothing is included.
        QTest::newRow("widget-declared-by-hand")
            << InSource(
                   "class QWidget { public: void show(); };\nvoid SneakShow(QWidget *widget) { widget->show(); }\n")
            << "Debug" << needs + "QWidget::show()";
        QTest::newRow("folder-above-declared-by-hand")
            << InSource("void ResetGlobals();\nvoid SneakReset() { ResetGlobals(); }\n") << "Debug"
            << needs + "ResetGlobals()";
    }
    void refusedOnceBuilt()
    {
        QFETCH(Plants, plants);
        QFETCH(QString, configuration);
        QFETCH(QString, refusal);
        QTemporaryDir root;
        QVERIFY(PlantedCopy(root, plants));

        const Run configured = Configure(root, configuration);
        QVERIFY2(configured.status == 0, configured.shown().constData());
        const Run built = Build(root, DataAlone);
        QVERIFY2(built.status != 0, built.shown().constData());
        QVERIFY2(built.output.simplified().contains("Layers: "), built.shown().constData());
        QVERIFY2(built.output.simplified().contains(refusal), built.shown().constData());
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
