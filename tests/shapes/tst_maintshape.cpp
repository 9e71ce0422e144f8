// The day-shapes editor: its window and lists, the element each "&Add"
// draws, the rows a save writes for elements placed with the mouse, and the
// checks before saving.

#include "ShapePictures.h"
#include "WindowsOver.h"
#include "quiz/WindowControls.h"
#include "quiz/tst_editor_driver.h"

#include "core/state/ReportError.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "quiz/ListForm.h"
#include "quiz/MaintText.h"
#include "shapes/MaintShapeForm.h"
#include "silhouettes/DrawShape.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// The colour value that the canvas, the hidden template element and an element with no kind are
// compared against.
constexpr long White = 16777215;

// One SHAPELINE row as the tests read it back: HEADER ties the row to its SHAPEHEAD record, and
// LISTPTR is read into kind.
struct SavedShape {
    long header;
    long colour;
    double x;
    double y;
    double size;
    double kind;
};

// Returns every SHAPELINE row in the order of the ALTERNATE index. The tests that check "in the
// order added" rely on that index keeping the rows in the order they were written.
std::vector<SavedShape> savedShapes(Database &db)
{
    std::vector<SavedShape> shapes;
    Recordset rs = db.OpenRecordset("SHAPELINE");
    rs.Index("ALTERNATE");
    // An empty table gives Eof at once, so the result is an empty vector rather than an error.
    for (; !rs.Eof(); rs.MoveNext())
        shapes.push_back({rs.LongValue("HEADER"), rs.LongValue("COLOUR"), rs.DoubleValue("XPOS"),
                          rs.DoubleValue("YPOS"), rs.DoubleValue("SIZE"), rs.DoubleValue("LISTPTR")});
    rs.Close();
    return shapes;
}

long countRows(Database &db, const QString &table)
{
    // The table name is joined straight into the SQL. Callers pass only fixed table names, and the
    // aggregate query always yields exactly one row to read N from.
    Recordset rs = db.OpenQuery("Select Count(*) As N From " + table);
    const long n = rs.LongValue("N");
    rs.Close();
    return n;
}

} // namespace

