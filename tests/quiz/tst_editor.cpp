// The editor window the five topics share, on a plain editor whose elements
// are blank boxes: dragging with the mouse, placing with the keys, the checks
// before saving, saving in one transaction, a save while another program
// holds the file, the text limit, Clear and Quit.

#include "HangCeiling.h"
#include "LightPictures.h"
#include "QuestionBox.h"
#include "tst_editor_driver.h"

#include "WhenReady.h"
#include "WhenShown.h"
#include "WindowsOver.h"
#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "data/Database.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "platform/window/MessageBox.h"
#include "quiz/MaintForm.h"
#include "quiz/MaintText.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

namespace {
// An editor whose elements are blank boxes of the template's size; it stores
// its pictures in the lights tables.
class PlainEditor : public MaintForm
{
public:
    PlainEditor() : MaintForm(design()) {}

    static EditorDesign design()
    {
        EditorDesign d;
        d.caption = QStringLiteral("Maintain Marks");
        d.clientWidth = 7590;
        d.canvas = QRect(120, 120, 6000, 3000);
        d.canvasColour = 0;
        d.elementTemplate = QRect(0, 2520, 240, 240);
        d.templateColour = 16777215;
        d.thirdLabel = QStringLiteral("Third");
        d.lists = {QRect(6240, 120, 1215, 1620)};
        d.addButton = QRect(6240, 2640, 1215, 375);
        d.topicWord = QStringLiteral("Marks");
        d.listType = 3;
        d.saveLocation = QStringLiteral("MaintMarkForm:SaveData");
        d.headTable = QStringLiteral("LIGHTHEAD");
        d.lineTable = QStringLiteral("LIGHTLINE");
        return d;
    }

protected:
    void BuildLists() override
    {
        Mlist[0]->clear();
        Mlist[0]->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        Mlist[0]->setCurrentRow(0);
    }
    void AddElement() override
    {
        if (MaintElement *element = NewElement())
            SetControlTag(*element, QString::number(PictureCount * 10));
    }
    void WriteHead(Recordset &head) override
    {
        head.SetValue("HINT", Mtext[0]->Text());
        head.SetValue("TEXT", Mtext[1]->Text());
        head.SetValue("FOGSIGNAL", Mtext[2]->Text());
        head.SetValue("DIRECTION", Mlist[0]->currentRow());
    }
    void WriteElement(Recordset &line, const MaintElement &element) override
    {
        line.SetValue("COLOUR", 0);
        line.SetValue("FLASH", false);
        line.SetValue("XPOS", element.Width() / 2 + element.Left());
        line.SetValue("YPOS", element.Height() / 2 + element.Top());
        line.SetValue("SIZE", ControlTag(element).toDouble());
    }
};

// A plain editor that also holds a stack of numbers, stored after its
// elements as rows of their own.
class StackEditor : public PlainEditor
{
public:
    std::vector<double> stack;

protected:
    void WriteOtherLines(Recordset &line, long record) override
    {
        for (double value : stack) {
            line.AddNew();
            line.SetValue("HEADER", static_cast<qlonglong>(record));
            line.SetValue("COLOUR", 0);
            line.SetValue("XPOS", 0);
            line.SetValue("YPOS", 0);
            line.SetValue("SIZE", value);
            line.Update();
        }
    }
};

struct Row {
    long header;
    double x;
    double y;
    double size;
};

long countRows(Database &db, const QString &table)
{
    Recordset rs = db.OpenQuery("Select Count(*) As N From " + table);
    const long n = rs.LongValue("N");
    rs.Close();
    return n;
}

std::vector<Row> lineRows(Database &db)
{
    std::vector<Row> rows;
    Recordset rs = db.OpenRecordset("LIGHTLINE");
    while (!rs.Eof()) {
        rows.push_back({rs.LongValue("HEADER"), rs.DoubleValue("XPOS"), rs.DoubleValue("YPOS"),
                        rs.DoubleValue("SIZE")});
        rs.MoveNext();
    }
    rs.Close();
    return rows;
}
} // namespace

class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragByMouse_data();
    void dragByMouse();
    void placeByKeys_data();
    void placeByKeys();
    void keysStoreWhatADragStores();
    void tabReachesTheCanvasAndShowsTheSelection();
    void checksShowTheirMessagesInOrder_data();
    void checksShowTheirMessagesInOrder();
    void saveAppendsOneHeadAndALinePerElement();
    void failureAfterTheHeadRowStoresNothing_data();
    void failureAfterTheHeadRowStoresNothing();
    void lockedSaveIsRetriedWhole();
    void eachLockIsARunOfItsOwn();
    void saveWhileAnotherProgramHoldsTheFile_data();
    void saveWhileAnotherProgramHoldsTheFile();
    void saveGivenUpDoesNotHurryTheNextOne();
    void textsStopAtTheLimit_data();
    void textsStopAtTheLimit();
    void clearKeepsTextsAndChoices();
    void closingEmptiesTheEditor_data();
    void closingEmptiesTheEditor();
    void closingAsksBeforeAPictureIsLost_data();
    void closingAsksBeforeAPictureIsLost();
    void listOpensTheItemListForMaintenance();
    void otherRowsFollowTheElementsInOneTransaction_data();
    void otherRowsFollowTheElementsInOneTransaction();

