#pragma once

// Every window a user can reach, opened by name as the program opens it, on
// a database the build makes with every starter picture of every topic.

#include "HangCeiling.h"
#include "Press.h"
#include "ProgramState.h"
#include "TestSignalClock.h"
#include "SignalSounded.h"
#include "WhenShown.h"

#include "buoys/BuoyForm.h"
#include "buoys/MaintBuoyForm.h"
#include "collisions/ColForm.h"
#include "collisions/MaintColForm.h"
#include "core/AboutForm.h"
#include "core/IntroForm.h"
#include "core/UserForm.h"
#include "core/state/Global.h"
#include "documents/DocumentForm.h"
#include "lights/LightForm.h"
#include "lights/MaintLightForm.h"
#include "mainwindow/MenuForm.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/sound/Sound.h"
#include "printing/CopyForm.h"
#include "quiz/AnswerForm.h"
#include "quiz/ListForm.h"
#include "quiz/StatForm.h"
#include "reference/BeaufortForm.h"
#include "reference/ChillForm.h"
#include "reference/SailForm.h"
#include "reference/SymbolForm.h"
#include "reference/YachtForm.h"
#include "shapes/MaintShapeForm.h"
#include "shapes/ShapeForm.h"
#include "sounds/MaintSoundForm.h"
#include "sounds/SoundForm.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class EveryWindow
{
public:
    // A test's rows, one a window: the column "window" names what Opened
    // opens.
    static void AddRows()
    {
        QTest::addColumn<QString>("window");
        for (const auto &[row, window] : Rows())
            QTest::newRow(qPrintable(row)) << window;
    }

    // The row's name and the window it opens.
    static std::vector<std::pair<QString, QString>> Rows()
    {
        std::vector<std::pair<QString, QString>> rows;
        const QStringList windows{"main",        "introduction", "user-options", "about",       "answer",
                                  "statistics",  "lights",       "shapes",       "buoys",       "sounds",
                                  "collisions",  "lights-editor", "shapes-editor", "buoys-editor",
                                  "sounds-editor", "collisions-editor", "wind-chill", "symbols", "parts-of-yacht",
                                  "sails",       "print"};
        for (const QString &w : windows)
            rows.emplace_back(w, w);
        const char *documents[] = {"planning", "log", "sheet"};
        for (int document = 0; document < 3; ++document)
            rows.emplace_back(QStringLiteral("documents-%1").arg(documents[document]),
                              QStringLiteral("documents-%1").arg(document));
        for (int topic = 0; topic < 5; ++topic)
            rows.emplace_back(QStringLiteral("item-list-%1").arg(topic + 1), QStringLiteral("item-list-%1").arg(topic));
        rows.emplace_back(QStringLiteral("meteorology"), QStringLiteral("meteorology-0"));
        return rows;
    }

    // The program's database as the build makes it; false when it cannot.
    bool Create()
    {
        if (!folder.isValid())
            return false;
        QProcess mkdb;
        const QString source = qEnvironmentVariable("NORVANTA_SOURCE_DIR");
        mkdb.start(MKDB_PATH, {folder.filePath("CALVOREN.MDB"), source + "/data/schema.sql", source + "/data/starter"});
        return mkdb.waitForFinished(60000) && mkdb.exitCode() == 0;
    }

    // Before each test: the program at its start on this database, every
    // box answered No, every modal window but the one a test opens closed
    // at once, sounds unheard.
    void Start()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        AppPath = folder.path() + '/';
        SetMsgBoxHandler([](const MsgBoxCall &) { return MsgBoxAnswer::No; });
        answers.Set({});
        FormInstance<AboutForm>().SplashShown = true;
        // The signals are shown, not heard: no sound, and given on a clock
        // that does not wait.
        SetSoundRecorder([](const SoundCall &) {});
        clock = std::make_unique<TestSignalClock>(true);
    }

    // After each test.
    void Stop()
    {
        menu.reset();
        ResetProgramState();
        clock.reset();
    }

    // Opens the window named as the program opens it: the main window shown,
    // any other modally over it. The body runs on the window once it is up,
    // after a table or a document has been chosen from its menu, and is
    // given null when that could not be chosen; the window then closes by
    // its close box.
    void Opened(const QString &window, const std::function<void(QWidget *)> &body)
    {
        if (window == "main") {
            menu = std::make_unique<MenuForm>();
            menu->show();
            body(menu.get());
            return;
        }
        const int number = window.back().digitValue();
        if (window.startsWith("item-list-"))
            ListType = number;
        Form &form = Window(window);
        bool up = false;
        answers.Set([&](Form &shown) {
            if (&shown != &form)
                return;
            up = true;
            if (window.startsWith("meteorology-"))
                body(ChooseTable(static_cast<BeaufortForm &>(form), number));
            else if (window.startsWith("documents-"))
                body(Choose(static_cast<DocumentForm &>(form).Dmenu[number]) ? &form : nullptr);
            else
                body(&form);
        });
        form.ShowModal();
        answers.Set({});
        QVERIFY2(up, qPrintable(window + " did not come up"));
    }

    QString FilePath(const QString &name) const { return folder.filePath(name); }

private:
    static Form &Window(const QString &window)
    {
        if (window.startsWith("item-list-"))
            return FormInstance<ListForm>();
        if (window.startsWith("meteorology-"))
            return FormInstance<BeaufortForm>();
        if (window.startsWith("documents-"))
            return FormInstance<DocumentForm>();
        const std::map<QString, std::function<Form &()>> windows{
            {"introduction", FormInstance<IntroForm>},
            {"user-options", FormInstance<UserForm>},
            {"about", FormInstance<AboutForm>},
            {"answer", FormInstance<AnswerForm>},
            {"statistics", FormInstance<StatForm>},
            {"lights", FormInstance<LightForm>},
            {"shapes", FormInstance<ShapeForm>},
            {"buoys", FormInstance<BuoyForm>},
            {"sounds", FormInstance<SoundForm>},
            {"collisions", FormInstance<ColForm>},
            {"lights-editor", FormInstance<MaintLightForm>},
            {"shapes-editor", FormInstance<MaintShapeForm>},
            {"buoys-editor", FormInstance<MaintBuoyForm>},
            {"sounds-editor", FormInstance<MaintSoundForm>},
            {"collisions-editor", FormInstance<MaintColForm>},
            {"wind-chill", FormInstance<ChillForm>},
            {"symbols", FormInstance<SymbolForm>},
            {"parts-of-yacht", FormInstance<YachtForm>},
            {"sails", FormInstance<SailForm>},
            {"print", FormInstance<CopyForm>},
        };
        return windows.at(window)();
    }

    // A table chosen from the meteorology window's menu with the mouse: the
    // menu bar's items in their order, the tables from "&Beaufort Scale",
    // the terms' submenu and "&Pressure Changes"; null when it could not be
    // chosen.
    static QWidget *ChooseTable(BeaufortForm &form, int table)
    {
        QList<QAction *> tables{form.BeaufortMenu};
        tables += form.TermMenu->actions();
        tables << form.PressureMenu;
        return Choose(tables[table]) ? &form : nullptr;
    }

    QTemporaryDir folder;
    std::unique_ptr<MenuForm> menu;
    std::unique_ptr<TestSignalClock> clock;
    ModalAnswers answers{{}, SignalSounded};
};
