/*
 * Qt Test cases that drive the wind-chill window and check its layout in twips, its tab order, the
 * result shown and the messages raised for refused input. Each `init` resets program state, sets
 * 15 twips per pixel on a 19200 x 14400 twip screen and routes every message-box request into
 * `boxes`, answered Ok; `cleanup` resets the state again. Each test works inside `OpenedModally`
 * or `OpenedActive`, and `OpenedActive` waits for the window to be active so that keys land on the
 * focus widget. The helpers `Type`, `ShowAResult` and `Calculate` act as a person would: focusing
 * a box as Tab does, typing, and then asking for the calculation by Enter, by Tab then Enter, or
 * by a click.
 */
#include "OpenedModally.h"
#include "ProgramState.h"

#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "reference/ChillForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestChillForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetProgramState();
        // At 15 twips per pixel both ways, every twip value in these tests divides by 15 into
        // whole pixels; the screen is 1280 x 960 pixels.
        Twips::SetTwipsPerPixel(15, 15);
        Twips::SetScreenSize(19200, 14400);
        boxes.clear();
        // Every message-box request reaches this handler, which records it and answers Ok; the
        // tests count `boxes` and read each call's prompt, title and style.
        SetMsgBoxHandler([this](const MsgBoxCall &call) {
            boxes << call;
            return MsgBoxAnswer::Ok;
        });
    }
    void cleanup() { ResetProgramState(); }

    // A control is named by its array and index, and the index is the name's last digit. Places
    // are left, top, width and height in twips.
    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addRow("temperature-label") << "Clabel0"
                                           << "Ambient Temperature \u00B0C" << QRect(120, 120, 1935, 255);
        QTest::addRow("wind-label") << "Clabel1"
                                    << "Wind Speed In Knots" << QRect(120, 480, 1935, 255);
        QTest::addRow("result-label") << "Clabel2"
                                      << "Result \u00B0C" << QRect(120, 840, 1935, 255);
        QTest::addRow("temperature") << "Ctext0"
                                     << "" << QRect(2280, 120, 1215, 285);
        QTest::addRow("wind") << "Ctext1"
                              << "" << QRect(2280, 480, 1215, 285);
        QTest::addRow("result") << "Ctext2"
                                << "" << QRect(2280, 840, 1215, 285);
        QTest::addRow("calculate") << "Action0"
                                   << "&Calculate" << QRect(2280, 1320, 1215, 375);
        QTest::addRow("quit") << "Action1"
                              << "&Quit" << QRect(120, 1320, 1215, 375);
    }
    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        OpenedModally<ChillForm>([&](ChillForm &form) {
            QCOMPARE(form.windowTitle(), QString("Calculate Wind Chill"));
            // 3630 x 1815 twips is 242 x 121 pixels. The left checked below comes out at (19200 -
            // 3630) / 2 = 7785 twips, which is exactly 519 pixels.
            QCOMPARE(QSize(form.WidthTwips(), form.HeightTwips()), QSize(3630, 1815));
            // Centred on the 19200 x 14400 screen.
            QCOMPARE(QPoint(form.LeftTwips(), form.TopTwips()), QPoint((19200 - 3630) / 2 / 15 * 15, 6300));
            // Only the last character is read, so this handles indexes 0 to 9 only; "Clabel2"
            // gives 2.
            const int index = control.back().digitValue();
            QWidget *w = nullptr;
            QString text;
            if (control.startsWith("Clabel")) {
                w = form.Clabel[index];
                text = form.Clabel[index]->text();
            } else if (control.startsWith("Ctext")) {
                w = form.Ctext[index];
                text = form.Ctext[index]->text();
            } else {
                w = form.Action[index];
                text = form.Action[index]->text();
            }
            QCOMPARE(text, caption);
            // The control's position and size are read back in twips and compared to the designed
            // place.
            QCOMPARE(QRect(ControlLeft(*w), ControlTop(*w), ControlWidth(*w), ControlHeight(*w)), place);
            // This check runs only for labels: a caption's pixel width must fit inside the label.
            // Text boxes and buttons skip it.
            if (auto *label = qobject_cast<QLabel *>(w))
                QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        });
    }

    // The walk starts at the temperature box and follows the focus chain, stepping over widgets
    // that take no focus, such as the labels. It expects the wind box, the read-only result box
    // and then the two buttons. Calculate is the default button, which is what lets Return in a
    // box ask for the calculation.
    void tabOrderAndButtons()
    {
        OpenedModally<ChillForm>([](ChillForm &form) {
            QWidget *w = form.Ctext[0];
            const QList<QWidget *> expected{form.Ctext[1], form.Ctext[2], form.Action[0], form.Action[1]};
            for (QWidget *next : expected) {
                w = w->nextInFocusChain();
                while (w->focusPolicy() == Qt::NoFocus)
                    w = w->nextInFocusChain();
                QCOMPARE(w, next);
            }
            QVERIFY(form.Action[0]->isDefault());
            QVERIFY(form.Ctext[2]->isReadOnly());
        });
    }

    // Both boxes empty read as 0 with no wind: the temperature 0 itself.
    void calculateAtOnceShowsZero()
    {
        OpenedModally<ChillForm>([this](ChillForm &form) {
            QVERIFY(form.Ctext[0]->text().isEmpty());
            QVERIFY(form.Ctext[1]->text().isEmpty());
            // With nothing typed, a click gives the result with one decimal and raises no message.
            QTest::mouseClick(form.Action[0], Qt::LeftButton);
            QCOMPARE(form.Ctext[2]->text(), QString("0.0"));
            QVERIFY(boxes.isEmpty());
        });
    }

    // Leaving a box with Tab keeps the text as typed, and Enter there
    // calculates with that same text.
    void leavingABoxKeepsWhatWasTyped_data()
    {
        // Box 0 is the temperature and box 1 is the wind. An empty `resultWithEnter` means a
        // message is expected in place of a result.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("resultWithEnter");
        // With the other box at 0 (temperature) or 10 kn (wind). Under
        // 4.8 km/h, and above 10 C, the air temperature itself; 8 C at 10 kn
        // (18.52 km/h): 13.12 + 4.972 - 11.37 x 1.59478 + 3.172 x 1.59478 = 5.014.
        QTest::addRow("wind-100") << 1 << "100" << "";
        // In the wind rows the temperature is 0. The 100 kn row lies past the 80 kn limit and gets
        // a message, while 1 kn (1.852 km/h) and 0 kn are under 4.8 km/h and give the temperature,
        // 0.0.
        QTest::addRow("wind-1") << 1 << "1" << "0.0";
        QTest::addRow("wind-0") << 1 << "0" << "0.0";
        // In the temperature rows the wind is 10 kn. 40 lies above the 33 limit; 12 is above 10 C
        // and gives itself; 8 gives 5.014, which shows as 5.0.
        QTest::addRow("temperature-40") << 0 << "40" << "";
        QTest::addRow("temperature-above-the-index") << 0 << "12" << "12.0";
        QTest::addRow("temperature-inside") << 0 << "8" << "5.0";
    }
    void leavingABoxKeepsWhatWasTyped()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, resultWithEnter);
        OpenedActive([&](ChillForm &form) {
            // `1 - box` picks the other box. It gets "0" when the wind is under test and "10" when
            // the temperature is.
            Type(form, 1 - box, box == 1 ? "0" : "10");
            Type(form, box, typed);
            // The text is compared unchanged after Tab, so leaving a box neither reformats nor
            // clamps what was typed.
            QTest::keyClick(form.Ctext[box], Qt::Key_Tab);
            QCOMPARE(form.Ctext[box]->text(), typed);
            // Return goes to whichever widget Tab left the focus on, following the tab order
            // checked in `tabOrderAndButtons`.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(form.Ctext[box]->text(), typed);
            QCOMPARE(form.Ctext[2]->text(), resultWithEnter);
            // Exactly one message when no result is expected, and none otherwise.
            QCOMPARE(boxes.size(), resultWithEnter.isEmpty() ? 1 : 0);
        });
    }

    // The mouse takes the focus to the button first; the box keeps -60 and
    // the calculation refuses it rather than using -50.
    void clickingCalculateKeepsTheText()
    {
        OpenedActive([this](ChillForm &form) {
            Type(form, 1, "10");
            Type(form, 0, "-60");
            QTest::mouseClick(form.Action[0], Qt::LeftButton);
            QCOMPARE(form.Ctext[0]->text(), QString("-60"));
            // A refused temperature leaves the result box empty, and the single message names the
            // range.
            QVERIFY(form.Ctext[2]->text().isEmpty());
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].prompt, QString("The Temperature Must Be From -50 To 33 \u00B0C"));
        });
    }

    // One rule whichever way the calculation is asked for: Enter in the wind
    // box, Tab out of it and Enter, or a click on "&Calculate".
    void sameRuleHoweverEntered_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("wind");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        // 5 C: 13.12 + 3.1075 - 9.3875 x V^0.16 with V = 148.16 km/h (80 kn)
        // 2.22676: -4.659; 111.12 (60 kn) 2.12670: -3.720. At 1.852 km/h
        // (1 kn) and 3.704 km/h (2 kn) the index does not hold: the air
        // temperature itself.
        const QString windRange = "The Wind Speed Must Be From 0 To 80 Knots";
        // A table of cases, each expanded into three rows below, one per way of asking. The
        // `message` field is a `QString` so that it can hold `windRange`.
        const struct {
            const char *name;
            const char *temperature;
            const char *wind;
            const char *result;
            QString message;
        } cases[] = {{"5C-100kn", "5", "100", "", windRange},  {"-40C-1e9kn", "-40", "1e9", "", windRange},
                     {"5C-80kn", "5", "80", "-4.7", ""},       {"5C-60kn", "5", "60", "-3.7", ""},
                     {"0C-1kn", "0", "1", "0.0", ""},          {"-40C-2kn", "-40", "2", "-40.0", ""},
                     {"20C-2kn", "20", "2", "20.0", ""},       {"-40C-no-wind", "-40", "", "-40.0", ""}};
        // Row names join the case and the way, for example "5C-100kn-enter".
        for (const auto &c : cases) {
            for (const char *way : {"enter", "tab", "click"})
                QTest::addRow("%s-%s", c.name, way) << c.temperature << c.wind << way << c.result << c.message;
        }
    }
    void sameRuleHoweverEntered()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, wind);
        QFETCH(QString, way);
        QFETCH(QString, result);
        QFETCH(QString, message);
        OpenedActive([&](ChillForm &form) {
            // The temperature goes in with `Type`. Tab then moves to the wind box, so the wind is
            // typed where the focus already is; an empty wind string types nothing, which leaves
            // the box empty and counts as no wind.
            Type(form, 0, temperature);
            QTest::keyClick(form.Ctext[0], Qt::Key_Tab);
            QTest::keyClicks(form.Ctext[1], wind);
            // `Calculate` starts from the wind box, box 1.
            Calculate(form, 1, way);
            QCOMPARE(form.Ctext[2]->text(), result);
            // Neither input box is rewritten by a calculation, whether or not it succeeded.
            QCOMPARE(form.Ctext[0]->text(), temperature);
            QCOMPARE(form.Ctext[1]->text(), wind);
            QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
            if (!message.isEmpty())
                QCOMPARE(boxes[0].prompt, message);
        });
    }

    // Tab into a box that holds text selects all of it, so the next key replaces the text: "25"
    // followed by "7" leaves "7".
    void focusSelectsTheWholeText()
    {
        OpenedActive([](ChillForm &form) {
            Type(form, 1, "25");
            // The focus is put on the temperature box first so that the Tab below lands on the
            // wind box.
            form.Ctext[0]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form.Ctext[0], Qt::Key_Tab);
            QCOMPARE(form.Ctext[1]->selectedText(), QString("25"));
            QTest::keyClicks(form.Ctext[1], "7");
            QCOMPARE(form.Ctext[1]->text(), QString("7"));
        });
    }

    // A number outside the limits gives a message naming them, no result
    // shown, and the window stays open.
    void inputWithoutAnswerGetsAMessage_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString temperature = "The Temperature Must Be From -50 To 33 \u00B0C";
        const QString wind = "The Wind Speed Must Be From 0 To 80 Knots";
        QTest::addRow("negative-wind") << 1 << "-5" << wind;
        // "1e999" overflows a double yet still reads as a number, so it gets the range message and
        // not the not-a-number one.
        QTest::addRow("huge-temperature") << 0 << "1e999" << temperature;
        QTest::addRow("temperature-1e9") << 0 << "1e9" << temperature;
        QTest::addRow("temperature-minus-300") << 0 << "-300" << temperature;
        QTest::addRow("huge-wind") << 1 << "1e999" << wind;
    }
    void inputWithoutAnswerGetsAMessage()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        OpenedActive([&](ChillForm &form) {
            // A result is shown first so that the check further down proves a refused input
            // empties the result box.
            ShowAResult(form);
            // The other box holds a valid 10, so only the box under test can cause the message.
            Type(form, 1 - box, "10");
            Type(form, box, typed);
            QTest::keyClick(form.Ctext[box], Qt::Key_Return);
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].prompt, message);
            QCOMPARE(boxes[0].title, QString("Help"));
            QCOMPARE(boxes[0].style, MsgBoxStyle::Information);
            QVERIFY(form.Ctext[2]->text().isEmpty());
            QVERIFY(WindowUp(form));
            QCOMPARE(form.Ctext[box]->text(), typed);
        });
    }

    // A text that is not wholly a number, typed with the other box left
    // empty, gives a message and no result, however the calculation is asked
    // for; leaving the box keeps the text as typed. A text that only begins
    // with a number is never read as that number, nor a comma decimal cut.
    void textThatIsNoNumberGetsAMessage_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("message");
        const QString temperature = "The Temperature Must Be A Number, Such As -12.5";
        const QString wind = "The Wind Speed Must Be A Number, Such As 12.5";
        QTest::addRow("temperature-letters-click") << 0 << "abc20" << "click" << temperature;
        QTest::addRow("temperature-letters-enter") << 0 << "abc20" << "enter" << temperature;
        QTest::addRow("temperature-sign-alone-tab") << 0 << "-" << "tab" << temperature;
        QTest::addRow("temperature-number-then-letters") << 0 << "12abc" << "click" << temperature;
        QTest::addRow("temperature-comma-decimal-enter") << 0 << "5,5" << "enter" << temperature;
        QTest::addRow("wind-letters-click") << 1 << "calm" << "click" << wind;
        QTest::addRow("wind-letters-tab") << 1 << "calm" << "tab" << wind;
        QTest::addRow("wind-point-alone-enter") << 1 << "." << "enter" << wind;
        QTest::addRow("wind-comma-decimal-click") << 1 << "12,5" << "click" << wind;
        QTest::addRow("wind-hexadecimal-enter") << 1 << "0x10" << "enter" << wind;
        QTest::addRow("wind-number-then-letters-tab") << 1 << "20abc" << "tab" << wind;
    }
    void textThatIsNoNumberGetsAMessage()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, way);
        QFETCH(QString, message);
        OpenedActive([&](ChillForm &form) {
            // After `ShowAResult`, the temperature box is empty, the wind box was never typed in,
            // and "1.0" is shown; the box under test therefore has the other box empty beside it.
            ShowAResult(form);
            Type(form, box, typed);
            Calculate(form, box, way);
            QCOMPARE(form.Ctext[box]->text(), typed);
            QVERIFY(WindowUp(form));
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].prompt, message);
            QCOMPARE(boxes[0].title, QString("Help"));
            QCOMPARE(boxes[0].style, MsgBoxStyle::Information);
            QVERIFY(form.Ctext[2]->text().isEmpty());
        });
    }

    void quitAndEscapeCloseAndReopenEmpty_data()
    {
        // The same close-and-reopen check runs once for the Quit button and once for Escape.
        QTest::addColumn<bool>("escape");
        QTest::addRow("quit") << false;
        QTest::addRow("escape") << true;
    }
    void quitAndEscapeCloseAndReopenEmpty()
    {
        QFETCH(bool, escape);
        // A reference is taken before the window opens so that its loaded state can be checked
        // after the modal call has returned.
        ChillForm &form = FormInstance<ChillForm>();
        OpenedActive([&](ChillForm &shown) {
            Type(shown, 0, "5");
            Type(shown, 1, "20");
            // A result is calculated first, so the reopening below shows that the result box is
            // emptied too.
            QTest::mouseClick(shown.Action[0], Qt::LeftButton);
            QVERIFY(!shown.Ctext[2]->text().isEmpty());
            if (escape)
                QTest::keyClick(shown.Ctext[0], Qt::Key_Escape);
            else
                QTest::mouseClick(shown.Action[1], Qt::LeftButton);
            QVERIFY(!shown.IsLoaded());
            QVERIFY(!shown.isVisible());
        });
        QVERIFY(!form.IsLoaded());
        // On reopening, all three boxes, including the result, start empty.
        OpenedModally<ChillForm>([](ChillForm &again) {
            for (QLineEdit *box : again.Ctext)
                QVERIFY(box->text().isEmpty());
        });
    }