private:
    PlainEditor &editor() { return FormInstance<PlainEditor>(); }
    void add(int count);
    QPoint windowPoint(QPoint canvasPixel) { return editor().Lpicture[0]->mapTo(&editor(), canvasPixel); }
    void runScript(const QString &script) { DriveMouse(editor(), script); }
    void activate();
    void pressByLetter(QPushButton *button, Qt::Key letter);
    void addByKeys(int count)
    {
        for (int i = 0; i < count; ++i)
            pressByLetter(editor().Action[0], Qt::Key_A);
    }
    // Typed, or pasted when it holds a tab, which the keyboard spends on
    // moving to the next control.
    void enterText(MaintText &box, const QString &text)
    {
        if (!text.contains('\t'))
            return TypeOver(box, text);
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(box.viewport(), Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    // A click into each text box and its text typed, as a person does.
    void typeHintAndAnswer()
    {
        QTest::mouseClick(editor().Mtext[0], Qt::LeftButton);
        QTest::keyClicks(editor().Mtext[0], "Hint");
        QTest::mouseClick(editor().Mtext[1], Qt::LeftButton);
        QTest::keyClicks(editor().Mtext[1], "Answer");
    }

    PictureFixture *fixture = nullptr;
    QStringList messages;
};

void TestEditor::init()
{
    fixture = new PictureFixture;
    QVERIFY(fixture->Create());
    // Ten twips to the pixel: every pixel of travel is a whole number of twips.
    Twips::SetTwipsPerPixel(10, 10);
    // A steady clock and no real waits: a run of lock errors is retried
    // silently, however fast the retries come.
    SetReportErrorHooks({[] { return 1000.0; }, nullptr, [](std::chrono::microseconds) {}, nullptr});
    RecordMessageBoxes(messages, MsgBoxAnswer::Ok);
}

void TestEditor::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

void TestEditor::add(int count)
{
    for (int i = 0; i < count; ++i)
        QTest::mouseClick(editor().Action[0], Qt::LeftButton);
}

// The window in front with the keyboard, as the author finds it.
void TestEditor::activate()
{
    editor().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor()));
}

// A button by its letter with Alt, from wherever the keyboard is; the button
// shows itself pressed a moment before it acts, and the test waits for that.
void TestEditor::pressByLetter(QPushButton *button, Qt::Key letter)
{
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    QVERIFY(clicked.wait(HangCeilingMs));
}

// Expected places follow the drag rule: the first move after the press only
// records the pointer, each later move shifts the element by the pointer's
// travel (10 twips a pixel); the release ends the drag wherever it happens,
// so the move after it changes nothing.
void TestEditor::dragByMouse_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("script");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");

    QTest::addRow("press-and-release-leave-it") << 1 << "press; release 30,30; move 90,90" << 100.f << 100.f;
    QTest::addRow("first-move-only-records") << 1 << "press; move 50,50; release 50,50; move 90,90" << 100.f
                                             << 100.f;
    QTest::addRow("second-move-applies-the-travel")
        << 1 << "press; move 50,50; move 80,70; release 80,70; move 200,200" << 400.f << 300.f;
    QTest::addRow("grab-offset-kept-over-many-moves")
        << 1 << "press; move 25,25; move 125,75; move 225,125; release 225,125" << 2100.f << 1100.f;
    QTest::addRow("move-on-the-left-edge-counts")
        << 1 << "press; move 0,30; move 40,50; release 40,50; move 90,90" << 500.f << 300.f;
    QTest::addRow("dragged-beyond-the-left-edge") << 1 << "press; move 30,30; move 5,30; release 5,30" << -150.f
                                                  << 100.f;
    QTest::addRow("release-over-another-control-ends-it")
        << 1 << "press; move 30,30; move 700,400; release 700,400; move 30,30" << 6800.f << 3800.f;
    // The pointer's travel to a release point is reported as a move first.
    QTest::addRow("release-outside-the-window-ends-it")
        << 1 << "press; move 30,30; move 50,40; release -100,-100; move 300,200" << -1200.f << -1200.f;
    QTest::addRow("pile-moves-the-newest") << 2 << "press; move 30,30; move 60,30; release 60,30" << 400.f
                                           << 100.f;
}

void TestEditor::dragByMouse()
{
    QFETCH(int, elements);
    QFETCH(QString, script);
    QFETCH(float, left);
    QFETCH(float, top);

    Edited<PlainEditor>([&](PlainEditor &) {
        add(elements);
        runScript(script);

        const MaintElement *dragged = editor().NewPicture[elements];
        QCOMPARE(dragged->Left(), left);
        QCOMPARE(dragged->Top(), top);
        QVERIFY(!editor().Dragging);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        for (int i = 1; i <= elements; ++i)
            QVERIFY(editor().NewPicture[i]->isEnabled());
        if (elements == 2) {
            QCOMPARE(editor().NewPicture[1]->Left(), 100.f);
            QCOMPARE(editor().NewPicture[1]->Top(), 100.f);
        }
    });
}

