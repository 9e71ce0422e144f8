/*
 * Qt Test cases for the yacht and sail windows, which share `LabelledPictureForm`, and for the
 * symbol chart window. Each test opens a form modally and checks captions, menus, layout in twips,
 * the background picture's pixels, and the states of the twelve labels, read through
 * `LabelBackColor` as Black or White. The shuffle's random source is routed through
 * `SetShuffleRandom` to the member `draw`, which tests replace to script each shuffle; its default
 * returns 1. Local helpers find the picture label, look for dark pixels near a box, and judge a
 * focus frame from a grabbed image of a label.
 */
#include "OpenedModally.h"
#include "Press.h"
#include "ProgramState.h"

#include "platform/graphics/Colour.h"
#include "platform/graphics/Twips.h"
#include "platform/values/Shuffle.h"
#include "platform/window/Controls.h"
#include "reference/SailForm.h"
#include "reference/SymbolForm.h"
#include "reference/YachtForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {
using Colours::Black;
using Colours::White;

// The picture under the labels: the one label that shows a picture.
QImage Background(const LabelledPictureForm &form)
{
    // Returns the first child label with a non-null pixmap, or an empty image when there is none;
    // an empty image makes `InkNear` false and its size 0 x 0.
    for (const QLabel *label : form.findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            return label->pixmap().toImage();
    return {};
}

// Scans the box, clipped to the image, with inclusive edges as `QRect` keeps them, and stops at
// the first pixel whose grey is below 100 of 255. An empty image or a box wholly outside the image
// gives false.
bool InkNear(const QImage &image, const QRect &box)
{
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}
} // namespace

