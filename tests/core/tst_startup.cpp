#include "tst_useroptions_fixture.h"

#include "HelpReady.h"
#include "LateExpose.h"
#include "Press.h"
#include "TestDatabase.h"
#include "WhenShown.h"

#include "core/AboutForm.h"
#include "core/IntroForm.h"
#include "core/Main.h"
#include "core/UserForm.h"
#include "platform/graphics/Twips.h"
#include "platform/help/HelpViewer.h"
#include "platform/window/Controls.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

// Start-up in this process: Main, the splash and the About box, and F1 as
// Main wires it. The hand-over between two running copies is in
// tst_startup_copies.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    std::optional<UserOptionsFixture> fx;
    std::unique_ptr<QWidget> mainWindow;
    int shown = 0;

    // Main shows this stand-in for the main window and counts its showings.
    void UseMainWindow(const std::function<void()> &whileShowing = {})
    {
        SetMainWindowShower([this, whileShowing] {
            ++shown;
            if (whileShowing)
                whileShowing();
            mainWindow = std::make_unique<QWidget>();
            mainWindow->show();
            return mainWindow.get();
        });
    }

private slots:
    void init()
    {
        fx.emplace();
        Twips::SetTwipsPerPixel(15, 15);
        AppPath.clear();
        shown = 0;
        SetProgramFolder(fx->folder.path());
        UseMainWindow();
    }

    void cleanup()
    {
        QApplication::setWindowIcon(QIcon());
        fx.reset();
        mainWindow.reset();
    }

    // The program's folder ends in exactly one separator, however it is given.
    void appPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("appPath");
        QTest::addRow("without-separator") << "/opt/norvanta" << "/opt/norvanta/";
        QTest::addRow("with-separator") << "/opt/norvanta/" << "/opt/norvanta/";
        QTest::addRow("root") << "/" << "/";
    }

    void appPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, appPath);
        QCOMPARE(AppPathFrom(folder), appPath);
    }

    // Main in its order: AppPath, the help file, the options and WindowMode
    // are all set when the main window comes up, and the splash is unloaded
    // after it. A screen narrower than 10000 twips maximises the windows.
    void mainPreparesTheRun_data()
    {
        QTest::addColumn<bool>("trailingSeparator");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("windowMode");
        QTest::addRow("folder-without-separator") << false << 19200 << 0;
        QTest::addRow("folder-with-separator") << true << 19200 << 0;
        QTest::addRow("screen-10000-normal") << false << 10000 << 0;
        QTest::addRow("screen-9999-maximised") << false << 9999 << 2;
    }

    void mainPreparesTheRun()
    {
        QFETCH(bool, trailingSeparator);
        QFETCH(int, screenWidth);
        QFETCH(int, windowMode);
        const QString folder = fx->folder.path();
        SetProgramFolder(trailingSeparator ? folder + QLatin1Char('/') : folder);
        Twips::SetScreenSize(screenWidth, 7680);
        fx->Store("3", "N", "N");
        SoundMode = 0;
        MultiChoice = true;
        ShowIntro = true;
        bool splashLoaded = false;
        UseMainWindow([&] {
            QCOMPARE(AppPath, folder + QLatin1Char('/'));
            QCOMPARE(AppHelpFile(), folder + QStringLiteral("/NORVANTA.CHM"));
            QCOMPARE(SoundMode, 3);
            QVERIFY(!MultiChoice);
            QVERIFY(!ShowIntro);
            QCOMPARE(WindowMode, windowMode);
            splashLoaded = FormInstance<AboutForm>().IsLoaded();
        });
        // The window loaded as the About box stands for the splash here.
        FormInstance<AboutForm>().SplashShown = true;
        FormInstance<AboutForm>().Load();

        Main();
        QCOMPARE(shown, 1);
        QVERIFY(splashLoaded);
        QVERIFY(!FormInstance<AboutForm>().IsLoaded());
        QCOMPARE(MainWindow(), mainWindow.get());
        QCOMPARE(AppPath, folder + QLatin1Char('/'));
        QCOMPARE(WindowMode, windowMode);
        QCOMPARE(fx->messages, QStringList());
    }

    // Without its database the program cannot run: one message names the
    // file, says why and how to get a fresh database; the splash goes and no
    // main window comes, so the program ends. No step reads the options.
    void withoutItsDatabaseTheProgramEnds_data()
    {
        QTest::addColumn<QString>("inItsPlace");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("advice");
        const QString build = "build Norvanta again: a build makes the database when the program's folder has none.";
        QTest::addRow("missing-file") << "" << "The file is not there." << "To get a fresh database, " + build;
        QTest::addRow("folder-in-its-place")
            << "folder" << "A folder of that name stands where the file should be."
            << "To get a fresh database, move that folder away and " + build;
        QTest::addRow("not-a-database")
            << "text" << "It could not be opened: Unrecognized database format '%1': the file is damaged or is "
                         "not a database."
            << "To get a fresh database, move that file away and " + build;
        // Pages 10 to 29 of a database of 10000 line rows overwritten with
        // random bytes: the file opens and holds every table, but SQLite's
        // quick check finds the damage. Over the first page after the file's
        // header, the catalogue itself cannot be read.
        QTest::addRow("damaged-inside") << "damage:36864:81920" << "The file is damaged."
                                        << "To get a fresh database, move that file away and " + build;
        QTest::addRow("damaged-catalogue") << "damage:100:3996" << "The file is damaged."
                                           << "To get a fresh database, move that file away and " + build;
        // A database that opens but lacks tables or fields the program uses;
        // "new:" makes a file of its own, "sql:" changes the program's.
        const QString lacks = "It lacks what the program needs: ";
        const QString moveAway = "To get a fresh database, move that file away and " + build;
        QTest::addRow("only-a-foreign-table")
            << "new:CREATE TABLE foo(x)"
            << lacks + "table ALTERNATIVES, table BUOYHEAD, table BUOYLINE, table COLHEAD, table COLLINE, "
                       "table LIGHTHEAD, table LIGHTLINE, table LINKS, table SHAPEHEAD, table SHAPELINE, "
                       "table SOUNDHEAD, table SOUNDLINE, table USER."
            << moveAway;
        QTest::addRow("lightline-dropped") << "sql:DROP TABLE LIGHTLINE" << lacks + "table LIGHTLINE." << moveAway;
        QTest::addRow("field-dropped") << "sql:ALTER TABLE LIGHTHEAD DROP COLUMN HINT"
                                       << lacks + "field LIGHTHEAD.HINT." << moveAway;
        QTest::addRow("user-options-table-dropped") << "sql:DROP TABLE USER" << lacks + "table USER." << moveAway;
    }

    void withoutItsDatabaseTheProgramEnds()
    {
        QFETCH(QString, inItsPlace);
        QFETCH(QString, reason);
        QFETCH(QString, advice);
        const QString file = fx->DatabaseFile();
        QVERIFY(QFile::rename(file, fx->folder.filePath("kept")));
        if (inItsPlace == "folder") {
            QVERIFY(QDir().mkdir(file));
        } else if (inItsPlace == "text") {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Not a database, but a note left in its place.\n");
        } else if (inItsPlace.startsWith("new:")) {
            QVERIFY(RunSqlOnFile(file, inItsPlace.mid(4), SQLITE_OPEN_CREATE));
        } else if (inItsPlace.startsWith("damage:")) {
            QVERIFY(QFile::copy(fx->folder.filePath("kept"), file));
            QVERIFY(AddLightLines(file, 10000));
            const qint64 from = inItsPlace.section(':', 1, 1).toLongLong();
            QVERIFY(DamageFile(file, from, inItsPlace.section(':', 2, 2).toLongLong()));
        } else if (inItsPlace.startsWith("sql:")) {
            QVERIFY(QFile::copy(fx->folder.filePath("kept"), file));
            QVERIFY(RunSqlOnFile(file, inItsPlace.mid(4)));
        }
        SoundMode = 3;
        QList<int> styles;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            fx->messages << call.prompt;
            styles << call.style;
            return MsgBoxAnswer::Ok;
        });
        AboutForm &about = FormInstance<AboutForm>();
        about.Load();
        QCOMPARE(shown, 0);
        QVERIFY(!MainWindow());
        QVERIFY(!about.IsLoaded());
        QVERIFY(!about.isVisible());
        QCOMPARE(fx->messages.size(), 1);
        const QString message = fx->messages.first();
        QVERIFY2(message.startsWith("Norvanta cannot run without its database, " + file + ". " + reason.arg(file) +
                                    "\r\n\r\n" + advice),
                 qPrintable(message));
        QCOMPARE(styles, QList<int>{MsgBoxStyle::Exclamation});
        // The options were never read, and nothing was made in the file's place.
        QCOMPARE(SoundMode, 3);
        QCOMPARE(QFileInfo(file).isDir(), inItsPlace == "folder");
        QCOMPARE(QFileInfo(file).isFile(), !inItsPlace.isEmpty() && inItsPlace != "folder");
    }

    // A newer database, with tables and fields this program does not know,
    // still runs it, with the options it stores.
    void newerDatabaseStillRuns()
    {
        QVERIFY(RunSqlOnFile(fx->DatabaseFile(), "CREATE TABLE TIDES (PORT TEXT, HEIGHT DOUBLE); "
                                           "ALTER TABLE LIGHTHEAD ADD COLUMN SOURCE TEXT; "
                                           "ALTER TABLE USER ADD COLUMN OPTION11 TEXT"));
        fx->Store("2", "Y", "N");
        FormInstance<AboutForm>().Load();
        QCOMPARE(shown, 1);
        QVERIFY(MainWindow());
        QCOMPARE(fx->messages, QStringList());
        QCOMPARE(SoundMode, 2);
        QVERIFY(!ShowIntro);
    }

    // Another program holds the file for good. Cancel at the question ends
    // the program with the one message that the database is in use, before
    // any step reads the options; Retry once the file is free runs it.
    void lockQuestionAtStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("cancel") << int(MsgBoxAnswer::Cancel);
        QTest::addRow("retry-once-released") << int(MsgBoxAnswer::Retry);
    }

    void lockQuestionAtStart()
    {
        QFETCH(int, answer);
        const QString file = fx->DatabaseFile();
        fx->Store("2", "Y", "N");
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The silent retries need not wait for a file that stays locked; the
        // program's clock moves an eighth of a second at each reading, so the
        // two seconds before the question pass at once.
        ReportErrorHooks hooks;
        hooks.wait = [](std::chrono::microseconds) {};
        hooks.clock = [seconds = 0.0]() mutable { return seconds += 0.125; };
        SetReportErrorHooks(hooks);
        const QString question = "The Program Is Having Trouble Accessing The Database\r\n"
                                 "If You Choose Cancel, The Results Will Be Unpredictable";
        QStringList prompts;
        QList<int> styles;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            prompts << call.prompt;
            styles << call.style;
            if (call.prompt != question)
                return int(MsgBoxAnswer::Ok);
            if (answer == MsgBoxAnswer::Retry)
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            return answer;
        });
        SoundMode = 3;
        ShowIntro = true;
        FormInstance<AboutForm>().Load();
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        QVERIFY(!FormInstance<AboutForm>().IsLoaded());
        if (answer == MsgBoxAnswer::Retry) {
            QCOMPARE(prompts, QStringList{question});
            QCOMPARE(shown, 1);
            QCOMPARE(SoundMode, 2);
            QVERIFY(!ShowIntro);
            return;
        }
        const QString inUse = "Norvanta cannot run while its database, " + file +
                              ", is in use by another program. Start Norvanta again once that program has "
                              "finished with it.";
        QCOMPARE(prompts, (QStringList{question, inUse}));
        QCOMPARE(styles.last(), int(MsgBoxStyle::Exclamation));
        QCOMPARE(shown, 0);
        QVERIFY(!MainWindow());
        // No step went on with options it could not read.
        QCOMPARE(SoundMode, 3);
        QVERIFY(ShowIntro);
    }

    // The first load of the window is the splash: shown with "Loading
    // Program ..." and no button while Main runs, unloaded by Main.
    void firstLoadIsTheSplash()
    {
        AboutForm &about = FormInstance<AboutForm>();
        QVERIFY(!about.SplashShown);
        UseMainWindow([&] {
            QVERIFY(about.isVisible());
            QVERIFY(about.AboutLabel[3]->isVisible());
            QCOMPARE(about.AboutLabel[3]->text(), QStringLiteral("Loading Program ..."));
            QVERIFY(!about.Ok->isVisible());
            QVERIFY(about.SplashShown);
            SaveShot(about, QStringLiteral("splash.png"));
        });
        about.Load();
        QCOMPARE(shown, 1);
        QVERIFY(about.SplashShown);
        QVERIFY(!about.IsLoaded());
        QVERIFY(!about.isVisible());
        QCOMPARE(AppPath, fx->folder.path() + QLatin1Char('/'));
    }

    // Under a window manager the splash is shown some moments after it is
    // mapped: it is still painted before Main begins.
    void splashPaintedBeforeMainWhenShownLate()
    {
        AboutForm &about = FormInstance<AboutForm>();
        LateExpose late([&about] { return &about; });
        late.ReleaseAfter(50);
        int paintsAtMain = -1;
        UseMainWindow([&] { paintsAtMain = late.Paints(); });
        about.Load();
        QCOMPARE(shown, 1);
        QVERIFY(paintsAtMain > 0);
    }

    // Every later load is the About box: never "Loading Program ...", always
    // "&Ok", which Esc presses; opening it twice shows it twice, never Main.
    void aboutBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("esc") << int(Qt::Key_Escape);
        QTest::addRow("ok") << 0;
    }

    void aboutBox()
    {
        QFETCH(int, key);
        // The program's icon, as the program sets it, shows in both images.
        QPixmap icon(32, 32);
        icon.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(icon));
        FormInstance<AboutForm>().SplashShown = true;
        for (int opening = 0; opening < 2; ++opening) {
            bool closed = false;
            WhenShown(FormInstance<AboutForm>(), [&](Form &form) {
                auto &about = static_cast<AboutForm &>(form);
                QCOMPARE(about.windowTitle(), QStringLiteral("Norvanta"));
                QCOMPARE(about.AboutLabel[0]->text(), QStringLiteral("Norvanta Version 6"));
                QVERIFY(!about.AboutLabel[1]->text().isEmpty());
                QVERIFY(!about.AboutLabel[2]->text().isEmpty());
                QVERIFY(!about.AboutLabel[3]->isVisible());
                QVERIFY(about.Ok->isVisible());
                QCOMPARE(about.Ok->text(), QStringLiteral("&Ok"));
                QCOMPARE(QRect(ControlLeft(*about.Ok), ControlTop(*about.Ok), ControlWidth(*about.Ok),
                               ControlHeight(*about.Ok)),
                         QRect(1680, 1440, 1215, 375));
                QCOMPARE(about.HeightTwips(), 2040);
                for (QLabel *image : about.AboutImage)
                    QCOMPARE(image->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
                QCOMPARE(ControlLeft(*about.AboutImage[0]), 360);
                QCOMPARE(ControlLeft(*about.AboutImage[1]), 3720);
                QCOMPARE(ControlTop(*about.AboutImage[1]), 1320);
                if (opening == 0 && key)
                    SaveShot(about, QStringLiteral("about.png"));
                if (key)
                    QTest::keyClick(&about, Qt::Key(key));
                else
                    Click(about.Ok);
                closed = !about.isVisible();
            });
            FormInstance<AboutForm>().ShowModal();
            QVERIFY(closed);
            QVERIFY(!FormInstance<AboutForm>().IsLoaded());
        }
        QCOMPARE(shown, 0);
    }

    // What a running copy does when a second copy hands over: a minimised
    // main window comes back in the state it had, shown and active; with no
    // main window yet there is nothing to do, which the second copy is told.
    void restoreAndActivate_data()
    {
        QTest::addColumn<int>("state");
        QTest::addRow("minimised") << int(Qt::WindowMinimized);
        QTest::addRow("minimised-from-maximised") << int(Qt::WindowMinimized | Qt::WindowMaximized);
        QTest::addRow("normal") << int(Qt::WindowNoState);
        QTest::addRow("hidden") << -1;
    }

    void restoreAndActivate()
    {
        QFETCH(int, state);
        QVERIFY(!RestoreAndActivate(nullptr));
        QWidget window;
        if (state >= 0) {
            window.setWindowState(Qt::WindowStates(state));
            window.show();
        }
        QVERIFY(RestoreAndActivate(&window));
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        QCOMPARE(window.isMaximized(), state > 0 && (state & Qt::WindowMaximized) != 0);
        QTRY_VERIFY(window.isActiveWindow());
    }

    // After Main, F1 in a window opens the help file at its window's topic.
    void f1OpensTheWindowsTopic_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::addRow("options-window-1000") << "UserForm" << "useroptions.html";
        QTest::addRow("about-box-10000") << "AboutForm" << "mainmenu.html";
        QTest::addRow("introduction-10000") << "IntroForm" << "mainmenu.html";
    }

    void f1OpensTheWindowsTopic()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        QVERIFY(QFile::copy(qEnvironmentVariable("NORVANTA_APP_DIR") + QStringLiteral("/NORVANTA.CHM"),
                            fx->folder.filePath(QStringLiteral("NORVANTA.CHM"))));
        FormInstance<AboutForm>().SplashShown = true;
        Main();
        QUrl opened;
        const auto helpAndClose = [&](Form &form) {
            QTest::keyClick(&form, Qt::Key_F1);
            if (HelpWindow *help = CurrentHelpWindow()) {
                WaitUntilHelpReady(*help);
                opened = help->CurrentPage();
                // It belongs to the modal window F1 was pressed in, which
                // would block it otherwise.
                QCOMPARE(help->parentWidget(), &form);
                QCOMPARE(help->HelpFile(), AppPath + QStringLiteral("NORVANTA.CHM"));
            }
            CloseBox(form);
        };
        Form *form = &FormInstance<IntroForm>();
        if (window == "UserForm")
            form = &FormInstance<UserForm>();
        else if (window == "AboutForm")
            form = &FormInstance<AboutForm>();
        WhenShown(*form, helpAndClose);
        form->ShowModal();
        QCOMPARE(opened.fileName(), page);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
