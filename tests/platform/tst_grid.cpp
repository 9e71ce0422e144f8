/*
 * Drives a Grid widget through Qt Test. Each private slot builds a grid inside a fresh 800 x 600
 * window and sets counts, sizes, alignments or colours through the grid's setters. It then checks
 * the getters, the pixels grabbed from the viewport, or the signals and current cell after
 * synthetic mouse and key events. init and cleanup bracket every test: they reset program state
 * and fix 15 twips to a pixel, so the twip sizes used below map to whole pixels (1500 twips is 100
 * px). Data-driven tests pair a _data slot that adds named rows with a slot that fetches them by
 * column name.
 */
#include "ProgramState.h"

#include "platform/graphics/Colour.h"
#include "platform/graphics/Twips.h"
#include "platform/window/ControlArray.h"
#include "platform/window/Controls.h"
#include "platform/window/Grid.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {
// Colour longs passed to the grid's colour setters and compared with RgbToBgr of grabbed pixels,
// so they are in the form RgbToBgr yields.
constexpr long Red = 255;
constexpr long Yellow = 65535;

// Gives each cell a text that names its place: row 2, column 1 gives "2,1". Reshape and error
// tests can then tell whether a text stayed in its cell.
QString CellName(int r, int c)
{
    return QStringLiteral("%1,%2").arg(r).arg(c);
}

// Names only the cells of the grid's present shape; any cells added later start empty, which the
// reshape test relies on.
void FillNames(Grid &grid)
{
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            grid.SetTextMatrix(r, c, CellName(r, c));
}