class TestLabelledPictures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        Twips::SetScreenSize(19200, 14400);
        // By default every draw is 1, so a shuffle hides every label.
        draw = [](long) { return 1L; };
        // The hook calls whatever `draw` holds at the time, so tests can reassign `draw` later
        // without registering again.
        SetShuffleRandom([this](long upper) { return draw(upper); });
    }
    void cleanup() { ResetProgramState(); }

    // Client sizes are in twips and picture sizes are in pixels; the yacht's 527 x 316 pixel
    // picture is its 7905 x 4740 twip client area at 15 twips per pixel.
    void windows_data()
    {
        QTest::addColumn<bool>("yacht");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QStringList>("items");
        QTest::addRow("yacht") << true << "Parts Of Yacht" << QSize(7905, 4740) << QSize(527, 316)
                               << QStringList{"&Shuffle", "&Cheat", "S&ails", "&Quit"};
        QTest::addRow("sail") << false << "Parts Of Sail" << QSize(7785, 6105) << QSize(520, 409)
                              << QStringList{"&Shuffle", "&Cheat", "&Quit"};
    }
    void windows()
    {
        QFETCH(bool, yacht);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QSize, picture);
        QFETCH(QStringList, items);
        OpenedModally<LabelledPictureForm>(Window(yacht), [&](LabelledPictureForm &form) {
            QCOMPARE(form.windowTitle(), caption);
            QCOMPARE(form.FileMenu->title(), QString("&File"));
            QStringList texts;
            // The yacht menu has the extra "S&ails", so "&Quit" sits at a different index in each
            // window. Cheat is index 1 in both.
            for (QAction *item : form.Fmenu)
                texts << item->text();
            QCOMPARE(texts, items);
            QVERIFY(form.Fmenu[1]->isCheckable());
            QVERIFY(!form.Fmenu[1]->isChecked());
            // The client area is taken to be the parent widget of the first label.
            const QWidget &area = *form.Ylabel[0]->parentWidget();
            QCOMPARE(QSize(ControlWidth(area), ControlHeight(area)), client);
            QCOMPARE(Background(form).size(), picture);
        });
    }

    // Every label with its caption where it is designed, its caption fitting
    // its width; the drawing has ink within 24 pixels of each of them, where
    // the part it names is drawn.
    void labels_data()
    {
        QTest::addColumn<bool>("yacht");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        // Twelve captions per window, with places in twips. The sail list repeats captions, so the
        // sail row names below carry the index to stay unique.
        const QList<std::tuple<const char *, QRect>> yacht{
            {"Mast", {4560, 840, 420, 195}},     {"Boom", {2040, 1200, 480, 195}},
            {"Stem", {6840, 3360, 435, 195}},    {"Keel", {4680, 4320, 390, 195}},
            {"Rudder", {360, 3960, 630, 195}},   {"Pulpit", {6600, 2040, 495, 195}},
            {"Pushpit", {120, 2040, 645, 195}},  {"Skeg", {1560, 3960, 450, 195}},
            {"Hull", {4080, 3240, 345, 195}},    {"Tiller", {2040, 3000, 435, 195}},
            {"Toerail", {5160, 2880, 600, 195}}, {"Stanchion", {1800, 2040, 870, 195}}};
        const QList<std::tuple<const char *, QRect>> sail{
            {"Head", {2760, 1200, 465, 195}}, {"Leech", {1920, 2880, 540, 195}}, {"Clew", {840, 4920, 420, 195}},
            {"Tack", {2760, 4920, 450, 195}}, {"Head", {4320, 1200, 465, 195}},  {"Leech", {3960, 3120, 540, 195}},
            {"Clew", {3840, 4800, 420, 195}}, {"Tack", {6600, 5280, 450, 195}},  {"Luff", {5760, 3120, 345, 195}},
            {"Foot", {1800, 4920, 390, 195}}, {"Foot", {5280, 5040, 390, 195}},  {"Luff", {2880, 3480, 345, 195}}};
        for (int i = 0; i < 12; ++i) {
            QTest::addRow("yacht-%s", std::get<0>(yacht[i]))
                << true << i << std::get<0>(yacht[i]) << std::get<1>(yacht[i]);
            QTest::addRow("sail-%d-%s", i, std::get<0>(sail[i]))
                << false << i << std::get<0>(sail[i]) << std::get<1>(sail[i]);
        }
    }
    void labels()
    {
        QFETCH(bool, yacht);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        OpenedModally<LabelledPictureForm>(Window(yacht), [&](LabelledPictureForm &form) {
            const QLabel &label = *form.Ylabel[index];
            QCOMPARE(label.text(), caption);
            QCOMPARE(QRect(ControlLeft(label), ControlTop(label), ControlWidth(label), ControlHeight(label)), place);
            // The bold caption must fit its label's pixel width.
            QVERIFY(QFontMetrics(label.font()).horizontalAdvance(caption) <= label.width());
            QVERIFY(label.font().bold());
            // The label's pixel geometry is widened by 24 on each side and searched for ink in the
            // picture.
            QVERIFY(InkNear(Background(form), label.geometry().adjusted(-24, -24, 24, 24)));
        });
    }

    // The leader lines to the stanchion and the tiller are drawn on the
    // picture in black, whatever the labels show.
    void leaderLines_data()
    {
        QTest::addColumn<QPoint>("middle");
        // Twip points divided by 15 give pixels: (180, 152) and (132, 192). Each point is searched
        // in the 3 x 3 pixels around it.
        QTest::addRow("stanchion") << QPoint(2700 / 15, 2280 / 15);
        QTest::addRow("tiller") << QPoint(1980 / 15, 2880 / 15);
    }
    void leaderLines()
    {
        QFETCH(QPoint, middle);
        OpenedModally<LabelledPictureForm>(Window(true), [&](LabelledPictureForm &form) {
            const QImage picture = Background(form);
            QVERIFY(InkNear(picture, QRect(middle, QSize(1, 1)).adjusted(-1, -1, 1, 1)));
            // Clear of the lines, between the two: the white of the picture.
            QCOMPARE(RgbToBgr(picture.pixel(150, 170)), White);
        });
    }

    // Every label opens hidden; "&Shuffle" then changes nothing.
    void opensWithEveryLabelHidden_data()
    {
        QTest::addColumn<bool>("yacht");
        QTest::addRow("yacht") << true;
        QTest::addRow("sail") << false;
    }
    void opensWithEveryLabelHidden()
    {
        QFETCH(bool, yacht);
        OpenedModally<LabelledPictureForm>(Window(yacht), [&](LabelledPictureForm &form) {
            // Every label reads Black when the window opens. Shuffles with draws of 0 and then of
            // 1 leave them all Black, since a shuffle only hides.
            QCOMPARE(States(form), QList<long>(12, Black));
            draw = [](long) { return 0L; };
            QVERIFY(Choose(form.Fmenu[0]));
            QCOMPARE(States(form), QList<long>(12, Black));
            draw = [](long) { return 1L; };
            QVERIFY(Choose(form.Fmenu[0]));
            QCOMPARE(States(form), QList<long>(12, Black));
        });
    }

    // A click on a label turns it over; the others stay as they are.
    void clickTurnsLabelOver()
    {
        OpenedModally<LabelledPictureForm>(Window(true), [&](LabelledPictureForm &form) {
            // A click on label 4 turns it White, its text colour stays black, and a second click
            // turns it back.
            QTest::mouseClick(form.Ylabel[4], Qt::LeftButton);
            QList<long> expected(12, Black);
            expected[4] = White;
            QCOMPARE(States(form), expected);
            QCOMPARE(form.Ylabel[4]->palette().color(QPalette::WindowText), QColor(Qt::black));
            QTest::mouseClick(form.Ylabel[4], Qt::LeftButton);
            QCOMPARE(States(form), QList<long>(12, Black));
            // A press on one label and a release elsewhere is no click.
            QTest::mousePress(form.Ylabel[2], Qt::LeftButton);
            // The release point lies outside the label, so press and release together make no
            // click.
            QTest::mouseRelease(form.Ylabel[2], Qt::LeftButton, {}, QPoint(-20, -20));
            QCOMPARE(States(form), QList<long>(12, Black));
        });
    }

    // Tab goes from label to label in their order, round to the first again,
    // and the label it reached wears a frame that shows on black and on
    // white; Enter, keypad Enter or Space there turns that label over as a
    // click does, and only that one.
    void keysTurnLabelsOver_data()
    {
        QTest::addColumn<bool>("yacht");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The key column holds an int so it can carry any `Qt::Key`; keypad Enter also needs
        // `Qt::KeypadModifier`.
        QTest::addRow("yacht-return") << true << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::addRow("yacht-space") << true << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::addRow("sail-keypad-enter") << false << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void keysTurnLabelsOver()
    {
        QFETCH(bool, yacht);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        OpenedModally<LabelledPictureForm>(Window(yacht), [&](LabelledPictureForm &form) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            // Keys go to the focus widget, or to the form when nothing has the focus.
            auto press = [&](int pressed, Qt::KeyboardModifiers with = {}) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &form, Qt::Key(pressed), with);
            };
            // At most 14 Tabs to bring the focus to label 0 from wherever it starts; if it never
            // gets there, the first comparison in the loop fails.
            for (int tabs = 0; tabs < 14 && QApplication::focusWidget() != form.Ylabel[0]; ++tabs)
                press(Qt::Key_Tab);
            // Thirteen passes: the last one, at index 0, checks that Tab from label 11 wraps back
            // to the first label.
            for (int i = 0; i < 13; ++i) {
                const int at = i % 12;
                QLabel *label = form.Ylabel[at];
                QCOMPARE(QApplication::focusWidget(), label);
                QList<long> expected(12, Black);
                QCOMPARE(States(form), expected);
                // The frame is checked with the label Black here and White after the key, so it
                // must show against both backgrounds.
                QVERIFY2(FocusFrameShown(*label), "hidden");
                for (QLabel *other : form.Ylabel)
                    if (other != label)
                        QVERIFY(!FocusFrameShown(*other));
                press(key, modifiers);
                expected[at] = White;
                QCOMPARE(States(form), expected);
                QVERIFY2(FocusFrameShown(*label), "shown");
                press(key, modifiers);
                QCOMPARE(States(form), QList<long>(12, Black));
                press(Qt::Key_Tab);
            }
            // The keys leave the window open and its menu as it was.
            QVERIFY(form.isVisible());
            QVERIFY(!form.Fmenu[1]->isChecked());
        });
    }

    // A shuffle draws once per label in order and hides it on a draw of 1:
    // shown labels stay shown on 0, hidden ones stay hidden either way.
    void shuffleOnlyHides_data()
    {
        QTest::addColumn<QList<long>>("before");
        QTest::addColumn<QList<long>>("draws");
        QTest::addColumn<QList<long>>("after");
        // `alternate` draws 1 on odd indexes, so from all shown, the odd labels end Black in
        // `everyOther`. In `mixed`, labels 0 and 11 are shown and only the last draw is 1, so
        // label 0 alone stays White.
        const QList<long> shown(12, White);
        const QList<long> alternate{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
        QList<long> everyOther(12, White);
        for (int i = 1; i < 12; i += 2)
            everyOther[i] = Black;
        QTest::addRow("all-shown-alternate") << shown << alternate << everyOther;
        QTest::addRow("all-shown-keep") << shown << QList<long>(12, 0) << shown;
        QTest::addRow("all-shown-hide") << shown << QList<long>(12, 1) << QList<long>(12, Black);
        QList<long> mixed(12, Black);
        mixed[0] = White;
        mixed[11] = White;
        QList<long> mixedAfter(12, Black);
        mixedAfter[0] = White;
        QTest::addRow("mixed") << mixed << QList<long>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << mixedAfter;
    }
    void shuffleOnlyHides()
    {
        QFETCH(QList<long>, before);
        QFETCH(QList<long>, draws);
        QFETCH(QList<long>, after);
        OpenedModally<LabelledPictureForm>(Window(false), [&](LabelledPictureForm &form) {
            // Every label opens hidden, so the labels meant to be shown are clicked over first.
            for (int i = 0; i < 12; ++i)
                if (before[i] == White)
                    QTest::mouseClick(form.Ylabel[i], Qt::LeftButton);
            QCOMPARE(States(form), before);
            int n = 0;
            // Returns the scripted draw for each call in turn; `QList::value` gives 0 past the end
            // of the list.
            draw = [&](long upper) {
                // `QCOMPARE` returns from the function it sits in, and that cannot be this
                // long-returning lambda, so it sits inside an immediately called void lambda.
                [&] { QCOMPARE(upper, 1L); }();
                return draws.value(n++);
            };
            QVERIFY(Choose(form.Fmenu[0]));
            // Twelve draws, one per label, hidden labels included.
            QCOMPARE(n, 12);
            QCOMPARE(States(form), after);
        });
    }

    // "&Cheat" shows all twelve; unchecking it shuffles. Rows: chosen with
    // the mouse or by its letters.
    void cheatShowsAllThenShuffles_data()
    {
        QTest::addColumn<bool>("yacht");
        QTest::addColumn<QString>("how");
        QTest::addRow("yacht-menu") << true << "menu";
        QTest::addRow("sail-keys") << false << "keys";
        QTest::addRow("sail-menu") << false << "menu";
    }
    void cheatShowsAllThenShuffles()
    {
        QFETCH(bool, yacht);
        QFETCH(QString, how);
        OpenedModally<LabelledPictureForm>(Window(yacht), [&](LabelledPictureForm &form) {
            QVERIFY(ActivateWindow(form));
            // "menu" chooses Cheat with the mouse; otherwise the F and C keys match the ampersand
            // letters of "&File" and "&Cheat".
            auto cheat = [&] { ChooseByMouseOrKeys(form, form.Fmenu[1], how == "menu", Qt::Key_F, Qt::Key_C); };
            cheat();
            QVERIFY(form.Fmenu[1]->isChecked());
            QCOMPARE(States(form), QList<long>(12, White));
            int n = 0;
            // Draws alternate 0, 1, 0, ..., so from all shown, even labels stay White and odd ones
            // turn Black.
            draw = [&](long) { return long(n++ % 2); };
            cheat();
            QVERIFY(!form.Fmenu[1]->isChecked());
            for (int i = 0; i < 12; ++i)
                QCOMPARE(form.LabelBackColor(i), i % 2 ? Black : White);
        });
    }

    // "S&ails" opens the sails with every label hidden; the yacht is as it
    // was when they close.
    void sailsOpenHiddenFromTheYacht()
    {
        OpenedModally<YachtForm>([&](YachtForm &yacht) {
            // Cheat shows every yacht label. A click then turns label 3 Black, which gives a mixed
            // state to compare after the sails close.
            QVERIFY(Choose(yacht.Fmenu[1]));
            QTest::mouseClick(yacht.Ylabel[3], Qt::LeftButton);
            const QList<long> before = States(yacht);
            QList<long> sailStates;
            QString caption;
            // Registered before "S&ails" is chosen so that these steps run on the sail window once
            // it is up; index 2 in the sail menu is "&Quit".
            WhenShown(FormInstance<SailForm>(), [&](Form &shown) {
                caption = shown.windowTitle();
                auto &sail = static_cast<LabelledPictureForm &>(shown);
                sailStates = States(sail);
                QTest::mouseClick(sail.Ylabel[0], Qt::LeftButton);
                QCOMPARE(sail.LabelBackColor(0), White);
                QVERIFY(Choose(sail.Fmenu[2]));
            });
            // Index 2 in the yacht menu is "S&ails".
            QVERIFY(Choose(yacht.Fmenu[2]));
            QCOMPARE(caption, QString("Parts Of Sail"));
            QCOMPARE(sailStates, QList<long>(12, Black));
            QVERIFY(yacht.IsLoaded());
            QCOMPARE(States(yacht), before);
            QVERIFY(yacht.Fmenu[1]->isChecked());
        });
    }

    // "&Quit" closes; the next opening has every label hidden and "&Cheat"
    // unchecked again.
    void quitForgetsTheLabels_data()
    {
        QTest::addColumn<bool>("yacht");
        QTest::addRow("yacht") << true;
        QTest::addRow("sail") << false;
    }
    void quitForgetsTheLabels()
    {
        QFETCH(bool, yacht);
        // The same instance is kept so it can be checked after it closes and again when it is
        // reopened.
        LabelledPictureForm &form = Window(yacht);
        OpenedModally<LabelledPictureForm>(form, [](LabelledPictureForm &shown) {
            QVERIFY(Choose(shown.Fmenu[1]));
            // `last()` is "&Quit" in both windows, whatever the menu length.
            QVERIFY(Choose(shown.Fmenu.last()));
            QVERIFY(!shown.IsLoaded());
            QVERIFY(!shown.isVisible());
        });
        QVERIFY(!form.IsLoaded());
        OpenedModally<LabelledPictureForm>(form, [](LabelledPictureForm &again) {
            QCOMPARE(States(again), QList<long>(12, Black));
            QVERIFY(!again.Fmenu[1]->isChecked());
        });
    }

    // Esc closes each of them as "&Quit" does, with whatever holds the focus,
    // as it closes every other window.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addRow("yacht") << "Parts Of Yacht";
        QTest::addRow("sail") << "Parts Of Sail";
        QTest::addRow("symbols") << "Symbols";
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        bool closedByEscape = false;
        // Records whether the window unloaded right after Esc, so the check can be made after
        // `ShowModal` has come back.
        const auto pressEscape = [&](Form &shown) {
            shown.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&shown));
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &shown, Qt::Key_Escape);
            closedByEscape = !shown.IsLoaded();
        };
        Form *form = nullptr;
        if (window == "Parts Of Yacht")
            form = &FormInstance<YachtForm>();
        else if (window == "Parts Of Sail")
            form = &FormInstance<SailForm>();
        else
            form = &FormInstance<SymbolForm>();
        // `WhenShown` runs `pressEscape` once the window is up, and the title and the Escape
        // result are checked after `ShowModal`.
        WhenShown(*form, pressEscape);
        form->ShowModal();
        QCOMPARE(form->windowTitle(), window);
        QVERIFY(closedByEscape);
        QVERIFY(!form->isVisible());
    }

    // The chart stands centred: (6630 - 6375) / 2 = 127.5 twips, 8.5 pixels,
    // to the even 8; (5820 - 5460) / 2 = 180 from the top.
    void symbolsChartIsCentred()
    {
        SymbolForm &symbols = FormInstance<SymbolForm>();
        OpenedModally<SymbolForm>(symbols, [](SymbolForm &form) {
            QCOMPARE(form.windowTitle(), QString("Symbols"));
            QCOMPARE(form.FileMenu->title(), QString("&File"));
            QCOMPARE(form.Fmenu[0]->text(), QString("&Quit"));
            const QLabel &chart = *form.Simage;
            QCOMPARE(QRect(ControlLeft(chart), ControlTop(chart), ControlWidth(chart), ControlHeight(chart)),
                     QRect(120, 180, 6375, 5460));
            // 425 x 364 pixels is the chart's 6375 x 5460 twips at 15 twips per pixel.
            QCOMPARE(chart.pixmap().size(), QSize(425, 364));
            QVERIFY(Choose(form.Fmenu[0]));
            QVERIFY(!form.IsLoaded());
            QVERIFY(!form.isVisible());
        });
        QVERIFY(!symbols.IsLoaded());
    }

    // Ten rows, each with its letter, its name and its symbol: ink in the
    // letter, name and symbol columns of every row.
    void symbolsChartHasTenRows()
    {
        OpenedModally<SymbolForm>([](SymbolForm &form) {
            const QImage chart = form.Simage->pixmap().toImage();
            for (int row = 0; row < 10; ++row) {
                // Rows are 34 pixels apart, starting 18 pixels down: row 0 at 18 and row 9 at 324,
                // which ends at 346 inside the 364-pixel chart. Ink is sought 22 pixels high in
                // the columns at x 30, 95 and 340.
                const int top = 12 + 34 * row + 6;
                QVERIFY2(InkNear(chart, QRect(30, top, 30, 22)), qPrintable(QString("letter %1").arg(row)));
                QVERIFY2(InkNear(chart, QRect(95, top, 60, 22)), qPrintable(QString("name %1").arg(row)));
                QVERIFY2(InkNear(chart, QRect(340, top, 34, 22)), qPrintable(QString("symbol %1").arg(row)));
            }
        });
    }

