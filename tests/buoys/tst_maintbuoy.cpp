// The buoy editor: its layout and lists, the buoy each "&Add" draws with its
// tag, the kind names and lights it appends to the texts, and the rows a save
// writes.

#include "../quiz/tst_editor_driver.h"
#include "LightPictures.h"
#include "WindowsOver.h"

#include "buoys/MaintBuoyForm.h"
#include "buoys/draw/BuoyKinds.h"
#include "buoys/draw/BuoySteps.h"
#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "data/Database.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "quiz/MaintText.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Colours;

namespace {

// The light text for kind 0, North Cardinal Buoy, which fills the light box after an add with the
// lists at their first rows.
const QString NorthLight = "Continuous Flashing Or Quick Flashing (White)";
// The light text for kind 5, South Cardinal Stick; addAppendsNamesAndLights expects it after ", "
// behind the North light.
const QString SouthLight = "Quick Six Plus Long In 15 Seconds Or Very Quick Six Plus Long In 10 Seconds (White)";

// One BUOYLINE row as read back: kind holds the LISTPTR column, and size and topmark are compared
// with the values the element's tag carries.
struct SavedBuoy {
    long header;
    double x;
    double y;
    double size;
    double kind;
    double topmark;
};

// Reads every BUOYLINE row in the order of the "ALTERNATE" index, so tests can compare rows by
// position, as twoBuoysUnmovedShareTheirCentre does with the order of adding.
std::vector<SavedBuoy> savedBuoys(Database &db)
{
    std::vector<SavedBuoy> buoys;
    Recordset rs = db.OpenRecordset("BUOYLINE");
    rs.Index("ALTERNATE");
    // An empty table gives an empty vector, because the loop body never runs.
    while (!rs.Eof()) {
        buoys.push_back({rs.LongValue("HEADER"), rs.DoubleValue("XPOS"), rs.DoubleValue("YPOS"), rs.DoubleValue("SIZE"),
                         rs.DoubleValue("LISTPTR"), rs.DoubleValue("TOPMARK")});
        rs.MoveNext();
    }
    rs.Close();
    return buoys;
}

// Counts BUOYHEAD rows by walking them; freshSaveShowsAllThreeChecks expects 0 to show that a
// refused save wrote no header.
int headRows(Database &db)
{
    Recordset rs = db.OpenRecordset("BUOYHEAD");
    int n = 0;
    while (!rs.Eof()) {
        ++n;
        rs.MoveNext();
    }
    rs.Close();
    return n;
}

// Colour of an element picture at (502 + u s, 982 + v s), the buoy's centre
// on its own picture.
long elementColour(const MaintElement &element, double s, double u, double v)
{
    // The point is in twips on the element's own picture and is converted with the 15 twips per
    // pixel set in init; for example s 150 and v 0.5 probe (502, 1057) twips.
    return element.PixelColour(Twips::ToPixelsX(502 + u * s), Twips::ToPixelsY(982 + v * s));
}
} // namespace

// Each slot opens the buoy editor against a fresh picture database and drives it through its
// lists, buttons, menus and mouse, checking the drawn elements, the text boxes, the message boxes
// and the rows a save writes.
class TestMaintBuoy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutAndLists();
    void addDrawsTheChosenBuoy_data();
    void addDrawsTheChosenBuoy();
    void everyKindFitsItsElement();
    void addAppendsNamesAndLights();
    void saveWritesTheBuoyRows_data();
    void saveWritesTheBuoyRows();
    void twoBuoysUnmovedShareTheirCentre();
    void clearKeepsTheTexts();
    void saveStartsTheNextPictureAfresh();
    void freshSaveShowsAllThreeChecks();
    void closingEmptiesTheCanvas_data();
    void closingEmptiesTheCanvas();
    void listOpensTheBuoyItems();

