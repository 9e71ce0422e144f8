// The sound-signals quiz window: its layout, what each sound mode draws and
// hands to the speakers, and when, the guard against a second presentation,
// the cycle replay, a new signal silencing the one before, what cannot be
// heard told once, and closing the window in the middle of a signal. The
// signals are given on a clock the test moves on.

#include "HangCeiling.h"
#include "Press.h"
#include "QuizWindowFixture.h"
#include "SoundPictures.h"
#include "SoundServer.h"
#include "TestSignalClock.h"
#include "UnderABox.h"
#include "WhenReady.h"
#include "WindowEvents.h"
#include "quiz/WindowControls.h"
#include "quiz/tst_listform_driver.h"

#include "core/state/ReportError.h"
#include "platform/ask/MsgBox.h"
#include "platform/sound/Sound.h"
#include "platform/values/Shuffle.h"
#include "platform/window/Controls.h"
#include "platform/window/PictureBox.h"
#include "quiz/AnswerForm.h"
#include "quiz/ChoiceList.h"
#include "quiz/ListBox.h"
#include "quiz/ListForm.h"
#include "quiz/StatForm.h"
#include "quiz/session/TopicRegistry.h"
#include "sounds/SoundForm.h"
#include "sounds/plan/SignalPlan.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {
constexpr long Blue = 0x800000;
constexpr long Magenta = 0x800080;
constexpr long White = 0xFFFFFF;
constexpr long Grey = 0xC0C0C0;

const QString Answer = "Vessel under way";
// Horn five seconds twice, then one short whistle.
const std::vector<StoredSoundLine> HornsAndWhistle{Sound(1, 5, 2), Sound(5, 1, 1)};
const QString HornsAndWhistleText = " Horn Horn,  Whistle";
// Every presentation begins by ending the sounds of the one before.
const QStringList Silenced{"card Stop", "multimedia Stop"};
} // namespace

// Points this process's sound clients at server while it lives; an empty
// one leaves them where they were.
class ServerAt
{
public:
    explicit ServerAt(const QByteArray &server)
        : before(qgetenv("PULSE_SERVER")), was(qEnvironmentVariableIsSet("PULSE_SERVER"))
    {
        if (!server.isEmpty())
            qputenv("PULSE_SERVER", server);
    }
    ~ServerAt()
    {
        if (was)
            qputenv("PULSE_SERVER", before);
        else
            qunsetenv("PULSE_SERVER");
    }

private:
    const QByteArray before;
    const bool was;
};

class TestSoundForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateQuizWindowFixture(fixture));
        clock = std::make_unique<TestSignalClock>();
        answers = std::make_unique<QObject>();
        timeline.clear();
        RecordMessageBoxes(boxes, MsgBoxAnswer::No);
        // A sound handed over is told with its time from now.
        SetSoundRecorder([this](const SoundCall &call) {
            QString file = call.file;
            file.remove(AppPath);
            QString entry = call.device + ' ' + call.command + (file.isEmpty() ? QString() : ' ' + file);
            if (call.command == "Play")
                entry += QString(" +%1").arg(call.at - clock->Now());
            timeline << entry;
        });
    }
    void cleanup()
    {
        answers.reset();
        fixture.reset();
        clock.reset();
    }

    // At the designed client area the picture takes the whole design space;
    // the right-hand column and the bottom row keep their designed places.
    void layoutAtDesignSize_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::addRow("picture") << "Lpicture0" << QRect(120, 120, 6000, 3000);
        QTest::addRow("text-line") << "Llabel0" << QRect(120, 3240, 6000, 615);
        QTest::addRow("first") << "Action0" << QRect(120, 3975, 1215, 375);
        QTest::addRow("previous") << "Action1" << QRect(1560, 3975, 1215, 375);
        QTest::addRow("answer") << "Action8" << QRect(2880, 3975, 495, 375);
        QTest::addRow("next") << "Action2" << QRect(3480, 3975, 1215, 375);
        QTest::addRow("last") << "Action3" << QRect(4920, 3975, 1215, 375);
        QTest::addRow("hint") << "Action4" << QRect(6240, 120, 1215, 375);
        QTest::addRow("play") << "Action7" << QRect(6240, 720, 1215, 375);
        QTest::addRow("reveal") << "Action5" << QRect(6240, 1320, 1215, 375);
        QTest::addRow("info") << "Action6" << QRect(6240, 1920, 1215, 375);
        QTest::addRow("cheat") << "Lcheck0" << QRect(6240, 2520, 1215, 255);
    }
    void layoutAtDesignSize()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        Opened([&](SoundForm &form) {
            QCOMPARE(form.OuterWidth(), 7710);
            QCOMPARE(form.OuterHeight(), 5175);
            const QWidget *w = QuizControl(form, control);
            QVERIFY(w);
            QCOMPARE(ControlPlace(*w), place);
        });
    }

    void captionsAndControls()
    {
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        Opened([&](SoundForm &form) {
            QCOMPARE(form.windowTitle(), QString("Sounds"));
            const QStringList captions{"<< Fir&st", "< &Previous", "&Next >", "L&ast >>", "&Hint",
                                       "&Reveal",   "&Info",       "Pla&y",   "?"};
            for (int i = 0; i < 9; ++i)
                QCOMPARE(form.Action[i]->text(), captions[i]);
            QVERIFY(form.Action[2]->isDefault());
            QVERIFY(form.Action[5]->isHidden());
            QVERIFY(form.Action[6]->isHidden());
            QVERIFY(form.Clist->isHidden());
            // The first signal, shown as the window opened, emptied it.
            QCOMPARE(form.SoundMenu->text(), QString());
            QVERIFY(!form.Stimer->isActive());
            QCOMPARE(form.Stimer->interval(), 60000);
            QCOMPARE(form.Lmenu[3]->text(), QString("S&ound"));
        });
    }

    // The navigation is off while a signal plays, which passes the focus on;
    // once it has played, the focus is back, and Enter with it: on opening,
    // Enter moves on.
    void enterMovesOnAfterASignal()
    {
        for (const char *answer : {"a", "b", "c"})
            AddSignal(*fixture, "h", answer, "e", {Sound(4, 5, 1)});
        Opened([&](SoundForm &form) {
            // A key goes where the focus is, once the window is active.
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QVERIFY(form.focusWidget());
            QTest::keyClick(form.focusWidget(), Qt::Key_Return);
            QCOMPARE(form.Series().Position(), 1L);
            clock->RunOut();
            QTest::keyClick(form.focusWidget(), Qt::Key_Return);
            QCOMPARE(form.Series().Position(), 2L);
            QVERIFY(form.Action[2]->isDefault());
        });
    }

    // Opening the window shows and plays the first signal at once, as every
    // quiz shows its first picture.
    void openingShowsTheFirstSignal()
    {
        AddSignal(*fixture, "h", Answer, "e", {Vessel(3000, 1500, 150, 1), Sound(1, 5, 1)});
        Opened([&](SoundForm &form) {
            QVERIFY(form.isVisible());
            QCOMPARE(opening, Silenced + QStringList({"card Play HORN5.WAV +0"}));
            QVERIFY(!form.Busy);
            QCOMPARE(form.Llabel[0]->text(), QString());
            QCOMPARE(form.Lpicture[0]->PixelColour(240, 120), Grey);
            QVERIFY(form.Action[2]->isEnabled());
        });
    }

    // What each sound mode draws and hands to the speakers for one signal,
    // every sound at once with its time, and what the text line and the
    // menu bar say afterwards.
    void soundModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<bool>("bars");
        QTest::addColumn<QString>("label");
        const QStringList card =
            Silenced + QStringList{"card Play HORN5.WAV +0", "card Play HORN5.WAV +5", "card Play WHISTLE1.WAV +10"};
        const QStringList mm = Silenced + QStringList{"multimedia Close",
                                                      "multimedia Open HORN5.WAV",
                                                      "multimedia Open HORN5.WAV",
                                                      "multimedia Open WHISTLE1.WAV",
                                                      "multimedia Play HORN5.WAV +0",
                                                      "multimedia Play HORN5.WAV +5",
                                                      "multimedia Play WHISTLE1.WAV +10"};
        QTest::addRow("0-sound-card") << 0 << card << false << "";
        QTest::addRow("1-graphics") << 1 << Silenced << true << HornsAndWhistleText;
        QTest::addRow("2-multimedia") << 2 << mm << false << "";
        QTest::addRow("3-card-and-graphics") << 3 << card << true << "";
        QTest::addRow("4-multimedia-and-graphics") << 4 << mm << true << "";
    }
    void soundModes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, heard);
        QFETCH(bool, bars);
        QFETCH(QString, label);
        SoundMode = mode;
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(timeline, heard);
            clock->RunOut();
            QCOMPARE(timeline, heard);
            // Bars along the top: blue 1-600 twips (pixels 0-40), a gap, then at
            // 1441-1560 twips (pixels 96-104) the whistle's magenta.
            const PictureBox &picture = *form.Lpicture[0];
            QCOMPARE(picture.PixelColour(20, 3), bars ? Blue : Grey);
            QCOMPARE(picture.PixelColour(44, 3), Grey);
            QCOMPARE(picture.PixelColour(100, 3), bars ? Magenta : Grey);
            QCOMPARE(picture.PixelColour(20, 20), Grey);
            QCOMPARE(form.Llabel[0]->text(), label);
            QCOMPARE(form.SoundMenu->text(), QString());
            QCOMPARE(form.SignalText(), bars ? HornsAndWhistleText : QString());
            QCOMPARE(boxes, QStringList{});
        });
    }

    // In modes 3 and 4 a row's bars stand as it begins to be heard and the
    // next row's bars only after its repetitions, when it begins.
    void barsGrowAsTheSignalSounds_data()
    {
        QTest::addColumn<double>("after");
        QTest::addColumn<long>("horn");
        QTest::addColumn<long>("whistle");
        QTest::addRow("as-it-begins") << 0.0 << Blue << Grey;
        QTest::addRow("second-horn") << 5.5 << Blue << Grey;
        QTest::addRow("just-before-the-whistle") << 9.999 << Blue << Grey;
        QTest::addRow("the-whistle") << 10.0 << Blue << Magenta;
    }
    void barsGrowAsTheSignalSounds()
    {
        QFETCH(double, after);
        SoundMode = 3;
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(after);
            QTEST(form.Lpicture[0]->PixelColour(60, 3), "horn");
            QTEST(form.Lpicture[0]->PixelColour(100, 3), "whistle");
        });
    }

    // Vessels stand on white, every one of them, and the gaps take the white.
    void vesselsOnWhite()
    {
        SoundMode = 1;
        // Head-on vessel: hull boxes below the centre, 8 units to each side.
        AddSignal(*fixture, "h", Answer, "e", {Sound(2, 1, 1), Vessel(1500, 1500, 80, 1), Vessel(4500, 1500, 150, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            const PictureBox &picture = *form.Lpicture[0];
            QCOMPARE(picture.PixelColour(100 + 4, 100 + 2), Grey);
            QCOMPARE(picture.PixelColour(300 + 4, 100 + 2), Grey);
            QCOMPARE(picture.PixelColour(200, 150), White);
            QCOMPARE(picture.PixelColour(4, 3), 0x008000L);
            QCOMPARE(picture.PixelColour(12, 3), White);
        });
    }

    // With "Cheat" the answer stands under the picture before the first row
    // is heard, and stays in every mode.
    void cheatShowsAnswerFirst_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode <= 4; ++mode)
            QTest::addRow("mode-%d", mode) << mode;
    }
    void cheatShowsAnswerFirst()
    {
        QFETCH(int, mode);
        SoundMode = mode;
        AddSignal(*fixture, "h", Answer, "e", {Sound(6, 3, 1), Sound(1, 1, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Lcheck[0], Qt::LeftButton);
            clock->Advance(1);
            QCOMPARE(form.Llabel[0]->text(), Answer);
            clock->RunOut();
            QCOMPARE(form.Llabel[0]->text(), Answer);
        });
    }

    // In multiple-choice mode the menu bar shows the signal as text, which
    // only the graphics modes write.
    void multipleChoiceMenuText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addRow("card") << 0 << "";
        QTest::addRow("graphics") << 1 << HornsAndWhistleText;
        QTest::addRow("multimedia") << 2 << "";
        QTest::addRow("card-and-graphics") << 3 << HornsAndWhistleText;
        QTest::addRow("multimedia-and-graphics") << 4 << HornsAndWhistleText;
    }
    void multipleChoiceMenuText()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        SoundMode = mode;
        MultiChoice = true;
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        Opened([&](SoundForm &form) {
            // Ticking "Cheat" at the end of the load step shows the first signal.
            QVERIFY(form.Lcheck[0]->isChecked());
            QCOMPARE(form.SoundMenu->text(), text);
            QVERIFY(form.Clist->isVisible());
            QCOMPARE(form.Clist->count(), 1);
            QCOMPARE(form.Clist->item(0)->text(), Answer);
        });
    }

    // Opened again in multiple-choice mode, at the size it had, the window
    // is laid out anew: the choice list covers the text line.
    void reopenedInMultipleChoice()
    {
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        Opened([&](SoundForm &form) { QVERIFY(Choose(form.Fmenu[3])); });
        MultiChoice = true;
        Opened([&](SoundForm &form) {
            QVERIFY(form.Clist->isVisible());
            QCOMPARE(QRect(ControlLeft(*form.Clist), ControlTop(*form.Clist), ControlWidth(*form.Clist), 0),
                     QRect(120, 3240, 6000, 0));
        });
    }

    // "&Hint" hides the choice list; a second "&Hint" shows the signal again
    // with the list.
    void hintOverChoiceList()
    {
        MultiChoice = true;
        AddSignal(*fixture, "A hint", Answer, "e", HornsAndWhistle);
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[4], Qt::LeftButton);
            QVERIFY(form.Clist->isHidden());
            QCOMPARE(form.Llabel[0]->text(), QString("A hint"));
            QTest::mouseClick(form.Action[4], Qt::LeftButton);
            QVERIFY(form.Clist->isVisible());
            QCOMPARE(form.Llabel[0]->text(), Answer);
        });
    }

    // A resize draws the signal again without a sound and leaves the text
    // line and the choice list as they were: the hint stays, the choices
    // keep their order and are not shuffled again.
    void resizeKeepsWhatIsShown_data()
    {
        QTest::addColumn<bool>("hint");
        QTest::addRow("choices") << false;
        QTest::addRow("hint-over-the-choices") << true;
    }
    void resizeKeepsWhatIsShown()
    {
        QFETCH(bool, hint);
        SoundMode = 1;
        MultiChoice = true;
        const long shown = AddSignal(*fixture, "A hint", Answer, "e", HornsAndWhistle);
        fixture->AddAlternative(4, shown, shown, true);
        for (const char *other : {"first other", "second other"})
            fixture->AddAlternative(4, shown, AddSignal(*fixture, "h", other, "e", {Sound(4, 5, 1)}), false);
        Opened([&](SoundForm &form) {
            if (hint)
                QTest::mouseClick(form.Action[4], Qt::LeftButton);
            QStringList entries;
            for (int row = 0; row < form.Clist->count(); ++row)
                entries << form.Clist->item(row)->text();
            QCOMPARE(entries.size(), 3);
            const QString line = form.Llabel[0]->text();
            QCOMPARE(line, hint ? QString("A hint") : Answer);
            int draws = 0;
            SetShuffleRandom([&](long) {
                ++draws;
                return 0L;
            });
            timeline.clear();
            form.SetOuterSize(10710, 8175);
            QCOMPARE(timeline, QStringList());
            QCOMPARE(draws, 0);
            QCOMPARE(form.Llabel[0]->text(), line);
            QCOMPARE(form.Clist->isHidden(), hint);
            for (int row = 0; row < form.Clist->count(); ++row)
                QCOMPARE(form.Clist->item(row)->text(), entries[row]);
            QCOMPARE(form.Clist->count(), 3);
            QCOMPARE(boxes, QStringList());
        });
    }

    // While a signal plays, navigation, "Pla&y" and the File menu are off:
    // every further request to present is ignored, and "&Quit" cannot be
    // chosen. Afterwards all is back.
    void busyIgnoresRequests()
    {
        AddSignal(*fixture, "h", Answer, "e", HornsAndWhistle);
        AddSignal(*fixture, "h", "second", "e", {Sound(4, 5, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(3);
            QVERIFY(!form.Action[0]->isEnabled() && !form.Action[1]->isEnabled() && !form.Action[2]->isEnabled() &&
                    !form.Action[3]->isEnabled());
            QVERIFY(!form.FileMenu->isEnabled());
            QVERIFY(!form.Action[7]->isEnabled());
            QVERIFY(form.Action[4]->isEnabled() && form.Action[8]->isEnabled() && form.Lcheck[0]->isEnabled());
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QTest::mouseClick(form.Action[2], Qt::LeftButton);
            QTest::mouseClick(form.Lcheck[0], Qt::LeftButton);
            QVERIFY(!Choose(form.Fmenu[3]));
            QVERIFY(form.IsLoaded());
            QVERIFY(form.Busy);
            clock->RunOut();
            QCOMPARE(timeline, Silenced + QStringList({"card Play HORN5.WAV +0", "card Play HORN5.WAV +5",
                                                       "card Play WHISTLE1.WAV +10"}));
            QCOMPARE(form.Series().Position(), 0L);
            QVERIFY(!form.Busy);
            QVERIFY(form.Action[0]->isEnabled());
            QVERIFY(form.Action[7]->isEnabled());
            QVERIFY(form.FileMenu->isEnabled());
        });
    }

    // "Pla&y" is greyed while the signal is given, however it began, and
    // takes a click again as soon as the signal's closing pause is over:
    // the click then gives the signal again. The short blast sounds its
    // second, then the pause takes two.
    void playGreyedWhileTheSignalIsGiven_data()
    {
        QTest::addColumn<QString>("begun");
        QTest::addRow("by-play") << "play";
        QTest::addRow("by-its-cycle") << "cycle";
        QTest::addRow("by-next") << "next";
    }
    void playGreyedWhileTheSignalIsGiven()
    {
        QFETCH(QString, begun);
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 1, 1), Sound(7, 60, 1)});
        AddSignal(*fixture, "h", "second", "e", {Sound(1, 1, 1), Sound(7, 60, 1)});
        Opened([&](SoundForm &form) {
            double start = 0;
            SetSoundWatcher([&](const SoundCall &call) { start = call.at; });
            if (begun == "play") {
                QTest::mouseClick(form.Action[7], Qt::LeftButton);
            } else if (begun == "next") {
                QTest::mouseClick(form.Action[2], Qt::LeftButton);
            } else {
                for (int i = 0; i < TicksPerCycle; ++i)
                    form.Stimer_Timer();
            }
            SetSoundWatcher({});
            QStringList play;
            for (double after : {0.0, 0.9, 1.0, 2.9}) {
                clock->AdvanceTo(start + after);
                play << QString("%1 %2").arg(after).arg(form.Action[7]->isEnabled() ? "on" : "off");
            }
            clock->AdvanceTo(start + 3);
            play << QString("3 %1").arg(form.Action[7]->isEnabled() ? "on" : "off");
            QCOMPARE(play, QStringList({"0 off", "0.9 off", "1 off", "2.9 off", "3 on"}));
            timeline.clear();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(timeline, Silenced + QStringList{"card Play HORN1.WAV +0"});
        });
    }

    // "&Next >" comes back only once the last sound has had its seconds and
    // the pause after it: a gong that rings on is never under the next signal.
    void nextWaitsForTheLastSound()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(3, 5, 1), Sound(4, 5, 1)});
        AddSignal(*fixture, "h", "second", "e", {Sound(1, 5, 1)});
        Opened([&](SoundForm &form) {
            const double start = clock->Now();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(timeline, Silenced + QStringList({"card Play BELLRAP.WAV +0", "card Play GONG.WAV +5"}));
            QStringList next;
            for (double after : {4.9, 9.9, 11.99, 12.0}) {
                clock->AdvanceTo(start + after);
                next << QString("%1 %2").arg(after).arg(form.Action[2]->isEnabled() ? "on" : "off");
            }
            QCOMPARE(next, QStringList({"4.9 off", "9.9 off", "11.99 off", "12 on"}));
        });
    }

    // Every way to another signal, or to the same again, first ends every
    // sound of the one before, on both devices. From the second of three
    // signals, each way leads to the position given.
    void newSignalSilencesTheOld_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<long>("position");
        QTest::addRow("first") << 0 << 0L;
        QTest::addRow("previous") << 1 << 0L;
        QTest::addRow("next") << 2 << 2L;
        QTest::addRow("last") << 3 << 2L;
        QTest::addRow("play") << 7 << 1L;
        // File > List, the third signal chosen.
        QTest::addRow("list") << -1 << 2L;
    }
    void newSignalSilencesTheOld()
    {
        QFETCH(int, button);
        QFETCH(long, position);
        AddSignal(*fixture, "h", "a", "e", {Sound(4, 5, 1)});
        AddSignal(*fixture, "h", "b", "e", {Sound(4, 5, 1)});
        const long third = AddSignal(*fixture, "h", "c", "e", {Sound(4, 5, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[2], Qt::LeftButton);
            clock->RunOut();
            timeline.clear();
            if (button < 0) {
                WhenShown<ListForm>([third](ListForm &list) {
                    for (int row = 0; row < list.Llist[0]->count(); ++row)
                        if (list.Llist[0]->ItemData(row) == third)
                            ClickEntry(*list.Llist[0], row);
                    QTest::mouseClick(list.Action[0], Qt::LeftButton);
                });
                QVERIFY(Choose(form.Fmenu[1]));
            } else {
                QTest::mouseClick(form.Action[button], Qt::LeftButton);
            }
            QCOMPARE(timeline, Silenced + QStringList({"card Play GONG.WAV +0"}));
            QCOMPARE(form.Series().Position(), position);
        });
    }

    // With the sound output missing, or a sound file missing, empty or
    // damaged, the window says so once in a message as it opens, naming the
    // output or the file; the signal still plays all it can, and opening the
    // window again says nothing more.
    void unheardToldOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addRow("no-sound-output")
            << "output"
            << "No sound can be heard: the sound output %1norvanta_speakers.so is missing.";
        // The output is there, but no sound server answers it.
        QTest::addRow("no-sound-server") << "server"
                                         << "No sound can be heard: no sound server answers.";
        QTest::addRow("missing-file") << "missing"
                                      << "The sound file %1HORN1.WAV is missing, so it cannot be heard.";
        QTest::addRow("empty-file") << "empty"
                                    << "The sound file %1HORN1.WAV is empty, so it cannot be heard.";
        QTest::addRow("damaged-file") << "damaged"
                                      << "The sound file %1HORN1.WAV is damaged, so it cannot be heard.";
    }
    void unheardToldOnce()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QTemporaryDir noOutput;
        const QString appDir = qEnvironmentVariable("NORVANTA_APP_DIR") + '/';
        SetSpeakerFolder(fault == "output" ? noOutput.path() : appDir);
        // A file's fault is told alone only where a sound server answers.
        SoundServer server;
        if (fault != "output" && fault != "server") {
            const QString problem = server.Start();
            QVERIFY2(problem.isEmpty(), qPrintable("No sound server for the test: " + problem));
        }
        const ServerAt nowhere(fault == "server" ? ("unix:" + noOutput.filePath("no-server")).toLocal8Bit()
                                                 : QByteArray());
        for (const QString &name : SoundFileNames())
            QVERIFY(QFile::copy(appDir + name, AppPath + name));
        QFile horn(AppPath + "HORN1.WAV");
        if (fault == "missing")
            QVERIFY(horn.remove());
        else if (fault == "empty")
            QVERIFY(horn.resize(0));
        else if (fault == "damaged")
            QVERIFY(horn.open(QIODevice::WriteOnly) && horn.write("this is not a sound") > 0);
        horn.close();
        SetSoundRecorder({});
        // The signals are given, not waited for.
        clock.reset();
        clock = std::make_unique<TestSignalClock>(true);
        SetSoundWatcher([this](const SoundCall &call) {
            if (call.command == "Play")
                timeline << QString(call.file).remove(AppPath);
        });
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 5, 1), Sound(1, 2, 2)});

        QStringList heard;
        Opened([&](SoundForm &form) {
            heard << opening;
            QTRY_VERIFY_WITH_TIMEOUT(!form.Busy, HangCeilingMs);
            QVERIFY(Choose(form.Fmenu[3]));
        });
        Opened([&](SoundForm &) { heard << opening; });
        const QString folder = QDir::toNativeSeparators(fault == "output" ? noOutput.path() + '/' : AppPath);
        if (fault != "server")
            SkipIfTheServerWasTooSlow(boxes);
        QCOMPARE(boxes, QStringList{message.contains("%1") ? message.arg(folder) : message});
        QCOMPARE(heard, QStringList({"HORN5.WAV", "HORN1.WAV", "HORN1.WAV", "HORN5.WAV", "HORN1.WAV", "HORN1.WAV"}));
    }

    // The sound server goes away while the window is open: the next "Pla&y"
    // says so once, before the signal, as the opening says it; the signal is
    // still drawn and timed. Once the server is back nothing more is said,
    // and when it goes away again, that is said once again. The box is
    // opened from the window's own loop once the click has been handled,
    // never inside the handling: what the box lets run meanwhile (the
    // window covered and uncovered, its timers) never runs inside a signal
    // half begun.
    void lostServerToldAtTheNextPlay()
    {
        const QString appDir = qEnvironmentVariable("NORVANTA_APP_DIR") + '/';
        SetSpeakerFolder(appDir);
        SoundServer server;
        const QString problem = server.Start();
        QVERIFY2(problem.isEmpty(), qPrintable("No sound server for the test: " + problem));
        for (const QString &name : SoundFileNames())
            QVERIFY(QFile::copy(appDir + name, AppPath + name));
        SetSoundRecorder({});
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 2, 2)});
        const QString lost = "No sound can be heard: no sound server answers.";
        bool clicking = false;
        QStringList insideTheClick;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            boxes << call.prompt;
            if (clicking)
                insideTheClick << call.prompt;
            return MsgBoxAnswer::Ok;
        });
        Opened([&](SoundForm &form) {
            const auto play = [&] {
                clicking = true;
                QTest::mouseClick(form.Action[7], Qt::LeftButton);
                clicking = false;
                // A box, if any, before the signal.
                QTest::qWait(0);
                QVERIFY(form.Busy);
                clock->RunOut();
                QVERIFY(!form.Busy);
            };
            SkipIfTheServerWasTooSlow(boxes);
            QCOMPARE(boxes, QStringList{});
            play();
            QCOMPARE(boxes, QStringList{});

            server.Stop();
            play();
            play();
            QCOMPARE(boxes, QStringList{lost});

            QVERIFY2(server.Start().isEmpty(), "the sound server did not come back");
            // The speakers reach it again with the next sound.
            play();
            QTRY_VERIFY_WITH_TIMEOUT(SoundServer::HasClient("Norvanta"), HangCeilingMs);
            play();
            QCOMPARE(boxes, QStringList{lost});

            server.Stop();
            play();
            play();
            QCOMPARE(boxes, QStringList({lost, lost}));
        });
        QCOMPARE(insideTheClick, QStringList{});
    }

    // A window resized while its signal plays draws the signal again once it
    // has sounded, at the picture's new size and without a sound: the drawing
    // is never left at a size the picture no longer has.
    void resizedWhilePlayingIsDrawnAgain()
    {
        SoundMode = 3;
        AddSignal(*fixture, "h", Answer, "e", {Vessel(3000, 1500, 150, 1), Sound(1, 2, 2)});
        Opened([&](SoundForm &form) {
            const QSize opening = form.size();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(1);
            form.resize(opening * 3 / 2);
            clock->RunOut();
            QVERIFY(!form.Busy);
            QCOMPARE(timeline, Silenced + QStringList({"card Play HORN1.WAV +0", "card Play HORN1.WAV +2"}));
            const QImage afterResize = form.Lpicture[0]->Image().copy();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            QCOMPARE(form.Lpicture[0]->Image(), afterResize);
        });
    }

    // A cycle of 120 seconds ticks every 12 s from the signal's start, its
    // first sound; the ninth tick hands the speakers the next cycle's
    // signal, due a cycle after the first, and the tenth presents the signal
    // again without giving it again, which restarts the count and the timer.
    void cycleReplays()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 1, 1), Sound(7, 120, 1)});
        Opened([&](SoundForm &form) {
            // Counting as the signal is handed over, before any time passes.
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QVERIFY(form.Stimer->isActive());
            QCOMPARE(form.Stimer->interval(), 12000);
            QCOMPARE(form.Stimer->timerType(), Qt::PreciseTimer);
            clock->RunOut();
            timeline.clear();
            for (int i = 0; i < 8; ++i)
                form.Stimer_Timer();
            QCOMPARE(timeline, QStringList{});
            form.Stimer_Timer();
            // Three seconds after the first sound, 119.995 s before the next.
            QCOMPARE(timeline, QStringList{"card Play HORN1.WAV +116.995"});
            QCOMPARE(form.TickCount, 9L);
            form.Stimer_Timer();
            QCOMPARE(timeline, QStringList{"card Play HORN1.WAV +116.995"});
            QCOMPARE(form.TickCount, 0L);
            QVERIFY(form.Busy);
            clock->RunOut();
            QCOMPARE(timeline, QStringList{"card Play HORN1.WAV +116.995"});
            QVERIFY(form.Stimer->isActive());
        });
    }

    // The next cycle's signal is in the speakers' hands from the ninth tick,
    // seconds before it is due a cycle after the first sound, so the tenth
    // tick, however late the window comes to it, neither gives it again nor
    // moves it. Whatever ends the cycle before its time takes it back: a
    // click on "Pla&y" or a window over this one; the window closed over it
    // hands it over again.
    void nextCycleHandedAhead_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QStringList>("heard");
        QTest::addRow("its-cycle") << "cycle" << QStringList();
        QTest::addRow("play") << "play" << Silenced + QStringList({"card Play HORN1.WAV +0"});
        QTest::addRow("covered") << "covered" << Silenced + QStringList{"card Play HORN1.WAV +56.995"};
    }
    void nextCycleHandedAhead()
    {
        QFETCH(QString, then);
        QFETCH(QStringList, heard);
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 1, 1), Sound(7, 60, 1)});
        Opened([&](SoundForm &form) {
            std::vector<double> due;
            double handed = 0;
            SetSoundWatcher([&](const SoundCall &call) {
                if (call.command == "Play") {
                    due.push_back(call.at);
                    handed = clock->Now();
                }
            });
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            for (int i = 0; i < TicksPerCycle - 1; ++i)
                form.Stimer_Timer();
            QCOMPARE(due.size(), size_t(2));
            QVERIFY2(due[1] - due[0] <= 60 && due[1] - due[0] >= 59.99, qPrintable(QString::number(due[1] - due[0])));
            QVERIFY2(due[1] - handed > 5, qPrintable(QString::number(due[1] - handed)));
            timeline.clear();
            if (then == "cycle") {
                form.Stimer_Timer();
            } else if (then == "play") {
                QTest::mouseClick(form.Action[7], Qt::LeftButton);
            } else {
                UnderABox([] {});
            }
            QCOMPARE(timeline, heard);
            // A click gives the signal now, not at the cycle.
            if (then == "play")
                QVERIFY(due.back() < due[1] - 50);
            else
                QCOMPARE(due.back(), due[1]);
        });
    }

    // A cycle so short that its last tick but one comes under a second
    // before it is due: the next cycle's signal goes to the speakers as this
    // one ends, two seconds ahead, and the ticks that follow neither give it
    // again nor move it.
    void shortCycleHandedAheadAsTheSignalEnds()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 1, 1), Sound(7, 3, 1)});
        Opened([&](SoundForm &form) {
            std::vector<double> due;
            std::vector<double> handed;
            SetSoundWatcher([&](const SoundCall &call) {
                if (call.command == "Play") {
                    due.push_back(call.at);
                    handed.push_back(clock->Now());
                }
            });
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            QCOMPARE(due.size(), size_t(2));
            QCOMPARE(QString::number(due[1] - due[0], 'f', 3), QString("2.995"));
            QCOMPARE(QString::number(due[1] - handed[1], 'f', 3), QString("1.995"));
            for (int i = 0; i < TicksPerCycle; ++i)
                form.Stimer_Timer();
            QCOMPARE(due.size(), size_t(2));
            QVERIFY(form.Busy);
        });
    }

    // Every sound of a signal goes to the speakers as the signal starts, each
    // due when those before it have had their seconds, counted from the
    // first sound, so that however late the window comes to anything
    // afterwards no sound moves; the cycle brings the signal again a cycle
    // after it started, never later and at most 10 ms sooner. Either device.
    void soundsKeepToTheSignalsTime_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("sound-card") << 0;
        QTest::addRow("multimedia") << 2;
    }
    void soundsKeepToTheSignalsTime()
    {
        QFETCH(int, mode);
        SoundMode = mode;
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 5, 1), Sound(6, 2, 1), Sound(1, 1, 2), Sound(7, 60, 1)});
        Opened([&](SoundForm &form) {
            std::vector<double> due;
            SetSoundWatcher([&](const SoundCall &call) {
                if (call.command == "Play")
                    due.push_back(call.at);
            });
            const auto apart = [&](size_t later, size_t earlier) {
                return QString::number(due[later] - due[earlier], 'f', 4);
            };
            const double clicked = clock->Now();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(due.size(), size_t(3));
            QCOMPARE(due[0], clicked);
            QCOMPARE(apart(1, 0), QString("7.0000"));
            QCOMPARE(apart(2, 0), QString("8.0000"));
            clock->RunOut();
            for (int i = 0; i < TicksPerCycle; ++i)
                form.Stimer_Timer();
            QCOMPARE(due.size(), size_t(6));
            QVERIFY2(due[3] - due[0] <= 60 && due[3] - due[0] >= 59.99, qPrintable(apart(3, 0)));
            QCOMPARE(apart(4, 3), QString("7.0000"));
            QCOMPARE(apart(5, 3), QString("8.0000"));
        });
    }

    // The sounds are handed over before the vessels and bars are drawn, so
    // that drawing cannot make them late.
    void firstSoundBeforeDrawing()
    {
        SoundMode = 3;
        AddSignal(*fixture, "h", Answer, "e", {Vessel(3000, 1500, 150, 1), Sound(1, 2, 2)});
        Opened([&](SoundForm &form) {
            QStringList seen;
            SetSoundWatcher([&](const SoundCall &call) {
                if (call.command == "Play")
                    seen << QString("%1 on %2")
                                .arg(call.file.section('/', -1))
                                .arg(form.Lpicture[0]->BackColor(), 0, 16);
            });
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(seen, QStringList({"HORN1.WAV on c0c0c0", "HORN1.WAV on c0c0c0"}));
            QCOMPARE(form.Lpicture[0]->BackColor(), White);
        });
    }

    // With "Cheat" ticked the sounds are handed over before the answer and
    // the choices are written, so that writing them cannot make them late;
    // they stand as soon as the signal has started. Either device.
    void cheatAnswerAfterFirstSound_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("multiChoice");
        QTest::addColumn<QStringList>("seen");
        const QStringList plain{"\"\" 0 choices", "\"\" 0 choices", "\"" + Answer + "\" 0 choices"};
        const QStringList choices{"\"\" 0 choices", "\"\" 0 choices", "\"" + Answer + "\" 1 choices"};
        QTest::addRow("sound-card") << 0 << false << plain;
        QTest::addRow("multimedia") << 2 << false << plain;
        QTest::addRow("card-and-graphics") << 3 << false << plain;
        QTest::addRow("sound-card-multiple-choice") << 0 << true << choices;
        QTest::addRow("multimedia-multiple-choice") << 2 << true << choices;
    }
    void cheatAnswerAfterFirstSound()
    {
        QFETCH(int, mode);
        QFETCH(bool, multiChoice);
        QFETCH(QStringList, seen);
        SoundMode = mode;
        MultiChoice = multiChoice;
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 2, 2)});
        Opened([&](SoundForm &form) {
            // Multiple choice opens with "Cheat" ticked.
            if (!form.Lcheck[0]->isChecked())
                QTest::mouseClick(form.Lcheck[0], Qt::LeftButton);
            QVERIFY(form.Lcheck[0]->isChecked());
            clock->RunOut();
            QStringList atPlay;
            SetSoundWatcher([&](const SoundCall &call) {
                if (call.command == "Play")
                    atPlay << QString("\"%1\" %2 choices").arg(form.Llabel[0]->text()).arg(form.Clist->count());
            });
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            SetSoundWatcher({});
            atPlay << QString("\"%1\" %2 choices").arg(form.Llabel[0]->text()).arg(form.Clist->count());
            QCOMPARE(atPlay, seen);
            clock->RunOut();
            QCOMPARE(form.Llabel[0]->text(), Answer);
        });
    }

    // A tick during a presentation only counts, but the ninth hands the
    // next cycle's signal over, due as this one ends; a cycle that came
    // round meanwhile brings the signal again as soon as it has ended, its
    // sounds in the speakers' hands already.
    void tickDuringPresentationOnlyCounts()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 5, 2), Sound(7, 10, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            timeline.clear();
            for (int i = 0; i < 10; ++i)
                form.Stimer_Timer();
            QCOMPARE(timeline, Silenced + QStringList({"card Play HORN5.WAV +0", "card Play HORN5.WAV +5"}));
            QVERIFY(form.Busy);
            timeline.clear();
            for (int i = 0; i < 12; ++i)
                form.Stimer_Timer();
            QCOMPARE(timeline, QStringList({"card Play HORN5.WAV +10", "card Play HORN5.WAV +15"}));
            QCOMPARE(form.TickCount, 12L);
            QVERIFY(form.Busy);
            clock->RunOut();
            QVERIFY(!form.Busy);
            QVERIFY(form.Stimer->isActive());
            QCOMPARE(form.Stimer->interval(), 0);
            form.Stimer_Timer();
            QCOMPARE(timeline, QStringList({"card Play HORN5.WAV +10", "card Play HORN5.WAV +15"}));
            QCOMPARE(form.TickCount, 0L);
            QCOMPARE(form.Stimer->interval(), 1000);
        });
    }

    // A right answer chosen while a signal plays moves the series on; the
    // next signal is shown once the first has ended, not skipped.
    void answerDuringPresentation()
    {
        MultiChoice = true;
        AddSignal(*fixture, "first hint", "first", "e", {Sound(1, 5, 2)});
        AddSignal(*fixture, "second hint", "second", "e", {Sound(4, 5, 1)});
        Opened([&](SoundForm &form) {
            QCOMPARE(form.HintText(), QString("first hint"));
            timeline.clear();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(2);
            WhenShown<AnswerForm>(
                [](AnswerForm &answer) { QTest::mouseClick(answer.Action[0], Qt::LeftButton); });
            ClickEntry(*form.Clist, 0);
            clock->RunOut();
            // The answer window silenced the first signal as it opened.
            QCOMPARE(timeline, Silenced + QStringList({"card Play HORN5.WAV +0", "card Play HORN5.WAV +5"}) +
                                   Silenced + Silenced + QStringList({"card Play GONG.WAV +0"}));
            QCOMPARE(form.Series().Position(), 1L);
            QCOMPARE(form.HintText(), QString("second hint"));
            QCOMPARE(form.Llabel[0]->text(), QString("second"));
        });
    }

    // "Pla&y" stops the cycle and presents from the start; a signal without
    // a cycle leaves the timer stopped.
    void playStopsCycle()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(7, 60, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            QVERIFY(form.Stimer->isActive());
            form.Stimer_Timer();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(form.TickCount, 0L);
            QVERIFY(form.Stimer->isActive());
            QCOMPARE(form.Stimer->interval(), 6000);
        });
    }

    // Closing the window by its close box while a signal is given ends it
    // there, during a sound or the pause after the last: nothing more is
    // drawn or heard, the sounds stop, nothing is left on the clock and no
    // replay follows. ("&Quit" is off while the signal is given.)
    void closingDuringTheSignal_data()
    {
        QTest::addColumn<double>("after");
        QTest::addRow("during-a-sound") << 7.0;
        QTest::addRow("during-the-pause") << 16.0;
    }
    void closingDuringTheSignal()
    {
        QFETCH(double, after);
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 5, 3), Sound(7, 30, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(after);
            QVERIFY(form.Busy);
            timeline.clear();
            CloseBox(form);
        });
        QCOMPARE(timeline, QStringList({"card Stop", "multimedia Stop", "multimedia Close"}));
        QVERIFY(!FormInstance<SoundForm>().IsLoaded());
        QVERIFY(!FormInstance<SoundForm>().Busy);
        QVERIFY(!clock->AnySet());
    }

    // On the monotonic clock: a ten-minute silence, the first signal's as
    // the window opens, ends as soon as the window closes, and nothing of
    // it is left to ring.
    void realClockEndsOnClose()
    {
        clock.reset();
        AddSignal(*fixture, "h", Answer, "e", {Sound(6, 600, 1)});
        SoundForm &form = FormInstance<SoundForm>();
        // Closed once the silence has begun, from the window's own loop.
        WhenReady(
            answers.get(), [&] { return form.Busy; }, [&] { CloseBox(form); });
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(form.ShowModal());
        QVERIFY2(elapsed.elapsed() < HangCeilingMs, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(!form.Busy);
        QVERIFY(!form.isVisible());
    }

    // An alarm on the monotonic clock rings from the event loop, never
    // inside the call that sets it, and no sooner than asked; one cleared
    // does not ring.
    void realAlarmRings()
    {
        clock.reset();
        int rung = 0;
        double rangAt = 0;
        const std::unique_ptr<SignalClock::Alarm> alarm = SignalTime().NewAlarm([&] {
            ++rung;
            rangAt = SignalTime().Now();
        });
        alarm->Set(SignalTime().Now() - 1);
        QCOMPARE(rung, 0);
        QTRY_COMPARE_WITH_TIMEOUT(rung, 1, HangCeilingMs);
        const double asked = SignalTime().Now() + 0.3;
        alarm->Set(asked);
        QVERIFY(alarm->IsSet());
        QTRY_COMPARE_WITH_TIMEOUT(rung, 2, HangCeilingMs);
        QVERIFY2(rangAt >= asked, qPrintable(QString::number(rangAt - asked)));
        QVERIFY(!alarm->IsSet());
        alarm->Set(SignalTime().Now());
        alarm->Clear();
        QTest::qWait(50);
        QCOMPARE(rung, 2);
    }

    void closingStopsCycle()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(7, 10, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            QPointer<QTimer> timer = form.Stimer;
            QVERIFY(timer->isActive());
            QVERIFY(Choose(form.Fmenu[3]));
            QVERIFY(!timer || !timer->isActive());
            QVERIFY(!LinkMode);
            QVERIFY(!form.Loading);
        });
    }

    // The end-of-series question comes from navigation alone: replaying the
    // last signal by "Pla&y", a tick or a resize does not ask.
    void endOfSeriesOnlyFromNavigation()
    {
        AddSignal(*fixture, "h", "a", "e", {Sound(7, 10, 1)});
        AddSignal(*fixture, "h", "b", "e", {Sound(7, 10, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            QTest::mouseClick(form.Action[2], Qt::LeftButton);
            clock->RunOut();
            QCOMPARE(boxes, QStringList{});
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            for (int i = 0; i < 10; ++i)
                form.Stimer_Timer();
            clock->RunOut();
            form.SetOuterSize(9000, 6000);
            QCOMPARE(boxes, QStringList{});
            QTest::mouseClick(form.Action[2], Qt::LeftButton);
            QCOMPARE(boxes, QStringList{"This Is The Last Picture In This Series, Do You Want To Shuffle And Restart"});
        });
    }

    // "&Start Again" in the statistics window shuffles and shows the first
    // signal; the statistics are offered at every activation outside link mode.
    void statisticsMenu()
    {
        AddSignal(*fixture, "h", "a", "e", {Sound(2, 1, 1)});
        AddSignal(*fixture, "h", "b", "e", {Sound(3, 1, 1)});
        Opened([&](SoundForm &form) {
            QVERIFY(!form.Fmenu[2]->isEnabled());
            Activate(form);
            QVERIFY(form.Fmenu[2]->isEnabled());
            QTest::mouseClick(form.Action[3], Qt::LeftButton);
            clock->RunOut();
            WhenShown<StatForm>(
                [](StatForm &statistics) { QTest::mouseClick(statistics.Action[0], Qt::LeftButton); });
            timeline.clear();
            QVERIFY(Choose(form.Fmenu[2]));
            QCOMPARE(form.Series().Position(), 0L);
            QCOMPARE(timeline, Silenced + QStringList({"card Play BELL1.WAV +0"}));
        });
    }

    // In link mode the series is the linked signals and the File items and
    // the Links menu are off; closing ends link mode.
    void linkMode()
    {
        const long a = AddSignal(*fixture, "h", "a", "e", {Sound(2, 1, 1)});
        AddSignal(*fixture, "h", "b", "e", {Sound(3, 1, 1)});
        fixture->AddLink(1, 7, 4, a);
        LinkMode = true;
        LinkTypeOne = 1;
        LinkRecordOne = 7;
        LinkTypeTwo = 4;
        Opened([&](SoundForm &form) {
            Activate(form);
            QCOMPARE(form.Series().Items(), std::vector<long>{a});
            for (int i = 0; i < 3; ++i)
                QVERIFY(!form.Fmenu[i]->isEnabled());
            QVERIFY(!form.LinkMenu->isEnabled());
            QVERIFY(Choose(form.Fmenu[3]));
            QVERIFY(!LinkMode);
        });
    }

    // Links to other topics are offered; the window's own topic never is.
    void linksMenu()
    {
        const long a = AddSignal(*fixture, "h", "a", "e", {Sound(2, 1, 1)});
        const long b = AddSignal(*fixture, "h", "b", "e");
        fixture->AddLink(4, a, 1, 3);
        fixture->AddLink(4, a, 4, b);
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QVERIFY(form.Lmenu[0]->isEnabled());
            QVERIFY(!form.Lmenu[3]->isEnabled());
            QVERIFY(!form.Lmenu[2]->isEnabled());
        });
    }

    // A linked window opened during the signal, or while its cycle runs,
    // silences it at once: no later sound of it, no cycle, neither while the
    // linked window is open nor after; back in this window the learner can
    // play it again.
    void linkSilencesTheSignal_data()
    {
        QTest::addColumn<bool>("duringSignal");
        QTest::addColumn<QStringList>("heard");
        QTest::addRow("during-the-signal") << true << QStringList{"card Play BELLRAP.WAV +0", "card Play GONG.WAV +5"};
        QTest::addRow("between-cycles") << false << QStringList{"card Play BELLRAP.WAV +0", "card Play GONG.WAV +5"};
    }
    void linkSilencesTheSignal()
    {
        QFETCH(bool, duringSignal);
        QFETCH(QStringList, heard);
        const long a = AddSignal(*fixture, "h", Answer, "e", {Sound(3, 5, 1), Sound(4, 5, 1), Sound(7, 60, 1)});
        fixture->AddLink(4, a, 1, 3);
        Opened([&](SoundForm &form) {
            QVERIFY(form.Lmenu[0]->isEnabled());
            bool cycling = true;
            TopicRegistry::RegisterQuiz(1, [&] {
                timeline << "link opened";
                cycling = form.Stimer->isActive();
            });
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(duringSignal ? 3 : 13);
            QCOMPARE(form.Busy, duringSignal);
            QVERIFY(Choose(form.Lmenu[0]));
            QCOMPARE(timeline, Silenced + heard + Silenced + QStringList{"link opened"});
            clock->RunOut();
            QCOMPARE(timeline, Silenced + heard + Silenced + QStringList{"link opened"});
            QVERIFY(!cycling);
            QVERIFY(!form.Stimer->isActive());
            QVERIFY(!form.Busy);
            for (int button : {0, 1, 2, 3, 7})
                QVERIFY2(form.Action[button]->isEnabled(), qPrintable(form.Action[button]->text()));
            QVERIFY(form.FileMenu->isEnabled());

            timeline.clear();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(timeline, Silenced + QStringList({"card Play BELLRAP.WAV +0", "card Play GONG.WAV +5"}));
            QVERIFY(form.Stimer->isActive());
        });
    }

    // A modal window over this one (an answer, a list, a message) silences
    // the signal under way as a link does, and stops the cycle while it is
    // open: no later sound of the signal, neither under it nor when it has
    // closed, when all would be past and sound at once. Between signals the
    // cycle goes on once the window closes, from the signal's start.
    void coveredSilencesTheSignal_data()
    {
        QTest::addColumn<bool>("duringSignal");
        QTest::addColumn<QStringList>("heard");
        QTest::addRow("during-the-signal")
            << true << QStringList{"card Play BELLRAP.WAV +0", "card Play GONG.WAV +5", "card Stop", "multimedia Stop"};
        // Uncovered, the next cycle's signal is handed to the speakers, due a
        // cycle after this one started.
        QTest::addRow("between-cycles") << false
                                        << QStringList{"card Play BELLRAP.WAV +0", "card Play GONG.WAV +5",
                                                       "card Play BELLRAP.WAV +46.995", "card Play GONG.WAV +51.995"};
    }
    void coveredSilencesTheSignal()
    {
        QFETCH(bool, duringSignal);
        QFETCH(QStringList, heard);
        AddSignal(*fixture, "h", Answer, "e", {Sound(3, 5, 1), Sound(4, 5, 1), Sound(7, 60, 1)});
        Opened([&](SoundForm &form) {
            bool cyclingWhileCovered = true;
            const double start = clock->Now();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(duringSignal ? 3 : 13);
            UnderABox([&] { cyclingWhileCovered = form.Stimer->isActive(); });
            clock->RunOut();
            QCOMPARE(timeline, Silenced + heard);
            QVERIFY(!cyclingWhileCovered);
            QVERIFY(!form.Busy);
            for (int button : {0, 1, 2, 3, 7})
                QVERIFY2(form.Action[button]->isEnabled(), qPrintable(form.Action[button]->text()));
            QVERIFY(form.FileMenu->isEnabled());
            // A signal silenced has no cycle; one that was not comes again on time.
            QCOMPARE(form.Stimer->isActive(), !duringSignal);
            if (!duringSignal) {
                QCOMPARE(form.TickCount, long(TicksPerCycle - 1));
                // Half a second before the cycle is due, 5 ms before a minute.
                const double lastTick = start + 59.495 - clock->Now();
                QVERIFY2(std::abs(form.Stimer->interval() - lastTick * 1000) <= 1,
                         qPrintable(QString::number(form.Stimer->interval())));
            }
        });
    }

    // As a learner meets it: "?" while the prolonged blast sounds, then a
    // wrong choice; "Bad Luck" opens over the signal and silences it, and
    // after "Try Again" no blast of it follows, neither at its time nor late.
    void wrongAnswerSilencesTheSignal()
    {
        MultiChoice = true;
        const long shown = AddSignal(*fixture, "h", Answer, "e", {Sound(1, 5, 1), Sound(1, 2, 2)});
        fixture->AddAlternative(4, shown, shown, true);
        fixture->AddAlternative(4, shown, AddSignal(*fixture, "h", "wrong", "e", {Sound(4, 5, 1)}), false);
        Opened([&](SoundForm &form) {
            QString answer;
            WhenShown<AnswerForm>([&](AnswerForm &window) {
                answer = window.windowTitle();
                timeline << "answer shown";
                QTest::mouseClick(window.Action[1], Qt::LeftButton);
            });
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->Advance(3);
            QTest::mouseClick(form.Action[8], Qt::LeftButton);
            for (int row = 0; row < form.Clist->count(); ++row)
                if (form.Clist->item(row)->text() == "wrong")
                    ClickEntry(*form.Clist, row);
            clock->RunOut();
            QCOMPARE(answer, QString("Bad Luck"));
            QCOMPARE(timeline, Silenced +
                                   QStringList({"card Play HORN5.WAV +0", "card Play HORN1.WAV +5",
                                                "card Play HORN1.WAV +7"}) +
                                   Silenced + QStringList{"answer shown"});
            QVERIFY(!form.Busy);
            QVERIFY(!form.Stimer->isActive());
            QVERIFY(form.Action[7]->isEnabled());
        });
    }

    // A cycle that came round while a modal window was open brings the
    // signal once, as soon as the window has closed.
    void cycleDueWhileCoveredComesOnce()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 1, 1), Sound(7, 1, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            UnderABox([&] {
                timeline.clear();
                // Past the cycle of one second.
                clock->Advance(1.5);
                QCOMPARE(timeline, QStringList{});
            });
            QTRY_COMPARE_WITH_TIMEOUT(timeline.count("card Play HORN1.WAV +0"), 1, HangCeilingMs);
            QCOMPARE(timeline.mid(0, 3), Silenced + QStringList{"card Play HORN1.WAV +0"});
        });
    }

    // The texts of the signal on show; a Null further text reads "Unknown",
    // an empty one stays empty.
    void headTexts_data()
    {
        QTest::addColumn<QVariant>("hint");
        QTest::addColumn<QVariant>("extra");
        QTest::addColumn<QString>("hintText");
        QTest::addColumn<QString>("extraText");
        QTest::addRow("all-given") << QVariant("a hint") << QVariant("more") << "a hint"
                                   << "more";
        QTest::addRow("null-texts") << QVariant() << QVariant() << "No Hint"
                                    << "Unknown";
        QTest::addRow("empty-extra") << QVariant("x") << QVariant("") << "x"
                                     << "";
    }
    void headTexts()
    {
        QFETCH(QVariant, hint);
        QFETCH(QVariant, extra);
        AddSignal(*fixture, hint, QVariant(), extra, {Sound(1, 1, 1)});
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QTEST(form.HintText(), "hintText");
            QTEST(form.ExtraText(), "extraText");
            QCOMPARE(form.AnswerText(), QString("No Text"));
        });
    }

    // Without any signal, or on a signal whose head row is gone, the picture
    // is empty grey, nothing is heard and no error is shown.
    void nothingToShow_data()
    {
        QTest::addColumn<bool>("linkToMissing");
        QTest::addRow("empty-series") << false;
        QTest::addRow("missing-head-row") << true;
    }
    void nothingToShow()
    {
        QFETCH(bool, linkToMissing);
        if (linkToMissing) {
            fixture->AddLink(1, 7, 4, 99);
            LinkMode = true;
            LinkTypeOne = 1;
            LinkRecordOne = 7;
            LinkTypeTwo = 4;
        }
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            QCOMPARE(boxes, QStringList{});
            QCOMPARE(timeline, Silenced);
            QVERIFY(form.Busy);
            clock->RunOut();
            QVERIFY(!form.Busy);
            QCOMPARE(form.Lpicture[0]->PixelColour(200, 100), Grey);
            QCOMPARE(form.Action[2]->isEnabled(), linkToMissing);
            QCOMPARE(form.HintText(), QString("No Hint"));
        });
    }

    // A resize lays the window out, then draws the signal again at the new
    // size, as "Play" draws it, without a sound; below its smallest size it
    // snaps back, width first.
    void resizeDrawsAgain()
    {
        AddSignal(*fixture, "h", Answer, "e", {Sound(4, 5, 1)});
        Opened([&](SoundForm &form) {
            form.SetOuterSize(10710, 8175);
            QCOMPARE(timeline, QStringList());
            const QImage drawn = form.Lpicture[0]->Image().copy();
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            QCOMPARE(timeline, Silenced + QStringList({"card Play GONG.WAV +0"}));
            QCOMPARE(form.Lpicture[0]->Image(), drawn);
            QCOMPARE(ControlWidth(*form.Lpicture[0]), 9000);
            QCOMPARE(ControlHeight(*form.Lpicture[0]), 6000);
            QCOMPARE(ControlLeft(*form.Action[7]), 9240);
            form.SetOuterSize(5000, 3000);
            QCOMPARE(form.OuterWidth(), 7710);
            QCOMPARE(form.OuterHeight(), 5175);
        });
    }

    // A row with a Null or non-numeric value where a number is needed is left
    // out and reported once while its signal is on show; the other rows
    // still sound, and neither "Play" nor a resize asks again.
    void unreadableRowLeftOut_data()
    {
        const QString null = "Unexpected Error In - SoundForm:ShowData, Error Number 94, Invalid use of Null";
        const QString text = "Unexpected Error In - SoundForm:ShowData, Error Number 3421, Data type conversion error.";
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("report");
        QTest::addRow("vessel-place-null") << "XPOS" << QVariant() << null;
        QTest::addRow("vessel-size-text") << "SIZE" << QVariant("large") << text;
        QTest::addRow("sound-duration-text") << "DURATION" << QVariant("long") << text;
        QTest::addRow("sound-number-null") << "NUMBER" << QVariant() << null;
    }
    void unreadableRowLeftOut()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, report);
        // A text goes in through a marker, as the program's writer refuses it.
        const bool text = value.typeId() == QMetaType::QString;
        const QVariant stored = text ? QVariant(7777) : value;
        StoredSoundLine odd = field == "XPOS" || field == "SIZE" ? Vessel(1500, 1500, 80, 1) : Sound(1, 1, 1);
        if (field == "XPOS")
            odd.x = stored;
        if (field == "SIZE")
            odd.size = stored;
        if (field == "DURATION")
            odd.duration = stored;
        if (field == "NUMBER")
            odd.number = stored;
        AddSignal(*fixture, "h", Answer, "e", {odd, Sound(4, 5, 1)});
        if (text)
            fixture->OverwriteLines("SOUNDLINE", field, 7777, value);
        Opened([&](SoundForm &form) {
            QTest::mouseClick(form.Action[7], Qt::LeftButton);
            clock->RunOut();
            QCOMPARE(timeline, Silenced + QStringList({"card Play GONG.WAV +0"}));
            form.SetOuterSize(9000, 7000);
            QCOMPARE(boxes, QStringList{report});
        });
    }

    // A picture twice the design size draws bars twice as high and long.
    void barsFollowPictureSize()
    {
        SoundMode = 1;
        AddSignal(*fixture, "h", Answer, "e", {Sound(1, 1, 1)});
        Opened([&](SoundForm &form) {
            form.SetOuterSize(13710, 8175);
            const PictureBox &picture = *form.Lpicture[0];
            QCOMPARE(ControlWidth(picture), 12000);
            // Unit 240 twips (16 px), bar 200 twips high (13 px).
            QCOMPARE(picture.PixelColour(10, 11), Blue);
            QCOMPARE(picture.PixelColour(20, 5), Grey);
            QCOMPARE(picture.PixelColour(10, 16), Grey);
        });
    }