private:
    // Returns the yacht or the sail instance through their shared base, so one test body serves
    // both.
    static LabelledPictureForm &Window(bool yacht)
    {
        return yacht ? static_cast<LabelledPictureForm &>(FormInstance<YachtForm>())
                     : static_cast<LabelledPictureForm &>(FormInstance<SailForm>());
    }

    // A frame of dots in the colour opposite the label's background: at
    // least a quarter of its outermost pixels; a label without the focus
    // has next to none, as its name stays clear of its edge.
    static bool FocusFrameShown(QLabel &label)
    {
        // Only the outermost ring of pixels is counted. Each pixel counts as opposite when it
        // falls on the other side of grey 128 from the background. A 30 x 13 label has 2*30 + 2*11
        // = 82 edge pixels, so at least 21 must be opposite.
        const QImage image = label.grab().toImage();
        const QColor background = label.palette().color(QPalette::Window);
        const bool dark = qGray(background.rgb()) < 128;
        int edge = 0;
        int opposite = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (x != 0 && y != 0 && x != image.width() - 1 && y != image.height() - 1)
                    continue;
                ++edge;
                opposite += (qGray(image.pixel(x, y)) < 128) != dark;
            }
        return opposite * 4 >= edge;
    }

    // The back colours of labels 0 to 11, in index order.
    static QList<long> States(const LabelledPictureForm &form)
    {
        QList<long> states;
        for (int i = 0; i < 12; ++i)
            states << form.LabelBackColor(i);
        return states;
    }

    // Given the shuffle's upper bound, returns the scripted draw; set to return 1 in `init`.
    std::function<long(long)> draw;
};

QTEST_MAIN(TestLabelledPictures)
#include "tst_labelledpictures.moc"
