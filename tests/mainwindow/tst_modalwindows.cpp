#include "BuoyPictures.h"
#include "ColPictures.h"
#include "HangCeiling.h"
#include "LightPictures.h"
#include "MainWindowQuizzes.h"
#include "PictureFixture.h"
#include "QuizWindowFixture.h"
#include "ShapePictures.h"
#include "SoundPictures.h"
#include "TestSignalClock.h"
#include "WhenReady.h"

#include "buoys/BuoyForm.h"
#include "collisions/ColForm.h"
#include "core/AboutForm.h"
#include "core/IntroForm.h"
#include "core/UserForm.h"
#include "core/state/Global.h"
#include "lights/LightForm.h"
#include "mainwindow/MenuForm.h"
#include "platform/sound/Sound.h"
#include "platform/window/MessageBox.h"
#include "quiz/AnswerForm.h"
#include "quiz/ChoiceList.h"
#include "quiz/StatForm.h"
#include "reference/ChillForm.h"
#include "shapes/ShapeForm.h"
#include "sounds/SoundForm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>

namespace {
// The letter of each topic's item in a Links menu, topic 1 first.
const Qt::Key LinkLetters[] = {Qt::Key_L, Qt::Key_S, Qt::Key_B, Qt::Key_O, Qt::Key_C};

// The enabled state of a quiz window's five Links items as "01000".
QString Offered(const QuizForm &form)
{
    QString mask;
    for (const QAction *item : form.Lmenu)
        mask += item && item->isEnabled() ? '1' : '0';
    return mask;
}

QString OnlyTopic(int topic)
{
    QString mask(5, '0');
    mask[topic - 1] = '1';
    return mask;
}

// Alt and the letter, where the focus stands in the window, once it is
// active as the window manager makes it: the menu opened, or none.
QMenu *OpenMenu(QWidget &window, Qt::Key letter)
{
    window.activateWindow();
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }, HangCeilingMs))
        return nullptr;
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &window ? focus : &window, letter, Qt::AltModifier);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

bool Open(const QuizForm &form)
{
    return form.LoadState() == Form::State::Shown && form.isVisible() && !static_cast<const QWidget &>(form).isHidden();
}

bool Idle(QuizForm &form)
{
    auto *sounds = qobject_cast<SoundForm *>(&form);
    return Open(form) && (!sounds || !sounds->Busy) && form.FileMenu->isEnabled();
}

bool MinMaxButtons(const QWidget &window)
{
    return window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

bool FixedSize(const QWidget &window)
{
    return window.minimumSize() == window.maximumSize() && window.size() == window.minimumSize();
}
} // namespace