// Keys pressed after adding, each where the keyboard is. An arrow moves the
// selected element one pixel (10 twips here), ten with Shift, and stops it
// at the canvas's edge (6000 x 3000 twips, elements 240 square, added at
// 100, 100); the newest element is the selected one, Space selects the next
// (after the last, the first) and Shift+Space the one before.
void TestEditor::placeByKeys_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<QPointF>>("places"); // left, top of elements 1, 2, ...

    auto times = [](const QString &key, int n) { return QStringList(n, key); };
    QTest::addRow("arrows-move-a-pixel") << 1 << QStringList{"Right", "Right", "Down", "Left", "Up", "Up"}
                                         << QList<QPointF>{{110, 90}};
    QTest::addRow("shift-moves-ten-pixels")
        << 1 << QStringList{"Shift+Down", "Shift+Down", "Right"} << QList<QPointF>{{110, 300}};
    QTest::addRow("stops-at-the-left-and-top-edges")
        << 1 << QStringList{"Shift+Left", "Shift+Left", "Left", "Up", "Shift+Up"} << QList<QPointF>{{0, 0}};
    QTest::addRow("stops-at-the-right-and-bottom-edges")
        << 1
        << (times("Shift+Right", 60) << times("Shift+Down", 30) << "Right"
                                     << "Down")
        << QList<QPointF>{{5760, 2760}};
    QTest::addRow("newest-is-selected") << 2 << QStringList{"Left"} << QList<QPointF>{{100, 100}, {90, 100}};
    QTest::addRow("space-after-the-last-selects-the-first")
        << 2 << QStringList{"Space", "Down"} << QList<QPointF>{{100, 110}, {100, 100}};
    QTest::addRow("shift-space-selects-the-one-before")
        << 3 << QStringList{"Shift+Space", "Up"} << QList<QPointF>{{100, 100}, {100, 90}, {100, 100}};
    QTest::addRow("space-goes-round") << 2 << QStringList{"Space", "Space", "Right"}
                                      << QList<QPointF>{{100, 100}, {110, 100}};
    QTest::addRow("shift-space-from-the-first-selects-the-last")
        << 2 << QStringList{"Space", "Shift+Space", "Shift+Space", "Up"} << QList<QPointF>{{100, 90}, {100, 100}};
}

void TestEditor::placeByKeys()
{
    QFETCH(int, elements);
    QFETCH(QStringList, keys);
    QFETCH(QList<QPointF>, places);

    Edited<PlainEditor>([&](PlainEditor &) {
        activate();
        QTest::mouseClick(editor().Mtext[0], Qt::LeftButton);
        addByKeys(elements);
        QCOMPARE(QApplication::focusWidget(), editor().Lpicture[0]);
        for (const QString &key : keys) {
            const bool shift = key.startsWith("Shift+");
            const QString name = shift ? key.mid(6) : key;
            const Qt::Key code = name == "Left"    ? Qt::Key_Left
                                 : name == "Right" ? Qt::Key_Right
                                 : name == "Up"    ? Qt::Key_Up
                                 : name == "Down"  ? Qt::Key_Down
                                                   : Qt::Key_Space;
            QTest::keyClick(QApplication::focusWidget(), code, shift ? Qt::ShiftModifier : Qt::NoModifier);
        }

        QCOMPARE(QApplication::focusWidget(), editor().Lpicture[0]);
        for (int i = 1; i <= elements; ++i) {
            const MaintElement *element = editor().NewPicture[i];
            QCOMPARE(QPointF(element->Left(), element->Top()), places.at(i - 1));
            // The pixels follow the twips.
            QCOMPARE(element->pos(), QPoint(int(places.at(i - 1).x()) / 10, int(places.at(i - 1).y()) / 10));
        }
    });
}

// One element placed with the keys, the other dragged the same way with
// the mouse: both are stored at the same place, and "&Save" by its letter
// stores them.
void TestEditor::keysStoreWhatADragStores()
{
    Edited<PlainEditor>([&](PlainEditor &) {
        activate();
        addByKeys(1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
        addByKeys(1);
        runScript("press; move 30,30; move 60,50; release 60,50");
        typeHintAndAnswer();
        pressByLetter(editor().Action[1], Qt::Key_S);

        QCOMPARE(messages, QStringList{});
        auto db = fixture->Open();
        const std::vector<Row> rows = lineRows(*db);
        db->Close();
        QCOMPARE(rows.size(), size_t(2));
        // 100 twips plus 30 and 20 pixels of travel, plus half the element.
        QCOMPARE(rows[0].x, 520.0);
        QCOMPARE(rows[0].y, 420.0);
        QCOMPARE(rows[1].x, rows[0].x);
        QCOMPARE(rows[1].y, rows[0].y);
        QCOMPARE(editor().PictureCount, 0L);
    });
}

namespace {
// Pixels of one colour on the top row of what a widget shows.
int topRowPixels(QWidget *widget, QColor colour)
{
    const QImage image = widget->grab().toImage();
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, 0) == colour ? 1 : 0;
    return n;
}
} // namespace

// Tab reaches the canvas, which shows a frame of white among its black, and
// the selected element a frame of black on its white; both go when the
// keyboard moves on, and come back with it.
void TestEditor::tabReachesTheCanvasAndShowsTheSelection()
{
    Edited<PlainEditor>([&](PlainEditor &) {
        activate();
        QTest::mouseClick(editor().Mtext[0], Qt::LeftButton);
        addByKeys(2);
        MaintCanvas *canvas = editor().Lpicture[0];
        MaintElement *selected = editor().NewPicture[2];
        MaintElement *other = editor().NewPicture[1];
        QCOMPARE(QApplication::focusWidget(), canvas);
        QVERIFY(topRowPixels(canvas, Qt::white) > 0);
        QVERIFY(topRowPixels(selected, Qt::black) > 0);
        QCOMPARE(topRowPixels(other, Qt::black), 0);

        QTest::keyClick(canvas, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != canvas);
        QCOMPARE(topRowPixels(canvas, Qt::white), 0);
        QCOMPARE(topRowPixels(selected, Qt::black), 0);

        int tabs = 0;
        while (QApplication::focusWidget() != canvas && tabs < 20) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++tabs;
        }
        QCOMPARE(QApplication::focusWidget(), canvas);
        QVERIFY(topRowPixels(canvas, Qt::white) > 0);
        QVERIFY(topRowPixels(selected, Qt::black) > 0);
        QTest::keyClick(canvas, Qt::Key_Space);
        QCOMPARE(topRowPixels(selected, Qt::black), 0);
        QVERIFY(topRowPixels(other, Qt::black) > 0);
    });
}

