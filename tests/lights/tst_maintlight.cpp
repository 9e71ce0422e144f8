// The lights editor: its three lists, the disc each "&Add" draws, and the
// fields a save writes for lights placed with the mouse.

#include "../quiz/tst_editor_driver.h"
#include "LightPictures.h"

#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "data/Database.h"
#include "lights/MaintLightForm.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "quiz/MaintText.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// One LIGHTLINE row as read back: COLOUR, FLASH, XPOS, YPOS and SIZE, in that order.
struct SavedLight {
    long colour;
    bool flash;
    double x;
    double y;
    double size;
};

// Reads every LIGHTLINE row in ALTERNATE index order. There is no Seek, so the whole table is
// read, and the counts the tests compare are counts for the whole table.
std::vector<SavedLight> savedLights(Database &db)
{
    std::vector<SavedLight> lights;
    Recordset rs = db.OpenRecordset("LIGHTLINE");
    rs.Index("ALTERNATE");
    while (!rs.Eof()) {
        lights.push_back({rs.LongValue("COLOUR"), rs.BoolValue("FLASH"), rs.DoubleValue("XPOS"),
                          rs.DoubleValue("YPOS"), rs.DoubleValue("SIZE")});
        rs.MoveNext();
    }
    // Closed before returning, so the caller can close the database straight after.
    rs.Close();
    return lights;
}

} // namespace

class TestMaintLight : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsAtEveryOpening();
    void addDrawsOneDisc_data();
    void addDrawsOneDisc();
    void saveWritesTheLightsMapping_data();
    void saveWritesTheLightsMapping();
    void coveringLightIsStoredSecond();

private:
    MaintLightForm &editor() { return FormInstance<MaintLightForm>(); }
    // Runs a script of press, move and release steps on the editor. An empty script moves nothing,
    // so the light stays where "&Add" put it.
    void drag(const QString &script) { DriveMouse(editor(), script); }
    // The colour, the size and the direction clicked in their lists.
    void choose(int colourRow, int sizeRow, int directionRow)
    {
        // The lists are colour, size and direction, in that order. The rows index the texts
        // checked in listsAtEveryOpening, so colour row 7 is "Yellow Flash" and direction row 4 is
        // "Left".
        ClickEntry(*editor().Mlist[0], colourRow);
        ClickEntry(*editor().Mlist[1], sizeRow);
        ClickEntry(*editor().Mlist[2], directionRow);
    }

    // Created in init and deleted in cleanup, so each test function starts from a freshly created
    // database.
    PictureFixture *fixture = nullptr;
    // Collects the text of every message box shown. Tests compare it with an empty list to show a
    // save raised no complaint.
    QStringList messages;
};

void TestMaintLight::init()
{
    fixture = new PictureFixture;
    QVERIFY(fixture->Create());
    // Ten twips to the pixel: every pixel of travel is a whole number of twips.
    Twips::SetTwipsPerPixel(10, 10);
    // Message boxes are recorded into messages and answered Ok, so none waits for a user.
    RecordMessageBoxes(messages, MsgBoxAnswer::Ok);
}

void TestMaintLight::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

void TestMaintLight::listsAtEveryOpening()
{
    OpenedModally<MaintLightForm>([&](MaintLightForm &) {
        QCOMPARE(editor().windowTitle(), QString("Maintain Lights"));
        QCOMPARE(ListTexts(editor().Mlist[0]),
                 QStringList({"Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White", "Yellow Flash"}));
        // Each entry keeps, under Qt::UserRole, the colour value stored for the name on the same
        // row. "Yellow Flash" carries the grey marker colour rather than yellow.
        const QList<qlonglong> colours{255, 65280, 65535, 16711680, 16711935, 16776960, 16777215, 12632256};
        for (int i = 0; i < colours.size(); ++i)
            QCOMPARE(editor().Mlist[0]->item(i)->data(Qt::UserRole).toLongLong(), colours[i]);
        QCOMPARE(ListTexts(editor().Mlist[1]), QStringList({"Large", "Small"}));
        QCOMPARE(ListTexts(editor().Mlist[2]), QStringList({"Still", "Up", "Right", "Down", "Left"}));
        QCOMPARE(editor().Mlabel[2]->text(), QString("Fog Signal"));

        // A save keeps the choices; a new opening starts from the first entries.
        choose(1, 1, 4);
        Click(editor().Action[0]);
        SaveWithTexts(editor(), "Hint", "Answer");
        QCOMPARE(messages, QStringList{});
        QCOMPARE(editor().PictureCount, 0L);
        QCOMPARE(editor().Mlist[0]->currentRow(), 1);
        QCOMPARE(editor().Mlist[1]->currentRow(), 1);
        QCOMPARE(editor().Mlist[2]->currentRow(), 4);

        QVERIFY(Choose(editor().Fmenu[1]));
    });
    // A second opening shows the first row of every list again; the earlier choices do not carry
    // over.
    Edited<MaintLightForm>([&](MaintLightForm &) {
        QCOMPARE(editor().Mlist[0]->currentRow(), 0);
        QCOMPARE(editor().Mlist[1]->currentRow(), 0);
        QCOMPARE(editor().Mlist[2]->currentRow(), 0);
    });
}

