#include "printing/format/ColumnsAcross.h"
#include "printing/format/GridPages.h"

#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)
using Grids = std::vector<std::vector<int>>;
Q_DECLARE_METATYPE(Grids)

// Where a grid's rows fall on the pages and its columns across them, and a
// document's print width, measured without a printer.
class TestGridPages : public QObject
{
    Q_OBJECT

private slots:
    // Where the rows of one copy fall: "page:row@top" for every ordinary
    // row, "new page" first when the grid cannot start where it was asked
    // to. A row goes on a page while it ends no lower than the foot. With
    // a line height, a row taller than a page goes on over the pages, its
    // lines [first,end) on each as "page:row@top[first,end)".
    void layOutGridPages_data()
    {
        QTest::addColumn<float>("startY");
        QTest::addColumn<float>("header");
        QTest::addColumn<QList<float>>("steps");
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<float>("foot");
        QTest::addColumn<float>("lineStep");
        QTest::addColumn<QString>("expected");
        const QList<float> ten(6, 10.f);
        QTest::addRow("fits-one-page") << 2.f << 3.f << QList<float>(4, 4.f) << 1 << 29.f << 0.f << "1:1@9 1:2@13 1:3@17";
        QTest::addRow("breaks-past-foot") << 0.f << 0.f << ten << 1 << 35.f << 0.f << "1:1@10 1:2@20 2:3@10 2:4@20 3:5@10";
        QTest::addRow("header-on-every-page") << 0.f << 5.f << ten.mid(0, 5) << 1 << 35.f << 0.f
                                              << "1:1@15 1:2@25 2:3@15 2:4@25";
        QTest::addRow("headings-would-stand-alone") << 20.f << 3.f << QList<float>(3, 4.f) << 2 << 29.f << 0.f
                                                    << "new page 1:2@11";
        QTest::addRow("top-of-page-never-moves") << 0.f << 20.f << ten.mid(0, 3) << 1 << 35.f << 0.f << "1:1@30 2:2@30";
        QTest::addRow("headings-only") << 2.f << 3.f << QList<float>(2, 4.f) << 2 << 29.f << 0.f << "";
        // Row 3 would fit one line high; two lines high it moves on whole.
        QTest::addRow("tall-row-moves-whole") << 0.f << 0.f << QList<float>{10, 10, 10, 12} << 1 << 40.f << 6.f
                                              << "1:1@10 1:2@20 2:3@10";
        // Without a line height no row is split: one taller than a page stands alone.
        QTest::addRow("taller-than-a-page-alone") << 0.f << 0.f << QList<float>{10, 10, 50, 10} << 1 << 35.f << 0.f
                                                  << "1:1@10 2:2@10 3:3@10";
        QTest::addRow("tall-first-row-starts-a-new-page") << 10.f << 3.f << QList<float>{4, 20} << 1 << 29.f << 0.f
                                                          << "new page 1:1@7";
        // 25 mm under the headings hold five lines of 5 mm; row 2 begins
        // with three where row 1 ends.
        QTest::addRow("taller-than-a-page-goes-on") << 0.f << 0.f << QList<float>{10, 10, 50, 10} << 1 << 35.f << 5.f
                                                    << "1:1@10 1:2@20[0,3) 2:2@10[3,8) 3:2@10[8,) 3:3@20";
        QTest::addRow("no-line-left-on-the-page") << 0.f << 0.f << QList<float>{10, 24, 50} << 1 << 35.f << 5.f
                                                  << "1:1@10 2:2@10[0,5) 3:2@10[5,)";
        // One line of 2 mm fits under the headings at 27; the next page
        // holds eleven.
        QTest::addRow("tall-first-row-under-the-start") << 20.f << 3.f << QList<float>{4, 40} << 1 << 29.f << 2.f
                                                        << "1:1@27[0,1) 2:1@7[1,12) 3:1@7[12,)";
    }
    void layOutGridPages()
    {
        QFETCH(float, startY);
        QFETCH(float, header);
        QFETCH(QList<float>, steps);
        QFETCH(int, fixedRows);
        QFETCH(float, foot);
        QFETCH(float, lineStep);
        QFETCH(QString, expected);
        GridPageMeasures m;
        m.startY = startY;
        m.headerStep = header;
        m.rowSteps = std::vector<float>(steps.begin(), steps.end());
        m.foot = foot;
        m.fixedRows = fixedRows;
        m.lineStep = lineStep;
        const GridPages laid = LayOutGridPages(m);
        QStringList placed;
        if (laid.newPageFirst)
            placed << QStringLiteral("new page");
        for (size_t n = 0; n < laid.pages.size(); ++n)
            for (const GridPageRow &row : laid.pages[n].rows) {
                QString at = QStringLiteral("%1:%2@%3").arg(n + 1).arg(row.row).arg(static_cast<double>(row.top));
                if (row.firstLine > 0 || row.lines >= 0)
                    at += QStringLiteral("[%1,%2)").arg(row.firstLine).arg(row.lines < 0 ? QString() : QString::number(row.firstLine + row.lines));
                placed << at;
            }
        QCOMPARE(placed.join(' '), expected);
    }

