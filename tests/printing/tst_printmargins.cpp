#include "PageSetup.h"
#include "PdfPages.h"
#include "PrintDialogFixture.h"
#include "PrintServer.h"
#include "WhenReady.h"

#include "platform/window/Grid.h"

#include <QDir>
#include <QScopeGuard>
#include <QSet>

#include <memory>

// Margins as a navigator sets them in the page setup over the print dialog:
// margins that leave too little of the paper are refused with a word that
// names the limit, a document wider than the width inside the margins is
// offered to be scaled or cut off by whole columns, and a print that would
// put nothing on paper is refused, never said to be written.
namespace {
const QString RoomNeeded =
    QStringLiteral("The Margins Must Leave At Least 100 Millimetres Across And 100 Millimetres Down To Print On");

// An entry "g<grid>c<column>" in the first empty ordinary cell of every
// column of every grid: the entries by grid and column, empty for a column
// whose cells all hold labels.
std::vector<QStringList> WriteColumnEntries(DocumentForm &document)
{
    std::vector<QStringList> entries;
    for (int i = 0; i <= document.Dgrid.UBound(); ++i) {
        Grid &grid = *document.Dgrid[i];
        QStringList written;
        for (int c = 0; c < grid.Cols(); ++c) {
            QString entry;
            for (int r = grid.FixedRows(); r < grid.Rows() && entry.isEmpty(); ++r)
                if (grid.TextMatrix(r, c).isEmpty()) {
                    entry = QStringLiteral("g%1c%2").arg(i).arg(c);
                    grid.SetTextMatrix(r, c, entry);
                }
            written << entry;
        }
        entries.push_back(written);
    }
    return entries;
}

bool SameMargins(const QMarginsF &a, const QMarginsF &b)
{
    return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01 && qAbs(a.right() - b.right()) < 0.01
           && qAbs(a.bottom() - b.bottom()) < 0.01;
}
} // namespace

class TestPrintMargins : public QObject
{
    Q_OBJECT

private slots:
    // Before the first question to the print system, which fixes its server.
    void initTestCase() { printServerFailure = printServer.Start(QStringLiteral(NORVANTA_TEST_PPD)); }
    void cleanupTestCase() { printServer.Stop(); }
    void init()
    {
        fixture = std::make_unique<PrintDialogFixture>();
        QVERIFY(fixture->folder.isValid());
        fixture->UsePaperPrinters();
    }
    void cleanup() { fixture.reset(); }

