/*
 * Drives a real DocumentForm window through its menus, mouse and keyboard, and checks several
 * things: where its grids are placed and how they are shaped, their headings, cell editing through
 * the input box, printing, and the question asked before typed entries are lost. init fixes twips
 * at 15 per pixel and the screen at 19200 x 14400 twips, so the pixel and twip numbers in the
 * expectations come out exact. It also installs handlers that record every input-box and
 * message-box call in the members boxes and questions, and return the members answer and reply. A
 * test therefore sets answer or reply before the action that opens a box. OpenedModally runs each
 * body while the form is shown.
 */
#include "ProgramState.h"

#include "documents/DocumentForm.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "platform/window/Grid.h"
#include "platform/window/InputBox.h"
#include "platform/window/MessageBox.h"
#include "printing/CopyForm.h"

#include "OpenedModally.h"
#include "OpenedNotingOthers.h"
#include "Press.h"
#include "WhenReady.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
// A grid's left, top, width and height in twips, as read by ControlLeft, ControlTop, ControlWidth
// and ControlHeight.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

// Walks the grids from index 0 up to Dgrid.UBound() inclusive; UBound is the last index, not the
// count.
QList<Place> Places(const DocumentForm &form)
{
    QList<Place> places;
    for (int i = 0; i <= form.Dgrid.UBound(); ++i) {
        const Grid &g = *form.Dgrid[i];
        places << Place{ControlLeft(g), ControlTop(g), ControlWidth(g), ControlHeight(g)};
    }
    return places;
}

// Column widths in twips as the grid stores them, for comparing with the designed widths.
QList<int> Widths(const Grid &grid)
{
    QList<int> widths;
    for (int c = 0; c < grid.Cols(); ++c)
        widths << grid.ColWidth(c);
    return widths;
}

// Column widths in pixels as the screen draws them; these can differ from the twip widths divided
// by 15, because the shown widths share the space beside the scroll bar.
QList<int> ShownWidths(const Grid &grid)
{
    QList<int> widths;
    for (int c = 0; c < grid.Cols(); ++c)
        widths << grid.ColPixels(c);
    return widths;
}

// The point of a grid's cell, in pixels of the grid's viewport.
QPoint CellCentre(const Grid &grid, int row, int col)
{
    // Sums whole pixel widths of the columns before col, then row heights converted from twips;
    // for a column of 54 pixels, column 2 gives x = 54 + 54 + 27 = 135. No scroll offset is
    // subtracted, so the point is right only while the grid shows its first row and column.
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += grid.ColPixels(c);
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += Twips::ToPixelsY(grid.RowHeight(r));
    return QPoint(x + grid.ColPixels(col) / 2, y + Twips::ToPixelsY(grid.RowHeight(row)) / 2);
}
} // namespace

// Registers the list type so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<Place>)

class TestDocumentForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetProgramState();
        // At 15 twips a pixel, a grid 9390 twips wide is 626 pixels, and the screen is 1280 x 960
        // pixels.
        Twips::SetTwipsPerPixel(15, 15);
        Twips::SetScreenSize(19200, 14400);
        boxes.clear();
        answer.clear();
        // Every input-box call is kept for inspection, and the box returns whatever answer holds
        // at that moment. Answer starts empty, which leaves a clicked cell as it was.
        SetInputBoxHandler([this](const InputBoxCall &call) {
            boxes << call;
            return answer;
        });
        printed.clear();
        questions.clear();
        // Yes by default, so a question no test expects lets the entries go rather than keeping
        // the window open.
        reply = MsgBoxAnswer::Yes;
        // Records each message-box call and answers with reply, so no real box appears unless a
        // test installs another handler.
        SetMsgBoxHandler([this](const MsgBoxCall &call) {
            questions << call;
            return reply;
        });
    }
    void cleanup() { ResetProgramState(); }

    void opensWithPassagePlanningChecked()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QCOMPARE(form.windowTitle(), QString("Documents"));
            // The planning sheet is type 1; the log and the navigation sheet are 2 and 4 (see
            // Types in typedEntriesAskFirst).
            QCOMPARE(form.Doc.Type(), 1L);
            QCOMPARE(form.FileMenu->title(), QString("&File"));
            QCOMPARE(form.Fmenu[0]->text(), QString("&Print"));
            QCOMPARE(form.Fmenu[1]->text(), QString("&Quit"));
            QCOMPARE(form.DocumentMenu->title(), QString("&Document"));
            QCOMPARE(form.Dmenu[0]->text(), QString("&Passage Planning"));
            QCOMPARE(form.Dmenu[1]->text(), QString("Passage &Log"));
            QCOMPARE(form.Dmenu[2]->text(), QString("&Navigation"));
            QVERIFY(form.Dmenu[0]->isChecked());
            QVERIFY(!form.Dmenu[1]->isChecked());
            QVERIFY(!form.Dmenu[2]->isChecked());
            // Fixed size: 9750 twips outside, grid 0 with 120 twips either side.
            QCOMPARE(form.ScaleWidth() + 120, 9750);
            QCOMPARE(ControlWidth(*form.Dgrid[0]), 9390);
            // Equal minimum and maximum sizes mean the window cannot be resized.
            QCOMPARE(form.minimumSize(), form.maximumSize());
        });
    }

    // Grid places and window heights from the design of grid 0 (top 120,
    // height 1335, 9390 wide in the window) and 120 twips between grids.
    void gridPlaces_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<Place>>("places");
        QTest::addColumn<int>("outerHeight");
        // Each top is the previous top plus 1335 + 120: 120, 1575, 3030, 4485, 5940. The outer
        // height is the last bottom plus 840: 5940 + 1335 + 840 = 8115.
        QTest::addRow("passage-planning")
            << 0
            << QList<Place>{{120, 120, 9390, 1335}, {120, 1575, 9390, 1335}, {120, 3030, 9390, 1335},
                            {120, 4485, 9390, 1335}, {120, 5940, 9390, 1335}}
            << 8115;
        // Three grids: 3030 + 1335 + 840 = 5205.
        QTest::addRow("passage-log") << 1
                                     << QList<Place>{{120, 120, 9390, 1335}, {120, 1575, 9390, 1335},
                                                     {120, 3030, 9390, 1335}}
                                     << 5205;
        // Grids 2 and 4 in the left half, grid 3 beside them two grids high.
        QTest::addRow("navigation-sheet")
            << 2
            << QList<Place>{{120, 120, 9390, 1335}, {120, 1575, 9390, 1335}, {120, 3030, 4575, 1335},
                            {4935, 3030, 4575, 2910}, {120, 4485, 4575, 1335}}
            << 6660;
    }
    void gridPlaces()
    {
        QFETCH(int, item);
        QFETCH(QList<Place>, places);
        QFETCH(int, outerHeight);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            // Choose triggers the menu action and fails the test if it cannot.
            QVERIFY(Choose(form.Dmenu[item]));
            const QList<Place> actual = Places(form);
            QCOMPARE(actual.size(), places.size());
            for (int i = 0; i < places.size(); ++i) {
                QCOMPARE(actual[i].left, places[i].left);
                QCOMPARE(actual[i].top, places[i].top);
                QCOMPARE(actual[i].width, places[i].width);
                QCOMPARE(actual[i].height, places[i].height);
                QVERIFY(form.Dgrid[i]->isVisibleTo(&form));
                // Every grid shows its first ordinary row under its headings.
                QCOMPARE(form.Dgrid[i]->verticalScrollBar()->value(), 0);
            }
            QCOMPARE(form.OuterHeight(), outerHeight);
            // Centred on the 19200 x 14400 screen with its new height.
            QCOMPARE(form.TopTwips(), Twips::FromPixelsY(Twips::ToPixelsY((14400 - form.HeightTwips()) / 2.0)));
        });
    }

    // Shapes and column widths. A document's columns share its grid's whole
    // width as designed, rounded half to even: 9390 twips over 11 columns
    // is 853.6 a column; the log's notes grid in ninths (1043.3 and
    // 8346.7); the navigation sheet's halved grids are 4575 twips. On the
    // screen each takes its share of the width beside the upright scroll
    // bar: a grid 9390 twips wide is 624 pixels inside its frame; one whose
    // rows need the 14-pixel scroll bar leaves it out, and each column gives
    // up a pixel for its rounding: 624 - 14 - 11 = 599 pixels over the
    // planning sheet's first grid, 54.45 a column.
    void gridShapes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("shown");
        // 853.6 twips rounds to 854. The shown 599 pixels over 11 columns, 54.45 each, rounds to
        // 54.
        QTest::addRow("planning-0") << 0 << 0 << 15 << 2 << 7 << QList<int>(11, 854) << QList<int>(11, 54);
        // 9390 / 9 = 1043.3 twips; 624 - 14 - 9 = 601 pixels, 66.8 each, shown as 67.
        QTest::addRow("planning-1") << 0 << 1 << 15 << 1 << 4 << QList<int>(9, 1043) << QList<int>(9, 67);
        // 2347.5 to the even neighbour; 606 pixels shared, 151.5 each.
        QTest::addRow("planning-2") << 0 << 2 << 15 << 1 << 4 << QList<int>(4, 2348) << QList<int>(4, 152);
        // 9390 / 5 = 1878 twips exactly; 624 - 14 - 5 = 605 pixels, 121 each.
        QTest::addRow("planning-3") << 0 << 3 << 10 << 2 << 4 << QList<int>(5, 1878) << QList<int>(5, 121);
        QTest::addRow("planning-4") << 0 << 4 << 10 << 1 << 4 << QList<int>(4, 2348) << QList<int>(4, 152);
        // 9390 / 10 = 939 twips; 624 - 14 - 10 = 600 pixels, 60 each.
        QTest::addRow("log-0") << 1 << 0 << 25 << 1 << 1 << QList<int>(10, 939) << QList<int>(10, 60);
        // Ninths of 608 pixels (624 - 14 - 2) are 67.6 and 540.4, shown as 68 and 540.
        QTest::addRow("log-1-ninths") << 1 << 1 << 25 << 1 << 1 << QList<int>{1043, 8347} << QList<int>{68, 540};
        // Three rows need no scroll bar: 624 - 8 pixels.
        QTest::addRow("log-2") << 1 << 2 << 3 << 1 << 7 << QList<int>(8, 1174) << QList<int>(8, 77);
        // Four rows need no scroll bar: 624 - 4 = 620 pixels, 155 each.
        QTest::addRow("sheet-0") << 2 << 0 << 4 << 1 << 4 << QList<int>(4, 2348) << QList<int>(4, 155);
        QTest::addRow("sheet-1") << 2 << 1 << 5 << 1 << 4 << QList<int>(4, 2348) << QList<int>(4, 155);
        // 4575 / 3 = 1525 twips. The halved grid is 303 pixels inside its frame, and 303 - 14 - 3
        // = 286 pixels gives 95.3 each, shown as 95.
        QTest::addRow("sheet-2") << 2 << 2 << 6 << 1 << 4 << QList<int>(3, 1525) << QList<int>(3, 95);
        // 2287.5 to the even neighbour.
        QTest::addRow("sheet-3") << 2 << 3 << 14 << 1 << 4 << QList<int>(2, 2288) << QList<int>(2, 144);
        // 303 - 14 - 2 = 287 pixels, 143.5 each, shown as 144, the even neighbour.
        QTest::addRow("sheet-4") << 2 << 4 << 20 << 1 << 4 << QList<int>(2, 2288) << QList<int>(2, 144);
    }
    void gridShapes()
    {
        QFETCH(int, item);
        QFETCH(int, grid);
        QFETCH(int, rows);
        QFETCH(int, fixedRows);
        QFETCH(int, alignment);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, shown);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[item]));
            const Grid &g = *form.Dgrid[grid];
            // The column count is taken from the length of the expected width list.
            QCOMPARE(g.Cols(), static_cast<int>(widths.size()));
            QCOMPARE(g.Rows(), rows);
            QCOMPARE(g.FixedRows(), fixedRows);
            // No document has fixed columns; labels down column 0 are ordinary cells.
            QCOMPARE(g.FixedCols(), 0);
            QCOMPARE(Widths(g), widths);
            QCOMPARE(ShownWidths(g), shown);
            for (int c = 0; c < g.Cols(); ++c) {
                QCOMPARE(g.ColAlignment(c), alignment);
                // Heading cells share the alignment of their column's ordinary cells.
                QCOMPARE(g.FixedAlignment(c), alignment);
            }
        });
    }

    // Every heading of the three documents, word for word; "" an emptied
    // cell. Each row gives texts along a row from column 0, or down a column
    // from a row.
    void headings_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("grid");
        QTest::addColumn<bool>("alongRow");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("planning-0-row-0") << 0 << 0 << true << 0 << 0
                                          << QStringList{"ETD", "Time", "", "AM", "", "AM", "", "PM", "", "PM", ""};
        QTest::addRow("planning-0-row-1") << 0 << 0 << true << 1 << 0
                                          << QStringList{"ETA", "UTC", "Action", "HW", "Height", "LW", "Height",
                                                         "HW", "Height", "LW", "Height"};
        QTest::addRow("planning-1") << 0 << 1 << true << 0 << 0
                                    << QStringList{"Waypoint", "Lat", "Long", "Waypoint", "Lat", "Long", "Waypoint",
                                                   "Lat", "Long"};
        QTest::addRow("planning-2") << 0 << 2 << true << 0 << 0 << QStringList{"Time", "Area", "Wind", "Weather"};
        QTest::addRow("planning-3-row-0") << 0 << 3 << true << 0 << 0
                                          << QStringList{"Forecast", "VHF", "Local", "Area", ""};
        QTest::addRow("planning-3-row-1") << 0 << 3 << true << 1 << 0
                                          << QStringList{"Centre", "Channels", "Time", "Time", "MMSI"};
        QTest::addRow("planning-4") << 0 << 4 << true << 0 << 0 << QStringList{"Date", "Skipper", "Crew", "Charts"};
        QTest::addRow("log-0") << 1 << 0 << true << 0 << 0
                               << QStringList{"Time", "Engine", "Log", "Depth", "Baro", "Wind", "Weather", "Lat",
                                              "Long", "Course"};
        QTest::addRow("log-1") << 1 << 1 << true << 0 << 0 << QStringList{"Time", "Notes"};
        QTest::addRow("log-2") << 1 << 2 << true << 0 << 0
                               << QStringList{"Total", "Sailing Hours", "Distance", "Engine Hours", "Distance", "Speed",
                                              "Fuel", "Water"};
        QTest::addRow("log-2-column-0") << 1 << 2 << false << 1 << 0 << QStringList{"Today", "Cumulative"};
        QTest::addRow("sheet-0") << 2 << 0 << true << 0 << 0
                                 << QStringList{"ETD UTC", "Wind Direction", "Leeway", "Tidal Diamond"};
        QTest::addRow("sheet-1") << 2 << 1 << true << 0 << 0 << QStringList{"Tide", "State", "Time UTC", "Height"};
        QTest::addRow("sheet-1-column-0") << 2 << 1 << false << 1 << 0 << QStringList{"Previous", "", "Next", ""};
        QTest::addRow("sheet-1-column-1") << 2 << 1 << false << 1 << 1 << QStringList{"LW", "HW", "LW", "HW"};
        QTest::addRow("sheet-2") << 2 << 2 << true << 0 << 0 << QStringList{"", "", "Degrees"};
        QTest::addRow("sheet-2-column-0") << 2 << 2 << false << 1 << 0 << QStringList{"C", "A", "D", "E", "T"};
        QTest::addRow("sheet-2-column-1") << 2 << 2 << false << 1 << 1 << QStringList{"C", "D", "M", "V", "T"};
        QTest::addRow("sheet-3") << 2 << 3 << true << 0 << 0 << QStringList{"Time UTC", "Tide"};
        QTest::addRow("sheet-3-column-1") << 2 << 3 << false << 1 << 1
                                          << QStringList{"-6", "-5", "-4", "-3", "-2", "-1", "HW", "+1", "+2", "+3",
                                                         "+4", "+5", "+6"};
        QTest::addRow("sheet-4") << 2 << 4 << true << 0 << 0 << QStringList{"Method", "Result"};
    }
    void headings()
    {
        QFETCH(int, item);
        QFETCH(int, grid);
        QFETCH(bool, alongRow);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QStringList, texts);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            // From another document first, so that nothing is left over.
            QVERIFY(Choose(form.Dmenu[(item + 1) % 3]));
            FillEveryCell(form);
            QVERIFY(Choose(form.Dmenu[item]));
            const Grid &g = *form.Dgrid[grid];
            QStringList actual;
            for (int i = 0; i < texts.size(); ++i)
                actual << (alongRow ? g.TextMatrix(row, col + i) : g.TextMatrix(row + i, col));
            QCOMPARE(actual, texts);
        });
    }

    // Cells that no heading names are empty in every grid of every document,
    // whatever the document before held.
    void otherCellsBlank_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("item");
        // All nine pairs, including each document laid out twice in a row.
        for (int before = 0; before < 3; ++before)
            for (int item = 0; item < 3; ++item)
                QTest::addRow("%d-then-%d", before, item) << before << item;
    }
    void otherCellsBlank()
    {
        QFETCH(int, before);
        QFETCH(int, item);
        // The document laid out on a window that never held anything.
        QList<QStringList> expected;
        // The expected texts come from a window that never held anything.
        OpenedModally<DocumentForm>([&](DocumentForm &blank) {
            QVERIFY(Choose(blank.Dmenu[item]));
            expected = Texts(blank);
        });
        // Drops the first window, so the second run starts from a fresh one rather than the window
        // that already laid out this document.
        Forms::DestroyAll();
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[before]));
            FillEveryCell(form);
            QVERIFY(Choose(form.Dmenu[item]));
            QCOMPARE(Texts(form), expected);
            for (const QStringList &grid : expected)
                QVERIFY(!grid.contains(QStringLiteral("entry")));
        });
    }

    void choosingADocumentMovesTheCheckMark()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[1]));
            QVERIFY(!form.Dmenu[0]->isChecked());
            QVERIFY(form.Dmenu[1]->isChecked());
            QVERIFY(!form.Dmenu[2]->isChecked());
            // Choosing the log sets the document type to 2.
            QCOMPARE(form.Doc.Type(), 2L);
            // The item already checked keeps its mark when chosen again.
            QVERIFY(Choose(form.Dmenu[1]));
            QVERIFY(form.Dmenu[1]->isChecked());
            QVERIFY(Choose(form.Dmenu[2]));
            // Choosing the navigation sheet sets the document type to 4.
            QCOMPARE(form.Doc.Type(), 4L);
            QVERIFY(form.Dmenu[2]->isChecked());
            QVERIFY(!form.Dmenu[1]->isChecked());
        });
    }

    // Rows 2 to 24 of the log filled, then the planning sheet: its first
    // grid has its two heading rows and 13 empty rows.
    void logEntriesGoneAfterPlanningSheet()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[1]));
            Grid &log = *form.Dgrid[0];
            // Rows 2 to 24 of the log's 25 rows, across all 10 of its columns.
            for (int r = 2; r < 25; ++r)
                for (int c = 0; c < 10; ++c)
                    log.SetTextMatrix(r, c, QStringLiteral("x"));
            QVERIFY(Choose(form.Dmenu[0]));
            Grid &first = *form.Dgrid[0];
            // The same grid object serves as grid 0 for every document, and it shrinks from 25
            // rows to 15.
            QCOMPARE(&first, &log);
            QCOMPARE(first.Rows(), 15);
            QCOMPARE(first.TextMatrix(1, 0), QString("ETA"));
            for (int r = 2; r < 15; ++r)
                for (int c = 0; c < 11; ++c)
                    QVERIFY2(first.TextMatrix(r, c).isEmpty(), qPrintable(QString("%1,%2").arg(r).arg(c)));
        });
    }

    void sameDocumentAgainIsBlank()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[2]));
            form.Dgrid[3]->SetTextMatrix(1, 0, QStringLiteral("0600"));
            form.Dgrid[0]->SetTextMatrix(2, 1, QStringLiteral("SW 4"));
            QVERIFY(Choose(form.Dmenu[2]));
            // Laying out the same document again empties the cells typed into.
            QVERIFY(form.Dgrid[3]->TextMatrix(1, 0).isEmpty());
            QVERIFY(form.Dgrid[0]->TextMatrix(2, 1).isEmpty());
            // Column 1 of the tide grid gets its label back; "-6" is its first.
            QCOMPARE(form.Dgrid[3]->TextMatrix(1, 1), QString("-6"));
        });
    }

    // After the navigation sheet's narrowed and moved grids, every grid of
    // the next document but grid 0 is new and at full width.
    void afterNavigationSheetGridsAreFullWidth()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[2]));
            QVERIFY(Choose(form.Dmenu[0]));
            for (int i = 1; i <= 4; ++i) {
                // Grids 1 to 4 all return to the left edge and full width.
                QCOMPARE(ControlLeft(*form.Dgrid[i]), 120);
                QCOMPARE(ControlWidth(*form.Dgrid[i]), 9390);
                QCOMPARE(ControlHeight(*form.Dgrid[i]), 1335);
            }
            // Grid 4 sits where the planning layout puts it, 4 x 1455 + 120 down.
            QCOMPARE(ControlTop(*form.Dgrid[4]), 5940);
        });
    }

    // A type the program never passes: grid 0 alone, as it was.
    void unknownTypeKeepsGridZero()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            form.Dgrid[0]->SetTextMatrix(5, 2, QStringLiteral("kept"));
            // Called directly, since no menu item passes type 3.
            form.BuildScreen(3);
            QCOMPARE(form.Doc.Type(), 3L);
            QCOMPARE(form.Dgrid.UBound(), 0);
            QCOMPARE(form.Dgrid[0]->Rows(), 15);
            QCOMPARE(form.Dgrid[0]->TextMatrix(5, 2), QString("kept"));
            // Grid 0's top and height plus the same 840 below the last grid seen in every outer
            // height.
            QCOMPARE(form.OuterHeight(), 120 + 1335 + 840);
        });
    }

    // The input box: prompt, the column's row-0 heading as title, the
    // cell's text offered; what comes back.
    void editGrid_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addRow("log-time") << 1 << 0 << 3 << 0 << "Time"
                                  << "" << "0830" << "0830";
        // The upper of two heading rows titles the box.
        QTest::addRow("planning-upper-heading") << 0 << 0 << 4 << 3 << "AM"
                                                << "" << "0412" << "0412";
        // An empty heading gives an empty title.
        QTest::addRow("planning-empty-heading") << 0 << 0 << 4 << 2 << ""
                                                << "" << "Depart" << "Depart";
        // Column 1 of the tide grid holds -6 in row 1, -5 in row 2, -4 in row 3, so row 4 offers
        // "-3".
        QTest::addRow("sheet-tide-column") << 2 << 3 << 4 << 1 << "Tide"
                                           << "-3" << "-3" << "-3";
        QTest::addRow("sheet-time-column") << 2 << 3 << 4 << 0 << "Time UTC"
                                           << "" << "1015" << "1015";
        // A label in an ordinary row can be overwritten.
        QTest::addRow("log-label-overwritten") << 1 << 2 << 1 << 0 << "Total"
                                               << "Today" << "Day 1" << "Day 1";
        // A single blank is an answer, not an empty one, so it replaces the label.
        QTest::addRow("single-blank-replaces") << 1 << 2 << 2 << 0 << "Total"
                                               << "Cumulative" << " " << " ";
        // Cancelling, or an empty answer, leaves the cell alone.
        QTest::addRow("empty-answer-keeps") << 2 << 1 << 1 << 1 << "State"
                                            << "LW" << "" << "LW";
    }
    void editGrid()
    {
        QFETCH(int, item);
        QFETCH(int, grid);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, title);
        QFETCH(QString, offered);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[item]));
            Grid &g = *form.Dgrid[grid];
            answer = typed;
            // The handler records the box the click opens and answers with typed.
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CellCentre(g, row, col));
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].prompt, QString("Enter New Value"));
            QCOMPARE(boxes[0].title, title);
            QCOMPARE(boxes[0].defaultText, offered);
            QCOMPARE(g.TextMatrix(row, col), result);
        });
    }

    // A click on a cell of a grid other than grid 0 opens the box for that
    // grid's cell.
    void clickOnCellEdits()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[2]));
            // Waits until the window is shown, so the click reaches a laid-out viewport at the
            // pixel sizes CellCentre uses.
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            Grid &g = *form.Dgrid[3];
            answer = QStringLiteral("1142");
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CellCentre(g, 2, 0));
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, QString("Time UTC"));
            QCOMPARE(g.TextMatrix(2, 0), QString("1142"));
            // Only the clicked grid changes; grid 4's cell at the same place stays empty.
            QVERIFY(form.Dgrid[4]->TextMatrix(2, 0).isEmpty());
            // Typing into the grid edits nothing.
            g.setFocus();
            // Plain typing opens no box and changes no cell.
            QTest::keyClicks(&g, "99");
            QCOMPARE(g.TextMatrix(2, 0), QString("1142"));
            QCOMPARE(boxes.size(), 1);
        });
    }

    // Without a mouse: Tab reaches the navigation sheet's tide grid, the
    // arrows walk to a cell and Enter or F2 offers it as a click does, titled
    // by its column; the arrows go on to the next column's cell.
    void keysEditTheCurrentCell_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("return") << int(Qt::Key_Return);
        QTest::addRow("keypad-enter") << int(Qt::Key_Enter);
        QTest::addRow("f2") << int(Qt::Key_F2);
    }
    void keysEditTheCurrentCell()
    {
        QFETCH(int, key);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[2]));
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            Grid &g = *form.Dgrid[3];
            const auto press = [&](int k) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &form, Qt::Key(k));
            };
            // At most ten Tabs, so the loop ends even if the focus order never reaches grid 3; the
            // comparison after it then fails.
            for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != &g; ++tabs)
                press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &g);
            // Down, Down, Up is one row down on balance. Ending on row 2 means the current cell
            // starts on row 1, the first row under the heading.
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            press(Qt::Key_Up);
            answer = QStringLiteral("1142");
            press(key);
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, QString("Time UTC"));
            QCOMPARE(g.TextMatrix(2, 0), QString("1142"));
            press(Qt::Key_Right);
            // An empty answer keeps the offered "-5", which is row 2's label in the tide column.
            answer.clear();
            press(key);
            QCOMPARE(boxes.size(), 2);
            QCOMPARE(boxes[1].title, QString("Tide"));
            QCOMPARE(boxes[1].defaultText, QString("-5"));
            QCOMPARE(g.TextMatrix(2, 1), QString("-5"));
            // The box gives the focus back to the grid, so the keys go on working.
            QCOMPARE(QApplication::focusWidget(), &g);
        });
    }

    // The first grid of the passage planning sheet is right-aligned: an
    // entry wider than its cell shows its beginning, as a left-aligned one
    // does, and one that fits keeps to the right.
    void wideEntryShowsItsBeginning_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("asLeft");
        QTest::addRow("wider-than-the-cell") << "0830 Leave Hamble" << true;
        QTest::addRow("fits") << "0830" << false;
    }
    void wideEntryShowsItsBeginning()
    {
        QFETCH(QString, entry);
        QFETCH(bool, asLeft);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            Grid &g = *form.Dgrid[0];
            // These two lines hold the preconditions: column 2 is right-aligned, and the long
            // entry is wider than it.
            QCOMPARE(g.ColAlignment(2), int(Grid::AlignRight));
            QVERIFY(QFontMetrics(g.font()).horizontalAdvance("0830 Leave Hamble") > g.ColPixels(2));
            answer = entry;
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CellCentre(g, 2, 2));
            QCOMPARE(g.TextMatrix(2, 2), entry);
            const QPoint centre = CellCentre(g, 2, 2);
            // One pixel in from each edge and three narrower, so the grid lines fall outside the
            // grab. The same area is grabbed before and after switching the column to left
            // alignment.
            const QRect cell(centre.x() - g.ColPixels(2) / 2 + 1, centre.y() - Twips::ToPixelsY(g.RowHeight(2)) / 2 + 1,
                             g.ColPixels(2) - 3, Twips::ToPixelsY(g.RowHeight(2)) - 3);
            const QImage shown = g.viewport()->grab(cell).toImage();
            g.SetColAlignment(2, Grid::AlignLeft);
            const QImage left = g.viewport()->grab(cell).toImage();
            // Equal images mean the text is drawn just as it would be if left-aligned.
            QCOMPARE(shown == left, asLeft);
        });
    }

    void printMe_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<long>("mode");
        // The print mode CopyForm receives for each document.
        QTest::addRow("passage-planning") << 0 << 2L;
        QTest::addRow("passage-log") << 1 << 3L;
        QTest::addRow("navigation-sheet") << 2 << 4L;
    }
    void printMe()
    {
        QFETCH(int, item);
        QFETCH(long, mode);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[item]));
            form.Dgrid[0]->SetTextMatrix(3, 1, QStringLiteral("kept"));
            // Arms the watcher before the menu item opens the print dialog; armed afterwards, it
            // could miss the dialog.
            CloseThePrintDialog();
            QVERIFY(Choose(form.Fmenu[0]));
            QCOMPARE(printed, QList<long>{mode});
            // Printing leaves the entries in the grid untouched.
            QCOMPARE(form.Dgrid[0]->TextMatrix(3, 1), QString("kept"));
        });
    }

    void printMeWithUnknownTypeOpensNothing()
    {
        // The body receives the list of other windows opened while it runs.
        OpenedNotingOthers<DocumentForm>([](DocumentForm &form, const QStringList &opened) {
            form.BuildScreen(3);
            form.PrintMe();
            // Lets any queued opening happen before the list is checked.
            QCoreApplication::processEvents();
            QCOMPARE(opened, QStringList());
        });
    }

    void quitAndReopenIsBlankPlanningSheet()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[1]));
            form.Dgrid[1]->SetTextMatrix(4, 1, QStringLiteral("Reefed"));
            // The typed entry brings up the question, and the default Yes reply lets the window
            // unload.
            QVERIFY(Choose(form.Fmenu[1]));
            QVERIFY(!form.IsLoaded());
            QVERIFY(!form.isVisible());
        });
        // Reopened, the form is back to the planning sheet with five grids and no entries.
        OpenedModally<DocumentForm>([](DocumentForm &form) {
            QCOMPARE(form.Doc.Type(), 1L);
            QVERIFY(form.Dmenu[0]->isChecked());
            QVERIFY(!form.Dmenu[1]->isChecked());
            QCOMPARE(form.Dgrid.UBound(), 4);
            QCOMPARE(form.Dgrid[1]->TextMatrix(0, 0), QString("Waypoint"));
            QVERIFY(form.Dgrid[1]->TextMatrix(4, 1).isEmpty());
        });
    }

    // What was typed is not thrown away unasked: another document, the same
    // one again, Quit and the close box each ask first, naming the
    // document; No keeps the entries and the window as they were. With
    // nothing typed nothing is asked.
    void typedEntriesAskFirst_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("yesNo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        // The answers are stored as ints so they can be compared with reply.
        const int no = MsgBoxAnswer::No;
        const int yes = MsgBoxAnswer::Yes;
        QTest::addRow("planning-to-log-by-mouse-no") << 0 << "mouse" << 1 << true << no << "Passage Planning" << true;
        QTest::addRow("planning-to-log-by-mouse-yes") << 0 << "mouse" << 1 << true << yes << "Passage Planning" << false;
        QTest::addRow("log-to-sheet-by-keyboard-no") << 1 << "keys" << 2 << true << no << "Passage Log" << true;
        QTest::addRow("sheet-to-planning-by-keyboard-yes")
            << 2 << "keys" << 0 << true << yes << "Navigation Sheet" << false;
        QTest::addRow("same-document-again-no") << 0 << "mouse" << 0 << true << no << "Passage Planning" << true;
        QTest::addRow("quit-no") << 1 << "quit" << 0 << true << no << "Passage Log" << true;
        QTest::addRow("quit-yes") << 1 << "quit" << 0 << true << yes << "Passage Log" << false;
        QTest::addRow("close-box-no") << 2 << "close" << 0 << true << no << "Navigation Sheet" << true;
        QTest::addRow("close-box-yes") << 2 << "close" << 0 << true << yes << "Navigation Sheet" << false;
        QTest::addRow("nothing-typed-switch") << 0 << "mouse" << 2 << false << no << "" << false;
        QTest::addRow("nothing-typed-quit") << 0 << "quit" << 0 << false << no << "" << false;
        QTest::addRow("nothing-typed-close-box") << 1 << "close" << 0 << false << no << "" << false;
    }
    void typedEntriesAskFirst()
    {
        QFETCH(int, item);
        QFETCH(QString, action);
        QFETCH(int, target);
        QFETCH(bool, typed);
        QFETCH(int, yesNo);
        QFETCH(QString, name);
        QFETCH(bool, kept);
        // Maps a menu index to its document type: 0 to 1, 1 to 2, 2 to 4.
        static constexpr long Types[] = {1, 2, 4};
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            QVERIFY(Choose(form.Dmenu[item]));
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            Grid &first = *form.Dgrid[0];
            if (typed) {
                answer = QStringLiteral("0830 Leave");
                // The entry goes in through a click and the input box, as a user would type it.
                QTest::mouseClick(first.viewport(), Qt::LeftButton, {}, CellCentre(first, 2, 0));
                QCOMPARE(first.TextMatrix(2, 0), QString("0830 Leave"));
            }
            reply = yesNo;
            if (action == "mouse")
                QVERIFY(Choose(form.Dmenu[target]));
            else if (action == "keys")
                ChooseByKeys(form, Qt::Key_D, QString("PLN").at(target).unicode());
            else if (action == "quit")
                ChooseByKeys(form, Qt::Key_F, Qt::Key_Q);
            else
                CloseBox(form);
            // Closed at the end by its close box, the window lets what is
            // left go.
            reply = MsgBoxAnswer::Yes;

            if (typed) {
                QCOMPARE(questions.size(), 1);
                QCOMPARE(questions[0].prompt, "Your Entries In The " + name + " Will Be Lost, Continue Anyway");
                // DefaultButton2 makes the second button, No, the default (see
                // questionKeepsEntriesByDefault).
                QCOMPARE(questions[0].style, MsgBoxStyle::YesNo + MsgBoxStyle::Question + MsgBoxStyle::DefaultButton2);
                QCOMPARE(questions[0].title, QString("Help"));
            } else {
                QCOMPARE(questions.size(), 0);
            }
            if (kept) {
                QVERIFY(form.IsLoaded());
                QVERIFY(form.isVisible());
                QCOMPARE(form.Doc.Type(), Types[item]);
                for (int i = 0; i < 3; ++i)
                    QCOMPARE(form.Dmenu[i]->isChecked(), i == item);
                QCOMPARE(form.Dgrid[0]->TextMatrix(2, 0), QString("0830 Leave"));
            } else if (action == "mouse" || action == "keys") {
                QCOMPARE(form.Doc.Type(), Types[target]);
                QVERIFY(form.Dmenu[target]->isChecked());
                QVERIFY(form.Dgrid[0]->TextMatrix(2, 0).isEmpty());
            } else {
                QVERIFY(!form.isVisible());
            }
        });
        // Closed, the window is unloaded once its wait has ended.
        if (!kept && (action == "quit" || action == "close"))
            QVERIFY(!FormInstance<DocumentForm>().IsLoaded());
    }

    // The question as the program shows it, answered by keys: Enter and Esc
    // keep the entries and the window; only Yes, chosen by its letter or by
    // moving to it, lets them go.
    void questionKeepsEntriesByDefault_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("kept");
        QTest::addRow("return-keeps") << QList<int>{Qt::Key_Return} << true;
        QTest::addRow("keypad-enter-keeps") << QList<int>{Qt::Key_Enter} << true;
        QTest::addRow("escape-keeps") << QList<int>{Qt::Key_Escape} << true;
        QTest::addRow("space-keeps") << QList<int>{Qt::Key_Space} << true;
        QTest::addRow("letter-y-lets-go") << QList<int>{Qt::Key_Y} << false;
        QTest::addRow("back-tab-to-yes-and-return-lets-go") << QList<int>{Qt::Key_Backtab, Qt::Key_Return} << false;
    }
    void questionKeepsEntriesByDefault()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, kept);
        // A real message box instead of the recorder, so keys can reach its buttons.
        SetMsgBoxHandler(ShowMessageBox);
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            Grid &first = *form.Dgrid[0];
            answer = QStringLiteral("0830 Leave");
            QTest::mouseClick(first.viewport(), Qt::LeftButton, {}, CellCentre(first, 2, 0));
            QCOMPARE(first.TextMatrix(2, 0), QString("0830 Leave"));
            QString asked;
            // The keys go to the box once it is in front, with the keyboard.
            auto box = [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); };
            // Waits until the modal box is the active window, then sends each key to the focused
            // widget inside the box, or to the box itself. Keypad Enter gets the keypad modifier
            // so it differs from Return.
            WhenReady(
                &form, [&] { return box() && QApplication::activeWindow() == box(); },
                [&] {
                    asked = box()->text();
                    for (int key : keys) {
                        QWidget *focus = QApplication::focusWidget();
                        QTest::keyClick(focus && focus->window() == box() ? focus : box(), Qt::Key(key),
                                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                    }
                });
            // Quit brings up the question; the callback armed above answers it while the box
            // waits.
            ChooseByKeys(form, Qt::Key_F, Qt::Key_Q);
            // Closed at the end by its close box, the window lets what is
            // left go.
            SetMsgBoxHandler([](const MsgBoxCall &) { return MsgBoxAnswer::Yes; });
            QCOMPARE(asked, QString("Your Entries In The Passage Planning Will Be Lost, Continue Anyway"));
            // The keys closed the box whichever button they chose.
            QVERIFY(!box());
            QCOMPARE(form.IsLoaded(), kept);
            if (kept)
                QCOMPARE(first.TextMatrix(2, 0), QString("0830 Leave"));
        });
    }

    // Closed after the user let the entries go, the window opens again on a
    // blank planning sheet without asking about the entries it lost.
    void reopeningAfterLettingEntriesGoAsksNothing()
    {
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            // A cell set directly, not through the input box, still counts as an entry: the
            // question count below is 1.
            form.Dgrid[2]->SetTextMatrix(3, 1, QStringLiteral("NW 5"));
            QVERIFY(Choose(form.Fmenu[1]));
            QCOMPARE(questions.size(), 1);
            QVERIFY(!form.IsLoaded());
            QVERIFY(!form.isVisible());
        });
        OpenedModally<DocumentForm>([&](DocumentForm &form) {
            // Still 1: reopening asked nothing.
            QCOMPARE(questions.size(), 1);
            QVERIFY(form.Dgrid[2]->TextMatrix(3, 1).isEmpty());
        });
    }

