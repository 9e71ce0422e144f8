// The program by keys alone, as a newcomer goes through it: each window
// opened as the program opens it, where the focus stands as it opens, every
// stop Tab makes, in the order of the layout, and each stop showing that it
// has the focus.

#include "BuoyPictures.h"
#include "ColPictures.h"
#include "FocusFramePixels.h"
#include "LightPictures.h"
#include "MainWindowQuizzes.h"
#include "PictureFixture.h"
#include "Press.h"
#include "QuizWindowFixture.h"
#include "ShapePictures.h"
#include "SoundPictures.h"
#include "TestSignalClock.h"
#include "WhenReady.h"

#include "collisions/MaintColForm.h"
#include "core/AboutForm.h"
#include "core/UserForm.h"
#include "core/state/Global.h"
#include "documents/DocumentForm.h"
#include "lights/LightForm.h"
#include "lights/MaintLightForm.h"
#include "mainwindow/MenuForm.h"
#include "platform/sound/Sound.h"
#include "printing/CopyForm.h"
#include "quiz/ChoiceList.h"
#include "quiz/ListBox.h"
#include "quiz/ListForm.h"
#include "quiz/MaintForm.h"
#include "shapes/MaintShapeForm.h"
#include "sounds/MaintSoundForm.h"
#include "sounds/SoundForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {
// The main window's File menu letter of each quiz, topic 1 first.
const Qt::Key QuizLetters[] = {Qt::Key_L, Qt::Key_S, Qt::Key_B, Qt::Key_O, Qt::Key_C};

bool Answers(Form &form)
{
    if (form.LoadState() != Form::State::Shown || !form.isVisible() || QApplication::activeWindow() != &form)
        return false;
    auto *sounds = qobject_cast<SoundForm *>(&form);
    return !sounds || !sounds->Busy;
}

// A stop by what a person reads on it: a button or box by its caption, the
// quiz's text line and choice list by their roles.
QString StopName(const QWidget *stop)
{
    if (!stop)
        return QStringLiteral("nothing");
    if (qobject_cast<const QScrollArea *>(stop))
        return QStringLiteral("text line");
    if (qobject_cast<const ChoiceList *>(stop))
        return QStringLiteral("choices");
    if (auto *button = qobject_cast<const QAbstractButton *>(stop))
        return button->text();
    return QString::fromLatin1(stop->metaObject()->className());
}

// A control that a shown control stacked above it covers for the most part
// cannot be seen; the choices lie over the text line, and a few pixels over
// the top of the row under it.
QString CoveredBy(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    if (!parent)
        return {};
    const QObjectList &siblings = parent->children();
    const auto area = [](const QRect &r) { return r.width() * r.height(); };
    for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i)
        if (auto *above = qobject_cast<const QWidget *>(siblings[i]);
            above && above->isVisible() &&
            2 * area(above->geometry() & control.geometry()) >= area(control.geometry()))
            return StopName(above);
    return {};
}

// The stops of a cycle from the given one on.
QStringList From(const QString &first, QStringList cycle)
{
    const qsizetype at = cycle.indexOf(first);
    if (at > 0)
        std::rotate(cycle.begin(), cycle.begin() + at, cycle.end());
    return cycle;
}

// The stops from the focus on, one key press each, until the focus comes
// back where it began or has made more stops than a window has; each stop
// that cannot be seen is told in what is returned as "name (hidden)" or
// "name (under other)".
QStringList Walk(QWidget &window, Qt::Key key)
{
    QWidget *first = QApplication::focusWidget();
    QStringList stops;
    for (QWidget *stop = first; stops.size() < 30;) {
        QString name = StopName(stop);
        if (stop && !stop->isVisible())
            name += QStringLiteral(" (hidden)");
        else if (const QString over = stop ? CoveredBy(*stop) : QString(); !over.isEmpty())
            name += QStringLiteral(" (under %1)").arg(over);
        stops << name;
        Press(window, key);
        stop = QApplication::focusWidget();
        if (stop == first)
            break;
    }
    return stops;
}

} // namespace

