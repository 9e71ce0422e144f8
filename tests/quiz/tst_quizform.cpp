#include "LightPictures.h"
#include "OpenedModally.h"
#include "Press.h"
#include "QuizWindowFixture.h"
#include "WindowsOver.h"

#include "platform/ask/MsgBox.h"
#include "platform/values/Shuffle.h"
#include "platform/window/Controls.h"
#include "platform/window/PictureBox.h"
#include "quiz/AnswerForm.h"
#include "quiz/ChoiceList.h"
#include "quiz/ListBox.h"
#include "quiz/ListForm.h"
#include "quiz/QuizForm.h"
#include "quiz/StatForm.h"
#include "quiz/session/TopicRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <map>

namespace {
// The statistics window left as the reply says: "&Start Again" (6) or "&Ok".
void StartAgainOrOk(StatForm &stats, int reply)
{
    Click(stats.Action[reply == 6 ? 0 : 1]);
}

QStringList Entries(const ChoiceList &list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries << list.item(row)->text();
    return entries;
}

// Tab pressed until the keyboard is in the control, as a person reaches it;
// false when the window's tab order passes it by.
bool TabTo(QWidget &control)
{
    for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != &control; ++tabs)
        Press(*control.window(), Qt::Key_Tab);
    return QApplication::focusWidget() == &control;
}

const QString Question = "This Is The Last Picture In This Series, Do You Want To Shuffle And Restart";

QuizForm::Design TestDesign()
{
    using Role = QuizForm::ActionRole;
    using Column = QuizForm::Column;
    QuizForm::Design d;
    d.caption = "Test Quiz";
    d.tables.topicCode = 1;
    d.tables.formName = "TestForm";
    d.tables.loaderName = "LoadTests";
    d.tables.headTable = "LIGHTHEAD";
    d.tables.lineTable = "LIGHTLINE";
    d.tables.furtherField = "FOGSIGNAL";
    d.actions = {
        {0, "<< &First", {120, 3960, 1215, 375}, Role::First, Column::BottomRow},
        {1, "< &Previous", {1560, 3960, 1215, 375}, Role::Previous, Column::BottomRow},
        {2, "&Next >", {3480, 3960, 1215, 375}, Role::Next, Column::BottomRow},
        {3, "&Last >>", {4920, 3960, 1215, 375}, Role::Last, Column::BottomRow},
        {4, "&Hint", {6240, 120, 1215, 375}, Role::Hint, Column::RightColumn},
        {6, "&Further", {6240, 600, 1215, 375}, Role::Further, Column::RightColumn},
        {7, "?", {2880, 3960, 495, 375}, Role::Text, Column::BottomRow},
    };
    d.cheat = {6240, 1680, 1215, 255};
    d.list = {6240, 2160, 1215, 1035};
    return d;
}
} // namespace

// A topic with the least of its own: one white picture, and a record of what
// each show drew.
class TestQuiz : public QuizForm, private PictureRenderer
{
    Q_OBJECT

public:
    TestQuiz() : QuizForm(TestDesign()) {}

    QPointer<PictureBox> picture;
    QList<long> shown;        // RecordNo of every completed drawing
    QList<double> lastDrawnX; // XPOS of the rows the last show drew

protected:
    void CreateTopicControls(QWidget &client) override
    {
        picture = new PictureBox(&client);
        picture->SetBackColor(0xFFFFFF);
        PlaceControl(*picture, 120, 120, 6000, 3000);
    }
    QRect LayoutPictures(int w, int h) override
    {
        PlaceControl(*picture, 120, 120, w - 1590, h - 1485);
        return {120, 120, w - 1590, h - 1485};
    }
    PictureRenderer &Renderer() override { return *this; }
    void Clear() override
    {
        picture->Cls();
        lastDrawnX.clear();
    }
    void DrawLine(const Recordset &row) override
    {
        lastDrawnX << row.DoubleValue("XPOS");
        picture->SetFillColor(255);
        picture->Circle(row.DoubleValue("XPOS"), row.DoubleValue("YPOS"), row.DoubleValue("SIZE"), 255);
    }
    void WalkLines(Database &db, const QString &lineTable, long record) override
    {
        PictureRenderer::WalkLines(db, lineTable, record);
        shown << RecordNo();
    }
};

class TestQuizForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateQuizWindowFixture(fixture));
        boxes.clear();
        answers.clear();
        SetMsgBoxHandler([this](const MsgBoxCall &call) {
            boxes << call.prompt;
            if (call.prompt == Question)
                return answers.isEmpty() ? MsgBoxAnswer::No : answers.takeFirst();
            return MsgBoxAnswer::Ok;
        });
    }
    void cleanup() { fixture.reset(); }

    // Steps: F first, P previous, N next, L last, H hint, U further text,
    // C "Cheat", R resize. After each step: the position on show, whether
    // the end-of-series question came. Only navigation asks.
    void navigation_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<long>>("positions");
        QTest::addColumn<QString>("asked");
        QTest::addRow("next-onto-last-does-not-ask") << 3 << "NN" << QList<int>{} << QList<long>{1, 2} << "..";
        QTest::addRow("next-at-last-asks-no-stays")
            << 3 << "NNN" << QList<int>{7} << QList<long>{1, 2, 2} << "..?";
        QTest::addRow("after-no-asks-again") << 3 << "NNNN" << QList<int>{7, 7} << QList<long>{1, 2, 2, 2} << "..??";
        QTest::addRow("last-at-last-asks") << 3 << "LL" << QList<int>{7} << QList<long>{2, 2} << ".?";
        QTest::addRow("yes-restarts-at-first") << 3 << "LLN" << QList<int>{6} << QList<long>{2, 0, 1} << ".?.";
        QTest::addRow("previous-at-first-does-not-ask") << 3 << "PF" << QList<int>{} << QList<long>{0, 0} << "..";
        QTest::addRow("away-and-back-does-not-ask") << 3 << "LPN" << QList<int>{} << QList<long>{2, 1, 2} << "...";
        QTest::addRow("resize-at-last-never-asks") << 3 << "LRR" << QList<int>{} << QList<long>{2, 2, 2} << "...";
        QTest::addRow("toggles-at-last-never-ask")
            << 3 << "LHHUU" << QList<int>{} << QList<long>{2, 2, 2, 2, 2} << ".....";
        QTest::addRow("cheat-at-last-never-asks") << 3 << "LCC" << QList<int>{} << QList<long>{2, 2, 2} << "...";
        QTest::addRow("one-picture-yes-restarts-once") << 1 << "N" << QList<int>{6} << QList<long>{0} << "?";
        QTest::addRow("one-picture-no-then-asks-again") << 1 << "NRN" << QList<int>{7, 7} << QList<long>{0, 0, 0} << "?.?";
    }
    void navigation()
    {
        QFETCH(int, pictures);
        QFETCH(QString, steps);
        QFETCH(QList<int>, answers);
        QFETCH(QList<long>, positions);
        QFETCH(QString, asked);
        std::vector<long> records;
        for (int i = 0; i < pictures; ++i)
            records.push_back(AddLightPicture(*fixture, "hint", QString("answer %1").arg(i), "fog", 0,
                                                  {Light(255, false, 100 + i, 100, 40)}));
        this->answers = answers;
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            // Opening never asks, not even on a series of one picture.
            QCOMPARE(boxes.size(), 0);

            QList<long> reached;
            QString questions;
            for (QChar step : steps) {
                const int before = boxes.size();
                const int shownBefore = form.shown.size();
                switch (step.toLatin1()) {
                case 'F': Click(form.Action[0]); break;
                case 'P': Click(form.Action[1]); break;
                case 'N': Click(form.Action[2]); break;
                case 'L': Click(form.Action[3]); break;
                case 'H': Click(form.Action[4]); break;
                case 'U': Click(form.Action[6]); break;
                case 'C': Click(form.Lcheck[0]); break;
                case 'R': form.resize(form.width() + 15, form.height() + 15); break;
                }
                reached << form.Series().Position();
                questions += boxes.size() > before ? '?' : '.';
                // Whatever was drawn last is the picture on show, drawn once per show.
                if (form.shown.size() > shownBefore) {
                    QCOMPARE(form.shown.last(), records[size_t(form.Series().Position())]);
                    QCOMPARE(form.lastDrawnX, QList<double>{100.0 + form.Series().Position()});
                }
            }
            QCOMPARE(reached, positions);
            QCOMPARE(questions, asked);
            QCOMPARE(boxes.count(Question), boxes.size());
            QVERIFY(this->answers.isEmpty());
        });
    }

    // Yes on a one-picture series shows the picture once more and stops
    // there: no question from inside the restart.
    void restartDoesNotNest()
    {
        AddLightPicture(*fixture, "h", "t", "f", 0, {Light(255, false, 100, 100, 40)});
        answers = {6, 6, 6};
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            const int shows = form.shown.size();
            Click(form.Action[2]);
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(form.shown.size(), shows + 1);
        });
    }

    // In multiple-choice mode the statistics window takes the question's
    // place; "&Start Again" (6) restarts, anything else shows the last again.
    void statisticsAtEnd_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<long>("position");
        QTest::addRow("start-again") << 6 << 0L;
        QTest::addRow("ok") << 2 << 1L;
    }
    void statisticsAtEnd()
    {
        QFETCH(int, reply);
        AddLightPicture(*fixture, "h", "a", "f", 0);
        AddLightPicture(*fixture, "h", "b", "f", 0);
        MultiChoice = true;
        int statistics = 0;
        WindowsOver windows(FormInstance<TestQuiz>(), [&](Form &shown) {
            if (auto *stats = qobject_cast<StatForm *>(&shown)) {
                ++statistics;
                StartAgainOrOk(*stats, reply);
            }
        });
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            Click(form.Action[3]);
            QCOMPARE(statistics, 0);
            Click(form.Action[2]);
            QCOMPARE(statistics, 1);
            QTEST(form.Series().Position(), "position");
            QCOMPARE(boxes.size(), 0);
        });
    }

    // Keys pressed in the choice list, which holds the right answer "a"
    // then the wrong "b" (D down, U up, E end, H home, R Return, K keypad
    // Enter, S Space). The arrows only select; Enter or Space answers with
    // the entry under the keyboard, as a click does, and counts one try.
    void choiceListKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("answered");
        QTest::addRow("arrows-only-select") << "DUDEH" << QStringList{};
        QTest::addRow("return-answers-selected") << "DR" << QStringList{"b"};
        QTest::addRow("keypad-enter-answers-selected") << "DK" << QStringList{"b"};
        QTest::addRow("space-answers-selected") << "DS" << QStringList{"b"};
        QTest::addRow("return-on-first-entry") << "R" << QStringList{"a"};
        QTest::addRow("wrong-then-right") << "DRUS" << QStringList{"b", "a"};
        QTest::addRow("arrows-after-an-answer-only-select") << "DRUD" << QStringList{"b"};
    }
    void choiceListKeys()
    {
        QFETCH(QString, keys);
        const long a = AddLightPicture(*fixture, "h", "a", "f", 0);
        const long b = AddLightPicture(*fixture, "h", "b", "f", 0);
        fixture->AddAlternative(1, a, a, true);
        fixture->AddAlternative(1, a, b, false);
        MultiChoice = true;
        QStringList answered;
        WindowsOver windows(FormInstance<TestQuiz>(), [&](Form &shown) {
            if (qobject_cast<AnswerForm *>(&shown))
                answered << ChosenAnswer;
        });
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QVERIFY(QTest::qWaitForWindowActive(&form));
            ChoiceList &list = *form.Clist;
            QCOMPARE(list.count(), 2);
            QCOMPARE(list.item(0)->text(), QString("a"));
            const long triesBefore = TryCount;
            QVERIFY(TabTo(list));
            const std::map<QChar, Qt::Key> pressed{{'D', Qt::Key_Down}, {'U', Qt::Key_Up},     {'E', Qt::Key_End},
                                                   {'H', Qt::Key_Home}, {'R', Qt::Key_Return}, {'K', Qt::Key_Enter},
                                                   {'S', Qt::Key_Space}};
            for (QChar key : keys)
                QTest::keyClick(&list, pressed.at(key), key == 'K' ? Qt::KeypadModifier : Qt::NoModifier);
            QTEST(answered, "answered");
            QCOMPARE(TryCount - triesBefore, long(answered.size()));
            // Enter answered in the list, it did not press "Next" as well.
            QCOMPARE(form.Series().Position(), 0L);
            QCOMPARE(list.count(), 2);
            QCOMPARE(boxes.size(), 0);
        });
    }

    // A resize draws the picture again to fit the new size; the text line
    // keeps its text and the choice list its entries in their order, with
    // no new shuffle, and stays shown or hidden as it was.
    void resizeKeepsWhatIsShown_data()
    {
        QTest::addColumn<bool>("multiChoice");
        QTest::addColumn<int>("button"); // -1 none
        QTest::addColumn<QString>("line");
        QTest::addRow("hint") << false << 4 << "The hint";
        QTest::addRow("further-text") << false << 6 << "The fog";
        QTest::addRow("answer") << false << 7 << "The answer";
        QTest::addRow("choices-under-the-answer") << true << -1 << "The answer";
        QTest::addRow("hint-over-the-choices") << true << 4 << "The hint";
    }
    void resizeKeepsWhatIsShown()
    {
        QFETCH(bool, multiChoice);
        QFETCH(int, button);
        const long a = AddLightPicture(*fixture, "The hint", "The answer", "The fog", 0,
                                       {Light(255, false, 100, 100, 40)});
        for (int i = 0; i < 3; ++i)
            fixture->AddAlternative(1, a, AddLightPicture(*fixture, "h", QString("other %1").arg(i), "f", 0), false);
        fixture->AddAlternative(1, a, a, true);
        MultiChoice = multiChoice;
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (button >= 0)
                Click(form.Action[button]);
            const QStringList entries = Entries(*form.Clist);
            const bool listShown = form.Clist->isVisible();
            QCOMPARE(listShown, multiChoice && button < 0);
            int draws = 0;
            SetShuffleRandom([&](long) {
                ++draws;
                return 0L;
            });
            const int shows = form.shown.size();
            const int pictureWidth = form.picture->width();
            form.resize(form.width() + 150, form.height() + 90);
            QTRY_VERIFY(form.picture->width() > pictureWidth);
            QCOMPARE(form.shown.size(), shows + 1);
            QCOMPARE(form.lastDrawnX, QList<double>{100.0});
            QTEST(form.Llabel[0]->text(), "line");
            QCOMPARE(Entries(*form.Clist), entries);
            QCOMPARE(form.Clist->isVisible(), listShown);
            QCOMPARE(draws, 0);
            QCOMPARE(boxes.size(), 0);
        });
    }

    // A list filled anew opens at its first entry, however far the learner
    // had scrolled the one before: the next picture's list, and the list
    // dealt again by "?". Rows: the button that fills the list again.
    void newChoicesOpenAtTheTop_data()
    {
        QTest::addColumn<int>("button");
        QTest::addRow("next-picture") << 2;
        QTest::addRow("answer-again") << 7;
    }
    void newChoicesOpenAtTheTop()
    {
        QFETCH(int, button);
        // The two pictures first in the series, each offered with six others.
        const long first = AddLightPicture(*fixture, "h", "answer 1", "f", 0);
        const long second = AddLightPicture(*fixture, "h", "answer 2", "f", 0);
        for (const long own : {first, second}) {
            fixture->AddAlternative(1, own, own, true);
            for (int i = 0; i < 6; ++i)
                fixture->AddAlternative(1, own, AddLightPicture(*fixture, "h", QString("other %1").arg(i), "f", 0),
                                        false);
        }
        MultiChoice = true;
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QVERIFY(ActivateWindow(form));
            ChoiceList &list = *form.Clist;
            QCOMPARE(list.count(), 7);
            // The learner reads down to the last entry.
            QVERIFY(TabTo(list));
            QTest::keyClick(&list, Qt::Key_End);
            QTRY_VERIFY(list.verticalScrollBar()->value() > 0);
            QTest::mouseClick(form.Action[button], Qt::LeftButton);
            QCOMPARE(list.count(), 7);
            QTRY_COMPARE(list.visualRect(list.model()->index(0, 0)).top(), 0);
            QCOMPARE(list.verticalScrollBar()->value(), 0);
        });
    }

    // "S&tatistics" from the menu: "&Start Again" shuffles and shows the first
    // picture, any other way of closing leaves the picture on show.
    void statisticsMenu_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<long>("position");
        QTest::addRow("start-again") << 6 << 0L;
        QTest::addRow("ok") << 2 << 2L;
    }
    void statisticsMenu()
    {
        QFETCH(int, reply);
        for (int i = 0; i < 3; ++i)
            AddLightPicture(*fixture, "h", "t", "f", 0);
        MultiChoice = true;
        WindowsOver windows(FormInstance<TestQuiz>(), [&](Form &shown) {
            if (auto *stats = qobject_cast<StatForm *>(&shown))
                StartAgainOrOk(*stats, reply);
        });
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            Click(form.Action[3]);
            int draws = 0;
            SetShuffleRandom([&](long upper) {
                ++draws;
                return upper;
            });
            QVERIFY(Choose(form.Fmenu[2]));
            QTEST(form.Series().Position(), "position");
            QCOMPARE(draws > 0, reply == 6);
        });
    }

    // "&List" opens the item list as a picker for the topic; a picture it
    // chose that is in the series is shown, anything else changes nothing.
    void showList_data()
    {
        QTest::addColumn<int>("chosen"); // index into the pictures, -1 none, 9 not in the series
        QTest::addColumn<long>("position");
        QTest::addRow("picture-in-series") << 1 << 1L;
        QTest::addRow("closed-without-choice") << -1 << 2L;
        QTest::addRow("picture-not-in-series") << 9 << 2L;
    }
    void showList()
    {
        QFETCH(int, chosen);
        std::vector<long> records;
        for (int i = 0; i < 3; ++i)
            records.push_back(AddLightPicture(*fixture, "h", "t", "f", 0));
        int pickers = 0;
        long outside = 0;
        WindowsOver windows(FormInstance<TestQuiz>(), [&](Form &shown) {
            ++pickers;
            QCOMPARE(ListType, 0);
            QVERIFY(!ListEdit);
            auto &list = dynamic_cast<ListForm &>(shown);
            if (chosen < 0)
                return;
            const long record = chosen == 9 ? outside : records[size_t(chosen)];
            for (int row = 0; row < list.Llist[0]->count(); ++row)
                if (list.Llist[0]->ItemData(row) == record)
                    ClickEntry(*list.Llist[0], row);
            Click(list.Action[0]);
        });
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            Click(form.Action[3]);
            // A picture stored once the window has its series: the series does
            // not hold it, the item list does.
            outside = AddLightPicture(*fixture, "h", "t", "f", 0);
            const int shows = form.shown.size();
            QVERIFY(Choose(form.Fmenu[1]));
            QCOMPARE(pickers, 1);
            QTEST(form.Series().Position(), "position");
            QCOMPARE(form.shown.size(), shows + (chosen == 1 ? 1 : 0));
            QCOMPARE(boxes.size(), 0);
        });
    }

    // The window opens in the state WindowMode carries and writes its own
    // state back after a change, for the next quiz window.
    void windowMode_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("written");
        QTest::addRow("normal") << 0 << int(Qt::WindowNoState) << 0;
        QTest::addRow("opens-maximised") << 2 << int(Qt::WindowMaximized) << 2;
        QTest::addRow("minimised-by-user") << 0 << int(Qt::WindowMinimized) << 1;
        QTest::addRow("maximised-by-user") << 0 << int(Qt::WindowMaximized) << 2;
    }
    void windowMode()
    {
        QFETCH(int, opening);
        QFETCH(int, state);
        QFETCH(int, written);
        AddLightPicture(*fixture, "h", "t", "f", 0);
        WindowMode = opening;
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QCOMPARE(form.windowState() & Qt::WindowMaximized, opening == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
            form.setWindowState(Qt::WindowStates(state));
            QTRY_COMPARE(WindowMode, written);
        });
    }

    // The Links menu offers the topics the picture on show links to, and an
    // item opens that topic's quiz on the pictures linked from it.
    void linksMenu()
    {
        const long a = AddLightPicture(*fixture, "h", "a", "f", 0);
        const long b = AddLightPicture(*fixture, "h", "b", "f", 0);
        fixture->AddLink(1, a, 2, 70);
        fixture->AddLink(1, a, 1, b); // toward its own topic: never offered
        fixture->AddLink(1, b, 5, 80);
        QList<QList<long>> opened;
        TopicRegistry::RegisterQuiz(2, [&] { opened << QList<long>{2, LinkMode, LinkTypeOne, LinkRecordOne, LinkTypeTwo}; });
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            auto enabled = [&] {
                QList<bool> items;
                for (QAction *item : form.Lmenu)
                    items << item->isEnabled();
                return items;
            };
            QCOMPARE(enabled(), (QList<bool>{false, true, false, false, false}));
            QVERIFY(Choose(form.Lmenu[1]));
            QCOMPARE(opened, (QList<QList<long>>{{2, 1, 1, a, 2}}));
            Click(form.Action[2]);
            QCOMPARE(enabled(), (QList<bool>{false, false, false, false, true}));
        });
    }

    // In link mode the series is the linked pictures, the end never asks, the
    // menus stay shut and closing the window ends link mode.
    void linkMode()
    {
        const long a = AddLightPicture(*fixture, "h", "a", "f", 0);
        AddLightPicture(*fixture, "h", "unlinked", "f", 0);
        const long c = AddLightPicture(*fixture, "h", "c", "f", 0);
        fixture->AddLink(3, 9, 1, a);
        fixture->AddLink(3, 9, 1, c);
        LinkMode = true;
        LinkTypeOne = 3;
        LinkRecordOne = 9;
        LinkTypeTwo = 1;
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QVERIFY(ActivateWindow(form));
            QCOMPARE(form.Series().Items(), (std::vector<long>{a, c}));
            Click(form.Action[3]);
            Click(form.Action[2]);
            QCOMPARE(boxes.size(), 0);
            QCOMPARE(form.Series().Position(), 1L);
            QVERIFY(!form.Fmenu[0]->isEnabled());
            QVERIFY(!form.Fmenu[1]->isEnabled());
            QVERIFY(!form.Fmenu[2]->isEnabled());
            QVERIFY(!form.LinkMenu->menuAction()->isEnabled());
            QVERIFY(form.Fmenu[3]->isEnabled());
            QVERIFY(Choose(form.Fmenu[3]));
            QVERIFY(!LinkMode);
        });
    }

    // Menus by mode at activation: "S&tatistics" only in multiple-choice mode.
    void menusByMode_data()
    {
        QTest::addColumn<bool>("multiChoice");
        QTest::addColumn<bool>("statistics");
        QTest::addRow("plain") << false << false;
        QTest::addRow("multiple-choice") << true << true;
    }
    void menusByMode()
    {
        QFETCH(bool, multiChoice);
        MultiChoice = multiChoice;
        AddLightPicture(*fixture, "h", "a", "f", 0);
        WindowsOver windows(FormInstance<TestQuiz>());
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QVERIFY(ActivateWindow(form));
            QVERIFY(form.Fmenu[0]->isEnabled());
            QVERIFY(form.Fmenu[1]->isEnabled());
            QTEST(form.Fmenu[2]->isEnabled(), "statistics");
            QVERIFY(form.LinkMenu->menuAction()->isEnabled());
            QCOMPARE(form.Lcheck[0]->isChecked(), multiChoice);
        });
    }

    // An empty series: an empty picture, the default texts, navigation off,
    // and no box at all, however the user pokes at it.
    void emptySeries()
    {
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            for (int i : {0, 1, 2, 3})
                QVERIFY(!form.Action[i]->isEnabled());
            Click(form.Action[7]);
            QCOMPARE(form.Llabel[0]->text(), QString("No Text"));
            Click(form.Action[4]);
            QCOMPARE(form.Llabel[0]->text(), QString("No Hint"));
            QVERIFY(Choose(form.Fmenu[0]));
            QCOMPARE(boxes.size(), 0);
            QVERIFY(form.lastDrawnX.isEmpty());
            QCOMPARE(form.picture->PixelColour(10, 10), 0xFFFFFFL);
        });
    }

    // A linked picture deleted since: its number shows an empty picture with
    // the default texts, not the previous picture, and no error box.
    void missingHeadShowsEmptyPicture()
    {
        const long a = AddLightPicture(*fixture, "hint a", "a", "fog a", 0, {Light(255, false, 300, 300, 200)});
        const long gone = AddLightPicture(*fixture, "hint b", "b", "fog b", 0, {Light(255, false, 300, 300, 200)});
        fixture->DeleteHead("LIGHTHEAD", gone);
        fixture->AddLink(2, 4, 1, a);
        fixture->AddLink(2, 4, 1, gone);
        LinkMode = true;
        LinkTypeOne = 2;
        LinkRecordOne = 4;
        LinkTypeTwo = 1;
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QCOMPARE(form.RecordNo(), a);
            QCOMPARE(form.picture->PixelColour(20, 20), 255L);
            Click(form.Action[2]);
            QCOMPARE(form.RecordNo(), gone);
            QCOMPARE(form.picture->PixelColour(20, 20), 0xFFFFFFL);
            QVERIFY(form.lastDrawnX.isEmpty());
            QCOMPARE(form.HintText(), QString("No Hint"));
            QCOMPARE(form.AnswerText(), QString("No Text"));
            QCOMPARE(form.FurtherText(), QString("Unknown"));
            QVERIFY(form.Action[2]->isEnabled());
            QCOMPARE(boxes.size(), 0);
        });
    }

    // Hint and further text toggle: the second press shows the plain picture.
    void textToggles()
    {
        AddLightPicture(*fixture, "The hint", "The answer", "The fog", 0);
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QLabel &line = *form.Llabel[0];
            Click(form.Action[4]);
            QCOMPARE(line.text(), QString("The hint"));
            Click(form.Action[6]);
            QCOMPARE(line.text(), QString("The fog"));
            Click(form.Action[6]);
            QCOMPARE(line.text(), QString());
            Click(form.Action[7]);
            Click(form.Action[7]);
            QCOMPARE(line.text(), QString("The answer"));
            Click(form.Lcheck[0]);
            QVERIFY(form.Lcheck[0]->isChecked());
            QCOMPARE(line.text(), QString("The answer"));
            Click(form.Action[4]);
            Click(form.Action[4]);
            QCOMPARE(line.text(), QString("The answer"));
        });
    }

    // Tab stops on the text line, which shows that it has the focus: it is
    // drawn differently, around its text, than without it, and the
    // difference goes when Tab moves on. Enter there presses "&Next >".
    void textLineShowsItsFocus()
    {
        AddLightPicture(*fixture, "h", "a", "f", 0);
        AddLightPicture(*fixture, "h", "b", "f", 0);
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QScrollArea &line = *form.TextLine;
            auto press = [&](Qt::Key key) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &form, key);
            };
            if (line.hasFocus())
                press(Qt::Key_Tab);
            QVERIFY(!line.hasFocus());
            const QImage without = line.grab().toImage();
            for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != &line; ++tabs)
                press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &line);
            const QImage with = line.grab().toImage();
            QCOMPARE(with.size(), without.size());
            const QRect text = line.viewport()->geometry();
            int changed = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    changed += !text.contains(x, y) && with.pixel(x, y) != without.pixel(x, y);
            // Dots along at least a quarter of the line's edges.
            QVERIFY2(changed * 2 >= with.width() + with.height(), qPrintable(QString::number(changed)));
            press(Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != &line);
            QCOMPARE(line.grab().toImage(), without);
            press(Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), &line);
            press(Qt::Key_Return);
            QCOMPARE(form.Series().Position(), 1L);
            QCOMPARE(boxes.size(), 0);
        });
    }

    // Every head row is in the series, beyond the 200 the first design held.
    void largeSeries()
    {
        std::vector<long> records;
        for (int i = 0; i < 230; ++i)
            records.push_back(AddLightPicture(*fixture, "h", "t", "f", 0));
        OpenedModally<TestQuiz>([&](TestQuiz &form) {
            QCOMPARE(form.Series().Items(), records);
            Click(form.Action[3]);
            QCOMPARE(form.RecordNo(), records.back());
            QCOMPARE(boxes.size(), 0);
        });
    }

private:
    std::unique_ptr<PictureFixture> fixture;
    QStringList boxes;
    QList<int> answers;
};

QTEST_MAIN(TestQuizForm)
#include "tst_quizform.moc"