// The box around the dark pixels (text, not the light grid lines) of an image.
QRect InkBox(const QImage &image)
{
    // Starts as a null rectangle and grows by OR-ing in each 1 x 1 dark pixel. An image with no
    // pixel darker than grey 100 therefore gives an empty box, which the drawing tests reject.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts from a default 2 x 2 grid in a new
    // window.
    void init()
    {
        ResetProgramState();
        // Every pixel expectation in this class rests on this scale: 450 twips is 30 px, 3000
        // twips is 200 px.
        Twips::SetTwipsPerPixel(15, 15);
        window = new QWidget;
        window->resize(800, 600);
        grid = new Grid(window);
    }
    // Runs after every test, including a failed one. Deleting the window disposes of it before the
    // next init, and program state is reset again.
    void cleanup()
    {
        delete window;
        ResetProgramState();
    }

    // Default shape: row 0 is the only fixed row, and the current cell is the first ordinary row
    // at column 0.
    void startsAsTwoByTwoWithOneHeadingRow()
    {
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->Cols(), 2);
        QCOMPARE(grid->FixedRows(), 1);
        QCOMPARE(grid->FixedCols(), 0);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 0);
        QCOMPARE(grid->LeftCol(), 0);
        QVERIFY(grid->TextMatrix(1, 1).isEmpty());
    }

    // A 4 x 3 grid with every cell named, then reshaped: the cells inside both
    // shapes keep their names; growing back brings nothing dropped back.
    void countsKeepRemainingTexts_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        // fewer-rows cuts 4 x 3 to 2 x 3. After growing back to 6 x 5, only rows 0-1 and columns
        // 0-2 still hold names.
        QTest::addRow("fewer-rows") << 1 << 2 << 3;
        QTest::addRow("fewer-columns") << 1 << 4 << 1;
        QTest::addRow("more-of-both") << 1 << 6 << 5;
        // Fixed rows to 0, then one row: only row 0 is left.
        QTest::addRow("one-ordinary-row") << 0 << 1 << 3;
    }
    // The first loop expects a name only where a cell lies inside both the 4 x 3 shape and the new
    // one. The second loop regrows to 6 x 5 and expects names only inside min(rows, 4) x min(cols,
    // 3). For one-ordinary-row that is 1 x 3, so rows 1-3 come back empty.
    void countsKeepRemainingTexts()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, rows);
        QFETCH(int, cols);
        grid->SetRows(4);
        grid->SetCols(3);
        FillNames(*grid);
        // Fixed rows are set before the row count, because the grid rejects a row count below its
        // fixed rows, as badValuesThrow checks.
        grid->SetFixedRows(fixedRows);
        grid->SetRows(rows);
        grid->SetCols(cols);
        QCOMPARE(grid->Rows(), rows);
        QCOMPARE(grid->Cols(), cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                QCOMPARE(grid->TextMatrix(r, c), (r < 4 && c < 3) ? CellName(r, c) : QString());
        grid->SetRows(6);
        grid->SetCols(5);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(grid->TextMatrix(r, c),
                         (r < std::min(rows, 4) && c < std::min(cols, 3)) ? CellName(r, c) : QString());
    }

    // Every bad value throws and leaves the grid as it was.
    void badValuesThrow_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char *op : {"rows-0", "rows-below-fixed", "cols-0", "fixed-rows-above-rows", "fixed-rows-negative",
                               "fixed-cols-above-cols", "text-row-beyond", "text-col-negative", "col-width-negative",
                               "col-width-beyond", "row-height-beyond", "current-row-beyond", "current-col-negative",
                               "left-col-in-heading-column", "left-col-beyond", "alignment-beyond"})
            QTest::addRow("%s", op) << QString(op);
    }
    // The setup is 3 x 3 with two fixed rows and one fixed column. Each lambda breaks exactly one
    // range: index 3 is one past the last row or column, and left column 0 lies in the heading
    // column.
    void badValuesThrow()
    {
        QFETCH(QString, operation);
        grid->SetRows(3);
        grid->SetCols(3);
        grid->SetFixedRows(2);
        grid->SetFixedCols(1);
        FillNames(*grid);
        const std::map<QString, std::function<void()>> operations{
            {"rows-0", [&] { grid->SetRows(0); }},
            {"rows-below-fixed", [&] { grid->SetRows(1); }},
            {"cols-0", [&] { grid->SetCols(0); }},
            {"fixed-rows-above-rows", [&] { grid->SetFixedRows(4); }},
            {"fixed-rows-negative", [&] { grid->SetFixedRows(-1); }},
            {"fixed-cols-above-cols", [&] { grid->SetFixedCols(4); }},
            {"text-row-beyond", [&] { grid->SetTextMatrix(3, 0, "x"); }},
            {"text-col-negative", [&] { grid->TextMatrix(0, -1); }},
            {"col-width-negative", [&] { grid->SetColWidth(0, -1); }},
            {"col-width-beyond", [&] { grid->SetColWidth(3, 100); }},
            {"row-height-beyond", [&] { grid->RowHeight(3); }},
            {"current-row-beyond", [&] { grid->SetRow(3); }},
            {"current-col-negative", [&] { grid->SetCol(-1); }},
            {"left-col-in-heading-column", [&] { grid->SetLeftCol(0); }},
            {"left-col-beyond", [&] { grid->SetLeftCol(3); }},
            {"alignment-beyond", [&] { grid->SetColAlignment(3, Grid::AlignRight); }},
        };
        // Each bad call must throw std::out_of_range. The checks after it require counts and every
        // name unchanged, so a setter must check its value before altering anything.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, operations.at(operation)());
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->Cols(), 3);
        QCOMPARE(grid->FixedRows(), 2);
        QCOMPARE(grid->FixedCols(), 1);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(grid->TextMatrix(r, c), CellName(r, c));
    }

    // Rows start one line high, the same for every row. A size or alignment set on one row or
    // column leaves the others at their defaults, and AlignLeft is the default for both ordinary
    // and fixed alignment. A column width of 0 is accepted.
    void sizesAndAlignmentsAreKeptPerColumnAndRow()
    {
        grid->SetRows(3);
        grid->SetCols(3);
        const int line = grid->RowHeight(0);
        QVERIFY(line > 0);
        QCOMPARE(grid->RowHeight(2), line);
        grid->SetRowHeight(2, 1234);
        grid->SetColWidth(1, 0);
        grid->SetColWidth(2, 4567);
        grid->SetColAlignment(1, Grid::AlignRight);
        grid->SetFixedAlignment(1, Grid::AlignCentre);
        QCOMPARE(grid->RowHeight(1), line);
        QCOMPARE(grid->RowHeight(2), 1234);
        QCOMPARE(grid->ColWidth(1), 0);
        QCOMPARE(grid->ColWidth(2), 4567);
        QCOMPARE(grid->ColAlignment(1), Grid::AlignRight);
        QCOMPARE(grid->FixedAlignment(1), Grid::AlignCentre);
        QCOMPARE(grid->ColAlignment(2), Grid::AlignLeft);
        QCOMPARE(grid->FixedAlignment(2), Grid::AlignLeft);
    }

    // A row keeps the height of one line of the font it shows.
    void unsetRowHeightFollowsTheFont()
    {
        // RowHeight is in twips. Going from a 10 px to a 30 px font adds 20 px, and the check asks
        // for at least 15 px (15 x 15 = 225 twips) more, leaving slack for font metrics.
        QFont small = grid->font();
        small.setPixelSize(10);
        grid->setFont(small);
        const int smallLine = grid->RowHeight(0);
        QFont large = small;
        large.setPixelSize(30);
        grid->setFont(large);
        QVERIFY2(grid->RowHeight(0) >= smallLine + 15 * 15, qPrintable(QString::number(grid->RowHeight(0))));
    }

    // Shrinking from 5 x 4 to 3 x 2 must pull the current cell from (4, 3) to the new last cell
    // (2, 1), and SetText then writes there.
    void currentCellFollowsShrinkingGrid()
    {
        grid->SetRows(5);
        grid->SetCols(4);
        grid->SetRow(4);
        grid->SetCol(3);
        grid->SetText("last");
        QCOMPARE(grid->TextMatrix(4, 3), QString("last"));
        grid->SetRows(3);
        grid->SetCols(2);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Col(), 1);
        grid->SetText("now");
        QCOMPARE(grid->TextMatrix(2, 1), QString("now"));
    }

    // A cell with no colour of its own reads 0, and its bold and italic follow the grid font until
    // the cell overrides them. The overrides belong to cell (2, 1) alone, so moving to row 1 shows
    // the defaults again.
    void currentCellColourAndFont()
    {
        grid->SetRows(3);
        QFont font = grid->font();
        font.setBold(true);
        font.setItalic(false);
        grid->setFont(font);
        grid->SetRow(2);
        grid->SetCol(1);
        QCOMPARE(grid->CellBackColor(), 0L);
        QVERIFY(grid->CellFontBold());
        QVERIFY(!grid->CellFontItalic());
        grid->SetCellBackColor(Yellow);
        grid->SetCellFontBold(false);
        grid->SetCellFontItalic(true);
        QCOMPARE(grid->CellBackColor(), Yellow);
        QVERIFY(!grid->CellFontBold());
        QVERIFY(grid->CellFontItalic());
        grid->SetRow(1);
        QCOMPARE(grid->CellBackColor(), 0L);
        QVERIFY(grid->CellFontBold());
    }

    // One cell 200 x 40 px holding "WWW": code 1 starts it at the left, 4
    // centres it, 7 ends it at the right; any other code is drawn as 1.
    void alignmentIsDrawn_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QString>("where");
        // The where column names the expected placement: left, centre or right. Code 9 is drawn as
        // the left code 1.
        QTest::addRow("left") << 1 << false << "left";
        QTest::addRow("centre") << 4 << false << "centre";
        QTest::addRow("right") << 7 << false << "right";
        QTest::addRow("general") << 9 << false << "left";
        QTest::addRow("heading-centre") << 4 << true << "centre";
        QTest::addRow("heading-right") << 7 << true << "right";
    }
    // 3000 twips by 600 twips makes the cell 200 x 40 px inside a 300 x 100 px grid. The check
    // wants the text's left edge under 10 px, its right edge past 189 px, or its centre within 3
    // px of 100, and the text vertically centred within 4 px of row 20.
    void alignmentIsDrawn()
    {
        QFETCH(int, code);
        QFETCH(bool, heading);
        QFETCH(QString, where);
        // Fixed rows are set before SetRows(1). Otherwise the default single fixed row would make
        // the only row a heading in the non-heading cases.
        grid->SetFixedRows(heading ? 1 : 0);
        grid->SetRows(1);
        grid->SetCols(1);
        grid->SetColWidth(0, 3000);
        grid->SetRowHeight(0, 600);
        PlaceControl(*grid, 0, 0, 4500, 1500);
        grid->SetTextMatrix(0, 0, "WWW");
        // The code of the other kind of cell must not matter.
        grid->SetColAlignment(0, heading ? Grid::AlignRight : code);
        grid->SetFixedAlignment(0, heading ? code : Grid::AlignRight);
        window->show();
        // Only the cell's own 200 x 40 px are grabbed, so the ink box covers the text alone.
        const QImage image = grid->viewport()->grab(QRect(0, 0, 200, 40)).toImage();
        const QRect ink = InkBox(image);
        QVERIFY(!ink.isEmpty());
        if (where == "left")
            QVERIFY2(ink.left() < 10, qPrintable(QString::number(ink.left())));
        else if (where == "right")
            QVERIFY2(ink.right() > 189, qPrintable(QString::number(ink.right())));
        else
            QVERIFY2(std::abs(ink.center().x() - 100) <= 3, qPrintable(QString::number(ink.center().x())));
        QVERIFY(std::abs(ink.center().y() - 20) <= 4);
    }

    // A text wider than its 200 px cell, in a row three lines high: wrapped it
    // takes more than one line, unwrapped exactly one.
    void wordWrapUsesFurtherLines_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addRow("wrapped") << true;
        QTest::addRow("one-line") << false;
    }
    // The column is 3000 twips (200 px) and the row is three default lines high. The grab is
    // exactly the row's pixel height, 3 * line / 15. Wrapped ink must be taller than one line of
    // pixels; unwrapped ink must be shorter.
    void wordWrapUsesFurtherLines()
    {
        QFETCH(bool, wrap);
        grid->SetFixedRows(0);
        grid->SetRows(1);
        grid->SetCols(1);
        grid->SetColWidth(0, 3000);
        const int line = grid->RowHeight(0);
        grid->SetRowHeight(0, 3 * line);
        PlaceControl(*grid, 0, 0, 4500, 3000);
        grid->SetWordWrap(wrap);
        grid->SetTextMatrix(0, 0, "Alpha Bravo Charlie Delta Echo Foxtrot Golf Hotel");
        window->show();
        const QRect ink = InkBox(grid->viewport()->grab(QRect(0, 0, 200, 3 * line / 15)).toImage());
        const int linePixels = line / 15;
        if (wrap)
            QVERIFY2(ink.height() > linePixels, qPrintable(QString::number(ink.height())));
        else
            QVERIFY2(ink.height() < linePixels, qPrintable(QString::number(ink.height())));
    }

    // Ordinary cells show their own colour, or the grid's where they have none.
    void cellColoursAreDrawn()
    {
        // Rows are 450 twips (30 px), so pixel rows 15, 45 and 75 fall in rows 0, 1 and 2. Row 0
        // is the heading and is drawn in the palette's Button colour, not the grid's back colour.
        grid->SetRows(3);
        grid->SetCols(1);
        grid->SetColWidth(0, 1500);
        for (int r = 0; r < 3; ++r)
            grid->SetRowHeight(r, 450);
        PlaceControl(*grid, 0, 0, 3000, 3000);
        grid->SetBackColor(Yellow);
        grid->SetRow(2);
        // SetCellBackColor acts on the current cell, so SetRow(2) must come first to colour only
        // row 2.
        grid->SetCellBackColor(Red);
        window->show();
        const QImage image = grid->viewport()->grab().toImage();
        QCOMPARE(RgbToBgr(image.pixel(50, 45)), Yellow);
        QCOMPARE(RgbToBgr(image.pixel(50, 75)), Red);
        QCOMPARE(RgbToBgr(image.pixel(50, 15)), QColorToBgr(grid->palette().color(QPalette::Button)));
    }

    // 3 x 3 cells of 100 x 30 px, heading row 0: a press and release on a cell
    // makes it current and clicks once; outside the cells nothing is current
    // and there is no click, but the release is reported.
    void clickMakesTheCellCurrent_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addRow("ordinary-cell") << QPoint(150, 45) << 1 << 1 << 1;
        QTest::addRow("last-cell") << QPoint(250, 75) << 1 << 2 << 2;
        QTest::addRow("heading-cell") << QPoint(50, 15) << 1 << 0 << 0;
        QTest::addRow("right-of-the-cells") << QPoint(350, 45) << 0 << 1 << 0;
        QTest::addRow("below-the-cells") << QPoint(150, 120) << 0 << 1 << 0;
    }
    // Cells are 100 x 30 px and the grid is 400 x 180 px. The columns end at x 300 and the rows at
    // y 90, so (350, 45) and (150, 120) miss every cell and leave the default current cell (1, 0).
    void clickMakesTheCellCurrent()
    {
        QFETCH(QPoint, point);
        QFETCH(int, clicks);
        QFETCH(int, row);
        QFETCH(int, col);
        grid->SetRows(3);
        grid->SetCols(3);
        for (int i = 0; i < 3; ++i) {
            grid->SetColWidth(i, 1500);
            grid->SetRowHeight(i, 450);
        }
        PlaceControl(*grid, 0, 0, 6000, 2700);
        window->show();
        QSignalSpy clicked(grid, &Grid::Click);
        QSignalSpy released(grid, &Grid::MouseUp);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, point);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(released.count(), 1);
        // For this left-button, Shift-held click, MouseUp's first two arguments must both be 1, on
        // or off the cells.
        QCOMPARE(released.first().at(0).toInt(), 1);
        QCOMPARE(released.first().at(1).toInt(), 1);
        QCOMPARE(grid->Row(), row);
        QCOMPARE(grid->Col(), col);
    }

    // Columns of 3000, 1500 and 1500 twips (200, 100, 100 px) in a grid
    // 306 px wide, 304 inside its frame. Fitted, they share the width
    // beside the upright scroll bar, a pixel a column kept for rounding, in
    // proportion to their widths: 301 px (4515 twips) without the bar,
    // 150.5 (to the even 150) and 75.25 a column; with the 14-px bar 287 px,
    // 143.5 (to 144) and 71.75. Their widths stay as set, no sideways scroll
    // bar shows, and a click lands in the column where it is drawn: 262 px
    // in is column 2 fitted, column 1 at the widths as set.
    void fittedColumns_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<bool>("sideways");
        QTest::addColumn<int>("clickedCol");
        QTest::addRow("as-set") << false << 2 << QList<int>{200, 100, 100} << true << 1;
        QTest::addRow("fitted") << true << 2 << QList<int>{150, 75, 75} << false << 2;
        QTest::addRow("fitted-beside-the-scroll-bar") << true << 20 << QList<int>{144, 72, 72} << false << 2;
    }
    void fittedColumns()
    {
        QFETCH(bool, fitted);
        QFETCH(int, rows);
        QFETCH(QList<int>, shown);
        QFETCH(bool, sideways);
        QFETCH(int, clickedCol);
        grid->SetRows(rows);
        grid->SetCols(3);
        const QList<int> widths{3000, 1500, 1500};
        for (int c = 0; c < 3; ++c)
            grid->SetColWidth(c, widths[c]);
        // 306 x 100 px in twips. With 20 rows of default height the rows outgrow 100 px, so the
        // upright scroll bar shows and narrows the space the columns share.
        PlaceControl(*grid, 0, 0, 306 * 15, 100 * 15);
        grid->SetFitColumns(fitted);
        window->show();
        // Waits for exposure so the scroll bars and fitted widths are laid out before ColPixels
        // and isVisible are read.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<int> pixels;
        for (int c = 0; c < 3; ++c) {
            pixels << grid->ColPixels(c);
            // ColWidth keeps the twips as set, while ColPixels reports the drawn width, which
            // fitting changes.
            QCOMPARE(grid->ColWidth(c), widths[c]);
        }
        QCOMPARE(pixels, shown);
        QCOMPARE(grid->horizontalScrollBar()->isVisible(), sideways);
        QCOMPARE(grid->verticalScrollBar()->isVisible(), rows > 2);
        // x 262 falls in the span 225..300 when fitted (150 + 75 px before column 2) and in
        // 200..300 as set. y is one heading row down plus 3 px, inside the first ordinary row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(262, Twips::ToPixelsY(grid->RowHeight(0)) + 3));
        QCOMPARE(grid->Col(), clickedCol);
    }

    // Four columns of 100 px in a grid 200 px wide: scrolling reaches column 3
    // at the most; a click then lands in the column shown.
    void leftColumnScrollsSideways_data()
    {
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("clickedCol");
        QTest::addRow("first") << 0 << 0 << 0 << 0;
        QTest::addRow("second") << 0 << 2 << 2 << 2;
        QTest::addRow("as-far-as-it-goes") << 0 << 3 << 3 << 3;
        QTest::addRow("after-a-heading-column") << 1 << 2 << 2 << 0;
    }
    void leftColumnScrollsSideways()
    {
        QFETCH(int, fixedCols);
        QFETCH(int, asked);
        QFETCH(int, shown);
        QFETCH(int, clickedCol);
        grid->SetRows(2);
        grid->SetCols(4);
        grid->SetFixedCols(fixedCols);
        for (int i = 0; i < 4; ++i)
            grid->SetColWidth(i, 1500);
        // Four 100 px columns in a 200 px grid, so only two show and the sideways bar must appear.
        PlaceControl(*grid, 0, 0, 3000, 1500);
        window->show();
        QVERIFY(grid->horizontalScrollBar()->isVisible());
        // SetLeftCol is skipped when asked is below the fixed columns, since a left column inside
        // the heading columns throws.
        if (asked >= fixedCols)
            grid->SetLeftCol(asked);
        QCOMPARE(grid->LeftCol(), shown);
        // x 50 lies in the first drawn column. With one fixed column that is column 0, which never
        // scrolls, so the click lands there whatever LeftCol is.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(50, grid->RowHeight(0) / 15 + 3));
        QCOMPARE(grid->Col(), clickedCol);
        // Scrolling back to the first scrollable column must always be possible.
        grid->SetLeftCol(fixedCols);
        QCOMPARE(grid->LeftCol(), fixedCols);
    }

    // Rows scrolled up pass under the heading row, which stays in view.
    void headingRowStaysWhenScrolledDown()
    {
        grid->SetRows(10);
        grid->SetCols(1);
        grid->SetColWidth(0, 1500);
        for (int r = 0; r < 10; ++r) {
            grid->SetRowHeight(r, 450);
            grid->SetTextMatrix(r, 0, CellName(r, 0));
        }
        // Ten 30 px rows in a 150 px grid. A scroll value of 4 shows row 5 directly under the
        // heading row, which is why y 45 hits row 5 while y 15 still hits row 0.
        PlaceControl(*grid, 0, 0, 3000, 2250);
        window->show();
        QVERIFY(grid->verticalScrollBar()->isVisible());
        grid->verticalScrollBar()->setValue(4);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(grid->Row(), 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(50, 45));
        QCOMPARE(grid->Row(), 5);
    }

    // 4 x 3 cells of 100 x 30 px below one heading row (and, in a row, one
    // heading column): each arrow moves the current cell one step, and none
    // leaves the ordinary cells; from a heading cell it steps into them.
    void arrowsMoveTheCurrentCell_data()
    {
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<QPoint>("start"); // column, row
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QPoint>("end");
        QTest::addRow("down") << 0 << QPoint(0, 1) << int(Qt::Key_Down) << 1 << QPoint(0, 2);
        QTest::addRow("down-stops-at-the-last-row") << 0 << QPoint(0, 1) << int(Qt::Key_Down) << 5 << QPoint(0, 3);
        QTest::addRow("up") << 0 << QPoint(1, 3) << int(Qt::Key_Up) << 1 << QPoint(1, 2);
        QTest::addRow("up-stops-below-the-headings") << 0 << QPoint(1, 2) << int(Qt::Key_Up) << 3 << QPoint(1, 1);
        QTest::addRow("right") << 0 << QPoint(0, 1) << int(Qt::Key_Right) << 1 << QPoint(1, 1);
        QTest::addRow("right-stops-at-the-last-column")
            << 0 << QPoint(1, 1) << int(Qt::Key_Right) << 4 << QPoint(2, 1);
        QTest::addRow("left-stops-at-the-first-column")
            << 0 << QPoint(2, 3) << int(Qt::Key_Left) << 5 << QPoint(0, 3);
        QTest::addRow("left-stops-beside-a-heading-column")
            << 1 << QPoint(2, 2) << int(Qt::Key_Left) << 3 << QPoint(1, 2);
        QTest::addRow("from-a-heading-cell-down") << 0 << QPoint(2, 0) << int(Qt::Key_Down) << 1 << QPoint(2, 1);
        QTest::addRow("from-a-heading-cell-sideways") << 0 << QPoint(0, 0) << int(Qt::Key_Right) << 1 << QPoint(1, 1);
    }
    void arrowsMoveTheCurrentCell()
    {
        QFETCH(int, fixedCols);
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(QPoint, end);
        grid->SetRows(4);
        grid->SetCols(3);
        grid->SetFixedCols(fixedCols);
        for (int i = 0; i < 4; ++i)
            grid->SetRowHeight(i, 450);
        for (int i = 0; i < 3; ++i)
            grid->SetColWidth(i, 1500);
        PlaceControl(*grid, 0, 0, 6000, 3000);
        // Keys go to QApplication::focusWidget(), so the window must be active and the grid
        // focused first.
        Focus();
        QSignalSpy clicked(grid, &Grid::Click);
        // Made current as a click makes it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(100 * start.x() + 50, 30 * start.y() + 15));
        QCOMPARE(QPoint(grid->Col(), grid->Row()), start);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QPoint(grid->Col(), grid->Row()), end);
        // The single Click comes from the starting mouse click; arrow keys move the cell without
        // raising Click.
        QCOMPARE(clicked.count(), 1);
    }

    // Ten rows of 30 px (and six columns of 100 px) in a grid too small for
    // them: the arrows scroll so that the current cell is always shown
    // whole, on the way out and back to the first.
    void arrowsKeepTheCurrentCellInView_data()
    {
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("back");
        QTest::addRow("down-and-up") << int(Qt::Key_Down) << int(Qt::Key_Up);
        QTest::addRow("right-and-left") << int(Qt::Key_Right) << int(Qt::Key_Left);
    }
    void arrowsKeepTheCurrentCellInView()
    {
        QFETCH(int, forward);
        QFETCH(int, back);
        grid->SetRows(10);
        grid->SetCols(6);
        for (int r = 0; r < 10; ++r)
            grid->SetRowHeight(r, 450);
        for (int c = 0; c < 6; ++c)
            grid->SetColWidth(c, 1500);
        FillNames(*grid);
        // 250 x 150 px against 600 px of columns and 300 px of rows, so both scroll bars show and
        // the arrows must scroll.
        PlaceControl(*grid, 0, 0, 3750, 2250);
        Focus();
        QVERIFY(grid->verticalScrollBar()->isVisible());
        QVERIFY(grid->horizontalScrollBar()->isVisible());
        const bool down = forward == Qt::Key_Down;
        // The current cell starts at row 1, column 0. Down needs 9 presses to pass row 9 and Right
        // 5 to reach column 5; the same number back must return to row 1 or column 0 with both
        // scroll bars at 0.
        const int last = down ? 9 : 5;
        QList<int> hiddenAt;
        for (int step = 0; step < last + last; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(step < last ? forward : back));
            if (!CurrentCellShownWhole())
                hiddenAt << step;
        }
        QCOMPARE(hiddenAt, QList<int>());
        QCOMPARE(down ? grid->Row() : grid->Col(), down ? 1 : 0);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(grid->horizontalScrollBar()->value(), 0);
    }

    // Enter, Space and F2 act on the current cell as a click does; other
    // keys do not, and no key changes a text.
    void keysOnTheCurrentCellClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::addRow("return") << int(Qt::Key_Return) << 1;
        QTest::addRow("keypad-enter") << int(Qt::Key_Enter) << 1;
        QTest::addRow("space") << int(Qt::Key_Space) << 1;
        QTest::addRow("f2") << int(Qt::Key_F2) << 1;
        QTest::addRow("letter") << int(Qt::Key_A) << 0;
        QTest::addRow("escape") << int(Qt::Key_Escape) << 0;
    }
    void keysOnTheCurrentCellClick()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);
        grid->SetRows(3);
        grid->SetCols(3);
        FillNames(*grid);
        PlaceControl(*grid, 0, 0, 6000, 3000);
        Focus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QSignalSpy clicked(grid, &Grid::Click);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Col(), 1);
        // Right then Down moves from (1, 0) to (2, 1) before the spy starts, so only the tested
        // key is counted. The text still reading "2,1" shows that no key edits it.
        QCOMPARE(grid->Text(), CellName(2, 1));
    }

    // A text wider than its 60 px cell is drawn from its beginning, just as
    // left-aligned, whatever the column's alignment; a text that fits keeps
    // its alignment, wrapped over lines too.
    void wideTextShowsItsBeginning_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asLeft");
        QTest::addRow("right") << 7 << false << false << "0830 Leave Hamble" << true;
        QTest::addRow("centre") << 4 << false << false << "0830 Leave Hamble" << true;
        QTest::addRow("heading-right") << 7 << true << false << "0830 Leave Hamble" << true;
        QTest::addRow("wrapped-long-word") << 7 << false << true << "Southamptonwater" << true;
        QTest::addRow("wrapped-words-that-fit") << 7 << false << true << "Leave Hamble" << false;
        QTest::addRow("fits") << 7 << false << false << "0830" << false;
    }
    void wideTextShowsItsBeginning()
    {
        QFETCH(int, code);
        QFETCH(bool, heading);
        QFETCH(bool, wrap);
        QFETCH(QString, text);
        QFETCH(bool, asLeft);
        grid->SetFixedRows(heading ? 1 : 0);
        grid->SetRows(1);
        grid->SetCols(1);
        // 900 twips makes the cell 60 x 60 px, matching the grab in drawn.
        grid->SetColWidth(0, 900);
        grid->SetRowHeight(0, 900);
        grid->SetWordWrap(wrap);
        PlaceControl(*grid, 0, 0, 3000, 1500);
        grid->SetTextMatrix(0, 0, text);
        window->show();
        // Sets both the ordinary and the fixed alignment, so the same helper serves heading and
        // ordinary rows. It grabs the cell for a pixel-for-pixel comparison with the left-aligned
        // drawing.
        const auto drawn = [&](int alignment) {
            grid->SetColAlignment(0, alignment);
            grid->SetFixedAlignment(0, alignment);
            return grid->viewport()->grab(QRect(0, 0, 60, 60)).toImage();
        };
        const QImage left = drawn(Grid::AlignLeft);
        const QImage aligned = drawn(code);
        QVERIFY(!InkBox(aligned).isEmpty());
        // Equal images mean the text was drawn as if left-aligned; asLeft states when that is
        // expected.
        QCOMPARE(aligned == left, asLeft);
    }

    // A further element takes element 0's shape, font and colours, with empty
    // cells, and starts hidden.
    void loadedElementCopiesElementZero()
    {
        ControlArray<Grid> grids;
        // Element 0 is the designed grid, which Load copies from.
        grids.SetDesigned(0, grid);
        PlaceControl(*grid, 120, 120, 6000, 1335);
        grid->SetRows(4);
        grid->SetCols(3);
        grid->SetFixedRows(2);
        grid->SetColWidth(2, 777);
        grid->SetRowHeight(3, 555);
        grid->SetColAlignment(1, Grid::AlignRight);
        grid->SetFixedAlignment(1, Grid::AlignCentre);
        grid->SetBackColor(Yellow);
        grid->SetWordWrap(true);
        QFont font = grid->font();
        font.setItalic(true);
        grid->setFont(font);
        FillNames(*grid);
        window->show();

        Grid *copy = grids.Load(1);
        QVERIFY(copy);
        QVERIFY(copy->isHidden());
        // Position and size read back in twips as they were placed, 120, 120, 6000 and 1335.
        QCOMPARE(QRect(ControlLeft(*copy), ControlTop(*copy), ControlWidth(*copy), ControlHeight(*copy)),
                 QRect(120, 120, 6000, 1335));
        QCOMPARE(copy->Rows(), 4);
        QCOMPARE(copy->Cols(), 3);
        QCOMPARE(copy->FixedRows(), 2);
        QCOMPARE(copy->ColWidth(2), 777);
        QCOMPARE(copy->RowHeight(3), 555);
        QCOMPARE(copy->ColAlignment(1), Grid::AlignRight);
        QCOMPARE(copy->FixedAlignment(1), Grid::AlignCentre);
        QCOMPARE(copy->BackColor(), Yellow);
        QVERIFY(copy->WordWrap());
        QVERIFY(copy->font().italic());
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY(copy->TextMatrix(r, c).isEmpty());
        // Unloading the copy removes element 1 but must leave element 0's texts intact.
        grids.Unload(1);
        QVERIFY(!grids.Exists(1));
        QCOMPARE(grid->TextMatrix(3, 2), CellName(3, 2));
    }

