/*
 * Tests the introduction window: Esc closing it, the focus shown on its check box from the start,
 * its three paragraphs for each window mode, the check box writing its option at once, and its
 * layout in twips. Each test runs its checks through ShowIntroForm, inside the window's own modal
 * loop, and every action passed there ends by closing the window: Esc, the close box or "&Quit".
 * Each test gets a fresh UserOptionsFixture from init, and cleanup discards it. Every test also
 * fixes twips at 15 to the pixel.
 */
#include "tst_useroptions_fixture.h"

#include "Press.h"
#include "WhenShown.h"

#include "core/IntroForm.h"
#include "core/LoadUser.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <optional>

class TestIntro : public QObject
{
    Q_OBJECT

private:
    // Optional so that init can build a new fixture for each test with emplace and cleanup can
    // destroy it with reset.
    std::optional<UserOptionsFixture> fx;

    // Registers the action to run once the window shows, then opens it modally. ShowModal returns
    // only after the action has closed the window, so the checks in each action run while the
    // window is up.
    static void ShowIntroForm(const std::function<void(IntroForm &)> &act)
    {
        IntroForm &intro = FormInstance<IntroForm>();
        WhenShown(intro, [&](Form &) { act(intro); });
        intro.ShowModal();
    }

private slots:
    void init()
    {
        fx.emplace();
        // At 15 twips to the pixel, every place in the layout test is a whole number of pixels.
        // For example, 5295 twips is 353 pixels and 375 twips is 25 pixels.
        Twips::SetTwipsPerPixel(15, 15);
    }
    void cleanup() { fx.reset(); }

    // Esc closes the introduction as "&Quit" does, pressed on its check box,
    // which holds the focus.
    void escapeCloses()
    {
        bool closedByEscape = false;
        ShowIntroForm([&](IntroForm &form) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QCOMPARE(QApplication::focusWidget(), form.Icheck[0]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Read here, right after the key press and before ShowModal returns, so it shows that
            // Esc itself unloaded the window.
            closedByEscape = !form.IsLoaded();
        });
        QVERIFY(closedByEscape);
        QVERIFY(!FormInstance<IntroForm>().isVisible());
    }