    // Scaling narrows the print widths, never the grid's own.
    void scaledColumnWidths()
    {
        QCOMPARE(ScaledColumnWidths({900, 1000, 5}, 2), (std::vector<int>{450, 500, 2}));
        QCOMPARE(ScaledColumnWidths({}, 2), std::vector<int>{});
    }

    // Columns of 1134 twips (20 mm) from 2 mm with 2 mm gaps: the first
    // ends at 22 mm, the second at 44, the third at 66. A column prints
    // while it ends a millimetre inside the page edge; the first one the
    // edge would cut is left out whole, with every one after it.
    void columnsAcross_data()
    {
        QTest::addColumn<float>("pageWidth");
        QTest::addColumn<QString>("expected");
        QTest::addRow("all-fit") << 67.5f << "0@2 1@24 2@46";
        QTest::addRow("edge-cuts-the-last") << 66.5f << "0@2 1@24";
        QTest::addRow("edge-cuts-the-second") << 44.5f << "0@2";
        QTest::addRow("none-fits") << 22.5f << "";
    }
    void columnsAcross()
    {
        QFETCH(float, pageWidth);
        QFETCH(QString, expected);
        QStringList placed;
        for (const ColumnPlace &column : ColumnsAcross({1134, 1134, 1134}, 2, 2, pageWidth)) {
            QVERIFY(std::abs(column.width - 20) < 1e-4f);
            placed << QStringLiteral("%1@%2").arg(column.k).arg(std::round(column.left * 1000) / 1000);
        }
        QCOMPARE(placed.join(' '), expected);
    }

    // A document is wider than the page exactly when a column of one of its
    // grids would be cut at the edge, and scaled by its print width over the
    // page's, as the print engine scales it (its gaps keep their 2 mm),
    // every column of every grid prints, ending as far inside the edge as
    // it was measured to. The passage planning sheet's
    // grids as designed: its first grid's eleven columns of 854 twips and
    // their gaps need 188.7 mm; A4 upright prints 197.3 mm across, 160 mm
    // inside margins of 25 mm.
    void documentPrintWidth_data()
    {
        QTest::addColumn<Grids>("grids");
        QTest::addColumn<float>("pageWidth");
        QTest::addColumn<bool>("tooWide");
        const Grids planning{std::vector<int>(11, 854), std::vector<int>(9, 1043), std::vector<int>(4, 2348),
                             std::vector<int>(5, 1878), std::vector<int>(4, 2348)};
        QTest::addRow("fits-as-it-is") << Grids{{1134, 1134, 1134}} << 67.5f << false;
        QTest::addRow("last-column-at-the-edge") << Grids{{1134, 1134, 1134}} << 66.5f << true;
        // Both grids have 80 mm of columns: the first needs 85 mm with its gap,
        // the second 89 with its three.
        QTest::addRow("the-grid-with-more-gaps-decides") << Grids{{2268, 2268}, {1134, 1134, 1134, 1134}} << 87.f
                                                         << true;
        QTest::addRow("planning-on-a4") << planning << 197.3f << false;
        QTest::addRow("planning-inside-25-mm-margins") << planning << 160.f << true;
        QTest::addRow("planning-on-a5") << planning << 135.3f << true;
        QTest::addRow("planning-on-a-narrow-strip") << planning << 40.f << true;
    }
    void documentPrintWidth()
    {
        QFETCH(Grids, grids);
        QFETCH(float, pageWidth);
        QFETCH(bool, tooWide);
        const float width = DocumentPrintWidth(grids, RowStart, ColumnGap, pageWidth, EdgeClearance);
        QCOMPARE(width > pageWidth * TwipsPerMm, tooWide);
        bool cut = false;
        for (const std::vector<int> &widths : grids)
            cut = cut || ColumnsAcross(widths, RowStart, ColumnGap, pageWidth).size() < widths.size();
        QCOMPARE(cut, tooWide);
        if (!tooWide)
            return;
        // Measured to end 1 mm or 3 mm inside the edge, scaled it ends there.
        for (const float clearance : {EdgeClearance, 3.f}) {
            const float ratio = DocumentPrintWidth(grids, RowStart, ColumnGap, pageWidth, clearance) / TwipsPerMm
                                / pageWidth;
            for (size_t g = 0; g < grids.size(); ++g) {
                const std::vector<int> scaled = ScaledColumnWidths(grids[g], ratio);
                const std::vector<ColumnPlace> printed = ColumnsAcross(scaled, RowStart, ColumnGap, pageWidth);
                QVERIFY2(printed.size() == grids[g].size(), qPrintable(QStringLiteral("grid %1: %2 of %3 columns")
                                                                           .arg(g)
                                                                           .arg(printed.size())
                                                                           .arg(grids[g].size())));
                const float end = printed.back().left + printed.back().width;
                QVERIFY2(end <= pageWidth - clearance, qPrintable(QString::number(end)));
            }
        }
    }

    // Gaps that alone fill the page leave no room for any column; a
    // document with no columns needs no width.
    void documentPrintWidthWithoutRoom()
    {
        QVERIFY(std::isinf(DocumentPrintWidth({std::vector<int>(30, 100)}, RowStart, ColumnGap, 50, EdgeClearance)));
        QCOMPARE(DocumentPrintWidth({}, RowStart, ColumnGap, 50, EdgeClearance), 0.f);
    }
};

QTEST_GUILESS_MAIN(TestGridPages)
#include "tst_gridpages.moc"