private:
    // The window shown and active, the grid holding the focus.
    void Focus()
    {
        // setFocus is called only once the window is active, so that focusWidget reports the grid.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        grid->setFocus();
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // The current cell lies whole inside the viewport, after the heading rows
    // and columns.
    bool CurrentCellShownWhole() const
    {
        // The first row shown under the headings is the fixed row count plus the scroll value,
        // since the bar counts rows scrolled past.
        const int top = grid->FixedRows() + grid->verticalScrollBar()->value();
        const int left = grid->LeftCol();
        if (grid->Row() < top || grid->Col() < left)
            return false;
        // Pixel heights of the heading rows plus rows top..current must fit the viewport. With 30
        // px rows, scroll value 3 and current row 6, top is 4 and bottom is 30 + 3 x 30 = 120.
        // Widths run from LeftCol to the current column.
        int bottom = 0;
        for (int r = 0; r < grid->FixedRows(); ++r)
            bottom += Twips::ToPixelsY(grid->RowHeight(r));
        for (int r = top; r <= grid->Row(); ++r)
            bottom += Twips::ToPixelsY(grid->RowHeight(r));
        int right = 0;
        for (int c = left; c <= grid->Col(); ++c)
            right += Twips::ToPixelsX(grid->ColWidth(c));
        return bottom <= grid->viewport()->height() && right <= grid->viewport()->width();
    }

    // Both are replaced by every init; the grid is made with the window as its parent.
    QWidget *window = nullptr;
    Grid *grid = nullptr;
};

// Builds the application object and runs each private slot, with init and cleanup around each. The
// moc include supplies the Q_OBJECT code for this class, which is declared in a .cpp file.
QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