// The three checks always all run, in this order, one box each.
void TestEditor::checksShowTheirMessagesInOrder_data()
{
    const QString none = "You Have Not Added Any Marks";
    const QString hint = "You Have Not Entered Any Text For The Hint";
    const QString answer = "You Have Not Entered Any Text For The Answer";
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("hintText");
    QTest::addColumn<QString>("answerText");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("all-missing") << 0 << "" << "" << QStringList{none, hint, answer};
    QTest::addRow("no-elements-only") << 0 << "h" << "a" << QStringList{none};
    QTest::addRow("no-elements-and-no-hint") << 0 << "" << "a" << QStringList{none, hint};
    QTest::addRow("hint-and-answer-missing") << 1 << "" << "" << QStringList{hint, answer};
    // Blanks are text: only an empty box is missing.
    QTest::addRow("single-blank-hint-passes") << 1 << " " << "a" << QStringList{};
    QTest::addRow("blank-lines-answer-passes") << 1 << "h" << " \n \t" << QStringList{};
    QTest::addRow("complete-third-text-empty") << 1 << "h" << "a" << QStringList{};
}

void TestEditor::checksShowTheirMessagesInOrder()
{
    QFETCH(int, elements);
    QFETCH(QString, hintText);
    QFETCH(QString, answerText);
    QFETCH(QStringList, expected);

    Edited<PlainEditor>([&](PlainEditor &) {
        add(elements);
        enterText(*editor().Mtext[0], hintText);
        enterText(*editor().Mtext[1], answerText);
        QStringList boxes;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            messages << call.prompt;
            boxes << QString("%1 %2").arg(call.style).arg(call.title);
            return MsgBoxAnswer::Ok;
        });

        Click(editor().Action[1]);

        QCOMPARE(messages, expected);
        QCOMPARE(boxes, QStringList(expected.size(), "64 Help"));
        // Only a picture that passes them all is stored.
        QCOMPARE(fixture->Count("Select Count(*) As N From LIGHTHEAD"), expected.isEmpty() ? 1L : 0L);
    });
}

void TestEditor::saveAppendsOneHeadAndALinePerElement()
{
    Edited<PlainEditor>([&](PlainEditor &) {
        add(2);
        runScript("press; move 30,30; move 130,80; release 130,80");
        ClickEntry(*editor().Mlist[0], 1);

        SaveWithTexts(editor(), "Hint", "Answer");

        QCOMPARE(messages, QStringList{});
        auto db = fixture->Open();
        QCOMPARE(countRows(*db, "LIGHTHEAD"), 1L);
        Recordset head = db->OpenRecordset("LIGHTHEAD");
        const long record = head.LongValue("RECORD");
        QCOMPARE(head.TextValue("HINT"), QString("Hint"));
        QCOMPARE(head.TextValue("TEXT"), QString("Answer"));
        QVERIFY(!head.Value("FOGSIGNAL").isNull());
        QCOMPARE(head.TextValue("FOGSIGNAL"), QString(""));
        QCOMPARE(head.LongValue("DIRECTION"), 1L);
        head.Close();
        // In the order of adding: the first stayed, the second was dragged.
        const std::vector<Row> rows = lineRows(*db);
        db->Close();
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].header, record);
        QCOMPARE(rows[0].x, 220.0);
        QCOMPARE(rows[0].y, 220.0);
        QCOMPARE(rows[0].size, 10.0);
        QCOMPARE(rows[1].header, record);
        QCOMPARE(rows[1].x, 1220.0);
        QCOMPARE(rows[1].y, 720.0);
        QCOMPARE(rows[1].size, 20.0);

        // The editor is empty again, the choice kept.
        QCOMPARE(editor().PictureCount, 0L);
        QCOMPARE(editor().NewPicture.Count(), 1);
        for (MaintText *text : editor().Mtext)
            QCOMPARE(text->toPlainText(), QString());
        QCOMPARE(editor().Mlist[0]->currentRow(), 1);
    });
}

// The first line row fails after the head row went in: the transaction takes
// the head row back, one report is shown, and the author keeps the picture.
void TestEditor::failureAfterTheHeadRowStoresNothing_data()
{
    QTest::addColumn<long>("error");
    QTest::addRow("disk-error") << DbError::DiskError;
    QTest::addRow("value-too-large") << DbError::NumericOverflow;
}

void TestEditor::failureAfterTheHeadRowStoresNothing()
{
    QFETCH(long, error);
    Edited<PlainEditor>([&](PlainEditor &) {
        add(2);
        runScript("press; move 30,30; move 60,50; release 60,50");
        TypeOver(*editor().Mtext[0], "Hint");
        TypeOver(*editor().Mtext[1], "Answer");
        TypeOver(*editor().Mtext[2], "Third");
        Database::SetWriteHook([error](const QString &sql) {
            if (sql.contains("LIGHTLINE", Qt::CaseInsensitive))
                throw DbError(error, "Injected");
        });

        Click(editor().Action[1]);

        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith("Unexpected Error In - MaintMarkForm:SaveData, Error Number " +
                                       QString::number(error)));
        Database::SetWriteHook({});
        auto db = fixture->Open();
        QCOMPARE(countRows(*db, "LIGHTHEAD"), 0L);
        QCOMPARE(countRows(*db, "LIGHTLINE"), 0L);
        db->Close();
        QCOMPARE(editor().PictureCount, 2L);
        QCOMPARE(editor().NewPicture[1]->Left(), 100.f);
        QCOMPARE(editor().NewPicture[2]->Left(), 400.f);
        QCOMPARE(editor().NewPicture[2]->Top(), 300.f);
        QVERIFY(editor().NewPicture[2]->isVisible());
        QCOMPARE(editor().Mtext[0]->toPlainText(), QString("Hint"));
        QCOMPARE(editor().Mtext[1]->toPlainText(), QString("Answer"));
        QCOMPARE(editor().Mtext[2]->toPlainText(), QString("Third"));

        // Once the fault is gone the same picture saves whole.
        Click(editor().Action[1]);
        QCOMPARE(messages.size(), 1);
        db = fixture->Open();
        QCOMPARE(countRows(*db, "LIGHTHEAD"), 1L);
        QCOMPARE(countRows(*db, "LIGHTLINE"), 2L);
        db->Close();
        QCOMPARE(editor().PictureCount, 0L);
    });
}