// A disc of radius 100 or 40 twips (10 or 4 pixels here) centred on the
// 240-twip element; the flashing marker shows light grey.
void TestMaintLight::addDrawsOneDisc_data()
{
    QTest::addColumn<int>("colourRow");
    QTest::addColumn<int>("sizeRow");
    QTest::addColumn<long>("colour");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("edgePixel"); // just inside the disc's right edge, from the centre

    // The tag is the disc's radius in twips. edgePixel is that radius in pixels less one, at ten
    // twips a pixel. The element is 240 twips (24 pixels), so its centre pixel is 12. For a large
    // disc, pixel 21 lies inside it and pixel 23 is black background.
    QTest::addRow("red-large") << 0 << 0 << 255L << "100" << 9;
    QTest::addRow("green-small") << 1 << 1 << 65280L << "40" << 3;
    QTest::addRow("white-large") << 6 << 0 << 16777215L << "100" << 9;
    QTest::addRow("yellow-flash-shows-grey") << 7 << 1 << 12632256L << "40" << 3;
}

void TestMaintLight::addDrawsOneDisc()
{
    QFETCH(int, colourRow);
    QFETCH(int, sizeRow);
    QFETCH(long, colour);
    QFETCH(QString, tag);
    QFETCH(int, edgePixel);

    Edited<MaintLightForm>([&](MaintLightForm &) {
        choose(colourRow, sizeRow, 0);
        Click(editor().Action[0]);

        const MaintElement *light = editor().NewPicture[1];
        QVERIFY(light->isVisible());
        // "&Add" places each new light at Left 100 and Top 100 twips.
        QCOMPARE(light->Left(), 100.f);
        QCOMPARE(light->Top(), 100.f);
        QCOMPARE(light->Width(), 240.f);
        QCOMPARE(light->FillColor(), colour);
        QCOMPARE(ControlTag(*light), tag);
        QCOMPARE(light->PixelColour(12, 12), colour);
        QCOMPARE(light->PixelColour(12 + edgePixel, 12), colour);
        // 0 is black: two pixels past edgePixel lies outside the disc.
        QCOMPARE(light->PixelColour(12 + edgePixel + 2, 12), 0L);
        QCOMPARE(light->PixelColour(1, 1), 0L);
    });
}

// Each row places one light and saves it. XPOS and YPOS are the element's
// Left and Top plus 120 (half its 240 twips); pointer travel is 10 twips a
// pixel, the first move of a drag only records.
void TestMaintLight::saveWritesTheLightsMapping_data()
{
    QTest::addColumn<int>("colourRow");
    QTest::addColumn<int>("sizeRow");
    QTest::addColumn<int>("directionRow");
    QTest::addColumn<QString>("script");
    QTest::addColumn<long>("colour");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("size");

    // With no drag, x and y are 100 + 120 = 220.
    QTest::addRow("red-large-never-moved") << 0 << 0 << 0 << "" << 255L << false << 220.0 << 220.0 << 100.0;
    // "Yellow Flash" is shown grey in the editor but saved as yellow, 65535, with FLASH set.
    QTest::addRow("yellow-flash-stored-flashing-yellow") << 7 << 0 << 2 << "" << 65535L << true << 220.0 << 220.0
                                                         << 100.0;
    QTest::addRow("yellow-stored-steady") << 2 << 0 << 0 << "" << 65535L << false << 220.0 << 220.0 << 100.0;
    QTest::addRow("small-light-radius-40") << 1 << 1 << 1 << "" << 65280L << false << 220.0 << 220.0 << 40.0;
    // The first move only records. The move to 330,180 is 300 and 150 pixels on, which is 3000 and
    // 1500 twips. So x = 100 + 3000 + 120 = 3220 and y = 100 + 1500 + 120 = 1720.
    QTest::addRow("dragged-right-and-down") << 6 << 0 << 3 << "press; move 30,30; move 330,180; release 330,180"
                                            << 16777215L << false << 3220.0 << 1720.0 << 100.0;
    // From 30 to 5 is -25 pixels, or -250 twips. Left becomes 100 - 250 = -150, and x = -150 + 120
    // = -30; nothing clamps it.
    QTest::addRow("left-edge-150-gives-x-minus-30")
        << 3 << 1 << 4 << "press; move 30,30; move 5,30; release 5,30" << 16711680L << false << -30.0 << 220.0
        << 40.0;
    // The drop is kept even over the text boxes: 270 pixels gives 100 + 2700 + 120 = 2920, and 370
    // pixels gives 3920.
    QTest::addRow("released-over-the-texts") << 4 << 0 << 0 << "press; move 30,30; move 300,400; release 300,400"
                                             << 16711935L << false << 2920.0 << 3920.0 << 100.0;
    // The release point, not the last move, places the light. -50 - 30 = -80 pixels, so 100 - 800
    // + 120 = -580 on both axes.
    QTest::addRow("released-outside-the-window")
        << 5 << 0 << 0 << "press; move 30,30; move 80,50; release -50,-50" << 16776960L << false << -580.0
        << -580.0 << 100.0;
}

