// The sound-signal editor: its lists, the vessels and sounds "&Add" makes,
// the Fog switch, and the rows a save appends.

#include "../quiz/WindowControls.h"
#include "../quiz/tst_editor_driver.h"
#include "Press.h"
#include "SoundPictures.h"
#include "TestSignalClock.h"
#include "WhenReady.h"

#include "core/state/ReportError.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/sound/Sound.h"
#include "quiz/ListForm.h"
#include "platform/values/Shuffle.h"
#include "platform/window/Controls.h"
#include "quiz/MaintText.h"
#include "sounds/MaintSoundForm.h"
#include "sounds/SoundForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Indexes into the editor's Mlist array, in the order the controlPlaces rows confirm: Mlist0 is
// the vessel list, Mlist1 the sizes, Mlist2 the sounds, Mlist3 the durations and Mlist4 the
// repetitions.
enum { Vessels, Sizes, Sounds, Durations, Repetitions };

// Colours as PixelColour returns them; black is 0. White on the canvas at (200, 100) means Fog is
// off, and Grey there means it is on.
constexpr long White = 0xFFFFFF;
constexpr long Grey = 0xC0C0C0;

// Columns stay QVariants so that a column the save left unwritten can be told apart, through
// isNull, from one written as 0.
struct SavedLine {
    QVariant x, y, size, listPtr, type, duration, number;
};

// The SOUNDLINE rows of one head, ordered by RECORD. The save tests compare that order with the
// order the elements were added. Only the recordset is closed here; the caller still closes the
// database.
std::vector<SavedLine> savedLines(Database &db, long header)
{
    std::vector<SavedLine> lines;
    Recordset rs = db.OpenQuery("Select * From SOUNDLINE Where HEADER = ? Order By RECORD", {qlonglong(header)});
    while (!rs.Eof()) {
        lines.push_back({rs.Value("XPOS"), rs.Value("YPOS"), rs.Value("SIZE"), rs.Value("LISTPTR"), rs.Value("TYPE"),
                         rs.Value("DURATION"), rs.Value("NUMBER")});
        rs.MoveNext();
    }
    rs.Close();
    return lines;
}

// The keys of every saved head, ascending. Its size is the number of signals stored, and it is
// empty when no save got through.
std::vector<long> savedHeads(Database &db)
{
    std::vector<long> heads;
    Recordset rs = db.OpenQuery("Select RECORD From SOUNDHEAD Order By RECORD");
    while (!rs.Eof()) {
        heads.push_back(rs.LongValue("RECORD"));
        rs.MoveNext();
    }
    rs.Close();
    return heads;
}

// The Qt::UserRole value of each item, read as a qlonglong. An item that carries no data yields 0.
QList<qlonglong> itemData(const QListWidget *list)
{
    QList<qlonglong> all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->data(Qt::UserRole).toLongLong();
    return all;
}

} // namespace