// A busy file on a line row is waited out silently; the retry starts the
// picture afresh, so the head row is not stored twice.
void TestEditor::lockedSaveIsRetriedWhole()
{
    Edited<PlainEditor>([&](PlainEditor &) {
        add(2);
        int failures = 0;
        Database::SetWriteHook([&failures](const QString &sql) {
            if (sql.contains("LIGHTLINE", Qt::CaseInsensitive) && failures < 3) {
                ++failures;
                throw DbError(DbError::Locked, "Busy");
            }
        });

        SaveWithTexts(editor(), "Hint", "Answer");

        QCOMPARE(failures, 3);
        QCOMPARE(messages, QStringList{});
        auto db = fixture->Open();
        QCOMPARE(countRows(*db, "LIGHTHEAD"), 1L);
        QCOMPARE(countRows(*db, "LIGHTLINE"), 2L);
        db->Close();
        QCOMPARE(editor().PictureCount, 0L);
    });
}

// Another user holds the file for a moment at each of two saves a little
// over a minute apart. The save between them ended the first run of lock
// errors, so the second is waited out silently too, not taken as the same
// run gone on for 65 seconds.
void TestEditor::eachLockIsARunOfItsOwn()
{
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open((AppPath + "CALVOREN.MDB").toUtf8().constData(), &other), SQLITE_OK);
    double now = 1000;
    int locks = 0;
    ReportErrorHooks hooks;
    hooks.clock = [&now] { return now; };
    hooks.wait = [](std::chrono::microseconds) {};
    // The other user lets go after the third lock error of each save.
    hooks.idle = [&] {
        if (++locks % 3 == 0)
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        Database::Idle();
    };
    SetReportErrorHooks(hooks);
    Edited<PlainEditor>([&](PlainEditor &) {
        for (long saves = 1; saves <= 2; ++saves) {
            add(1);
            QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            SaveWithTexts(editor(), "Hint", "Answer");
            QCOMPARE(messages, QStringList{});
            QCOMPARE(locks, 3 * saves);
            auto db = fixture->Open();
            QCOMPARE(countRows(*db, "LIGHTHEAD"), saves);
            QCOMPARE(countRows(*db, "LIGHTLINE"), saves);
            db->Close();
            now += 65;
        }
        sqlite3_close(other);
    });
}

// Another program holds the file while the author saves by keys. The
// program's clock moves a set time with each silent retry, so two seconds
// are the same number of retries on any machine. A lock shorter than that
// is waited out without a word, however many retries fit into it; a longer
// one brings the question, in its real box, whose Retry answers to Alt+R and
// whose Cancel (Esc) stores nothing, says so once and leaves the picture in
// the editor.
void TestEditor::saveWhileAnotherProgramHoldsTheFile_data()
{
    const QString question = "The Program Is Having Trouble Accessing The Database\r\n"
                             "If You Choose Cancel, The Results Will Be Unpredictable";
    QTest::addColumn<double>("retrySeconds"); // the program's clock moves this much at each retry
    QTest::addColumn<double>("lockSeconds");  // held this long by the program's clock; 0: until the question
    QTest::addColumn<int>("key");             // pressed in the question's box
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<bool>("saved");
    const double slow = 1.0 / 32;
    QTest::addRow("half-second-lock-waited-out") << slow << 0.5 << 0 << QStringList{} << true;
    QTest::addRow("half-second-lock-many-quick-retries") << 1.0 / 256 << 0.5 << 0 << QStringList{} << true;
    QTest::addRow("lock-gone-just-before-the-question") << slow << 63 * slow << 0 << QStringList{} << true;
    QTest::addRow("five-second-lock-retry-by-alt-r")
        << slow << 0.0 << int(Qt::Key_R) << QStringList{question} << true;
    QTest::addRow("five-second-lock-cancel-by-escape")
        << slow << 0.0 << int(Qt::Key_Escape) << QStringList{question, "Picture Not Saved"} << false;
}