class TestModalWindows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateQuizWindowFixture(fixture));
        RecordMessageBoxes(boxes, MsgBoxAnswer::No);
        SetSoundRecorder([](const SoundCall &) {});
        // The signals are given, not waited for.
        clock = std::make_unique<TestSignalClock>(true);
        MultiChoice = true;
        FormInstance<AboutForm>().SplashShown = true;
        // One picture a topic, each linked to one picture of the next topic.
        records = {AddLightPicture(*fixture, "h", "light", "f", 0), AddShapes(*fixture, "h", "shape", "f"),
                   AddBuoys(*fixture, "h", "buoy", "l"),
                   AddSignal(*fixture, "h", "signal", "e", {Sound(1, 2, 1), Sound(3, 1, 2)}),
                   AddCollision(*fixture, "h", "collision", "e")};
        for (int topic = 1; topic <= 5; ++topic)
            fixture->AddLink(topic, records[topic - 1], topic % 5 + 1, records[topic % 5]);
        menu = ShownMainWindow();
        QVERIFY(menu);
    }
    void cleanup()
    {
        menu.reset();
        fixture.reset();
        clock.reset();
    }

    // Links from every quiz, at each moment a learner can reach: as soon as
    // the window answers, during the first signal (sounds), and again after
    // a linked window closed. The menu offers the picture's links only,
    // never the window's own topic; the linked window opens in link mode over
    // its opener with no further links; back in the opener the menu offers
    // the same links, and every window closes for good.
    void linkAtEveryMoment_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("duringFirstSignal");
        const char *names[] = {"lights", "shapes", "buoys", "sounds", "collisions"};
        for (int topic = 1; topic <= 5; ++topic)
            QTest::addRow("%s-when-open", names[topic - 1]) << topic << false;
        QTest::addRow("sounds-during-first-signal") << 4 << true;
    }
    void linkAtEveryMoment()
    {
        QFETCH(int, from);
        QFETCH(bool, duringFirstSignal);
        const int to = from % 5 + 1;
        QuizForm &opener = Quiz(from);
        QuizForm &linked = Quiz(to);
        QStringList seen;
        bool driven = false;

        // A failed step leaves no window open to hold the test up.
        const auto closeOnFailure = [&] {
            return qScopeGuard([&] {
                if (QTest::currentTestFailed()) {
                    linked.Unload();
                    opener.Unload();
                }
            });
        };
        const auto inLinked = [&] {
            WhenReady(&linked, [&] { return Idle(linked); }, [&] {
                const auto guard = closeOnFailure();
                seen << "linked open";
                QCOMPARE(LinkMode, true);
                QCOMPARE(linked.windowHandle()->transientParent(), opener.windowHandle());
                QCOMPARE(Offered(linked).contains('1') && linked.LinkMenu->isEnabled(), false);
                // Its opener cannot be opened again over it.
                QVERIFY(!opener.ShowModal());
                // Its close box.
                linked.close();
            });
        };
        const auto drive = [&] {
            const auto guard = closeOnFailure();
            seen << "opener open";
            QCOMPARE(Offered(opener), OnlyTopic(to));
            // The window's own topic: offered never, refused always.
            QVERIFY(!opener.ShowModal());
            for (int pass = 1; pass <= 2; ++pass) {
                inLinked();
                QMenu *links = OpenMenu(opener, Qt::Key_L);
                QVERIFY2(links, "Links did not open");
                QTest::keyClick(links, LinkLetters[to - 1]);
                QCOMPARE(seen.count("linked open"), pass);
                QVERIFY(linked.LoadState() == Form::State::Unloaded);
                QCOMPARE(LinkMode, false);
                QCOMPARE(Offered(opener), OnlyTopic(to));
                QVERIFY(opener.isVisible());
            }
            driven = true;
        };
        if (duringFirstSignal) {
            // The first signal stays under way until a link cuts it.
            clock = std::make_unique<TestSignalClock>();
            auto &sounds = static_cast<SoundForm &>(opener);
            WhenReady(&opener, [&] { return Open(opener) && !sounds.Loading && sounds.Busy; }, drive);
        } else {
            WhenReady(&opener, [&] { return Idle(opener); }, drive);
        }
        // Closed with the keys once it answers after the links.
        WhenReady(&opener, [&] { return driven && Idle(opener); }, [&] {
            QMenu *file = OpenMenu(opener, Qt::Key_F);
            QVERIFY(file);
            QTest::keyClick(file, Qt::Key_Q);
        });
        QVERIFY(opener.ShowModal());
        QCOMPARE(seen, QStringList({"opener open", "linked open", "linked open"}));
        QVERIFY(opener.LoadState() == Form::State::Unloaded);
        QCOMPARE(opener.windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(boxes, QStringList());
    }

    // While the sounds window loads, and a box of its load lets window
    // events run (nothing can be heard: the sound output is missing), no key
    // reaches it or the main window: no menu opens, nothing is linked.
    void noCommandWhileLoading()
    {
        SoundForm &sounds = FormInstance<SoundForm>();
        QTemporaryDir noOutput;
        SetSpeakerFolder(noOutput.path());
        SetSoundRecorder({});
        SoundMode = 0;
        bool duringLoad = false;
        SetMsgBoxHandler([&](const MsgBoxCall &) {
            duringLoad = sounds.LoadState() == Form::State::Loading;
            [&] {
                QVERIFY(!OpenMenu(sounds, Qt::Key_L));
                QVERIFY(!OpenMenu(*menu, Qt::Key_F));
                QCOMPARE(LinkMode, false);
            }();
            return MsgBoxAnswer::Ok;
        });
        WhenReady(&sounds, [&] { return Idle(sounds); }, [&] { sounds.Unload(); });
        QVERIFY(sounds.ShowModal());
        QVERIFY(duringLoad);
    }

    // A link from a window in link mode is offered at no moment: its Links
    // menu is shut from its load on, before any activation.
    void linkModeShutsLinksBeforeActivation_data()
    {
        QTest::addColumn<int>("topic");
        for (int topic = 1; topic <= 5; ++topic)
            QTest::addRow("topic-%d", topic) << topic;
    }
    void linkModeShutsLinksBeforeActivation()
    {
        QFETCH(int, topic);
        const int from = (topic + 3) % 5 + 1;
        LinkMode = true;
        LinkTypeOne = static_cast<qint16>(from);
        LinkRecordOne = records[from - 1];
        LinkTypeTwo = static_cast<qint16>(topic);
        QuizForm &form = Quiz(topic);
        form.Load();
        QVERIFY(!form.LinkMenu->isEnabled());
        QVERIFY(!form.LinkMenu->menuAction()->isEnabled());
        QVERIFY(!form.Fmenu[0]->isEnabled());
        form.Unload();
    }

    // Every modal window is a dialog of the window it opens over, modal
    // only while shown; a fixed dialog, the options window among them, has
    // neither minimise nor maximise and keeps its size.
    void modalWindowsOverTheirOpener_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minMax");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<bool>("overQuiz");
        QTest::addRow("answer") << "answer" << false << true << false;
        QTest::addRow("statistics-over-a-quiz") << "statistics" << false << true << true;
        QTest::addRow("introduction") << "introduction" << false << true << false;
        QTest::addRow("wind-chill") << "wind-chill" << false << true << false;
        QTest::addRow("about") << "about" << false << true << false;
        QTest::addRow("user-options") << "user-options" << false << true << false;
        QTest::addRow("message-box-over-a-quiz") << "message-box" << false << true << true;
        QTest::addRow("quiz") << "lights" << true << false << false;
    }
    void modalWindowsOverTheirOpener()
    {
        QFETCH(QString, window);
        QFETCH(bool, minMax);
        QFETCH(bool, fixedSize);
        QFETCH(bool, overQuiz);
        SetMsgBoxHandler(ShowMessageBox);
        const std::map<QString, std::function<Form &()>> forms{
            {"answer", [] () -> Form & { return FormInstance<AnswerForm>(); }},
            {"statistics", [] () -> Form & { return FormInstance<StatForm>(); }},
            {"introduction", [] () -> Form & { return FormInstance<IntroForm>(); }},
            {"wind-chill", [] () -> Form & { return FormInstance<ChillForm>(); }},
            {"about", [] () -> Form & { return FormInstance<AboutForm>(); }},
            {"user-options", [] () -> Form & { return FormInstance<UserForm>(); }},
            {"lights", [] () -> Form & { return FormInstance<LightForm>(); }},
        };
        QWidget *opener = menu.get();
        QStringList checked;
        const auto check = [&](QWidget &shown) {
            QCOMPARE(shown.windowType(), Qt::Dialog);
            QCOMPARE(shown.windowHandle()->transientParent(), opener->windowHandle());
            QCOMPARE(shown.windowModality(), Qt::ApplicationModal);
            QCOMPARE(MinMaxButtons(shown), minMax);
            QCOMPARE(FixedSize(shown), fixedSize);
            checked << window;
        };
        const auto openOne = [&] {
            if (window == "message-box") {
                WhenReady(opener, [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, [&] {
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    QCOMPARE(box->parentWidget(), opener);
                    check(*box);
                    QTest::keyClick(box, Qt::Key_Escape);
                });
                MsgBox(QStringLiteral("A question"), MsgBoxStyle::OkCancel, QStringLiteral("Help"));
                return;
            }
            Form &form = forms.at(window)();
            WhenReady(&form, [&] { return form.LoadState() == Form::State::Shown && form.isVisible(); }, [&] {
                check(form);
                form.Unload();
            });
            QVERIFY(form.ShowModal());
            QCOMPARE(form.windowModality(), Qt::NonModal);
        };
        if (overQuiz) {
            QuizForm &quiz = Quiz(1);
            auto &lights = static_cast<LightForm &>(quiz);
            bool flashingUnder = true;
            WhenReady(&quiz, [&] { return Idle(quiz) && lights.Ltimer[0]->isActive(); }, [&] {
                opener = &quiz;
                // The lights stop flashing under the window and start again
                // once it has closed.
                WhenReady(&quiz, [] { return QApplication::activeModalWidget() != nullptr; },
                          [&] { flashingUnder = lights.Ltimer[0]->isActive(); });
                openOne();
                QVERIFY(lights.Ltimer[0]->isActive());
                quiz.Unload();
            });
            QVERIFY(quiz.ShowModal());
            QVERIFY(!flashingUnder);
        } else {
            openOne();
        }
        QCOMPARE(checked, QStringList{window});
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The fixed dialogs as a learner opens them, About from the Help menu
    // and the options from the Maintain menu by keys, the answer window by a
    // click on a choice, the introduction as the main window comes up: the
    // window system is offered neither minimise nor maximise, and a size
    // that cannot change, from the moment the window is on screen, so none
    // of them can be maximised.
    void fixedDialogsAsOpened_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addRow("about-from-the-help-menu") << "about";
        QTest::addRow("answer-from-a-choice") << "answer";
        QTest::addRow("user-options-from-the-maintain-menu") << "user-options";
        QTest::addRow("introduction-as-the-main-window-comes-up") << "introduction";
    }
    void fixedDialogsAsOpened()
    {
        QFETCH(QString, window);
        const std::map<QString, std::function<Form &()>> dialogs{
            {"about", []() -> Form & { return FormInstance<AboutForm>(); }},
            {"answer", []() -> Form & { return FormInstance<AnswerForm>(); }},
            {"user-options", []() -> Form & { return FormInstance<UserForm>(); }},
            {"introduction", []() -> Form & { return FormInstance<IntroForm>(); }},
        };
        Form &dialog = dialogs.at(window)();
        QStringList checked;
        WhenReady(&dialog, [&] { return dialog.LoadState() == Form::State::Shown && dialog.isVisible(); }, [&] {
            const auto close = qScopeGuard([&] { dialog.Unload(); });
            const QWindow *native = dialog.windowHandle();
            QVERIFY(native);
            QCOMPARE(MinMaxButtons(dialog), false);
            QCOMPARE(bool(native->flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)), false);
            QVERIFY2(FixedSize(dialog), qPrintable(QString("minimum %1x%2, maximum %3x%4")
                                                        .arg(dialog.minimumWidth())
                                                        .arg(dialog.minimumHeight())
                                                        .arg(dialog.maximumWidth())
                                                        .arg(dialog.maximumHeight())));
            QCOMPARE(native->minimumSize(), dialog.size());
            QCOMPARE(native->maximumSize(), dialog.size());
            checked << window;
        });
        if (window == "about") {
            QMenu *help = OpenMenu(*menu, Qt::Key_H);
            QVERIFY2(help, "Help did not open");
            QTest::keyClick(help, Qt::Key_Up);
            QTest::keyClick(help, Qt::Key_Return);
        } else if (window == "user-options") {
            QMenu *maintain = OpenMenu(*menu, Qt::Key_M);
            QVERIFY2(maintain, "Maintain did not open");
            QTest::keyClick(maintain, Qt::Key_U);
        } else if (window == "introduction") {
            // As at the start of the program.
            menu.reset();
            ShowIntro = true;
            menu = std::make_unique<MenuForm>();
            menu->show();
            QVERIFY(QTest::qWaitFor([&] { return !checked.isEmpty(); }, HangCeilingMs));
        } else {
            QuizForm &quiz = Quiz(1);
            WhenReady(&quiz, [&] { return Idle(quiz) && quiz.Clist->isVisible() && quiz.Clist->count() > 0; }, [&] {
                const auto close = qScopeGuard([&] { quiz.Unload(); });
                const QRect choice = quiz.Clist->visualItemRect(quiz.Clist->item(0));
                QTest::mouseClick(quiz.Clist->viewport(), Qt::LeftButton, {}, choice.center());
            });
            QVERIFY(quiz.ShowModal());
        }
        QCOMPARE(checked, QStringList{window});
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    std::unique_ptr<PictureFixture> fixture;
    std::unique_ptr<MenuForm> menu;
    QStringList boxes;
    std::vector<long> records;
    std::unique_ptr<TestSignalClock> clock;
};

QTEST_MAIN(TestModalWindows)
#include "tst_modalwindows.moc"