private:
    // Every test reaches the form through this accessor rather than through the lambda's argument.
    MaintBuoyForm &editor() { return FormInstance<MaintBuoyForm>(); }
    // The kind, the size and the topmark clicked in their lists.
    void choose(int kind, int size, int topmark)
    {
        // Mlist[0] lists the kinds, Mlist[1] the sizes and Mlist[2] the topmark choice; each
        // argument is a row number in its list.
        ClickEntry(*editor().Mlist[0], kind);
        ClickEntry(*editor().Mlist[1], size);
        ClickEntry(*editor().Mlist[2], topmark);
    }
    // Action[0] is "&Add"; Action[1] is the button the tests use to save.
    void add() { Click(editor().Action[0]); }
    void save() { Click(editor().Action[1]); }

    // Created in init and deleted in cleanup, so each test opens its own database.
    PictureFixture *fixture = nullptr;
    // Collects the text of every message box shown, in order; the tests compare the whole list.
    QStringList messages;
};

void TestMaintBuoy::init()
{
    // A fresh fixture for each test, so rows saved by one test are not read back by the next.
    fixture = new PictureFixture;
    QVERIFY(fixture->Create());
    // At 15 twips a pixel, a 20 pixel pointer move in a drag script is 300 twips.
    Twips::SetTwipsPerPixel(15, 15);
    // Each message box is answered Ok and its text is appended to messages.
    RecordMessageBoxes(messages, MsgBoxAnswer::Ok);
}

void TestMaintBuoy::cleanup()
{
    // Nulled after delete so the pointer never outlives its fixture.
    delete fixture;
    fixture = nullptr;
}

void TestMaintBuoy::layoutAndLists()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        MaintBuoyForm &e = editor();
        QCOMPARE(e.windowTitle(), QString("Maintain Buoys"));

        QStringList kinds;
        // The expected texts are built from BuoyKindText, so row n of the kind list must be kind
        // n.
        for (long kind = 0; kind < BuoyKindCount; ++kind)
            kinds << BuoyKindText(kind);
        QCOMPARE(ListTexts(e.Mlist[0]), kinds);
        QCOMPARE(kinds.first(), QString("North Cardinal Buoy"));
        QCOMPARE(kinds.last(), QString("Preferred To Port"));
        QCOMPARE(ListTexts(e.Mlist[1]), QStringList({"Large", "Medium", "Small"}));
        // The size rows carry the unit size in UserRole: 150, 120 and 80. This value becomes s in
        // the drawing, the first field of the tag and the saved SIZE.
        QCOMPARE(e.Mlist[1]->item(0)->data(Qt::UserRole).toInt(), 150);
        QCOMPARE(e.Mlist[1]->item(1)->data(Qt::UserRole).toInt(), 120);
        QCOMPARE(e.Mlist[1]->item(2)->data(Qt::UserRole).toInt(), 80);
        QCOMPARE(ListTexts(e.Mlist[2]), QStringList({"With Topmark", "Without Topmark"}));
        // Every list starts at row 0, so an add without choose draws a large North Cardinal Buoy
        // with its topmark.
        for (QListWidget *list : e.Mlist)
            QCOMPARE(list->currentRow(), 0);
        QCOMPARE(e.Mlabel[0]->text(), QString("Hint"));
        QCOMPARE(e.Mlabel[1]->text(), QString("Text"));
        QCOMPARE(e.Mlabel[2]->text(), QString("Light"));
        QCOMPARE(e.Action[0]->text(), QString("&Add"));

        // Canvas and template in twips, both blue; the template is never shown.
        const MaintCanvas &canvas = *e.Lpicture[0];
        QCOMPARE(QRect(ControlLeft(canvas), ControlTop(canvas), ControlWidth(canvas), ControlHeight(canvas)),
                 QRect(1320, 120, 3000, 3000));
        QCOMPARE(canvas.BackColor(), Blue);
        const MaintElement &templ = *e.NewPicture[0];
        QVERIFY(!templ.isVisible());
        // Each added element takes this same 1005 x 1965 twip size; half of it, (502.5, 982.5), is
        // what a save adds to the corner.
        QCOMPARE(templ.Width(), 1005.f);
        QCOMPARE(templ.Height(), 1965.f);
        QCOMPARE(templ.BackColor(), Blue);
        QCOMPARE(ControlLeft(*e.Mlist[0]), 4440);
        QCOMPARE(ControlTop(*e.Mlist[2]), 2520);
        QCOMPARE(ControlTop(*e.Action[0]), 3240);

        // Tab order: canvas, the three texts, the buttons, the three lists.
        const QStringList order{"Lpicture0", "Mtext0", "Mtext1", "Mtext2", "Action0",
                                "Action1",   "Mlist0", "Mlist1", "Mlist2"};
        // Walks the focus chain from the canvas and keeps only the nine named widgets, so other
        // widgets in the chain do not count against the order.
        QWidget *w = e.Lpicture[0];
        QStringList seen{w->objectName()};
        while (seen.size() < order.size()) {
            w = w->nextInFocusChain();
            if (order.contains(w->objectName()))
                seen << w->objectName();
        }
        QCOMPARE(seen, order);
    });
}