class TestMaintShape : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new picture database, so rows saved by one test never reach the next.
    void init()
    {
        fixture = std::make_unique<PictureFixture>();
        QVERIFY(fixture->Create());
        // Ten twips to the pixel: every pixel of travel is a whole number of twips.
        Twips::SetTwipsPerPixel(10, 10);
        // Every message box is recorded into messages and answered Ok, so a test that expects no
        // complaint compares messages with an empty list.
        RecordMessageBoxes(messages, MsgBoxAnswer::Ok);
    }
    // Dropping the fixture closes the database that init created.
    void cleanup() { fixture.reset(); }

    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Expected rectangles are in twips (left, top, width, height). ControlPlace rounds them
        // through the 10-twips-per-pixel setting made in init.
        QTest::addRow("canvas") << "Lpicture0" << QRect(120, 120, 6000, 3000);
        QTest::addRow("kind-list") << "Mlist0" << QRect(6240, 120, 1700, 1420);
        QTest::addRow("size-list") << "Mlist1" << QRect(6240, 1800, 1700, 640);
        QTest::addRow("add") << "Action0" << QRect(6240, 2640, 1220, 380);
        QTest::addRow("save") << "Action1" << QRect(6240, 4920, 1220, 380);
        QTest::addRow("hint-box") << "Mtext0" << QRect(1320, 3240, 4820, 620);
        QTest::addRow("answer-box") << "Mtext1" << QRect(1320, 3960, 4820, 620);
        QTest::addRow("fog-signal-box") << "Mtext2" << QRect(1320, 4680, 4820, 620);
    }
    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            // The control is looked up by its object name, so a renamed control fails the QVERIFY
            // before the placement is compared.
            auto *w = editor().findChild<QWidget *>(name);
            QVERIFY(w);
            // Placed to the nearest pixel of ten twips, halves to even.
            QCOMPARE(ControlPlace(*w), place);
        });
    }

    void windowAndLists()
    {
        // OpenedModally is used here instead of Edited so that the closing through Fmenu[1] below
        // is what ends the session.
        OpenedModally<MaintShapeForm>([&](MaintShapeForm &) {
            QCOMPARE(editor().windowTitle(), QString("Maintain Shapes"));
            QCOMPARE(editor().Lpicture[0]->BackColor(), White);
            // NewPicture[0] is the hidden template. Elements are numbered from 1, so index 0 is
            // never an added element.
            const MaintElement *templ = editor().NewPicture[0];
            QVERIFY(templ->isHidden());
            QCOMPARE(QRectF(templ->Left(), templ->Top(), templ->Width(), templ->Height()), QRectF(0, 2520, 400, 400));
            QCOMPARE(templ->BackColor(), White);
            QCOMPARE((QStringList{editor().Mlabel[0]->text(), editor().Mlabel[1]->text(), editor().Mlabel[2]->text()}),
                     (QStringList{"Hint", "Text", "Fog Signal"}));
            QCOMPARE(ListTexts(editor().Mlist[0]),
                     (QStringList{"Mast", "Ball", "Cone Up", "Cone Down", "Diamond", "Cylinder", "Vertical", "Horizontal",
                                  "Head On Vessel", "Side Vessel", "Head On Barge", "Side Barge", "Fishing Vessel",
                                  "Sailing Vessel"}));
            QCOMPARE(ListTexts(editor().Mlist[1]), (QStringList{"Large", "Medium", "Small"}));
            // The UserRole values 150, 120 and 80 are the size numbers that turn up in element
            // tags and in the saved SIZE column.
            QCOMPARE(editor().Mlist[1]->item(0)->data(Qt::UserRole).toInt(), 150);
            QCOMPARE(editor().Mlist[1]->item(1)->data(Qt::UserRole).toInt(), 120);
            QCOMPARE(editor().Mlist[1]->item(2)->data(Qt::UserRole).toInt(), 80);
            QCOMPARE(editor().Mlist[0]->currentRow(), 0);
            QCOMPARE(editor().Mlist[1]->currentRow(), 0);

            // A save keeps the choices; a new opening starts from the first entries.
            choose(13, 2);
            Click(editor().Action[0]);
            fillTexts("Hint", "Answer", "");
            Click(editor().Action[1]);
            QCOMPARE(messages, QStringList());
            QCOMPARE(editor().Mlist[0]->currentRow(), 13);
            QCOMPARE(editor().Mlist[1]->currentRow(), 2);
            // The window is closed here; the Edited call that follows reopens it and must find
            // both lists back on their first rows.
            QVERIFY(Choose(editor().Fmenu[1]));
        });
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            QCOMPARE(editor().Mlist[0]->currentRow(), 0);
            QCOMPARE(editor().Mlist[1]->currentRow(), 0);
        });
    }

    // "&Add" makes element 1 at (100, 100), sized by its kind, tagged size
    // "\" kind, with the element drawn on it (probed in element twips).
    void addDrawsOneElement_data()
    {
        QTest::addColumn<int>("kindRow");
        QTest::addColumn<int>("sizeRow");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<long>("colour");
        // The tag is size, a backslash, then kind; the C++ string doubles the backslash. The probe
        // is a point inside the drawn shape, given in element twips.
        QTest::addRow("large-mast") << 0 << 0 << "150\\0" << QSize(1200, 2700) << QPoint(600, 2000) << Colours::Black;
        QTest::addRow("small-ball") << 1 << 2 << "80\\1" << QSize(240, 240) << QPoint(120, 120) << Colours::Black;
        QTest::addRow("medium-cone-down")
            << 3 << 1 << "120\\3" << QSize(400, 400) << QPoint(200, 150) << Colours::Black;
        QTest::addRow("large-cylinder-face")
            << 5 << 0 << "150\\5" << QSize(300, 900) << QPoint(150, 150) << Colours::LightGrey;
        QTest::addRow("medium-side-vessel")
            << 9 << 1 << "120\\9" << QSize(4608, 3456) << QPoint(2304, 2000) << Colours::LightGrey;
        QTest::addRow("small-sailing-vessel")
            << 13 << 2 << "80\\13" << QSize(1760, 1920) << QPoint(880, 1280) << Colours::LightGrey;
        // With no kind chosen the element keeps the 400 by 400 default box and stays white. The
        // tag then carries -1 as its kind.
        QTest::addRow("no-kind-blank-box") << -1 << 0 << "150\\-1" << QSize(400, 400) << QPoint(200, 200) << White;
    }
    void addDrawsOneElement()
    {
        QFETCH(int, kindRow);
        QFETCH(int, sizeRow);
        QFETCH(QString, tag);
        QFETCH(QSize, box);
        QFETCH(QPoint, probe);
        QFETCH(long, colour);
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            choose(kindRow, sizeRow);
            Click(editor().Action[0]);
            // PictureCount counts the elements added since the editor was last emptied, so the
            // first Add makes it 1.
            QCOMPARE(editor().PictureCount, 1L);
            const MaintElement *element = editor().NewPicture[1];
            QVERIFY(element->isVisible());
            QVERIFY(element->isEnabled());
            QCOMPARE(QRectF(element->Left(), element->Top(), element->Width(), element->Height()),
                     QRectF(QPointF(100, 100), QSizeF(box)));
            QCOMPARE(ControlTag(*element), tag);
            // Probe coordinates are in twips, and dividing by 10 turns them into pixels at the
            // scale set in init. For large-mast, (600, 2000) becomes pixel (60, 200).
            QCOMPARE(element->PixelColour(probe.x() / 10, probe.y() / 10), colour);
            QCOMPARE(messages, QStringList());
        });
    }

    // Each row places one element and saves it: XPOS and YPOS are its left
    // and top plus half its size; SIZE and LISTPTR come from its tag.
    // Pointer travel is 10 twips a pixel; the first move only records, and a
    // release away from the last move moves the pointer there first.
    void saveWritesTheElement_data()
    {
        QTest::addColumn<int>("kindRow");
        QTest::addColumn<int>("sizeRow");
        QTest::addColumn<QString>("script");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("kind");
        // Added at (100, 100) with a 1200 by 2700 box, the centre is 100+600=700 and
        // 100+1350=1450.
        QTest::addRow("large-mast-where-added") << 0 << 0 << "" << 700.0 << 1450.0 << 150.0 << 0.0;
        QTest::addRow("cone-keeps-400-box") << 2 << 0 << "" << 300.0 << 300.0 << 150.0 << 2.0;
        QTest::addRow("small-ball") << 1 << 2 << "" << 220.0 << 220.0 << 80.0 << 1.0;
        QTest::addRow("medium-side-vessel-enlarged-box-unit-stored")
            << 9 << 1 << "" << 2404.0 << 1828.0 << 120.0 << 9.0;
        QTest::addRow("small-fishing-vessel") << 12 << 2 << "" << 1508.0 << 868.0 << 80.0 << 12.0;
        // The move to 30,30 only records the position. The move to 330,180 adds 300 and 150
        // pixels, which is 3000 and 1500 twips, so the centre goes from 280,280 to 3280,1780.
        QTest::addRow("dragged-right-and-down") << 4 << 1 << "press; move 30,30; move 330,180; release 330,180"
                                                << 3280.0 << 1780.0 << 120.0 << 4.0;
        // Going from 30 to 5 is -25 pixels, or -250 twips, so x drops from 140 to -110. No clamp
        // stops the element at the canvas edge.
        QTest::addRow("dragged-past-left-edge") << 6 << 2 << "press; move 30,30; move 5,30; release 5,30"
                                                << -110.0 << 420.0 << 80.0 << 6.0;
        QTest::addRow("released-outside-the-window")
            << 7 << 0 << "press; move 30,30; move 80,50; release -50,-50" << -100.0 << -625.0 << 150.0 << 7.0;
    }
    void saveWritesTheElement()
    {
        QFETCH(int, kindRow);
        QFETCH(int, sizeRow);
        QFETCH(QString, script);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        QFETCH(double, kind);
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            choose(kindRow, sizeRow);
            Click(editor().Action[0]);
            // An empty script drives no events, leaving the element where Add put it.
            DriveMouse(editor(), script);
            // Dragging must be off after every script, including the one released outside the
            // window.
            QVERIFY(!editor().Dragging);
            fillTexts("A Hint", "An Answer", "One Short Blast");
            Click(editor().Action[1]);
            QCOMPARE(messages, QStringList());

            // The database is reopened through the fixture so the checks read what the save
            // actually committed.
            auto db = fixture->Open();
            Recordset head = db->OpenRecordset("SHAPEHEAD");
            // The first SHAPEHEAD row's RECORD is the key that the saved line's HEADER must carry.
            const long record = head.LongValue("RECORD");
            QCOMPARE(head.TextValue("HINT"), QString("A Hint"));
            QCOMPARE(head.TextValue("TEXT"), QString("An Answer"));
            QCOMPARE(head.TextValue("FOGSIGNAL"), QString("One Short Blast"));
            head.Close();
            const std::vector<SavedShape> shapes = savedShapes(*db);
            db->Close();
            QCOMPARE(shapes.size(), size_t(1));
            QCOMPARE(shapes[0].header, record);
            // Every saved line in these cases stores colour 0.
            QCOMPARE(shapes[0].colour, 0L);
            QCOMPARE(shapes[0].x, x);
            QCOMPARE(shapes[0].y, y);
            QCOMPARE(shapes[0].size, size);
            QCOMPARE(shapes[0].kind, kind);
        });
    }

    // Two elements added without moving lie on each other; both are stored,
    // in the order added, with the same centre when their boxes are equal.
    // After the save the editor is empty, the next element is number 1 again
    // and the second picture gets its own number.
    void twoElementsThenAnotherPicture()
    {
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            choose(1, 0);
            Click(editor().Action[0]);
            choose(4, 0);
            Click(editor().Action[0]);
            fillTexts("Hint", "Answer", "");
            Click(editor().Action[1]);
            QCOMPARE(messages, QStringList());
            // A successful save empties the editor, so the count and element 1 are gone and the
            // hint and answer boxes are blank.
            QCOMPARE(editor().PictureCount, 0L);
            QVERIFY(!editor().NewPicture.Exists(1));
            QCOMPARE(editor().Mtext[0]->Text(), QString());
            QCOMPARE(editor().Mtext[1]->Text(), QString());

            choose(0, 2);
            Click(editor().Action[0]);
            // After the save, numbering starts again, so the next element is number 1 once more.
            QCOMPARE(editor().PictureCount, 1L);
            QVERIFY(editor().NewPicture.Exists(1));
            fillTexts("Hint 2", "Answer 2", "Fog 2");
            Click(editor().Action[1]);

            auto db = fixture->Open();
            const std::vector<SavedShape> shapes = savedShapes(*db);
            // Two saves, one SHAPEHEAD row each: the two-element picture and the one-element
            // picture.
            QCOMPARE(countRows(*db, "SHAPEHEAD"), 2L);
            db->Close();
            QCOMPARE(shapes.size(), size_t(3));
            QCOMPARE(shapes[0].kind, 1.0);
            QCOMPARE(shapes[1].kind, 4.0);
            // Both elements were added at (100, 100) with equal boxes, so their centres match.
            QCOMPARE(shapes[0].x, shapes[1].x);
            QCOMPARE(shapes[0].y, shapes[1].y);
            QCOMPARE(shapes[0].header, shapes[1].header);
            // The second picture's header number is larger than the first's.
            QVERIFY(shapes[2].header > shapes[0].header);
            // 420 is 100 plus half the width of the small mast box.
            QCOMPARE(shapes[2].x, 420.0);
        });
    }

    // The checks before saving, each with its message, in order; a fog
    // signal is not required. Nothing is stored while one fails.
    void checksBeforeSaving_data()
    {
        QTest::addColumn<bool>("element");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        const QString none = "You Have Not Added Any Shapes";
        const QString noHint = "You Have Not Entered Any Text For The Hint";
        const QString noAnswer = "You Have Not Entered Any Text For The Answer";
        // All three checks run on one save, so a fresh window reports three messages in this
        // order.
        QTest::addRow("fresh-window-all-three") << false << "" << "" << QStringList{none, noHint, noAnswer};
        QTest::addRow("no-element") << false << "h" << "a" << QStringList{none};
        QTest::addRow("no-hint") << true << "" << "a" << QStringList{noHint};
        QTest::addRow("no-answer") << true << "h" << "" << QStringList{noAnswer};
        QTest::addRow("all-there-no-fog-signal") << true << "h" << "a" << QStringList{};
    }
    void checksBeforeSaving()
    {
        QFETCH(bool, element);
        QFETCH(QString, hint);
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            // Without a click on Add the canvas stays empty, which is the "no-element" state.
            if (element)
                Click(editor().Action[0]);
            fillTexts(hint, answer, "");
            Click(editor().Action[1]);
            QCOMPARE(messages, expected);
            auto db = fixture->Open();
            // Nothing at all is written unless every check passes; a full pass writes one head row
            // and one line row.
            QCOMPARE(countRows(*db, "SHAPEHEAD"), expected.isEmpty() ? 1L : 0L);
            QCOMPARE(countRows(*db, "SHAPELINE"), expected.isEmpty() ? 1L : 0L);
            db->Close();
        });
    }

    // "&Clear" removes the elements and keeps the texts, so "&Save" then
    // names only the missing elements.
    void clearKeepsTexts()
    {
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            Click(editor().Action[0]);
            Click(editor().Action[0]);
            fillTexts("Hint", "Answer", "Fog");
            // Emenu[0] clears the elements but leaves all three text boxes as typed, which the
            // next lines check.
            QVERIFY(Choose(editor().Emenu[0]));
            QCOMPARE(editor().PictureCount, 0L);
            QVERIFY(!editor().NewPicture.Exists(1));
            QVERIFY(!editor().NewPicture.Exists(2));
            QCOMPARE(editor().Mtext[2]->Text(), QString("Fog"));
            Click(editor().Action[1]);
            QCOMPARE(messages, QStringList{"You Have Not Added Any Shapes"});
        });
    }

    // Closed by "&Quit" or by its close box with elements on the canvas, the
    // editor opens again empty.
    void closingDropsElements_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::addRow("quit") << true;
        QTest::addRow("close-box") << false;
    }
    void closingDropsElements()
    {
        QFETCH(bool, quit);
        // The author lets the shapes go.
        RecordMessageBoxes(messages, MsgBoxAnswer::Yes);
        OpenedModally<MaintShapeForm>([&](MaintShapeForm &) {
            Click(editor().Action[0]);
            Click(editor().Action[0]);
            if (quit)
                QVERIFY(Choose(editor().Fmenu[1]));
            else
                CloseBox(editor());
        });
        // Both closing routes raise the same single warning.
        QCOMPARE(messages, QStringList{"Your Unsaved Picture Will Be Lost, Continue Anyway"});
        QVERIFY(!editor().IsLoaded());
        // The element count is already zero once the editor has unloaded, before any reopening.
        QCOMPARE(editor().PictureCount, 0L);
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            QCOMPARE(editor().PictureCount, 0L);
            QVERIFY(!editor().NewPicture.Exists(1));
            // After reopening, Add starts from number 1 again.
            Click(editor().Action[0]);
            QCOMPARE(editor().PictureCount, 1L);
        });
    }

    // "&List" opens the item list for day shapes in maintenance mode and
    // leaves the editor's elements as they are.
    void listForMaintenance()
    {
        int opened = 0;
        // The callback runs for each form shown over the editor. QuitItemList closes the list so
        // that the menu call below can return.
        WindowsOver lists(editor(), [&](Form &shown) {
            ++opened;
            QVERIFY(qobject_cast<ListForm *>(&shown));
            QCOMPARE(ListType, 1);
            QVERIFY(ListEdit);
            QVERIFY(QuitItemList(shown));
        });
        Edited<MaintShapeForm>([&](MaintShapeForm &) {
            Click(editor().Action[0]);
            QVERIFY(Choose(editor().Fmenu[0]));
            // Exactly one list window was shown.
            QCOMPARE(opened, 1);
            // The element added before opening the list is still there afterwards.
            QCOMPARE(editor().PictureCount, 1L);
        });
    }