void TestEditor::saveWhileAnotherProgramHoldsTheFile()
{
    QFETCH(double, retrySeconds);
    QFETCH(double, lockSeconds);
    QFETCH(int, key);
    QFETCH(QStringList, prompts);
    QFETCH(bool, saved);

    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open((AppPath + "CALVOREN.MDB").toUtf8().constData(), &other), SQLITE_OK);
    int retries = 0;
    double askedAt = -1;
    ReportErrorHooks hooks;
    hooks.clock = [&] { return retries * retrySeconds; };
    hooks.idle = [&] {
        ++retries;
        if (lockSeconds > 0 && retries * retrySeconds >= lockSeconds)
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        Database::Idle();
    };
    SetReportErrorHooks(hooks);
    QStringList shown;
    SetMsgBoxHandler([&](const MsgBoxCall &call) {
        shown << call.prompt;
        if (!call.prompt.startsWith("The Program Is Having Trouble"))
            return int(MsgBoxAnswer::Ok);
        askedAt = retries * retrySeconds;
        // Keys reach the box once it is the active window, as for a person.
        WhenReady(
            this,
            [] {
                QWidget *box = QApplication::activeModalWidget();
                return qobject_cast<QMessageBox *>(box) && QApplication::activeWindow() == box;
            },
            [&] {
                QWidget *box = QApplication::activeModalWidget();
                // A box the key left open is closed, so that the test ends.
                const auto closeLeftOpen = qScopeGuard([box] {
                    if (box->isVisible())
                        QTest::keyClick(box, Qt::Key_Escape);
                });
                // The other program has let go by the time the author answers.
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                // A question not expected is cancelled.
                const Qt::Key pressed = key ? Qt::Key(key) : Qt::Key_Escape;
                QTest::keyClick(box, pressed, pressed == Qt::Key_R ? Qt::AltModifier : Qt::NoModifier);
                QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), HangCeilingMs);
            });
        return ShowMessageBox(call);
    });

    Edited<PlainEditor>([&](PlainEditor &) {
        activate();
        addByKeys(2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        typeHintAndAnswer();
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        pressByLetter(editor().Action[1], Qt::Key_S);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        QCOMPARE(shown, prompts);
        QVERIFY(retries > 0);
        if (!prompts.isEmpty())
            QCOMPARE(askedAt, 2.0);
        auto db = fixture->Open();
        QCOMPARE(countRows(*db, "LIGHTHEAD"), saved ? 1L : 0L);
        QCOMPARE(countRows(*db, "LIGHTLINE"), saved ? 2L : 0L);
        db->Close();
        QCOMPARE(editor().PictureCount, saved ? 0L : 2L);
        QCOMPARE(editor().Mtext[0]->toPlainText(), saved ? QString() : QString("Hint"));
        QCOMPARE(editor().Mtext[1]->toPlainText(), saved ? QString() : QString("Answer"));
        if (!saved)
            QCOMPARE(editor().NewPicture[2]->Left(), 200.f);
    });
}

// A save given up at the question, and a minute later another program
// holds the file for half a second at the next save: that lock is waited
// out without a word too, not taken as the first one gone on.
void TestEditor::saveGivenUpDoesNotHurryTheNextOne()
{
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open((AppPath + "CALVOREN.MDB").toUtf8().constData(), &other), SQLITE_OK);
    double now = 0;
    double releaseAt = -1; // no release while negative
    ReportErrorHooks hooks;
    hooks.clock = [&now] { return now; };
    hooks.idle = [&] {
        now += 1.0 / 32;
        if (releaseAt >= 0 && now >= releaseAt)
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        Database::Idle();
    };
    SetReportErrorHooks(hooks);
    RecordMessageBoxes(messages, MsgBoxAnswer::Cancel);
    Edited<PlainEditor>([&](PlainEditor &) {
        activate();
        addByKeys(1);
        typeHintAndAnswer();

        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        pressByLetter(editor().Action[1], Qt::Key_S);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        QCOMPARE(messages.size(), 2); // the question, then "Picture Not Saved"

        now += 60;
        releaseAt = now + 0.5;
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        pressByLetter(editor().Action[1], Qt::Key_S);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        QCOMPARE(messages.size(), 2);
        auto db = fixture->Open();
        QCOMPARE(countRows(*db, "LIGHTHEAD"), 1L);
        db->Close();
    });
}

void TestEditor::textsStopAtTheLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("length");

    QTest::addRow("typing-stops-at-255") << "" << QString(300, 'a') << "" << 255;
    QTest::addRow("full-box-takes-nothing-more") << QString(255, 'a') << "bcd" << "" << 255;
    QTest::addRow("enter-counts-as-a-character") << QString(254, 'a') << "\rx" << "" << 255;
    QTest::addRow("paste-cut-to-the-room-left") << QString(250, 'a') << "" << QString(20, 'p') << 255;
    QTest::addRow("short-text-typed-whole") << "" << "Two Red Lights" << "" << 14;
}

void TestEditor::textsStopAtTheLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, length);

    Edited<PlainEditor>([&](PlainEditor &) {
        for (MaintText *box : editor().Mtext) {
            TypeOver(*box, start);
            for (QChar c : typed) {
                if (c == '\r')
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    QTest::keyClicks(box, QString(c));
            }
            if (!pasted.isEmpty()) {
                QGuiApplication::clipboard()->setText(pasted);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
            QCOMPARE(box->toPlainText().size(), length);
        }
    });
}

void TestEditor::clearKeepsTextsAndChoices()
{
    Edited<PlainEditor>([&](PlainEditor &) {
        add(3);
        TypeOver(*editor().Mtext[0], "Hint");
        TypeOver(*editor().Mtext[1], "Answer");
        ClickEntry(*editor().Mlist[0], 1);

        QVERIFY(Choose(editor().Emenu[0]));

        QCOMPARE(editor().PictureCount, 0L);
        QCOMPARE(editor().NewPicture.Count(), 1);
        QCOMPARE(editor().Mtext[0]->toPlainText(), QString("Hint"));
        QCOMPARE(editor().Mlist[0]->currentRow(), 1);
        Click(editor().Action[1]);
        QCOMPARE(messages, QStringList{"You Have Not Added Any Marks"});
        // The next element is element 1 again, at the starting place.
        add(1);
        QVERIFY(editor().NewPicture.Exists(1));
        QCOMPARE(editor().NewPicture[1]->Left(), 100.f);
    });
}

void TestEditor::closingEmptiesTheEditor_data()
{
    QTest::addColumn<bool>("byQuit");
    QTest::addRow("quit-menu") << true;
    QTest::addRow("close-box") << false;
}