    // The check box holding the focus shows it from the opening on, before
    // any Tab: drawn with the focus it differs from itself without it.
    void focusShownFromTheOpening()
    {
        QImage focused;
        QImage unfocused;
        ShowIntroForm([&](IntroForm &form) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QCOMPARE(QApplication::focusWidget(), form.Icheck[0]);
            focused = form.Icheck[0]->grab().toImage();
            // Taking the focus away between the two grabs makes the second picture the same box
            // drawn without its focus.
            form.Icheck[0]->clearFocus();
            unfocused = form.Icheck[0]->grab().toImage();
            // Closes the window so that ShowModal returns and the pictures can be compared.
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        QVERIFY(!focused.isNull());
        QVERIFY(focused != unfocused);
    }

    // The three paragraphs word for word; only a maximised window mode drops
    // the advice to maximise the screen.
    void paragraphs_data()
    {
        QTest::addColumn<int>("windowMode");
        QTest::addColumn<QString>("second");
        const QString start = "Getting Started : Choose File then Lights, or just click on the lights icon. You will "
                              "be shown the first light configuration";
        const QString advice = " (you may want to maximise the screen). Try and work out what the lights represent.";
        QTest::addRow("normal") << 0 << start + advice;
        QTest::addRow("minimised") << 1 << start + advice;
        QTest::addRow("maximised") << 2 << start + " Try and work out what the lights represent.";
    }

    void paragraphs()
    {
        QFETCH(int, windowMode);
        QFETCH(QString, second);
        // Set before the window opens, because the text of the second paragraph depends on this
        // mode. The check after closing shows the window leaves the mode unchanged.
        WindowMode = windowMode;
        ShowIntroForm([&](IntroForm &form) {
            QCOMPARE(form.Ilabel[0]->text(),
                     QStringLiteral("This is the fourth full release version of Norvanta. A program to help "
                                    "yachtsmen and other seagoers learn lights, buoys, shapes and sound signals."));
            QCOMPARE(form.Ilabel[1]->text(), second);
            QCOMPARE(form.Ilabel[2]->text(),
                     QStringLiteral("For some lights you can click Movement to see the approximate direction in "
                                    "which the lights would be expected to move, and for all lights you can click "
                                    "Hint to receive a (sometimes cryptic) clue. Click on ? to check your answer or "
                                    "to display possible answers if running in multichoice mode. If you are only "
                                    "just starting the learning process, you may find it useful to click on the "
                                    "Cheat option."));
            for (QLabel *label : form.Ilabel)
                QVERIFY(label->wordWrap());
            // Only the normal mode saves a screenshot, so each run writes introduction.png just
            // once.
            if (windowMode == 0)
                SaveShot(form, QStringLiteral("introduction.png"));
            CloseBox(form);
        });
        QCOMPARE(WindowMode, windowMode);
    }

    // Every click on the box writes OPTION10 at once, ticked "N", unticked
    // "Y"; closing writes nothing. The box is unticked at every opening,
    // whatever is stored, and the window leaves ShowIntro alone: LoadUser is
    // what makes the next activation of the main window show it or not.
    void boxWritesOption_data()
    {
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("storedAfter");
        QTest::addRow("tick") << "Y" << 1 << "N";
        QTest::addRow("tick-untick") << "Y" << 2 << "Y";
        QTest::addRow("tick-untick-tick") << "Y" << 3 << "N";
        QTest::addRow("close-without-click") << "Y" << 0 << "Y";
        QTest::addRow("close-keeps-stored-N") << "N" << 0 << "N";
        QTest::addRow("untick-after-stored-N") << "N" << 2 << "Y";
    }

    void boxWritesOption()
    {
        QFETCH(QString, storedBefore);
        QFETCH(int, clicks);
        QFETCH(QString, storedAfter);
        // The stored option before the window opens. The fixture lists it as "2/N/" followed by
        // the value.
        fx->Store("2", "N", storedBefore);
        // Set to true so the check after closing shows that neither the clicks nor the closing
        // touch it.
        ShowIntro = true;
        bool closed = false;
        ShowIntroForm([&](IntroForm &form) {
            QVERIFY(!form.Icheck[0]->isChecked());
            for (int i = 0; i < clicks; ++i) {
                Click(form.Icheck[0]);
                // After an odd number of clicks, the box is ticked when i is even. With three
                // clicks, the value goes N, then Y, then N, so N is stored at the end.
                QCOMPARE(form.Icheck[0]->isChecked(), i % 2 == 0);
                // Written at once, before the window closes.
                QCOMPARE(fx->Records(), QStringList{QStringLiteral("2/N/") + (i % 2 == 0 ? "N" : "Y")});
            }
            // Fmenu[0] is "&Quit", as the layout test checks.
            QVERIFY(Choose(form.Fmenu[0]));
            closed = !form.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(fx->Records(), QStringList{"2/N/" + storedAfter});
        QVERIFY(ShowIntro);
        QCOMPARE(fx->messages, QStringList());

        // Reads the stored option again; ShowIntro becomes true only when "Y" was stored.
        LoadUser();
        QCOMPARE(ShowIntro, storedAfter == "Y");
    }

    // The window as designed, in twips of its client area.
    void layout()
    {
        ShowIntroForm([](IntroForm &form) {
            const QList<QRect> labels = {QRect(120, 120, 5295, 615), QRect(120, 840, 5295, 855),
                                         QRect(120, 1800, 5295, 1455)};
            for (int i = 0; i < 3; ++i) {
                const QLabel &l = *form.Ilabel[i];
                QCOMPARE(QRect(ControlLeft(l), ControlTop(l), ControlWidth(l), ControlHeight(l)), labels[i]);
                // Each paragraph, wrapped, fits its label: nothing is cut off.
                const QRect needed = QFontMetrics(l.font()).boundingRect(QRect(0, 0, l.width(), 10000),
                                                                         Qt::TextWordWrap, l.text());
                QVERIFY2(needed.height() <= l.height(), qPrintable(QString::number(i)));
            }
            const QCheckBox &box = *form.Icheck[0];
            QCOMPARE(QRect(ControlLeft(box), ControlTop(box), ControlWidth(box), ControlHeight(box)),
                     QRect(240, 3360, 5055, 375));
            QCOMPARE(box.text(), QStringLiteral("Don't Show This Introductory Screen In Future"));
            QCOMPARE(form.windowTitle(), QStringLiteral("Introduction"));
            QCOMPARE(form.FileMenu->title(), QStringLiteral("&File"));
            QCOMPARE(form.Fmenu[0]->text(), QStringLiteral("&Quit"));
            QCOMPARE(form.HelpContext(), 10000);
            // The window offers no maximise button.
            QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
            CloseBox(form);
        });
    }
};

QTEST_MAIN(TestIntro)
#include "tst_intro.moc"