private:
    // Every test and helper goes through this one form instance, so state the form holds lasts
    // across its unloading and reopening.
    MaintShapeForm &editor() { return FormInstance<MaintShapeForm>(); }
    // The kind and the size clicked in their lists. No click leaves the kind
    // list without a choice: a test of that state (-1) sets it.
    void choose(int kindRow, int sizeRow)
    {
        // A negative row can only be set directly. setCurrentRow(-1) leaves the kind list with no
        // current row.
        if (kindRow < 0)
            editor().Mlist[0]->setCurrentRow(kindRow);
        else
            ClickEntry(*editor().Mlist[0], kindRow);
        // The size is always chosen by a click, so a size row below zero is never used.
        ClickEntry(*editor().Mlist[1], sizeRow);
    }
    // Each box is typed over, so an empty argument leaves that box blank. The fog signal is passed
    // as empty wherever a test does not need it.
    void fillTexts(const QString &hint, const QString &answer, const QString &fog)
    {
        TypeOver(*editor().Mtext[0], hint);
        TypeOver(*editor().Mtext[1], answer);
        TypeOver(*editor().Mtext[2], fog);
    }

    // Created in init and reset in cleanup, so it is valid only while a test is running.
    std::unique_ptr<PictureFixture> fixture;
    // Texts of the message boxes shown since init, in order.
    QStringList messages;
};

QTEST_MAIN(TestMaintShape)
#include "tst_maintshape.moc"