void TestMaintLight::saveWritesTheLightsMapping()
{
    QFETCH(int, colourRow);
    QFETCH(int, sizeRow);
    QFETCH(int, directionRow);
    QFETCH(QString, script);
    QFETCH(long, colour);
    QFETCH(bool, flash);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, size);

    Edited<MaintLightForm>([&](MaintLightForm &) {
        choose(colourRow, sizeRow, directionRow);
        Click(editor().Action[0]);
        drag(script);
        // The drag state is cleared after the release, and stays clear when the script is empty.
        QVERIFY(!editor().Dragging);
        SaveWithTexts(editor(), "A Hint", "An Answer");
        QCOMPARE(messages, QStringList{});

        auto db = fixture->Open();
        Recordset head = db->OpenRecordset("LIGHTHEAD");
        QCOMPARE(head.TextValue("HINT"), QString("A Hint"));
        QCOMPARE(head.TextValue("TEXT"), QString("An Answer"));
        // Nothing was typed into the fog signal box, so an empty text is stored.
        QCOMPARE(head.TextValue("FOGSIGNAL"), QString(""));
        // DIRECTION stores the row chosen in the direction list.
        QCOMPARE(head.LongValue("DIRECTION"), static_cast<long>(directionRow));
        head.Close();
        const std::vector<SavedLight> lights = savedLights(*db);
        db->Close();
        QCOMPARE(lights.size(), size_t(1));
        QCOMPARE(lights[0].colour, colour);
        QCOMPARE(lights[0].flash, flash);
        QCOMPARE(lights[0].x, x);
        QCOMPARE(lights[0].y, y);
        QCOMPARE(lights[0].size, size);
    });
}

// Two lights added without moving lie on each other; the covering one, added
// second, is stored second, so the quiz draws it on top.
void TestMaintLight::coveringLightIsStoredSecond()
{
    Edited<MaintLightForm>([&](MaintLightForm &) {
        // The first "&Add" uses the first rows of a fresh opening, Red and Large. The second uses
        // Green and Small. Both start at Left and Top 100, so their stored positions match.
        Click(editor().Action[0]);
        choose(1, 1, 0);
        Click(editor().Action[0]);
        // The third text box becomes the FOGSIGNAL field of the saved head row.
        TypeOver(*editor().Mtext[2], "One Prolonged Blast");
        SaveWithTexts(editor(), "Hint", "Answer");
        QCOMPARE(messages, QStringList{});

        auto db = fixture->Open();
        const std::vector<SavedLight> lights = savedLights(*db);
        Recordset head = db->OpenRecordset("LIGHTHEAD");
        QCOMPARE(head.TextValue("FOGSIGNAL"), QString("One Prolonged Blast"));
        head.Close();
        db->Close();
        QCOMPARE(lights.size(), size_t(2));
        QCOMPARE(lights[0].colour, 255L);
        QCOMPARE(lights[0].size, 100.0);
        QCOMPARE(lights[1].colour, 65280L);
        QCOMPARE(lights[1].size, 40.0);
        QCOMPARE(lights[0].x, lights[1].x);
        QCOMPARE(lights[0].y, lights[1].y);
    });
}

QTEST_MAIN(TestMaintLight)
#include "tst_maintlight.moc"
