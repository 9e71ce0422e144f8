#pragma once

// Every window a user can reach, opened by name as the program opens it, on
// a database the build makes with every starter picture of every topic.

#include "HangCeiling.h"
#include "Press.h"
#include "ProgramState.h"
#include "TestSignalClock.h"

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

template <class T>
QWidget *Open()
{
    T &form = FormInstance<T>();
    form.Load();
    form.show();
    // The sounds window is used once its first signal has been given.
    if constexpr (std::is_same_v<T, SoundForm>) {
        if (!QTest::qWaitFor([&form] { return !form.Busy; }, HangCeilingMs))
            return nullptr;
    }
    return &form;
}

inline QWidget *OpenList(int topic)
{
    ListType = topic;
    return Open<ListForm>();
}

// A table or a document chosen from its window's menu with the mouse; null
// when it could not be chosen.
inline QWidget *OpenMeteorology(int menu)
{
    auto *form = static_cast<BeaufortForm *>(Open<BeaufortForm>());
    // The menu bar's items in their order: the tables come from "&Beaufort
    // Scale", the terms' submenu and "&Pressure Changes".
    QList<QAction *> tables{form->BeaufortMenu};
    tables += form->TermMenu->actions();
    tables << form->PressureMenu;
    return Choose(tables[menu]) ? form : nullptr;
}

inline QWidget *OpenDocument(int document)
{
    auto *form = static_cast<DocumentForm *>(Open<DocumentForm>());
    return Choose(form->Dmenu[document]) ? form : nullptr;
}

class EveryWindow
{
public:
    // A test's rows, one a window: the column "window" names what Open opens.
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
    // box answered No, every modal window closed at once, sounds unheard.
    void Start()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        AppPath = folder.path() + '/';
        SetMsgBoxHandler([](const MsgBoxCall &) { return MsgBoxAnswer::No; });
        Form::SetModalHook([](Form &form) { form.Unload(); });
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

    QWidget *Open(const QString &window)
    {
        if (window.startsWith("item-list-"))
            return OpenList(window.back().digitValue());
        if (window.startsWith("meteorology-"))
            return OpenMeteorology(window.back().digitValue());
        if (window.startsWith("documents-"))
            return OpenDocument(window.back().digitValue());
        const std::map<QString, std::function<QWidget *()>> openers{
            {"main",
             [this] {
                 menu = std::make_unique<MenuForm>();
                 menu->show();
                 return menu.get();
             }},
            {"introduction", ::Open<IntroForm>},
            {"user-options", ::Open<UserForm>},
            {"about", ::Open<AboutForm>},
            {"answer", ::Open<AnswerForm>},
            {"statistics", ::Open<StatForm>},
            {"lights", ::Open<LightForm>},
            {"shapes", ::Open<ShapeForm>},
            {"buoys", ::Open<BuoyForm>},
            {"sounds", ::Open<SoundForm>},
            {"collisions", ::Open<ColForm>},
            {"lights-editor", ::Open<MaintLightForm>},
            {"shapes-editor", ::Open<MaintShapeForm>},
            {"buoys-editor", ::Open<MaintBuoyForm>},
            {"sounds-editor", ::Open<MaintSoundForm>},
            {"collisions-editor", ::Open<MaintColForm>},
            {"wind-chill", ::Open<ChillForm>},
            {"symbols", ::Open<SymbolForm>},
            {"parts-of-yacht", ::Open<YachtForm>},
            {"sails", ::Open<SailForm>},
            {"print", ::Open<CopyForm>},
        };
        return openers.at(window)();
    }

    QString FilePath(const QString &name) const { return folder.filePath(name); }

private:
    QTemporaryDir folder;
    std::unique_ptr<MenuForm> menu;
    std::unique_ptr<TestSignalClock> clock;
};