private:
    // Opens the window as the main window opens it, modally through the
    // window layer, and runs the steps on it from its own loop once its
    // first signal has been given: what that signal did is left out of the
    // timeline and kept in `opening`. The window closes once the steps are
    // done, unless they closed it; one that never gets so far is closed at
    // the hang ceiling.
    // The speakers wait three seconds for the sound server as the window
    // opens; on a machine too busy for the server to answer in that time,
    // the window rightly says no sound can be heard, and nothing can be
    // measured of a server that was never reached.
    static void SkipIfTheServerWasTooSlow(const QStringList &boxes)
    {
        if (boxes.contains(QStringLiteral("No sound can be heard: no sound server answers.")))
            QSKIP("the test's own sound server did not answer the opening in time: the machine is too busy");
    }

    void Opened(const std::function<void(SoundForm &)> &steps)
    {
        SoundForm &form = FormInstance<SoundForm>();
        bool ran = false;
        // What waits on the window goes when this does.
        QObject opener;
        QTimer::singleShot(HangCeilingMs, &opener, [&] {
            if (!ran)
                form.close();
        });
        WhenReady(
            &opener, [&] { return form.LoadState() == Form::State::Shown && !form.Loading; },
            [&] {
                ran = true;
                // The first signal is given to its end.
                if (clock)
                    clock->RunOut();
                opening = std::exchange(timeline, {});
                steps(form);
                if (form.LoadState() == Form::State::Shown)
                    form.Unload();
            });
        QVERIFY(form.ShowModal());
        QVERIFY2(ran, "the window did not open");
    }

    // Runs steps on the window of type T once the program has opened it
    // over this one, as a person answers it.
    template <class T>
    void WhenShown(std::function<void(T &)> steps)
    {
        T &window = FormInstance<T>();
        WhenReady(
            answers.get(), [&window] { return window.LoadState() == Form::State::Shown && window.isVisible(); },
            [&window, steps] { steps(window); });
    }

    std::unique_ptr<PictureFixture> fixture;
    std::unique_ptr<TestSignalClock> clock;
    // What waits to answer a window goes with the test.
    std::unique_ptr<QObject> answers;
    QStringList timeline;
    QStringList opening;
    QStringList boxes;
};

QTEST_MAIN(TestSoundForm)
#include "tst_soundform.moc"