// Each row adds one buoy; the probes lie in parts of the kind's drawing about
// the element's centre (502, 982), at the chosen size.
void TestMaintBuoy::addDrawsTheChosenBuoy_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sizeRow");
    QTest::addColumn<int>("topmarkRow");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("v");    // a unit height on the centre line
    QTest::addColumn<long>("colour"); // found there
    QTest::addColumn<double>("topV"); // a topmark's height
    QTest::addColumn<long>("topColour");

    // The tag reads size\kind/topmark, with -1 for "With Topmark" and 0 for "Without"; here 150,
    // kind 0 and -1.
    QTest::addRow("large-north-cardinal-buoy-with-topmark")
        << 0 << 0 << 0 << "150\\0/-1" << 150.0 << 0.5 << Yellow << -4.5 << Black;
    // Without a topmark, the probe at -4.5 units above the centre finds the blue background.
    QTest::addRow("small-south-cardinal-stick-without")
        << 5 << 2 << 1 << "80\\5/0" << 80.0 << -1.0 << Yellow << -4.5 << Blue;
    QTest::addRow("medium-preferred-to-port-without")
        << 23 << 1 << 1 << "120\\23/0" << 120.0 << -0.5 << Red << -3.5 << Blue;
    // This kind's topmark is yellow, so the probe at -4.75 units finds Yellow.
    QTest::addRow("large-special-mark-stick-with")
        << 17 << 0 << 0 << "150\\17/-1" << 150.0 << 0.0 << Yellow << -4.75 << Yellow;
    QTest::addRow("small-isolated-danger-buoy-with")
        << 8 << 2 << 0 << "80\\8/-1" << 80.0 << -1.0 << Red << -5.5 << Black;
}

void TestMaintBuoy::addDrawsTheChosenBuoy()
{
    QFETCH(int, kind);
    QFETCH(int, sizeRow);
    QFETCH(int, topmarkRow);
    QFETCH(QString, tag);
    QFETCH(double, s);
    QFETCH(double, v);
    QFETCH(long, colour);
    QFETCH(double, topV);
    QFETCH(long, topColour);

    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        choose(kind, sizeRow, topmarkRow);
        add();
        QCOMPARE(editor().PictureCount, 1L);
        // NewPicture[0] is the hidden template, so the first added buoy is element 1.
        const MaintElement &buoy = *editor().NewPicture[1];
        QVERIFY(buoy.isVisible());
        QVERIFY(buoy.isEnabled());
        // Each new element is placed at (100, 100) twips on the canvas, whatever its kind.
        QCOMPARE(buoy.Left(), 100.f);
        QCOMPARE(buoy.Top(), 100.f);
        QCOMPARE(buoy.Width(), 1005.f);
        QCOMPARE(buoy.Height(), 1965.f);
        QCOMPARE(ControlTag(buoy), tag);
        QCOMPARE(elementColour(buoy, s, 0, v), colour);
        QCOMPARE(elementColour(buoy, s, 0, topV), topColour);
        // For every row, 3.5 units below the centre is background; at s 150 that is y 1507 twips.
        QCOMPARE(elementColour(buoy, s, 0, 3.5), Blue);
        // The boxes start empty, so after one add they hold the single kind's name and light.
        QCOMPARE(editor().Mtext[1]->toPlainText(), BuoyKindText(kind));
        QCOMPARE(editor().Mtext[2]->toPlainText(), BuoyLightDescription(kind));
    });
}

