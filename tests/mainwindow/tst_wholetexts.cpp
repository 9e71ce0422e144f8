// Every text a user needs is whole on screen: each window opened at its
// design size shows every caption, button text, menu and list entry whole in
// the window font, and the quiz windows show every hint, answer and further
// text of the starter pictures whole in their text line and every answer
// whole in their choice list.

#include "EveryWindow.h"
#include "WholeTexts.h"

#include "data/Database.h"
#include "platform/graphics/Fonts.h"
#include "platform/window/Grid.h"
#include "quiz/ChoiceList.h"

#include <QFile>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
// The quiz windows by topic code, with the buttons that put a text of the
// picture on show into the text line: "Hint", the further text, "?".
struct Quiz {
    QString window;
    QList<int> textButtons;
};

const std::map<int, Quiz> &Quizzes()
{
    static const std::map<int, Quiz> quizzes{
        {1, {"lights", {4, 6, 7}}}, {2, {"shapes", {4, 6, 7}}},  {3, {"buoys", {4, 6, 8}}},
        {4, {"sounds", {4, 6, 8}}}, {5, {"collisions", {4, 6}}},
    };
    return quizzes;
}

const QStringList HeadTables{"LIGHTHEAD", "SHAPEHEAD", "BUOYHEAD", "SOUNDHEAD", "COLHEAD"};
const QStringList FurtherFields{"FOGSIGNAL", "FOGSIGNAL", "LIGHT", "EXTRA", "EXTRA"};
constexpr int NextButton = 2;

long PictureCount(int topic)
{
    auto db = Database::OpenDatabase(AppPath + "CALVOREN.MDB");
    Recordset rows = db->OpenQuery("Select Count(*) As N From " + HeadTables[topic - 1]);
    const long count = rows.LongValue("N");
    rows.Close();
    db->Close();
    return count;
}

// The columns share the grid's width beside its upright scroll bar: no
// sideways scroll bar, and none of them hides at the right.
QString ColumnsPastTheView(const Grid &grid)
{
    if (grid.horizontalScrollBar()->isVisible())
        return QStringLiteral("a sideways scroll bar");
    int columns = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        columns += grid.ColPixels(c);
    if (columns > grid.viewport()->width())
        return QStringLiteral("columns %1 wide in a view %2 wide").arg(columns).arg(grid.viewport()->width());
    return {};
}

// The text line shows its label whole: the label as wide as the line's
// view, tall enough for its wrapped text, and the line scrolls to its foot.
QString CutTextLine(const QuizForm &form)
{
    // The line fits its label to a new text as the window's events run.
    QCoreApplication::sendPostedEvents();
    const QScrollArea &line = *form.TextLine;
    const QLabel &label = *form.Llabel[0];
    if (const QString cut = CutLabel(label); !cut.isEmpty())
        return cut;
    const QWidget &view = *line.viewport();
    if (label.width() > view.width())
        return QStringLiteral("\"%1\" %2 wide in a line %3 wide").arg(label.text()).arg(label.width()).arg(view.width());
    const int reach = view.height() + line.verticalScrollBar()->maximum();
    if (label.height() > reach)
        return QStringLiteral("\"%1\" %2 high, the line scrolls %3").arg(label.text()).arg(label.height()).arg(reach);
    return {};
}

QString Joined(const QStringList &cut) { return cut.join(QStringLiteral("\n  ")); }
} // namespace

class TestWholeTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(windows.Create()); }
    void init() { windows.Start(); }
    void cleanup() { windows.Stop(); }

    // The window font and the print font are the faces the build installs,
    // not stand-ins the system picked because they were missing.
    void facesAreInstalled_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addRow("window-bold") << FormFont(true);
        QTest::addRow("window-regular") << FormFont(false);
        QTest::addRow("print-bold") << PrintFont(true);
        QTest::addRow("print-regular") << PrintFont(false);
    }
    void facesAreInstalled()
    {
        QFETCH(QFont, font);
        QCOMPARE(QFontInfo(font).family(), font.family());
        QCOMPARE(QFontInfo(font).bold(), font.bold());
    }

    void everyWindowAtDesignSize_data() { EveryWindow::AddRows(); }
    void everyWindowAtDesignSize()
    {
        QFETCH(QString, window);
        if (window == "answer")
            ChosenAnswer = LongestAnswer();
        windows.Opened(window, [&](QWidget *form) {
            QVERIFY(form);
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const QStringList cut = CutTexts(*form);
            QVERIFY2(cut.isEmpty(), qPrintable("\n  " + Joined(cut)));
        });
    }

    // Each table of the meteorology window, through its menu item, shares
    // the grid's width among its columns: no column hides at the right.
    void meteorologyColumnsSideBySide_data()
    {
        QTest::addColumn<int>("table");
        const char *names[] = {"beaufort-scale", "warnings", "times", "visibility",
                               "pressure-and-tendency", "speed", "pressure-changes"};
        for (int table = 0; table < 7; ++table)
            QTest::newRow(names[table]) << table;
    }
    void meteorologyColumnsSideBySide()
    {
        QFETCH(int, table);
        windows.Opened(QStringLiteral("meteorology-%1").arg(table), [&](QWidget *opened) {
            auto *form = static_cast<BeaufortForm *>(opened);
            QVERIFY(form);
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const QString past = ColumnsPastTheView(*form->Bgrid);
            QVERIFY2(past.isEmpty(), qPrintable(past));
        });
    }

    // Every grid of every document, through the document menu, likewise.
    void documentColumnsSideBySide_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("grid");
        const char *documents[] = {"planning", "log", "sheet"};
        const int grids[] = {5, 3, 5};
        for (int document = 0; document < 3; ++document)
            for (int grid = 0; grid < grids[document]; ++grid)
                QTest::addRow("%s-%d", documents[document], grid) << document << grid;
    }
    void documentColumnsSideBySide()
    {
        QFETCH(int, document);
        QFETCH(int, grid);
        windows.Opened(QStringLiteral("documents-%1").arg(document), [&](QWidget *opened) {
            auto *form = static_cast<DocumentForm *>(opened);
            QVERIFY(form);
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const QString past = ColumnsPastTheView(*form->Dgrid[grid]);
            QVERIFY2(past.isEmpty(), qPrintable(past));
        });
    }

    // Each starter picture in turn, as the Next button brings it: the text
    // line shows its hint, further text and answer whole.
    void starterTextsInTheTextLine_data() { topics(); }
    void starterTextsInTheTextLine()
    {
        QFETCH(int, topic);
        const Quiz &quiz = Quizzes().at(topic);
        WithQuiz(topic, [&](QuizForm &form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const long pictures = PictureCount(topic);
            QStringList cut;
            for (long shown = 0; shown < pictures; ++shown) {
                for (const int index : quiz.textButtons) {
                    QPushButton *button = form.Action[index];
                    if (!button->isVisible())
                        continue;
                    QTest::mouseClick(button, Qt::LeftButton);
                    cut << CutTextLine(form);
                }
                if (shown + 1 < pictures)
                    QTest::mouseClick(form.Action[NextButton], Qt::LeftButton);
            }
            cut.removeAll(QString());
            QVERIFY2(cut.isEmpty(), qPrintable("\n  " + Joined(cut)));
        });
    }

    // In multiple-choice mode each starter picture offers its answer among
    // others; every one is whole in the list.
    void starterAnswersInTheChoiceList_data() { topics(); }
    void starterAnswersInTheChoiceList()
    {
        QFETCH(int, topic);
        MultiChoice = true;
        WithQuiz(topic, [&](QuizForm &form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const long pictures = PictureCount(topic);
            QStringList cut;
            for (long shown = 0; shown < pictures; ++shown) {
                QVERIFY(form.Clist->isVisible());
                QVERIFY(form.Clist->count() > 0);
                cut << CutEntries(*form.Clist);
                if (shown + 1 < pictures)
                    QTest::mouseClick(form.Action[NextButton], Qt::LeftButton);
            }
            QVERIFY2(cut.isEmpty(), qPrintable("\n  " + Joined(cut)));
        });
    }

    // The longest hint, answer and further text an editor stores are each
    // shown whole at the window's opening size: the text line wraps and
    // scrolls them, and every other text of the window stays whole too.
    void longestStorableTexts_data() { topics(); }
    void longestStorableTexts()
    {
        QFETCH(int, topic);
        QTemporaryDir copy;
        QVERIFY(QFile::copy(AppPath + "CALVOREN.MDB", copy.filePath("CALVOREN.MDB")));
        AppPath = copy.path() + '/';
        // Each its own, so that no button takes another's text away.
        const QString longest = LongestText(250);
        Store(QStringLiteral("Update %1 Set HINT = ?, TEXT = ?, %2 = ?").arg(HeadTables[topic - 1], FurtherFields[topic - 1]),
              {"Hint " + longest, "Text " + longest, "More " + longest});
        WithQuiz(topic, [&](QuizForm &form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QStringList cut;
            for (const int index : Quizzes().at(topic).textButtons) {
                QPushButton *button = form.Action[index];
                if (!button->isVisible())
                    continue;
                QTest::mouseClick(button, Qt::LeftButton);
                QCOMPARE(form.Llabel[0]->text().size(), 255);
                cut << CutTextLine(form) << CutTexts(form);
            }
            cut.removeAll(QString());
            QVERIFY2(cut.isEmpty(), qPrintable("\n  " + Joined(cut)));
        });
    }

    // The longest answers an editor stores, offered in the choice list at
    // the window's opening size: scrolling the list brings every line of
    // every entry into view, even of an entry taller than the list.
    void longestAnswersInTheChoiceList_data() { topics(); }
    void longestAnswersInTheChoiceList()
    {
        QFETCH(int, topic);
        QTemporaryDir copy;
        QVERIFY(QFile::copy(AppPath + "CALVOREN.MDB", copy.filePath("CALVOREN.MDB")));
        AppPath = copy.path() + '/';
        // Each answer its own, numbered by its picture.
        Store(QStringLiteral("Update %1 Set TEXT = printf('%04d ', rowid) || ?").arg(HeadTables[topic - 1]),
              {LongestText(250)});
        MultiChoice = true;
        WithQuiz(topic, [&](QuizForm &form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const ChoiceList &list = *form.Clist;
            QVERIFY(list.count() > 0);
            QCOMPARE(list.item(0)->text().size(), 255);
            QStringList cut = CutEntries(list);
            cut << UnreachedLines(list);
            QVERIFY2(cut.isEmpty(), qPrintable("\n  " + Joined(cut)));
        });
    }

