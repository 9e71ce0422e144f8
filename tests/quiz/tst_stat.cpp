/*
 * Tests the session statistics window and the two functions it shows: the success percentage with
 * its text, and the graded verdict. The tests share the global tries, correct-answer and response
 * values, so each test clears them before and after it runs. The closing test opens the window
 * with ModalAnswers, whose callback reads the shown values and then closes the window one way. The
 * window is then opened again to check that the counts went back to zero.
 */
#include "Press.h"
#include "ProgramState.h"
#include "WhenShown.h"

#include "core/state/Global.h"
#include "platform/window/Form.h"
#include "quiz/StatForm.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

class TestStat : public QObject
{
    Q_OBJECT

private slots:
    // Clears the globals before each row, so counts or a response left by another row cannot
    // change what this row sees.
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    // The percentage in single precision and its "#0.0" form with halves
    // away from zero, worked out by hand from the counts.
    void percentageShown_data()
    {
        QTest::addColumn<long>("correct");
        QTest::addColumn<long>("tries");
        QTest::addColumn<QString>("shown");
        // With zero tries the percentage must still come out as 0.0% instead of failing on the
        // division.
        QTest::addRow("none") << 0L << 0L << "0.0%";
        QTest::addRow("no-right-answer") << 0L << 7L << "0.0%";
        QTest::addRow("all") << 9L << 9L << "100.0%";
        QTest::addRow("2-of-3") << 2L << 3L << "66.7%";
        QTest::addRow("1-of-3") << 1L << 3L << "33.3%";
        // 1 of 16 is exactly 6.25, even in single precision, so this half shows the rounding: away
        // from zero gives 6.3, where halves to even would give 6.2.
        QTest::addRow("1-of-16-half-up") << 1L << 16L << "6.3%";
        QTest::addRow("3-of-16-half-up") << 3L << 16L << "18.8%";
        QTest::addRow("1-of-400-half-up") << 1L << 400L << "0.3%";
        QTest::addRow("1-of-8") << 1L << 8L << "12.5%";
        QTest::addRow("1-of-7") << 1L << 7L << "14.3%";
        QTest::addRow("999-of-1000") << 999L << 1000L << "99.9%";
        // 9999 of 10000 is 99.99, which rounds up to "100.0%" even though one answer was wrong.
        QTest::addRow("9999-of-10000-rounds-up") << 9999L << 10000L << "100.0%";
        // 1 of a million is 0.0001, which rounds down to "0.0%" although one answer was right.
        QTest::addRow("1-of-a-million") << 1L << 1000000L << "0.0%";
    }

    void percentageShown()
    {
        QFETCH(long, correct);
        QFETCH(long, tries);
        QTEST(PercentageText(SuccessPercentage(correct, tries)), "shown");
    }

    // The graded comment: the first band the percentage falls in; each
    // boundary belongs to the band above it.
    void verdictBands_data()
    {
        QTest::addColumn<long>("correct");
        QTest::addColumn<long>("tries");
        QTest::addColumn<QString>("verdict");
        QTest::addRow("0") << 0L << 5L << "Do Not Leave Shore";
        // 399 of 1000 is 39.9, just under the 40 boundary, so it stays in the lowest band.
        QTest::addRow("39.9") << 399L << 1000L << "Do Not Leave Shore";
        QTest::addRow("40") << 2L << 5L << "A Fair Effort";
        QTest::addRow("59.9") << 599L << 1000L << "A Fair Effort";
        QTest::addRow("60") << 3L << 5L << "A Good Effort";
        QTest::addRow("79.9") << 799L << 1000L << "A Good Effort";
        QTest::addRow("80") << 4L << 5L << "A Very Good Effort";
        QTest::addRow("99.9") << 999L << 1000L << "A Very Good Effort";
        // Only an exact 100 reaches the top band; 99.9 stays one band below it.
        QTest::addRow("100") << 7L << 7L << "A Yachtmaster";
    }

    void verdictBands()
    {
        QFETCH(long, correct);
        QFETCH(long, tries);
        QTEST(Verdict(SuccessPercentage(correct, tries)), "verdict");
    }

    // Every way of closing the statistics window starts a new count; only
    // "&Start Again" (or Enter, which presses it) asks for a restart.
    void closingResetsCounts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("response");
        // Pressing "&Start Again", or Enter, leaves 6 in Response; every other way of closing
        // leaves 2.
        QTest::addRow("start-again") << "start" << 6;
        QTest::addRow("enter") << "enter" << 6;
        QTest::addRow("ok") << "ok" << 2;
        QTest::addRow("esc") << "esc" << 2;
        QTest::addRow("quit") << "quit" << 2;
        QTest::addRow("close-box") << "frame" << 2;
    }

    void closingResetsCounts()
    {
        QFETCH(QString, how);
        // 3 correct out of 4 gives 75.0%, which falls in the band from 60 up to 80, so the verdict
        // is "A Good Effort".
        TryCount = 4;
        CorrectCount = 3;
        QStringList shown;
        ModalAnswers answers([&](Form &f) {
            auto &form = dynamic_cast<StatForm &>(f);
            // Labels 4 to 7 hold the values; labels 0 to 3 are the headings checked in design().
            shown << form.Slabel[4]->text() << form.Slabel[5]->text() << form.Slabel[6]->text()
                  << form.Slabel[7]->text();
            if (how == "start")
                Click(form.Action[0]);
            else if (how == "enter")
                QTest::keyClick(&form, Qt::Key_Return);
            else if (how == "ok")
                Click(form.Action[1]);
            else if (how == "esc")
                QTest::keyClick(&form, Qt::Key_Escape);
            else if (how == "quit")
                QVERIFY(Choose(form.Fmenu[0]));
            else
                CloseBox(form);
            // Every way of closing must hide the window, or ShowModal below would never return.
            QVERIFY(!form.isVisible());
        });
        FormInstance<StatForm>().ShowModal();
        QCOMPARE(shown, QStringList({"4", "3", "75.0%", "A Good Effort"}));
        QTEST(Response, "response");
        QCOMPARE(TryCount, 0L);
        QCOMPARE(CorrectCount, 0L);

        // Shown again at once: a new count has begun.
        shown.clear();
        // The same callback runs again and closes this second showing the same way. With zero
        // tries it reads 0.0% and the lowest band.
        FormInstance<StatForm>().ShowModal();
        QCOMPARE(shown, QStringList({"0", "0", "0.0%", "Do Not Leave Shore"}));
    }

    // The window as designed: headings, buttons and the one File item.
    void design()
    {
        WhenShown(FormInstance<StatForm>(), [](Form &f) {
            auto &form = dynamic_cast<StatForm &>(f);
            QCOMPARE(form.windowTitle(), QString("Statistics For This Session"));
            QCOMPARE(form.Slabel[0]->text(), QString("Number Of Tries"));
            QCOMPARE(form.Slabel[1]->text(), QString("Correct Answers"));
            QCOMPARE(form.Slabel[2]->text(), QString("Percentage Success"));
            QCOMPARE(form.Slabel[3]->text(), QString("Comment"));
            QCOMPARE(form.Action[0]->text(), QString("&Start Again"));
            QCOMPARE(form.Action[1]->text(), QString("&Ok"));
            QCOMPARE(form.Fmenu[0]->text(), QString("&Quit"));
        });
        FormInstance<StatForm>().ShowModal();
    }
};

QTEST_MAIN(TestStat)
#include "tst_stat.moc"