private:
    // Opened modally and, once up, active: keys go where its focus is.
    static void OpenedActive(const std::function<void(ChillForm &)> &steps)
    {
        // `QVERIFY` inside this lambda returns only from the lambda, so if the window never
        // becomes active, `steps` does not run.
        OpenedModally<ChillForm>([&](ChillForm &form) {
            QVERIFY(QTest::qWaitForWindowActive(&form));
            steps(form);
        });
    }
    // Typed into an empty box, as a person types, the box first taking the
    // focus as Tab gives it.
    static void Type(ChillForm &form, int box, const QString &text)
    {
        // `TabFocusReason` gives the box the focus as Tab would, and `focusSelectsTheWholeText`
        // shows that this selects any text already there.
        form.Ctext[box]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form.Ctext[box], text);
    }
    // A result on show, calculated from a temperature of 1 C and no wind,
    // the boxes then emptied again.
    static void ShowAResult(ChillForm &form)
    {
        // 1 C with an empty wind box gives the temperature itself, "1.0".
        Type(form, 0, "1");
        QTest::mouseClick(form.Action[0], Qt::LeftButton);
        QCOMPARE(form.Ctext[2]->text(), QString("1.0"));
        form.Ctext[0]->setFocus(Qt::TabFocusReason);
        // One Backspace clears the single character typed, while the result stays on show.
        QTest::keyClick(form.Ctext[0], Qt::Key_Backspace);
        QVERIFY(form.Ctext[0]->text().isEmpty());
    }
    // From the box just typed in: "enter" there, "tab" out of it and Enter,
    // or a "click" on "&Calculate".
    static void Calculate(ChillForm &form, int box, const QString &way)
    {
        // Any `way` other than "enter" or "tab" falls through to a click on Calculate.
        if (way == "enter") {
            QTest::keyClick(form.Ctext[box], Qt::Key_Return);
        } else if (way == "tab") {
            QTest::keyClick(form.Ctext[box], Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::mouseClick(form.Action[0], Qt::LeftButton);
        }
    }

    // Filled by the handler set in `init`, and cleared before every test.
    QList<MsgBoxCall> boxes;
};

QTEST_MAIN(TestChillForm)
#include "tst_chillform.moc"