// Drives MaintSoundForm through its widgets and menus, then reads the database the fixture made to
// see what a save stored.
class TestMaintSound : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so each one starts from a fresh database. At 15 twips a
    // pixel, pixel moves turn into whole twips: 60 pixels are 900 twips. Message boxes are
    // collected into messages and answered Ok.
    void init()
    {
        fixture = std::make_unique<PictureFixture>();
        QVERIFY(fixture->Create());
        Twips::SetTwipsPerPixel(15, 15);
        RecordMessageBoxes(messages, MsgBoxAnswer::Ok);
    }
    // Runs after each test function and drops that test's database.
    void cleanup() { fixture.reset(); }

    // The lists' texts and the numbers behind them as the form opens. The size data (150, 120, 80)
    // becomes the first part of a vessel's tag, and the duration data is in seconds, so "10
    // Minutes" is 600.
    void listsAtOpening()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            QCOMPARE(editor().windowTitle(), QString("Maintain Sounds"));
            QCOMPARE(ListTexts(editor().Mlist[Vessels]),
                     QStringList({"No Picture", "Head On Vessel", "Side Vessel", "Head On Barge", "Side Barge",
                                  "Fishing Vessel", "Sailing Vessel"}));
            QCOMPARE(ListTexts(editor().Mlist[Sizes]), QStringList({"Large", "Medium", "Small"}));
            QCOMPARE(itemData(editor().Mlist[Sizes]), QList<qlonglong>({150, 120, 80}));
            QCOMPARE(ListTexts(editor().Mlist[Sounds]),
                     QStringList({"No Sound", "Horn", "Bell Stroke", "Bell Rapid", "Gong", "Whistle", "Silence", "Cycle"}));
            QCOMPARE(
                ListTexts(editor().Mlist[Durations]),
                QStringList({"1 Second", "2 Seconds", "3 Seconds", "4 Seconds", "5 Seconds", "10 Seconds", "30 Seconds",
                             "1 Minute", "2 Minutes", "3 Minutes", "4 Minutes", "5 Minutes", "10 Minutes"}));
            QCOMPARE(itemData(editor().Mlist[Durations]),
                     QList<qlonglong>({1, 2, 3, 4, 5, 10, 30, 60, 120, 180, 240, 300, 600}));
            QCOMPARE(ListTexts(editor().Mlist[Repetitions]), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
            for (QListWidget *list : editor().Mlist)
                QCOMPARE(list->currentRow(), 0);
            QCOMPARE(editor().Mcheck[0]->text(), QString("Fog"));
            QVERIFY(!editor().Mcheck[0]->isChecked());
            QCOMPARE(editor().Mlabel[0]->text(), QString("Hint"));
            QCOMPARE(editor().Mlabel[1]->text(), QString("Text"));
            QCOMPARE(editor().Mlabel[2]->text(), QString("Extra"));
            // A white canvas shows that the form opens with Fog off.
            QCOMPARE(editor().Lpicture[0]->PixelColour(200, 100), White);
        });
    }

    // Expected rectangles in twips, relative to each control's parent.
    void controlPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("expected");
        QTest::addRow("canvas") << "Lpicture0" << QRect(120, 120, 6000, 3000);
        QTest::addRow("fog") << "Mcheck0" << QRect(6240, 120, 3495, 255);
        QTest::addRow("vessel-list") << "Mlist0" << QRect(6240, 480, 1695, 1035);
        QTest::addRow("size-list") << "Mlist1" << QRect(6240, 1800, 1695, 645);
        QTest::addRow("sound-list") << "Mlist2" << QRect(8040, 480, 1695, 1035);
        QTest::addRow("duration-list") << "Mlist3" << QRect(8040, 1800, 1695, 645);
        QTest::addRow("repetitions-list") << "Mlist4" << QRect(8040, 2520, 1695, 645);
        QTest::addRow("add") << "Action0" << QRect(6240, 2640, 1215, 375);
        QTest::addRow("save") << "Action1" << QRect(6240, 4920, 1215, 375);
        QTest::addRow("extra-text") << "Mtext2" << QRect(1320, 4680, 4815, 615);
        QTest::addRow("sound-template") << "NewLabel0" << QRect(3840, 0, 2175, 255);
        QTest::addRow("vessel-template") << "NewPicture0" << QRect(0, 2520, 405, 405);
    }
    void controlPlaces()
    {
        QFETCH(QString, control);
        QFETCH(QRect, expected);
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            // Only the last character is read, so "Mlist3" gives 3. Names for which there is a
            // single control ignore it and use index 0.
            const int i = control.back().digitValue();
            QWidget *w = nullptr;
            if (control.startsWith("Lpicture"))
                w = editor().Lpicture[0];
            else if (control.startsWith("Mcheck"))
                w = editor().Mcheck[0];
            else if (control.startsWith("Mlist"))
                w = editor().Mlist[size_t(i)];
            else if (control.startsWith("Action"))
                w = editor().Action[size_t(i)];
            else if (control.startsWith("Mtext"))
                w = editor().Mtext[size_t(i)];
            else if (control.startsWith("NewLabel"))
                w = editor().NewLabel[0];
            else
                w = editor().NewPicture[0];
            QVERIFY(w);
            // ControlPlace is compared in twips, which the 15 twips per pixel set in init keeps
            // exact.
            QCOMPARE(ControlPlace(*w), expected);
        });
    }

    // A vessel chosen sets the sound list back to "No Sound" and the other
    // way round, so "&Add" adds one kind of element.
    void vesselOrSound()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            // Fishing Vessel is chosen, and then Gong puts the vessel list back on row 0. "&Add"
            // therefore makes only the sound.
            ClickEntry(*editor().Mlist[Vessels], 5);
            ClickEntry(*editor().Mlist[Sounds], 4);
            QCOMPARE(editor().Mlist[Vessels]->currentRow(), 0);
            Click(editor().Action[0]);
            QCOMPARE(editor().PictureCount, 0L);
            QCOMPARE(editor().SoundCount, 1L);
            // Choosing Side Vessel resets the sounds. Picking a size or a duration afterwards
            // leaves the vessel row where it is.
            ClickEntry(*editor().Mlist[Vessels], 2);
            QCOMPARE(editor().Mlist[Sounds]->currentRow(), 0);
            ClickEntry(*editor().Mlist[Sizes], 2);
            ClickEntry(*editor().Mlist[Durations], 3);
            QCOMPARE(editor().Mlist[Vessels]->currentRow(), 2);
        });
    }

    // With both lists on row 0 ("No Picture", "No Sound"), "&Add" makes nothing. Index 0 holds the
    // template, so index 1 would be the first element made.
    void addNothing()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            Click(editor().Action[0]);
            QCOMPARE(editor().PictureCount, 0L);
            QCOMPARE(editor().SoundCount, 0L);
            QVERIFY(!editor().NewPicture.Exists(1));
            QVERIFY(!editor().NewLabel.Exists(1));
        });
    }

    // Each vessel's element picture takes its kind's size before the
    // silhouette is drawn; side vessel and fishing vessel use the unit 1.6 s.
    void vesselElements_data()
    {
        // The tag is "size\kind": the size comes from the Sizes list's data and the kind is the
        // vessel list's row. A smaller size scales the box by size/150, so a medium side vessel is
        // 5760 × 120 / 150 = 4608 twips wide.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sizeRow");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("tag");
        QTest::addRow("head-on-vessel-large") << 1 << 0 << QSizeF(3000, 1500) << "150\\1";
        QTest::addRow("side-vessel-large") << 2 << 0 << QSizeF(5760, 4320) << "150\\2";
        QTest::addRow("side-vessel-medium") << 2 << 1 << QSizeF(4608, 3456) << "120\\2";
        QTest::addRow("head-on-barge-small") << 3 << 2 << QSizeF(800, 480) << "80\\3";
        QTest::addRow("side-barge-medium") << 4 << 1 << QSizeF(2400, 720) << "120\\4";
        QTest::addRow("fishing-vessel-small") << 5 << 2 << QSizeF(2816, 1536) << "80\\5";
        QTest::addRow("sailing-vessel-medium") << 6 << 1 << QSizeF(2640, 2880) << "120\\6";
    }
    void vesselElements()
    {
        QFETCH(int, kind);
        QFETCH(int, sizeRow);
        QFETCH(QSizeF, box);
        QFETCH(QString, tag);
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Vessels], kind);
            ClickEntry(*editor().Mlist[Sizes], sizeRow);
            Click(editor().Action[0]);
            // Each row adds a single vessel, which is therefore element 1.
            QCOMPARE(editor().PictureCount, 1L);
            const MaintElement *element = editor().NewPicture[1];
            QVERIFY(element->isVisible());
            QCOMPARE(QSizeF(element->Width(), element->Height()), box);
            // A new vessel always starts at (100, 100) twips.
            QCOMPARE(element->Left(), 100.f);
            QCOMPARE(element->Top(), 100.f);
            QCOMPARE(ControlTag(*element), tag);
            // Outlined in black, filled light grey, on white.
            const QImage &image = element->Image();
            // The whole image is scanned, and all three colours must occur somewhere in it.
            bool black = false, grey = false, white = false;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const long c = element->PixelColour(x, y);
                    black |= c == 0;
                    grey |= c == Grey;
                    white |= c == White;
                }
            QVERIFY(black);
            QVERIFY(grey);
            QVERIFY(white);
        });
    }

    // Three medium side vessels all stand at (100, 100), the last in front.
    void lastVesselInFront()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Vessels], 2);
            ClickEntry(*editor().Mlist[Sizes], 1);
            // The same vessel and size are added three times. Each one lands at the same place.
            for (int i = 0; i < 3; ++i)
                Click(editor().Action[0]);
            QCOMPARE(editor().PictureCount, 3L);
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(ControlTag(*editor().NewPicture[i]), QString("120\\2"));
            // Pixel (20, 20) lies inside all three pictures, because each one starts near pixel 7
            // and is about 307 pixels wide. childAt returns the topmost of them, which must be the
            // last one added.
            QCOMPARE(editor().Lpicture[0]->childAt(20, 20), editor().NewPicture[3]);
        });
    }

    // Sound elements stack down the canvas from 255 twips, each carrying
    // its caption and its tag.
    void soundElements_data()
    {
        // Duration and times are list rows. The caption's count is the repetitions row + 1, and
        // the tag reads "sound\seconds/count". The "no-plural-for-names" row, for example, gives
        // "3 Horn 1 Second" and "1\1/3".
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        QTest::addRow("horn-5s-twice") << 1 << 4 << 1 << "2 Horn 5 Seconds" << "1\\5/2";
        QTest::addRow("bell-rapid") << 3 << 4 << 0 << "1 Bell Rapid 5 Seconds" << "3\\5/1";
        QTest::addRow("cycle-2-minutes") << 7 << 8 << 0 << "1 Cycle 2 Minutes" << "7\\120/1";
        QTest::addRow("silence-30s") << 6 << 6 << 0 << "1 Silence 30 Seconds" << "6\\30/1";
        QTest::addRow("no-plural-for-names") << 1 << 0 << 2 << "3 Horn 1 Second" << "1\\1/3";
    }
    void soundElements()
    {
        QFETCH(int, sound);
        QFETCH(int, duration);
        QFETCH(int, times);
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Sounds], sound);
            ClickEntry(*editor().Mlist[Durations], duration);
            ClickEntry(*editor().Mlist[Repetitions], times);
            // The same choice is added twice to show that the second label stacks below the first.
            Click(editor().Action[0]);
            Click(editor().Action[0]);
            QCOMPARE(editor().SoundCount, 2L);
            for (int i = 1; i <= 2; ++i) {
                const QLabel *label = editor().NewLabel[i];
                QVERIFY(label->isVisible());
                // Label i has its top at 255 × i: the first at 255 and the second at 510.
                QCOMPARE(ControlPlace(*label), QRect(3840, 255 * i, 2175, 255));
                // QTEST compares each label with the current row's "caption" and "tag" columns.
                QTEST(label->text(), "caption");
                QTEST(ControlTag(*label), "tag");
            }
        });
    }

    // The twelfth sound and later lie below the canvas, but still count and
    // are saved.
    void soundsBelowTheCanvasStillCount()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            // Row 2 is Bell Stroke. Thirteen clicks make thirteen sound elements.
            ClickEntry(*editor().Mlist[Sounds], 2);
            for (int i = 0; i < 13; ++i)
                Click(editor().Action[0]);
            QCOMPARE(editor().SoundCount, 13L);
            // The twelfth label starts at 12 × 255 = 3060 twips and ends at 3315, past the
            // canvas's 3000-twip height.
            QCOMPARE(ControlTop(*editor().NewLabel[12]), 3060);
            // With a sound present and both texts given, the save passes its checks. at(0) would
            // throw if nothing had been stored.
            save("hint", "answer");
            auto db = fixture->Open();
            QCOMPARE(savedLines(*db, savedHeads(*db).at(0)).size(), size_t(13));
            db->Close();
        });
    }

    // "Fog" empties the canvas both ways; ticked, it greys the canvas and
    // the new sounds and keeps vessels out.
    void fogSwitch()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Vessels], 1);
            Click(editor().Action[0]);
            ClickEntry(*editor().Mlist[Sounds], 1);
            Click(editor().Action[0]);
            // A vessel is chosen before the box is ticked, so that the test can see Fog set the
            // vessel list back to row 0.
            ClickEntry(*editor().Mlist[Vessels], 3);
            Click(editor().Mcheck[0]);
            QCOMPARE(editor().PictureCount, 0L);
            QCOMPARE(editor().SoundCount, 0L);
            QVERIFY(!editor().NewPicture.Exists(1));
            QVERIFY(!editor().NewLabel.Exists(1));
            // The canvas turns grey and the vessel and size lists are disabled, while sounds can
            // still be chosen.
            QCOMPARE(editor().Lpicture[0]->PixelColour(200, 100), Grey);
            QCOMPARE(editor().Mlist[Vessels]->currentRow(), 0);
            QVERIFY(!editor().Mlist[Vessels]->isEnabled());
            QVERIFY(!editor().Mlist[Sizes]->isEnabled());
            QVERIFY(editor().Mlist[Sounds]->isEnabled());

            ClickEntry(*editor().Mlist[Sounds], 4);
            Click(editor().Action[0]);
            // A sound added under Fog gets a filled grey background, the same colour as the
            // canvas.
            QCOMPARE(editor().NewLabel[1]->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
            QVERIFY(editor().NewLabel[1]->autoFillBackground());

            // Unticking clears the sounds made under Fog as well, then restores a white canvas and
            // enables both lists again.
            Click(editor().Mcheck[0]);
            QCOMPARE(editor().SoundCount, 0L);
            QVERIFY(!editor().NewLabel.Exists(1));
            QCOMPARE(editor().Lpicture[0]->PixelColour(200, 100), White);
            QVERIFY(editor().Mlist[Vessels]->isEnabled());
            QVERIFY(editor().Mlist[Sizes]->isEnabled());
            QCOMPARE(editor().Mlist[Vessels]->currentRow(), 0);
        });
    }

    void clearRemovesBoth()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Vessels], 4);
            Click(editor().Action[0]);
            ClickEntry(*editor().Mlist[Sounds], 5);
            Click(editor().Action[0]);
            // Emenu[0] clears vessels and sounds together. Choose reports whether the menu entry
            // could be chosen.
            QVERIFY(Choose(editor().Emenu[0]));
            QCOMPARE(editor().PictureCount, 0L);
            QCOMPARE(editor().SoundCount, 0L);
            QVERIFY(!editor().NewPicture.Exists(1));
            QVERIFY(!editor().NewLabel.Exists(1));
        });
    }

    // "&Quit" or the close box: the next opening starts empty, its first
    // sound again at 255.
    void reopenStartsEmpty_data()
    {
        // Both ways of closing must give the same result.
        QTest::addColumn<bool>("closeBox");
        QTest::addRow("quit") << false;
        QTest::addRow("close-box") << true;
    }
    void reopenStartsEmpty()
    {
        QFETCH(bool, closeBox);
        // The author lets the signal go.
        RecordMessageBoxes(messages, MsgBoxAnswer::Yes);
        OpenedModally<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Vessels], 1);
            Click(editor().Action[0]);
            ClickEntry(*editor().Mlist[Sounds], 1);
            Click(editor().Action[0]);
            Click(editor().Action[0]);
            Click(editor().Mcheck[0]);
            if (closeBox)
                CloseBox(editor());
            else
                QVERIFY(Choose(editor().Fmenu[1]));
        });
        // Only one question is asked, even though there are a vessel, sounds and a ticked Fog box.
        QCOMPARE(messages, QStringList{"Your Unsaved Picture Will Be Lost, Continue Anyway"});
        // The form instance outlives its closing, so its counts can still be read here, between
        // the two openings.
        QCOMPARE(editor().PictureCount, 0L);
        QCOMPARE(editor().SoundCount, 0L);
        // Pending events are handled before the form is opened again.
        QTest::qWait(0);
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            QVERIFY(!editor().Mcheck[0]->isChecked());
            QCOMPARE(editor().Lpicture[0]->PixelColour(200, 100), White);
            ClickEntry(*editor().Mlist[Sounds], 1);
            Click(editor().Action[0]);
            QCOMPARE(editor().SoundCount, 1L);
            // The next sound's place starts again at 255 rather than following on from the sounds
            // that were discarded.
            QCOMPARE(ControlTop(*editor().NewLabel[1]), 255);
        });
    }

    // A sound element is no handle: pressing it starts no drag.
    void soundsAreNotDragged()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Sounds], 1);
            Click(editor().Action[0]);
            QLabel *label = editor().NewLabel[1];
            // The press lands at the label's centre, mapped into the editor's coordinates.
            QTest::mousePress(editor().windowHandle(), Qt::LeftButton, {}, label->mapTo(&editor(), label->rect().center()));
            QVERIFY(!editor().Dragging);
            // The release lands at a different point, (5, 5) of the label, so a drag, had one
            // started, would have moved the label.
            QTest::mouseRelease(editor().windowHandle(), Qt::LeftButton, {}, label->mapTo(&editor(), QPoint(5, 5)));
            QCOMPARE(ControlTop(*label), 255);
        });
    }

    // The checks in order, each with its own message; blanks are text.
    void checksBeforeSaving_data()
    {
        // Each check that fails adds its own message, in this order: sounds, hint, answer. A save
        // stops only after all three have run. Text made only of blanks counts as text.
        QTest::addColumn<bool>("addSound");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        const QString none = "You Have Not Added Any Sounds";
        const QString noHint = "You Have Not Entered Any Text For The Hint";
        const QString noAnswer = "You Have Not Entered Any Text For The Answer";
        QTest::addRow("nothing-at-all") << false << "" << "" << QStringList{none, noHint, noAnswer};
        QTest::addRow("no-elements") << false << "h" << "a" << QStringList{none};
        QTest::addRow("no-hint") << true << "" << "a" << QStringList{noHint};
        QTest::addRow("blank-answer-passes") << true << "h" << "   " << QStringList{};
        QTest::addRow("single-blank-hint-passes") << true << " " << "a" << QStringList{};
        QTest::addRow("complete") << true << "h" << "a" << QStringList{};
    }
    void checksBeforeSaving()
    {
        QFETCH(bool, addSound);
        QFETCH(QString, hint);
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            if (addSound) {
                ClickEntry(*editor().Mlist[Sounds], 2);
                Click(editor().Action[0]);
            }
            save(hint, answer);
            QCOMPARE(messages, expected);
            auto db = fixture->Open();
            // A save either stores one head or, when any message was shown, stores none.
            QCOMPARE(savedHeads(*db).size(), size_t(expected.isEmpty() ? 1 : 0));
            db->Close();
            // A save that passes clears the sounds, giving 0. A refused save keeps the one sound
            // added, giving 1. A test that adds nothing has 0 either way.
            QCOMPARE(editor().SoundCount, addSound && expected.isEmpty() ? 0L : long(addSound));
        });
    }

    // A fog signal of three sounds: one head row and three sound rows, in
    // the order they were added.
    void saveFogSignal()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            // Fog is ticked first, because ticking it clears whatever is already on the canvas.
            Click(editor().Mcheck[0]);
            // Row numbers map to names: Horn is sound row 1, row 4 of the durations is 5 seconds,
            // and repetitions row 1 means two.
            addSoundElement(1, 4, 1); // 2 Horn 5 Seconds
            addSoundElement(6, 1, 0); // 1 Silence 2 Seconds
            addSoundElement(7, 8, 0); // 1 Cycle 2 Minutes
            TypeOver(*editor().Mtext[2], "In fog");
            save("Hint", "Power-driven vessel making way");
            QCOMPARE(messages, QStringList{});
            auto db = fixture->Open();
            const std::vector<long> heads = savedHeads(*db);
            QCOMPARE(heads.size(), size_t(1));
            // The table is opened without a filter, which is enough because exactly one head
            // exists.
            Recordset head = db->OpenRecordset("SOUNDHEAD");
            QCOMPARE(head.TextValue("HINT"), QString("Hint"));
            QCOMPARE(head.TextValue("TEXT"), QString("Power-driven vessel making way"));
            QCOMPARE(head.TextValue("EXTRA"), QString("In fog"));
            head.Close();
            const std::vector<SavedLine> lines = savedLines(*db, heads[0]);
            db->Close();
            QCOMPARE(lines.size(), size_t(3));
            // Each row is {sound row, seconds, count}. For example, the Cycle's duration row 8 is
            // stored as 120.
            const double expected[3][3] = {{1, 5, 2}, {6, 2, 1}, {7, 120, 1}};
            for (size_t i = 0; i < 3; ++i) {
                // Sound rows carry no place or size: X, Y and SIZE are 0 and TYPE is 1.
                QCOMPARE(lines[i].x.toDouble(), 0.0);
                QCOMPARE(lines[i].y.toDouble(), 0.0);
                QCOMPARE(lines[i].size.toDouble(), 0.0);
                QCOMPARE(lines[i].type.toInt(), 1);
                QCOMPARE(lines[i].listPtr.toDouble(), expected[i][0]);
                QCOMPARE(lines[i].duration.toDouble(), expected[i][1]);
                QCOMPARE(lines[i].number.toDouble(), expected[i][2]);
            }
            // Saved and cleared; the Fog box and the lists stay.
            QCOMPARE(editor().SoundCount, 0L);
            QVERIFY(!editor().NewLabel.Exists(1));
            for (MaintText *text : editor().Mtext)
                QCOMPARE(text->Text(), QString());
            QVERIFY(editor().Mcheck[0]->isChecked());
            // The sound list stays on the last choice made, Cycle (row 7).
            QCOMPARE(editor().Mlist[Sounds]->currentRow(), 7);
            // A second save at once has nothing to save.
            Click(editor().Action[1]);
            // The texts and the sounds were cleared, so all three checks fail again and add the
            // three messages.
            QCOMPARE(messages.size(), 3);
        });
    }

    // The vessel's row holds the centre of its picture; the vessel is stored
    // before a sound added ahead of it; DURATION and NUMBER stay unwritten.
    void saveVesselAndSound()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            // Gong, 5 seconds, once, added before the vessel.
            addSoundElement(4, 4, 0);
            // Sailing Vessel at medium size: a box of 2640 × 2880 twips.
            ClickEntry(*editor().Mlist[Vessels], 6);
            ClickEntry(*editor().Mlist[Sizes], 1);
            Click(editor().Action[0]);
            // Dragged 60 pixels right and 26 down, from (100, 100) to (1000, 490).
            DriveMouse(editor(), "press; move 10,10; move 70,36; release 70,36");
            // At 15 twips a pixel, 60 pixels right and 26 down are 900 and 390 twips, added to the
            // starting (100, 100).
            QCOMPARE(editor().NewPicture[1]->Left(), 1000.f);
            QCOMPARE(editor().NewPicture[1]->Top(), 490.f);
            save("h", "a");
            auto db = fixture->Open();
            const std::vector<SavedLine> lines = savedLines(*db, savedHeads(*db).at(0));
            db->Close();
            QCOMPARE(lines.size(), size_t(2));
            // The vessel's centre: 1000 + 2640 / 2 = 2320 and 490 + 2880 / 2 = 1930.
            QCOMPARE(lines[0].x.toDouble(), 2320.0);
            QCOMPARE(lines[0].y.toDouble(), 1930.0);
            QCOMPARE(lines[0].size.toDouble(), 120.0);
            QCOMPARE(lines[0].listPtr.toDouble(), 6.0);
            // TYPE 0 marks a vessel row. It comes first even though the sound was added first.
            QCOMPARE(lines[0].type.toInt(), 0);
            QVERIFY(lines[0].duration.isNull());
            QVERIFY(lines[0].number.isNull());
            QCOMPARE(lines[1].listPtr.toDouble(), 4.0);
            QCOMPARE(lines[1].type.toInt(), 1);
        });
    }

    // The same signal composed again is a second signal with its own key.
    void saveAgainMakesNewSignal()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            for (int i = 0; i < 2; ++i) {
                // Whistle, 1 second, once. Each save clears the sounds, so the second pass
                // composes the signal again from nothing.
                addSoundElement(5, 0, 0);
                save("h", "a");
            }
            auto db = fixture->Open();
            const std::vector<long> heads = savedHeads(*db);
            QCOMPARE(heads.size(), size_t(2));
            // Ascending order and a strict comparison show that the two keys differ and that the
            // second one is larger.
            QVERIFY(heads[1] > heads[0]);
            QCOMPARE(savedLines(*db, heads[0]).size(), size_t(1));
            QCOMPARE(savedLines(*db, heads[1]).size(), size_t(1));
            db->Close();
        });
    }

    // A failing write stores nothing, is reported once, and the editor keeps
    // what was composed.
    void failedSaveKeepsEverything()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Vessels], 1);
            Click(editor().Action[0]);
            addSoundElement(1, 0, 0);
            addSoundElement(2, 0, 0);
            // Counts the write hook's calls. The fourth call throws after three writes have
            // already gone through, so the empty tables checked below show that those three did
            // not last either.
            int writes = 0;
            Database::SetWriteHook([&](const QString &) {
                if (++writes == 4)
                    throw DbError(DbError::DiskError, "Disk or network error.");
            });
            save("h", "a");
            // Removed at once, so the writes of later tests are not counted.
            Database::SetWriteHook({});
            QCOMPARE(messages.size(), 1);
            // The test expects the disk error to be reported with the number 3043 inside the
            // form's own error text.
            QVERIFY(messages[0].startsWith("Unexpected Error In - MaintSoundForm:SaveData, Error Number 3043"));
            auto db = fixture->Open();
            QCOMPARE(savedHeads(*db).size(), size_t(0));
            Recordset lines = db->OpenQuery("Select * From SOUNDLINE");
            QVERIFY(lines.Eof());
            lines.Close();
            db->Close();
            // The vessel, both sounds and the hint are all still there after the failure.
            QCOMPARE(editor().PictureCount, 1L);
            QCOMPARE(editor().SoundCount, 2L);
            QCOMPARE(editor().Mtext[0]->Text(), QString("h"));
        });
    }

    // "&List" opens the item list of the sounds topic for maintenance.
    void listItems()
    {
        Edited<MaintSoundForm>([&](MaintSoundForm &) {
            // Counts how many times the list's ready action has run.
            int shown = 0;
            ListForm &list = FormInstance<ListForm>();
            // What waits on the list goes when this does.
            QObject waiting;
            // Once the list is shown and visible, the action checks that the sounds topic
            // (ListType 3) was opened for editing, then closes the list through its Fmenu[3].
            WhenReady(
                &waiting, [&] { return list.LoadState() == Form::State::Shown && list.isVisible(); },
                [&] {
                    ++shown;
                    QCOMPARE(ListType, 3);
                    QVERIFY(ListEdit);
                    QVERIFY(Choose(list.Fmenu[3]));
                });
            // By the time choosing "&List" returns, the action has run exactly once and the list
            // is no longer loaded.
            QVERIFY(Choose(editor().Fmenu[0]));
            QCOMPARE(shown, 1);
            QVERIFY(!list.IsLoaded());
        });
    }

    // What the editor saves, the quiz draws and plays.
    void savedSignalPlaysInTheQuiz()
    {
        // A head-on vessel, Horn for 5 seconds played twice, and Whistle for 1 second.
        OpenedModally<MaintSoundForm>([&](MaintSoundForm &) {
            ClickEntry(*editor().Mlist[Vessels], 1);
            Click(editor().Action[0]);
            addSoundElement(1, 4, 1);
            addSoundElement(5, 0, 0);
            save("h", "Vessel making way");
            QCOMPARE(messages, QStringList{});
            // "&Quit" right after a save asks nothing, which the empty messages list confirms.
            QVERIFY(Choose(editor().Fmenu[1]));
        });

        // Records each Play call as the file, with AppPath removed, followed by its offset in
        // seconds from the test clock.
        QStringList heard;
        const TestSignalClock clock(true);
        SetSoundRecorder([&](const SoundCall &call) {
            if (call.command == "Play")
                heard << QString("%1 +%2").arg(QString(call.file).remove(AppPath)).arg(call.at - clock.Now());
        });
        // The shuffle always returns the upper bound, so the quiz's choice does not change from
        // run to run.
        SetShuffleRandom([](long upper) { return upper; });
        SoundMode = 3;
        // The quiz, opened as the main window opens it, plays its first
        // signal as it opens; it is read and closed once that has ended.
        SoundForm &quiz = FormInstance<SoundForm>();
        QString signalText;
        // Colours read from the quiz canvas: one point inside the hull and one to the side of it.
        long hull = -1;
        long beside = -1;
        WhenReady(
            &quiz, [&] { return quiz.LoadState() == Form::State::Shown && !quiz.Loading && !quiz.Busy; },
            [&] {
                signalText = quiz.SignalText();
                hull = quiz.Lpicture[0]->PixelColour(110, 61);
                beside = quiz.Lpicture[0]->PixelColour(20, 61);
                CloseBox(quiz);
            });
        // ShowModal returns only after the ready action has closed the quiz.
        QVERIFY(quiz.ShowModal());
        // Both hooks are cleared so that later tests play and shuffle normally.
        SetSoundRecorder({});
        SetShuffleRandom({});
        // The two 5-second horns sound at 0 and 5, and the whistle follows at 10, once both horns
        // have ended.
        QCOMPARE(heard, QStringList({"HORN5.WAV +0", "HORN5.WAV +5", "WHISTLE1.WAV +10"}));
        QCOMPARE(signalText, QString(" Horn Horn,  Whistle"));
        // The head-on vessel's hull, centred where it stood in the editor.
        // Its centre (1600, 850) at 15 twips a pixel: (107, 57).
        QCOMPARE(hull, Grey);
        // Pixel 20 of the same row lies outside the hull, which spans 1500 to 4500 twips, or
        // pixels 6 to 306.
        QCOMPARE(beside, White);
    }

private:
    // Always the same form instance, both in Edited and in OpenedModally, so its state can be read
    // after it closes.
    MaintSoundForm &editor() { return FormInstance<MaintSoundForm>(); }
    // Each argument is a list row, not a value: the sound, the duration row and the repetitions
    // row minus one.
    void addSoundElement(int sound, int duration, int times)
    {
        ClickEntry(*editor().Mlist[Sounds], sound);
        ClickEntry(*editor().Mlist[Durations], duration);
        ClickEntry(*editor().Mlist[Repetitions], times);
        Click(editor().Action[0]);
    }
    // The hint lands in Mtext[0], as failedSaveKeepsEverything reads it back from there.
    void save(const QString &hint, const QString &answer) { SaveWithTexts(editor(), hint, answer); }

    // Made in init and dropped in cleanup, so each test owns its own database.
    std::unique_ptr<PictureFixture> fixture;
    // Texts of the message boxes shown, in order, as RecordMessageBoxes collects them.
    QStringList messages;
};

// Builds the application and runs every private slot as a test. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMaintSound)
#include "tst_maintsound.moc"