void TestEditor::closingEmptiesTheEditor()
{
    QFETCH(bool, byQuit);
    // The author lets the picture go.
    RecordMessageBoxes(messages, MsgBoxAnswer::Yes);
    OpenedModally<PlainEditor>([&](PlainEditor &) {
        add(2);
        runScript("press; move 30,30");
        if (byQuit)
            QVERIFY(Choose(editor().Fmenu[1]));
        else
            CloseBox(editor());
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!editor().IsLoaded());
    QCOMPARE(editor().PictureCount, 0L);
    QVERIFY(!editor().Dragging);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    Edited<PlainEditor>([&](PlainEditor &) {
        QTest::mouseRelease(editor().windowHandle(), Qt::LeftButton, {}, windowPoint(QPoint(30, 30)));
        QCOMPARE(editor().NewPicture.Count(), 1);
        SaveWithTexts(editor(), "Hint", "Answer");
        QCOMPARE(messages,
                 (QStringList{"Your Unsaved Picture Will Be Lost, Continue Anyway", "You Have Not Added Any Marks"}));
    });
}

namespace {
// What the author sees of a picture being composed.
struct Composed {
    long count = 0;
    QList<QPointF> places;
    QStringList texts;
    long selected = 0;
    bool operator==(const Composed &o) const
    {
        return count == o.count && places == o.places && texts == o.texts && selected == o.selected;
    }
};

Composed composed(const MaintForm &editor)
{
    Composed c;
    c.count = editor.PictureCount;
    for (int i = 1; i <= editor.PictureCount; ++i)
        c.places << QPointF(editor.NewPicture[i]->Left(), editor.NewPicture[i]->Top());
    for (const MaintText *text : editor.Mtext)
        c.texts << text->toPlainText();
    c.selected = editor.SelectedIndex;
    return c;
}

char *toString(const Composed &c)
{
    QStringList places;
    for (const QPointF &p : c.places)
        places << QString("%1,%2").arg(p.x()).arg(p.y());
    return qstrdup(QString("%1 elements at %2, texts %3, selected %4")
                       .arg(c.count)
                       .arg(places.join(' '), c.texts.join('|'))
                       .arg(c.selected)
                       .toUtf8()
                       .constData());
}
} // namespace

// The editor opened by its modal entry and closed by the close box, by
// "&Quit" or by Alt+F4 while it holds a picture not saved: the question
// comes first, No by default, and Enter, Esc or No keep the editor as it
// was (elements, places, texts, selection), a drag under way ended where it
// had brought its element; Yes closes it, and the next opening starts empty
// and closes unasked. Nothing unsaved, or all of it saved, closes unasked.
void TestEditor::closingAsksBeforeAPictureIsLost_data()
{
    QTest::addColumn<QString>("work"); // what the author did since the opening
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("answer"); // empty: no question expected
    QTest::addColumn<bool>("kept");

    QTest::addRow("nothing-close-box-unasked") << "nothing" << "close-box" << "" << false;
    QTest::addRow("nothing-quit-unasked") << "nothing" << "quit" << "" << false;
    QTest::addRow("nothing-alt-f4-unasked") << "nothing" << "alt-f4" << "" << false;
    QTest::addRow("saved-quit-unasked") << "saved" << "quit" << "" << false;
    QTest::addRow("saved-close-box-unasked") << "saved" << "close-box" << "" << false;
    QTest::addRow("added-close-box-return-keeps") << "added" << "close-box" << "return" << true;
    QTest::addRow("added-close-box-yes-closes") << "added" << "close-box" << "click-yes" << false;
    QTest::addRow("added-quit-click-no-keeps") << "added" << "quit" << "click-no" << true;
    QTest::addRow("added-alt-f4-letter-y-closes") << "added" << "alt-f4" << "y" << false;
    QTest::addRow("typed-quit-escape-keeps") << "typed" << "quit" << "escape" << true;
    QTest::addRow("typed-quit-yes-closes") << "typed" << "quit" << "click-yes" << false;
    QTest::addRow("typed-alt-f4-return-keeps") << "typed" << "alt-f4" << "return" << true;
    QTest::addRow("cleared-close-box-click-no-keeps") << "cleared" << "close-box" << "click-no" << true;
    QTest::addRow("cleared-quit-yes-closes") << "cleared" << "quit" << "y" << false;
    QTest::addRow("dragging-alt-f4-click-no-keeps") << "dragging" << "alt-f4" << "click-no" << true;
    QTest::addRow("dragging-close-box-return-keeps") << "dragging" << "close-box" << "return" << true;
    QTest::addRow("dragging-alt-f4-yes-closes") << "dragging" << "alt-f4" << "click-yes" << false;
}

void TestEditor::closingAsksBeforeAPictureIsLost()
{
    QFETCH(QString, work);
    QFETCH(QString, way);
    QFETCH(QString, answer);
    QFETCH(bool, kept);
    const QString question = "Your Unsaved Picture Will Be Lost, Continue Anyway";

    QList<MsgBoxCall> asked;
    QStringList seen; // the question box as shown: title, default button, buttons
    SetMsgBoxHandler([&](const MsgBoxCall &call) {
        asked << call;
        if (call.prompt != question)
            return int(MsgBoxAnswer::Ok);
        WhenBoxShown(&editor(), [&](QMessageBox &box) {
            seen << box.windowTitle() << box.defaultButton()->text()
                 << QString::number(box.standardButtons(), 16);
            // A question not expected is answered No.
            AnswerBox(box, answer.isEmpty() ? "escape" : answer);
        });
        return ShowMessageBox(call);
    });
    MaintForm &form = editor();
    const auto closeBy = [&] {
        if (way == "quit")
            QVERIFY(Choose(form.Fmenu[1]));
        else if (way == "alt-f4")
            AltF4(form);
        else
            CloseBox(form);
    };
    // Runs once the editor is up, in front with the keyboard; a failed step
    // leaves no window open to hold the test up.
    const auto whenOpen = [&](std::function<void()> step) {
        WhenReady(
            &form, [&] { return form.LoadState() == Form::State::Shown && QApplication::activeWindow() == &form; },
            [&form, step] {
                const auto closeOnFailure = qScopeGuard([&form] {
                    if (QTest::currentTestFailed())
                        form.Unload();
                });
                step();
            });
    };

    bool driven = false;
    whenOpen([&] {
        if (work == "added" || work == "cleared" || work == "dragging") {
            add(2);
            runScript(work == "dragging" ? "press; move 30,30; move 60,50"
                                         : "press; move 30,30; move 60,50; release 60,50");
        }
        if (work == "cleared")
            QVERIFY(Choose(form.Emenu[0]));
        if (work == "typed") {
            TypeOver(*form.Mtext[0], "Hint");
            TypeOver(*form.Mtext[2], "Third");
        }
        if (work == "saved") {
            add(1);
            SaveWithTexts(form, "Hint", "Answer");
            QVERIFY(asked.isEmpty());
        }
        QCOMPARE(form.Dragging, work == "dragging");
        const Composed before = composed(form);

        closeBy();
        driven = true;

        if (answer.isEmpty()) {
            QCOMPARE(asked.size(), 0);
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].prompt, question);
            QCOMPARE(asked[0].style, MsgBoxStyle::YesNo + MsgBoxStyle::Question + MsgBoxStyle::DefaultButton2);
            QCOMPARE(seen, (QStringList{"Help", "&No", QString::number(QMessageBox::Yes | QMessageBox::No, 16)}));
        }
        // A window closed from its frame unloads once its modal wait is over.
        QCOMPARE(form.isVisible(), kept);
        if (!kept)
            return;
        QVERIFY(form.IsLoaded());
        QCOMPARE(composed(form), before);
        // A drag under way has ended where it had brought its element.
        QVERIFY(!form.Dragging);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        for (int i = 1; i <= form.PictureCount; ++i)
            QVERIFY(form.NewPicture[i]->isEnabled());
        runScript("release 90,90; move 120,120");
        QCOMPARE(composed(form), before);
        form.Unload();
    });
    QVERIFY(form.ShowModal());
    QVERIFY(driven);
    QVERIFY(!form.IsLoaded());
    if (kept)
        return;

    // The next opening is empty, and nothing in it is asked about.
    asked.clear();
    bool reopened = false;
    whenOpen([&] {
        if (work == "dragging")
            runScript("release 90,90");
        QCOMPARE(composed(form), (Composed{0, {}, {"", "", ""}, 0}));
        closeBy();
        QVERIFY(asked.isEmpty());
        QVERIFY(!form.isVisible());
        reopened = true;
    });
    QVERIFY(form.ShowModal());
    QVERIFY(reopened);
}