private:
    // The topic's quiz opened as the program opens it; the steps run on it
    // once it is up.
    void WithQuiz(int topic, const std::function<void(QuizForm &)> &steps)
    {
        windows.Opened(Quizzes().at(topic).window, [&](QWidget *form) { steps(*qobject_cast<QuizForm *>(form)); });
    }

    // Words of the widest capitals take the most lines a text of this many
    // characters can; the places, numbered, show where a cut text ends.
    static QString LongestText(int characters)
    {
        QString longest;
        while (longest.size() < characters)
            longest += QStringLiteral("%1 WMW MWM ").arg(longest.size());
        return longest.left(characters);
    }

    static void Store(const QString &sql, const QVariantList &values)
    {
        auto db = Database::OpenDatabase(AppPath + "CALVOREN.MDB");
        db->Execute(sql, values);
        db->Close();
    }

    // The entries some of whose height no position of the upright scroll
    // bar shows, described.
    static QStringList UnreachedLines(const ChoiceList &list)
    {
        QScrollBar *bar = list.verticalScrollBar();
        const QRect viewport = list.viewport()->rect();
        std::vector<std::vector<bool>> seen(size_t(list.count()));
        for (int row = 0; row < list.count(); ++row)
            seen[size_t(row)].assign(size_t(list.visualRect(list.model()->index(row, 0)).height()), false);
        for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
            bar->setValue(value);
            for (int row = 0; row < list.count(); ++row) {
                const QRect entry = list.visualRect(list.model()->index(row, 0));
                const QRect shown = entry & viewport;
                for (int y = shown.top(); shown.isValid() && y <= shown.bottom(); ++y)
                    seen[size_t(row)][size_t(y - entry.top())] = true;
            }
        }
        QStringList unreached;
        for (int row = 0; row < list.count(); ++row) {
            const auto &lines = seen[size_t(row)];
            const long hidden = std::count(lines.begin(), lines.end(), false);
            if (hidden > 0)
                unreached << QStringLiteral("entry %1: %2 of its %3 px never scroll into the %4 px list")
                                 .arg(row)
                                 .arg(hidden)
                                 .arg(lines.size())
                                 .arg(viewport.height());
        }
        return unreached;
    }

    void topics()
    {
        QTest::addColumn<int>("topic");
        const char *names[] = {"lights", "shapes", "buoys", "sounds", "collisions"};
        for (int topic = 1; topic <= 5; ++topic)
            QTest::newRow(names[topic - 1]) << topic;
    }

    static QString LongestAnswer()
    {
        QString longest;
        auto db = Database::OpenDatabase(AppPath + "CALVOREN.MDB");
        for (const QString &table : HeadTables) {
            Recordset rows = db->OpenQuery("Select TEXT From " + table);
            for (; !rows.Eof(); rows.MoveNext())
                if (rows.TextValue("TEXT").size() > longest.size())
                    longest = rows.TextValue("TEXT");
            rows.Close();
        }
        db->Close();
        return longest;
    }

    EveryWindow windows;
};

QTEST_MAIN(TestWholeTexts)
#include "tst_wholetexts.moc"