class TestKeyboardPass : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateQuizWindowFixture(fixture));
        SetMsgBoxHandler([](const MsgBoxCall &) { return MsgBoxAnswer::No; });
        SetSoundRecorder([](const SoundCall &) {});
        clock = std::make_unique<TestSignalClock>(true);
        FormInstance<AboutForm>().SplashShown = true;
        // Two pictures a topic, the first with a movement, a rule and
        // choices, so that every button of the quizzes is offered.
        for (int i = 0; i < 2; ++i) {
            const long light = AddLightPicture(*fixture, "h", QString("light %1").arg(i), "f", 1);
            fixture->AddAlternative(1, light, light, true);
            AddShapes(*fixture, "h", QString("shape %1").arg(i), "f");
            AddBuoys(*fixture, "h", QString("buoy %1").arg(i), "l");
            AddSignal(*fixture, "h", QString("signal %1").arg(i), "e", {Sound(1, 2, 1)});
            AddCollision(*fixture, "h~rule", QString("collision %1").arg(i), "e");
        }
        menu = ShownMainWindow();
        QVERIFY(menu);
    }
    void cleanup()
    {
        menu.reset();
        fixture.reset();
        clock.reset();
    }

    // Each quiz chosen from the main window's File menu by its letter, in
    // multiple-choice mode and without. It opens with the focus on a stop
    // that is seen: the text line where it shows, "Next" where the choices
    // lie over the line ("Hint" in the sound quiz, whose navigation waits for
    // its first signal). Tab makes the stops in the order of the layout,
    // the same in every quiz: the text line when it is seen, the row under
    // it from left to right with "?" between "Previous" and "Next", then the
    // column beside the picture from the top, and the choices; Shift+Tab
    // the same backwards.
    void quizStopsFollowTheLayout_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("multiChoice");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QStringList>("stops");
        const QStringList lights{"<<  Fir&st", "<  &Previous", "?", "&Next >", "L&ast  >>",
                                 "&Hint", "&Movement", "F&og Signal", "Cheat"};
        const QStringList shapes{"<< Fir&st", "< &Previous", "?", "&Next >", "L&ast >>", "&Hint", "F&og Signal", "Cheat"};
        const QStringList buoys{"<<  Fir&st", "<  &Previous", "?",           "&Next >",     "L&ast  >>",
                                "&Hint",      "Light &Info",  "Cheat", "Light &Mode 1"};
        const QStringList sounds{"<< Fir&st", "< &Previous", "?", "&Next >", "L&ast >>", "&Hint", "Pla&y", "Cheat"};
        const QStringList collisions{"<< Fir&st", "< &Previous", "?", "&Next >", "L&ast >>", "&Hint", "Cheat", "&IRPCS"};
        const std::pair<const char *, QStringList> quizzes[] = {
            {"lights", lights}, {"shapes", shapes}, {"buoys", buoys}, {"sounds", sounds}, {"collisions", collisions}};
        for (int topic = 1; topic <= 5; ++topic) {
            const auto &[name, row] = quizzes[topic - 1];
            // The sound quiz gives its first signal as it opens, navigation
            // off meanwhile, so the focus starts on the first stop after it.
            const char *opening = topic == 4 ? "&Hint" : "&Next >";
            QTest::addRow("%s-choices", name) << topic << true << opening << row + QStringList{"choices"};
            QTest::addRow("%s-plain", name) << topic << false << "text line" << QStringList{"text line"} + row;
        }
    }
    void quizStopsFollowTheLayout()
    {
        QFETCH(int, topic);
        QFETCH(bool, multiChoice);
        QFETCH(QString, opening);
        QFETCH(QStringList, stops);
        MultiChoice = multiChoice;
        QuizForm &quiz = Quiz(topic);
        QStringList forward;
        QStringList backward;
        WhenReady(&quiz, [&] { return Answers(quiz); }, [&] {
            const auto close = qScopeGuard([&] { quiz.Unload(); });
            forward = Walk(quiz, Qt::Key_Tab);
            backward = Walk(quiz, Qt::Key_Backtab);
        });
        QVERIFY(ChooseByKeys(*menu, Qt::Key_F, QuizLetters[topic - 1]));
        // As text, so that a failure shows every stop.
        QCOMPARE(forward.join(", "), From(opening, stops).join(", "));
        std::reverse(stops.begin(), stops.end());
        QCOMPARE(backward.join(", "), From(opening, stops).join(", "));
    }

    // In multiple-choice mode the hint takes the choices away and so shows
    // the text line, which Tab then reaches; when the choices come back
    // over it while it has the focus, the focus goes to them.
    void textLineIsAStopOnlyWhileSeen()
    {
        MultiChoice = true;
        QuizForm &quiz = Quiz(1);
        QStringList withHint;
        QStringList withChoices;
        QString focusAfter;
        WhenReady(&quiz, [&] { return Answers(quiz); }, [&] {
            const auto close = qScopeGuard([&] { quiz.Unload(); });
            // A button pressed by its letter shows itself down a moment first.
            Press(quiz, Qt::Key_H, Qt::AltModifier);
            QTRY_VERIFY(quiz.Clist->isHidden());
            withHint = Walk(quiz, Qt::Key_Tab);
            for (int i = 0; i < 20 && QApplication::focusWidget() != quiz.TextLine; ++i)
                Press(quiz, Qt::Key_Tab);
            // The hint again takes itself away, and the choices come back.
            Press(quiz, Qt::Key_H, Qt::AltModifier);
            QTRY_VERIFY(!quiz.Clist->isHidden());
            focusAfter = StopName(QApplication::focusWidget());
            withChoices = Walk(quiz, Qt::Key_Tab);
        });
        QVERIFY(ChooseByKeys(*menu, Qt::Key_F, QuizLetters[0]));
        QVERIFY2(withHint.contains("text line"), qPrintable(withHint.join(", ")));
        QVERIFY2(!withHint.contains("choices"), qPrintable(withHint.join(", ")));
        QCOMPARE(focusAfter, QString("choices"));
        QVERIFY2(!withChoices.join(',').contains("text line"), qPrintable(withChoices.join(", ")));
        QVERIFY2(withChoices.contains("choices"), qPrintable(withChoices.join(", ")));
    }

    // Every list box, reached by Tab in its window opened as the program
    // opens it, wears the dotted frame along the edges of its entries while
    // it has the focus, and loses it when Tab moves on.
    void listBoxesShowTheirFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("list");
        QTest::addRow("user-options-sounds") << "user-options" << 0;
        QTest::addRow("quiz-choices") << "lights" << 0;
        QTest::addRow("item-list-pictures") << "item-list" << 0;
        QTest::addRow("lights-editor-colours") << "lights-editor" << 0;
        QTest::addRow("shapes-editor-sizes") << "shapes-editor" << 1;
        QTest::addRow("sounds-editor-vessels") << "sounds-editor" << 0;
        QTest::addRow("collisions-editor-kinds") << "collisions-editor" << 0;
        QTest::addRow("print-printers") << "print" << 0;
    }
    void listBoxesShowTheirFocus()
    {
        QFETCH(QString, window);
        QFETCH(int, list);
        MultiChoice = true;
        ListType = 0;
        const std::map<QString, std::function<Form &()>> forms{
            {"user-options", []() -> Form & { return FormInstance<UserForm>(); }},
            {"lights", []() -> Form & { return FormInstance<LightForm>(); }},
            {"item-list", []() -> Form & { return FormInstance<ListForm>(); }},
            {"lights-editor", []() -> Form & { return FormInstance<MaintLightForm>(); }},
            {"shapes-editor", []() -> Form & { return FormInstance<MaintShapeForm>(); }},
            {"sounds-editor", []() -> Form & { return FormInstance<MaintSoundForm>(); }},
            {"collisions-editor", []() -> Form & { return FormInstance<MaintColForm>(); }},
            {"print", []() -> Form & { return FormInstance<CopyForm>(); }},
        };
        Form &form = forms.at(window)();
        QString reached;
        int focused = -1;
        int after = -1;
        WhenReady(&form, [&] { return Answers(form); }, [&] {
            const auto close = qScopeGuard([&] { form.Unload(); });
            QListWidget *box = ListOf(form, list);
            QVERIFY(box);
            for (int i = 0; i < 30 && QApplication::focusWidget() != box; ++i)
                Press(form, Qt::Key_Tab);
            reached = StopName(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget(), box);
            focused = FramePercent(*box);
            Press(form, Qt::Key_Tab);
            after = FramePercent(*box);
        });
        if (window == "print") {
            DocumentForm &documents = FormInstance<DocumentForm>();
            WhenReady(&documents, [&] { return Answers(documents); }, [&] {
                const auto close = qScopeGuard([&] { documents.Unload(); });
                QVERIFY(Choose(documents.Fmenu[0]));
            });
            QVERIFY(documents.ShowModal());
        } else {
            QVERIFY(form.ShowModal());
        }
        QVERIFY2(focused >= 25, qPrintable(QString("%1 % of the edge inked with the focus").arg(focused)));
        QVERIFY2(after <= 5, qPrintable(QString("%1 % of the edge inked once Tab moved on").arg(after)));
    }