// At the large size with its topmark every kind stays clear of its element
// picture's edges: nothing is cut off.
void TestMaintBuoy::everyKindFitsItsElement()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        // Kinds are added in order, so element kind + 1 is the one just drawn.
        for (int kind = 0; kind < BuoyKindCount; ++kind) {
            choose(kind, 0, 0);
            add();
            // Every pixel of the four edge lines must be blue, so no part of the drawing touches
            // an edge.
            const QImage &image = editor().NewPicture[kind + 1]->Image();
            for (int x = 0; x < image.width(); ++x) {
                QCOMPARE(editor().NewPicture[kind + 1]->PixelColour(x, 0), Blue);
                QCOMPARE(editor().NewPicture[kind + 1]->PixelColour(x, image.height() - 1), Blue);
            }
            for (int y = 0; y < image.height(); ++y) {
                QCOMPARE(editor().NewPicture[kind + 1]->PixelColour(0, y), Blue);
                QCOMPARE(editor().NewPicture[kind + 1]->PixelColour(image.width() - 1, y), Blue);
            }
        }
    });
}

// The kind's name and light follow what the boxes hold after ", "; the same
// kind added twice is named twice; each new buoy lies in front.
void TestMaintBuoy::addAppendsNamesAndLights()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        add();
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("North Cardinal Buoy"));
        QCOMPARE(editor().Mtext[2]->toPlainText(), NorthLight);

        choose(5, 2, 1);
        add();
        QCOMPARE(ControlTag(*editor().NewPicture[2]), QString("80\\5/0"));
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("North Cardinal Buoy, South Cardinal Stick"));
        QCOMPARE(editor().Mtext[2]->toPlainText(), NorthLight + ", " + SouthLight);

        // The next add appends ", " and the name to whatever the box holds, and an emptied box
        // gets the light alone with no separator.
        TypeOver(*editor().Mtext[1], "Two Marks");
        TypeOver(*editor().Mtext[2], "");
        add();
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("Two Marks, South Cardinal Stick"));
        QCOMPARE(editor().Mtext[2]->toPlainText(), SouthLight);
        // The same kind added again is named again; the names are not deduplicated.
        add();
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("Two Marks, South Cardinal Stick, South Cardinal Stick"));

        // All four lie on one spot; the last added is the one on top.
        const MaintElement *newest = editor().NewPicture[4];
        // childAt returns the topmost child at that point, so finding NewPicture[4] shows the last
        // element lies in front.
        QWidget *onTop = editor().Lpicture[0]->childAt(newest->geometry().center());
        QCOMPARE(onTop, static_cast<QWidget *>(editor().NewPicture[4]));
    });
}

// XPOS and YPOS are the element's corner plus half its 1005 x 1965 twips;
// SIZE, LISTPTR and TOPMARK come from its tag. Pointer travel is 15 twips a
// pixel; the first move of a drag only records.
void TestMaintBuoy::saveWritesTheBuoyRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sizeRow");
    QTest::addColumn<int>("topmarkRow");
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("topmark");

    // Never moved: 100 + 502.5 = 602.5 and 100 + 982.5 = 1082.5 twips.
    QTest::addRow("never-moved") << 0 << 0 << 0 << "" << 602.5 << 1082.5 << 150.0 << -1.0;
    QTest::addRow("medium-special-mark-stick-without") << 17 << 1 << 1 << "" << 602.5 << 1082.5 << 120.0 << 0.0;
    QTest::addRow("large-isolated-danger-stick-with") << 9 << 0 << 0 << "" << 602.5 << 1082.5 << 150.0 << -1.0;
    QTest::addRow("small-preferred-to-port-without") << 23 << 2 << 1 << "" << 602.5 << 1082.5 << 80.0 << 0.0;
    // The first move records (30, 30); the move to (50, 130) travels 20 and 100 pixels, or 300 and
    // 1500 twips, giving 902.5 and 2582.5.
    QTest::addRow("dragged-into-the-lower-half")
        << 12 << 0 << 0 << "press; move 30,30; move 50,130; release 50,130" << 902.5 << 2582.5 << 150.0 << -1.0;
    // From (30, 30) to (0, 20) is -30 and -10 pixels, or -450 and -150 twips: 602.5 - 450 = 152.5
    // and 1082.5 - 150 = 932.5. The corner lands at -350 twips and is stored as it stands.
    QTest::addRow("dragged-off-the-left-edge")
        << 20 << 1 << 0 << "press; move 30,30; move 0,20; release 0,20" << 152.5 << 932.5 << 120.0 << -1.0;
}

