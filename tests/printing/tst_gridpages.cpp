#include "printing/format/GridPages.h"

#include <QTest>

#include <vector>

// Where a grid's rows fall on the pages, and its columns narrowed for
// scaling, measured without a printer.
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
};

QTEST_GUILESS_MAIN(TestGridPages)
#include "tst_gridpages.moc"