private:
    // The window's list box of the row: the quiz's choices, the item list's
    // and the editors' lists by their index.
    static QListWidget *ListOf(Form &form, int list)
    {
        if (auto *options = qobject_cast<UserForm *>(&form))
            return options->Ulist;
        if (auto *quiz = qobject_cast<QuizForm *>(&form))
            return quiz->Clist;
        if (auto *items = qobject_cast<ListForm *>(&form))
            return items->Llist[size_t(list)];
        if (auto *editor = qobject_cast<MaintForm *>(&form))
            return editor->Mlist[size_t(list)];
        if (auto *print = qobject_cast<CopyForm *>(&form))
            return print->Plist;
        return nullptr;
    }

    // Alt and the menu's letter where the focus stands in the window, then
    // the item's letter in the menu that opened; false when no menu opened.
    bool ChooseByKeys(QWidget &window, Qt::Key menuLetter, Qt::Key itemLetter)
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        Press(window, menuLetter, Qt::AltModifier);
        auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!opened)
            return false;
        QTest::keyClick(opened, itemLetter);
        return true;
    }

    std::unique_ptr<PictureFixture> fixture;
    std::unique_ptr<MenuForm> menu;
    std::unique_ptr<TestSignalClock> clock;
};

QTEST_MAIN(TestKeyboardPass)
#include "tst_keyboardpass.moc"