void TestMaintBuoy::saveWritesTheBuoyRows()
{
    QFETCH(int, kind);
    QFETCH(int, sizeRow);
    QFETCH(int, topmarkRow);
    QFETCH(QString, script);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, size);
    QFETCH(double, topmark);

    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        choose(kind, sizeRow, topmarkRow);
        add();
        DriveMouse(editor(), script);
        // After the release, the form must have left its dragging state.
        QVERIFY(!editor().Dragging);
        // A hint is needed for the save to pass its checks; freshSaveShowsAllThreeChecks shows the
        // message that comes without one.
        TypeOver(*editor().Mtext[0], "A Hint");
        save();
        // An empty list means the save raised no message box.
        QCOMPARE(messages, QStringList{});

        auto db = fixture->Open();
        Recordset head = db->OpenRecordset("BUOYHEAD");
        QCOMPARE(head.TextValue("HINT"), QString("A Hint"));
        QCOMPARE(head.TextValue("TEXT"), BuoyKindText(kind));
        QCOMPARE(head.TextValue("LIGHT"), BuoyLightDescription(kind));
        // The header's RECORD is the key that each BUOYLINE row carries in HEADER.
        const long record = head.LongValue("RECORD");
        head.Close();
        const std::vector<SavedBuoy> buoys = savedBuoys(*db);
        db->Close();
        QCOMPARE(buoys.size(), size_t(1));
        QCOMPARE(buoys[0].header, record);
        QCOMPARE(buoys[0].x, x);
        QCOMPARE(buoys[0].y, y);
        QCOMPARE(buoys[0].size, size);
        // LISTPTR stores the kind's row number as a double.
        QCOMPARE(buoys[0].kind, static_cast<double>(kind));
        QCOMPARE(buoys[0].topmark, topmark);
    });
}

// Two buoys added without moving are stored on one centre, in the order of
// adding; an emptied light box stores an empty light.
void TestMaintBuoy::twoBuoysUnmovedShareTheirCentre()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        // Port Hand Can, large, with a topmark; then Starboard Stick, small, without one.
        choose(18, 0, 0);
        add();
        choose(21, 2, 1);
        add();
        TypeOver(*editor().Mtext[0], "Hint");
        // An emptied light box is stored as an empty LIGHT.
        TypeOver(*editor().Mtext[2], "");
        save();
        QCOMPARE(messages, QStringList{});

        auto db = fixture->Open();
        Recordset head = db->OpenRecordset("BUOYHEAD");
        QCOMPARE(head.TextValue("TEXT"), QString("Port Hand Can, Starboard Stick"));
        QCOMPARE(head.TextValue("LIGHT"), QString(""));
        head.Close();
        const std::vector<SavedBuoy> buoys = savedBuoys(*db);
        db->Close();
        QCOMPARE(buoys.size(), size_t(2));
        QCOMPARE(buoys[0].kind, 18.0);
        QCOMPARE(buoys[0].size, 150.0);
        QCOMPARE(buoys[1].kind, 21.0);
        QCOMPARE(buoys[1].size, 80.0);
        QCOMPARE(buoys[1].topmark, 0.0);
        for (const SavedBuoy &b : buoys) {
            QCOMPARE(b.x, 602.5);
            QCOMPARE(b.y, 1082.5);
        }
    });
}

// "&Clear" removes the buoys but keeps the texts that name them.
void TestMaintBuoy::clearKeepsTheTexts()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        add();
        choose(10, 1, 0);
        add();
        // Emenu[0] is "&Clear": it leaves only the template and keeps the texts and the list rows.
        QVERIFY(Choose(editor().Emenu[0]));
        QCOMPARE(editor().PictureCount, 0L);
        QCOMPARE(editor().NewPicture.Count(), 1);
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("North Cardinal Buoy, Safe Water Round"));
        QCOMPARE(editor().Mlist[0]->currentRow(), 10);

        // An add after a clear still appends to the kept text.
        add();
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("North Cardinal Buoy, Safe Water Round, Safe Water Round"));
        // After the second clear, only the no-buoys check fails, since the hint is typed and the
        // answer box still holds names.
        QVERIFY(Choose(editor().Emenu[0]));
        TypeOver(*editor().Mtext[0], "Hint");
        save();
        QCOMPARE(messages, QStringList{"You Have Not Added Any Buoys"});
    });
}