    // Upright A5 is 148 mm across and 210 down. Margins that leave less
    // than 100 mm either way are refused at OK with the limit named, and
    // the page setup stays open on the paper and margins typed; Escape
    // then keeps the layout the printer had, margins that leave room are
    // taken. Sides of 23 mm leave 102 mm, of 25 mm 98.
    void setupRefusesMarginsThatLeaveNoPage_data()
    {
        QTest::addColumn<bool>("system");
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QMarginsF>("corrected");
        for (const bool system : {false, true}) {
            const char *printer = system ? "cups-queue" : "pdf-writer";
            QTest::addRow("%s-top-120-bottom-100", printer)
                << system << QMarginsF(10, 120, 10, 100) << true << QMarginsF();
            QTest::addRow("%s-left-and-right-80", printer)
                << system << QMarginsF(80, 10, 80, 10) << true << QMarginsF();
            QTest::addRow("%s-sides-25-then-23", printer)
                << system << QMarginsF(25, 10, 25, 10) << true << QMarginsF(23, 10, 23, 10);
            QTest::addRow("%s-sides-23", printer) << system << QMarginsF(23, 10, 23, 10) << false << QMarginsF();
        }
    }
    void setupRefusesMarginsThatLeaveNoPage()
    {
        QFETCH(bool, system);
        QFETCH(QMarginsF, margins);
        QFETCH(bool, refused);
        QFETCH(QMarginsF, corrected);
        if (system) {
            QVERIFY2(printServerFailure.isEmpty(), qPrintable(printServerFailure));
            // The system's printers: the queue is entry 1.
            ResetPrinters();
        }
        QPageLayout before;
        QPageLayout kept;
        bool stayedOpen = false;
        QMarginsF shown;
        QString paperShown;
        size_t boxesAtOk = 0;
        fixture->PrintDocument(1, [&](CopyForm &copy) {
            PrintDialogFixture::ChoosePrinter(copy, 1);
            before = PrinterInUse().PageLayout();
            WhenReady(&copy, PageSetupUp, [&] {
                QWidget &setup = *QApplication::activeModalWidget();
                // Whatever fails, the setup closes.
                const auto close = qScopeGuard([&setup] {
                    if (setup.isVisible())
                        QTest::keyClick(&setup, Qt::Key_Escape);
                });
                QVERIFY(ChooseSetupPaper(setup, QStringLiteral("A5")));
                QVERIFY(TypeMargins(setup, margins));
                QTest::keyClick(&setup, Qt::Key_Return);
                stayedOpen = setup.isVisible();
                boxesAtOk = fixture->boxes.size();
                shown = MarginsShown(setup);
                paperShown = setup.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))->currentText();
                if (stayedOpen && !corrected.isNull()) {
                    QVERIFY(TypeMargins(setup, corrected));
                    QTest::keyClick(&setup, Qt::Key_Return);
                }
            });
            PrintDialogFixture::Click(copy.Action[2]);
            kept = PrinterInUse().PageLayout();
            PrintDialogFixture::Click(copy.Action[1]);
        });

        QCOMPARE(stayedOpen, refused);
        QCOMPARE(boxesAtOk, size_t(refused ? 1 : 0));
        QCOMPARE(fixture->boxes.size(), boxesAtOk);
        if (refused) {
            const MsgBoxCall &box = fixture->boxes[0];
            QCOMPARE(box.prompt, RoomNeeded);
            QCOMPARE(box.title, QString("Help"));
            QCOMPARE(box.style, MsgBoxStyle::Information);
            // Nothing typed is lost.
            QVERIFY2(paperShown.startsWith("A5"), qPrintable(paperShown));
            QVERIFY(SameMargins(shown, margins));
        }
        if (refused && corrected.isNull()) {
            QVERIFY(kept.pageSize().isEquivalentTo(before.pageSize()));
            QCOMPARE(kept.orientation(), before.orientation());
            QVERIFY(SameMargins(kept.margins(QPageLayout::Millimeter), before.margins(QPageLayout::Millimeter)));
            return;
        }
        QVERIFY2(kept.pageSize().isEquivalentTo(QPageSize(QPageSize::A5)), qPrintable(kept.pageSize().name()));
        QVERIFY(SameMargins(kept.margins(QPageLayout::Millimeter), refused ? corrected : margins));
    }

    // The PDF writer on A4, 210 mm across: inside margins of 25 mm at its
    // sides 160 mm are left, less than any document needs across (the
    // planning sheet 188.7 mm, the log 186.6, the navigation sheet 174.6),
    // though each fits the quarter inch the writer leaves (197.3 mm). Set
    // up so, "&Truncate" and "&Scale" are offered; scaled, every column of
    // every grid is printed; cut off, whole columns from the first that
    // would not end a millimetre inside the edge (the log's Long and
    // Course, its notes and its Water), and nothing reaches past the
    // margin.
    void widerThanInsideTheMargins_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QList<int>>("printed");
        QTest::addRow("log-scaled") << 1 << false << QList<int>{10, 2, 8};
        QTest::addRow("log-cut") << 1 << true << QList<int>{8, 1, 7};
        QTest::addRow("planning-scaled") << 0 << false << QList<int>{11, 9, 4, 5, 4};
        QTest::addRow("planning-cut") << 0 << true << QList<int>{9, 7, 3, 4, 3};
        QTest::addRow("sheet-scaled") << 2 << false << QList<int>{4, 4, 3, 2, 2};
        QTest::addRow("sheet-cut") << 2 << true << QList<int>{3, 3, 3, 2, 2};
    }
    void widerThanInsideTheMargins()
    {
        QFETCH(int, document);
        QFETCH(bool, cut);
        QFETCH(QList<int>, printed);
        fixture->InDocuments([&](DocumentForm &form) {
            QVERIFY(ChooseOn(form, form.Dmenu[document]));
            const std::vector<QStringList> entries = WriteColumnEntries(form);
            bool fitsTheQuarterInch = false;
            bool offered = false;
            const bool closed = fixture->Print([&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, 1);
                fitsTheQuarterInch = !copy.Coption[0]->isEnabled();
                WhenReady(&copy, PageSetupUp, [] {
                    QWidget &setup = *QApplication::activeModalWidget();
                    const auto ok = qScopeGuard([&setup] { QTest::keyClick(&setup, Qt::Key_Return); });
                    QVERIFY(TypeMargins(setup, QMarginsF(25, 6.35, 25, 6.35)));
                });
                PrintDialogFixture::Click(copy.Action[2]);
                offered = copy.Coption[0]->isEnabled() && copy.Coption[1]->isEnabled() && copy.Coption[1]->isChecked();
                if (cut)
                    PrintDialogFixture::Click(copy.Coption[0]);
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QVERIFY(fitsTheQuarterInch);
            QVERIFY(offered);
            QVERIFY(closed);

            QSet<QString> words;
            double reach = 0;
            for (const std::vector<Word> &page : PageWords(fixture->Pdf()))
                for (const Word &word : page) {
                    words << word.text;
                    reach = std::max(reach, word.box.right() / PointsPerMm);
                }
            QVERIFY(!words.isEmpty());
            // The page number ends at the margin; a glyph's box may stand a
            // hair beyond its advance.
            QVERIFY2(reach <= 210 - 25 + 0.2, qPrintable(QStringLiteral("a word reaches %1 mm").arg(reach)));
            QCOMPARE(static_cast<int>(entries.size()), static_cast<int>(printed.size()));
            for (size_t g = 0; g < entries.size(); ++g)
                for (int c = 0; c < entries[g].size(); ++c)
                    if (!entries[g][c].isEmpty())
                        QVERIFY2(words.contains(entries[g][c]) == (c < printed[static_cast<int>(g)]),
                                 qPrintable(QStringLiteral("%1 %2").arg(
                                     entries[g][c], words.contains(entries[g][c]) ? "printed" : "not printed")));
        });
    }

    // A printer whose own paper leaves too little inside its margins (the
    // page setup lets no such margins be chosen): "&Print" is refused with
    // the limit named, the dialog stays open to choose others, and no file
    // is written nor said to be. A4 is 210 mm across: sides of 56 mm leave
    // 98, of 54 mm 102.
    void printThatWouldHoldNothingIsRefused_data()
    {
        QTest::addColumn<QPageLayout>("paper");
        QTest::addColumn<bool>("refused");
        const auto paper = [](QPageSize::PageSizeId size, const QMarginsF &margins) {
            return QPageLayout(QPageSize(size), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
        };
        QTest::addRow("a5-left-and-right-80") << paper(QPageSize::A5, {80, 6.35, 80, 6.35}) << true;
        QTest::addRow("a5-top-120-bottom-100") << paper(QPageSize::A5, {6.35, 120, 6.35, 100}) << true;
        QTest::addRow("a4-sides-56") << paper(QPageSize::A4, {56, 6.35, 56, 6.35}) << true;
        QTest::addRow("a4-sides-54") << paper(QPageSize::A4, {54, 6.35, 54, 6.35}) << false;
    }
    void printThatWouldHoldNothingIsRefused()
    {
        QFETCH(QPageLayout, paper);
        QFETCH(bool, refused);
        static int run = 0;
        const PrinterInfo narrow = PdfPrinter(QStringLiteral("Narrow %1").arg(++run), fixture->Pdf(), paper);
        SetPrinters({narrow}, narrow);
        fixture->InDocuments([&](DocumentForm &form) {
            QVERIFY(ChooseOn(form, form.Dmenu[1]));
            WriteColumnEntries(form);
            bool open = false;
            bool printEnabled = false;
            const bool closed = fixture->Print([&](CopyForm &copy) {
                PrintDialogFixture::Click(copy.Action[0]);
                open = copy.isVisible();
                printEnabled = copy.Action[0]->isEnabled();
            });
            QCOMPARE(fixture->boxes.size(), size_t(1));
            const MsgBoxCall &box = fixture->boxes[0];
            QCOMPARE(box.prompt, refused ? "The Document Could Not Be Printed\r\n" + RoomNeeded
                                         : "The Document Was Written To " + QDir::toNativeSeparators(fixture->Pdf()));
            QCOMPARE(box.title, QString("Help"));
            QCOMPARE(box.style, refused ? MsgBoxStyle::Exclamation : MsgBoxStyle::Information);
            QCOMPARE(closed, !refused);
            QVERIFY(!PrinterInUse().JobOpen());
            const QStringList files = QDir(fixture->folder.path()).entryList(QDir::Files);
            QCOMPARE(files, refused ? QStringList() : QStringList{"Norvanta.pdf"});
            if (refused) {
                QVERIFY(open);
                QVERIFY(printEnabled);
            }
        });
    }

private:
    PrintServer printServer;
    QString printServerFailure;
    std::unique_ptr<PrintDialogFixture> fixture;
};

QTEST_MAIN(TestPrintMargins)
#include "tst_printmargins.moc"