// "&List" opens the item list for the editor's topic in maintenance mode;
// the picture being composed is still there when it closes.
void TestEditor::listOpensTheItemListForMaintenance()
{
    Edited<PlainEditor>([&](PlainEditor &) {
        add(2);
        TypeOver(*editor().Mtext[0], "Hint");
        QStringList shown;
        WindowsOver answers(editor(), [&](Form &f) {
            shown << QString("%1 %2 %3").arg(f.metaObject()->className()).arg(ListType).arg(ListEdit);
            QVERIFY(QuitItemList(f));
        });
        QVERIFY(Choose(editor().Fmenu[0]));

        QCOMPARE(shown, QStringList{"ListForm 3 1"});
        QCOMPARE(editor().PictureCount, 2L);
        QVERIFY(editor().NewPicture[2]->isVisible());
        QCOMPARE(editor().Mtext[0]->toPlainText(), QString("Hint"));
    });
}

// Rows of an editor's second set come after the elements' rows, and a
// failure among them takes the whole picture back.
void TestEditor::otherRowsFollowTheElementsInOneTransaction_data()
{
    QTest::addColumn<int>("failingRow"); // 0: none
    QTest::addColumn<QList<double>>("sizes");
    QTest::addRow("stored-after-the-elements") << 0 << QList<double>{10, 20, 7, 8};
    QTest::addRow("failure-in-the-last-row") << 4 << QList<double>{};
}

void TestEditor::otherRowsFollowTheElementsInOneTransaction()
{
    QFETCH(int, failingRow);
    QFETCH(QList<double>, sizes);

    Edited<StackEditor>([&](StackEditor &stacked) {
        Click(stacked.Action[0]);
        Click(stacked.Action[0]);
        stacked.stack = {7, 8};
        int written = 0;
        Database::SetWriteHook([&](const QString &sql) {
            if (sql.contains("LIGHTLINE", Qt::CaseInsensitive) && ++written == failingRow)
                throw DbError(DbError::DiskError, "Injected");
        });

        SaveWithTexts(stacked, "Hint", "Answer");

        Database::SetWriteHook({});
        QCOMPARE(messages.size(), failingRow ? 1 : 0);
        auto db = fixture->Open();
        QCOMPARE(countRows(*db, "LIGHTHEAD"), failingRow ? 0L : 1L);
        QList<double> stored;
        for (const Row &row : lineRows(*db))
            stored << row.size;
        db->Close();
        QCOMPARE(stored, sizes);
        QCOMPARE(stacked.PictureCount, failingRow ? 2L : 0L);
    });
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