private:
    // Alt and the menu's letter, then the item's letter in the menu.
    static void ChooseByKeys(DocumentForm &form, Qt::Key menuLetter, int itemLetter)
    {
        // Alt and the letter go to the focused widget, or to the form if nothing has focus.
        // QTRY_VERIFY waits for the menu to pop up before the item's letter goes to it.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, menuLetter, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(itemLetter));
    }

    // Heading cells are filled too, so every cell must be reset by the next layout.
    static void FillEveryCell(DocumentForm &form)
    {
        for (int i = 0; i <= form.Dgrid.UBound(); ++i) {
            Grid &g = *form.Dgrid[i];
            for (int r = 0; r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    g.SetTextMatrix(r, c, QStringLiteral("entry"));
        }
    }

    // Every cell of each grid, row by row, one list per grid.
    static QList<QStringList> Texts(const DocumentForm &form)
    {
        QList<QStringList> texts;
        for (int i = 0; i <= form.Dgrid.UBound(); ++i) {
            const Grid &g = *form.Dgrid[i];
            QStringList cells;
            for (int r = 0; r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    cells << g.TextMatrix(r, c);
            texts << cells;
        }
        return texts;
    }

    // Every input-box call since init, in order.
    QList<InputBoxCall> boxes;
    // What the input box returns to the form.
    QString answer;
    // Every message-box call since init, in order.
    QList<MsgBoxCall> questions;
    // What the recording message-box handler returns.
    int reply = MsgBoxAnswer::Yes;
    // The documents the print dialog was opened for, each closed at once.
    QList<long> printed;
    // Records the PrintMode of the CopyForm that the print menu item shows.
    void CloseThePrintDialog()
    {
        WhenShown(FormInstance<CopyForm>(), [this](Form &copy) { printed << static_cast<CopyForm &>(copy).PrintMode; });
    }
};

// The widgets need a full application object, unlike the GUI-less schema test.
QTEST_MAIN(TestDocumentForm)
#include "tst_documentform.moc"