// After a save the boxes are empty; the next buoy is element 1 again and the
// answer starts with its name alone.
void TestMaintBuoy::saveStartsTheNextPictureAfresh()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        add();
        TypeOver(*editor().Mtext[0], "Hint");
        save();
        QCOMPARE(messages, QStringList{});
        // A successful save resets the count and empties all three boxes.
        QCOMPARE(editor().PictureCount, 0L);
        for (MaintText *box : editor().Mtext)
            QCOMPARE(box->toPlainText(), QString());

        choose(7, 0, 0);
        add();
        // Numbering starts again at element 1 after the save.
        QVERIFY(editor().NewPicture[1] != nullptr);
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("West Cardinal Stick"));
        QCOMPARE(editor().Mlist[0]->currentRow(), 7);
    });
}

void TestMaintBuoy::freshSaveShowsAllThreeChecks()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        save();
        // With nothing entered, all three checks report in this order, and nothing is written.
        QCOMPARE(messages, QStringList({"You Have Not Added Any Buoys", "You Have Not Entered Any Text For The Hint",
                                        "You Have Not Entered Any Text For The Answer"}));
        auto db = fixture->Open();
        QCOMPARE(headRows(*db), 0);
        db->Close();
    });
}

void TestMaintBuoy::closingEmptiesTheCanvas_data()
{
    QTest::addColumn<bool>("byQuit");
    QTest::addRow("quit") << true;
    QTest::addRow("close-button") << false;
}

void TestMaintBuoy::closingEmptiesTheCanvas()
{
    QFETCH(bool, byQuit);
    // The author lets the buoys go.
    RecordMessageBoxes(messages, MsgBoxAnswer::Yes);
    OpenedModally<MaintBuoyForm>([&](MaintBuoyForm &) {
        choose(3, 1, 1);
        add();
        add();
        // Fmenu[1] is the quit entry; the other row uses the window's close box instead.
        if (byQuit)
            QVERIFY(Choose(editor().Fmenu[1]));
        else
            CloseBox(editor());
    });
    // Delivers the deferred deletion, so the closed form is gone before IsLoaded is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly one warning, whichever way the form was closed.
    QCOMPARE(messages, QStringList{"Your Unsaved Picture Will Be Lost, Continue Anyway"});
    QVERIFY(!editor().IsLoaded());
    QCOMPARE(editor().PictureCount, 0L);

    // A reopened form starts with only its template, every list at row 0 and empty text.
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        QCOMPARE(editor().NewPicture.Count(), 1);
        for (QListWidget *list : editor().Mlist)
            QCOMPARE(list->currentRow(), 0);
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString());
    });
}

// "&List" shows the item list for buoys (list type 2) in maintenance mode.
void TestMaintBuoy::listOpensTheBuoyItems()
{
    Edited<MaintBuoyForm>([&](MaintBuoyForm &) {
        add();
        QStringList shown;
        // The callback runs for each form opened over the editor. It records the form's class and
        // the global ListType and ListEdit, then quits the list.
        WindowsOver windows(editor(), [&](Form &f) {
            shown << QString("%1 %2 %3").arg(f.metaObject()->className()).arg(ListType).arg(ListEdit);
            QVERIFY(QuitItemList(f));
        });
        QVERIFY(Choose(editor().Fmenu[0]));
        // Exactly one item list opens, for list type 2 in edit mode, and the added buoy is still
        // there afterwards.
        QCOMPARE(shown, QStringList{"ListForm 2 1"});
        QCOMPARE(editor().PictureCount, 1L);
    });
}

// Builds the application object and runs every private slot of TestMaintBuoy in declaration order.
QTEST_MAIN(TestMaintBuoy)
#include "tst_maintbuoy.moc"
