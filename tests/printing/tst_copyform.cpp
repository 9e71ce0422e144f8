#include "HangCeiling.h"
#include "OpenedModally.h"
#include "PageSetup.h"
#include "PrintDialogFixture.h"
#include "PrintServer.h"
#include "ProgramState.h"
#include "WhenReady.h"

#include "documents/DocumentForm.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/print/Printer.h"
#include "platform/window/Controls.h"
#include "platform/window/Grid.h"
#include "platform/window/ModalStack.h"
#include "printing/CopyForm.h"
#include "printing/format/FormatDate.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
constexpr double Margin = 6.35;

struct Text {
    int page;
    QString text;
    double x;
    double y;
    double size;
};

std::vector<Text> Texts(const PrintJob &job)
{
    std::vector<Text> texts;
    for (size_t p = 0; p < job.pages.size(); ++p)
        for (const PrintItem &item : job.pages[p])
            if (item.kind == PrintItem::Text)
                texts.push_back(Text{static_cast<int>(p) + 1, item.text, item.from.x(), item.from.y(),
                                     item.font.pointSizeF()});
    return texts;
}

int Count(const PrintJob &job, const QString &text)
{
    int n = 0;
    for (const Text &t : Texts(job))
        n += t.text == text ? 1 : 0;
    return n;
}

// Where the vertical lines the whole height of the page frame stand.
std::vector<double> ScaleLines(const PrintJob &job)
{
    std::vector<double> lines;
    for (const auto &page : job.pages)
        for (const PrintItem &item : page)
            if (item.kind == PrintItem::Line && item.from.x() == item.to.x() && item.from.y() == 10)
                lines.push_back(item.from.x());
    return lines;
}

// Every page's drawings, each as its kind, place and text.
std::vector<QStringList> Drawn(const PrintJob &job)
{
    std::vector<QStringList> pages;
    for (const auto &page : job.pages) {
        QStringList items;
        for (const PrintItem &item : page)
            items << QStringLiteral("%1 %2,%3 %4,%5 %6")
                         .arg(item.kind)
                         .arg(item.from.x())
                         .arg(item.from.y())
                         .arg(item.to.x())
                         .arg(item.to.y())
                         .arg(item.text);
        pages.push_back(items);
    }
    return pages;
}

bool OneLineAt(const PrintJob &job, double x)
{
    const std::vector<double> lines = ScaleLines(job);
    return lines.size() == 1 && qAbs(lines[0] - x) < 1e-3;
}

// A click as the window system delivers it: at a point of a part of a
// window, through the window, where a modal window can refuse it.
void ClickAt(QWidget &part, QPoint at)
{
    QWidget &window = *part.window();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, part.mapTo(&window, at));
}
void ClickOn(QWidget &part) { ClickAt(part, part.rect().center()); }

// What a person does in the middle of a print job.
using MidJob = std::function<void(CopyForm &, DocumentForm &)>;
} // namespace

Q_DECLARE_METATYPE(MidJob)

class TestCopyForm : public QObject
{
    Q_OBJECT

private slots:
    // Before the first question to the print system, which fixes its server.
    void initTestCase() { printServerFailure = printServer.Start(QStringLiteral(NORVANTA_TEST_PPD)); }
    void cleanupTestCase() { printServer.Stop(); }
    void init()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        Twips::SetScreenSize(19200, 14400);
        // Names new to every case: what "Set&up" chose stays with a printer.
        ++run;
        defaultPrinter = PrinterInfo{"PDF", QStringLiteral("Default %1").arg(run),
                                     "FILE:", PdfPaper(QPageSize::A4, QPageLayout::Portrait), true};
        printers = {
            PrinterInfo{"HP LaserJet", QStringLiteral("Office %1").arg(run),
                        "LPT1:", PdfPaper(QPageSize::A4, QPageLayout::Landscape), false},
            PrinterInfo{"Brother", QStringLiteral("Small %1").arg(run), "USB001",
                        PdfPaper(QPageSize::A5, QPageLayout::Portrait), true},
        };
        SetPrinters(printers, defaultPrinter);
        jobs.clear();
        PrinterInUse().SetOutput([this](const PrintJob &job) { jobs.push_back(job); });
        SetDateSource([] { return QDate(2003, 6, 15); });
        boxes.clear();
        SetMsgBoxHandler([this](const MsgBoxCall &call) {
            // The documents window closed at a test's end lets its entries
            // go.
            if (call.prompt.startsWith(QStringLiteral("Your Entries In The ")))
                return MsgBoxAnswer::Yes;
            boxes << call;
            return MsgBoxAnswer::Ok;
        });
        setups = 0;
        SetPrintSetupHook([this](QPageLayout &layout) {
            ++setups;
            if (!setupOrientation)
                return false;
            layout.setOrientation(*setupOrientation);
            return true;
        });
        setupOrientation.reset();
    }
    void cleanup()
    {
        ResetProgramState();
        PrinterInUse().SetOutput({});
        PrinterInUse().KillDoc();
    }

    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addRow("list") << "Plist" << "" << QRect(120, 120, 3735, 840);
        QTest::addRow("frame") << "Cframe" << "" << QRect(3960, 0, 1815, 1335);
        QTest::addRow("copies-label") << "CopyLabel" << "Copies" << QRect(120, 240, 975, 255);
        QTest::addRow("copies") << "CopyText" << "1" << QRect(1320, 240, 375, 285);
        QTest::addRow("truncate") << "Coption0" << "&Truncate" << QRect(120, 600, 1455, 255);
        QTest::addRow("scale") << "Coption1" << "&Scale" << QRect(120, 960, 1455, 255);
        QTest::addRow("cancel") << "Action1" << "&Cancel" << QRect(120, 1560, 1815, 375);
        QTest::addRow("setup") << "Action2" << "Set&up" << QRect(2040, 1560, 1815, 375);
        QTest::addRow("print") << "Action0" << "&Print" << QRect(3960, 1560, 1815, 375);
    }
    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        Show([&](CopyForm &copy) {
            QCOMPARE(copy.windowTitle(), QString("Durvanel - Print Report"));
            QCOMPARE(copy.HelpContext(), 17000);
            QWidget *w = nullptr;
            QString text;
            if (control == "Plist") {
                w = copy.Plist;
            } else if (control == "Cframe") {
                w = copy.Cframe;
                text = copy.Cframe->title();
            } else if (control == "CopyLabel") {
                w = copy.CopyLabel;
                text = copy.CopyLabel->text();
            } else if (control == "CopyText") {
                w = copy.CopyText;
                text = copy.CopyText->text();
            } else if (control.startsWith("Coption")) {
                w = copy.Coption[control.back().digitValue()];
                text = copy.Coption[control.back().digitValue()]->text();
            } else {
                w = copy.Action[control.back().digitValue()];
                text = copy.Action[control.back().digitValue()]->text();
            }
            QCOMPARE(text, caption);
            QCOMPARE(QRect(ControlLeft(*w), ControlTop(*w), ControlWidth(*w), ControlHeight(*w)), place);
            const bool inFrame = control == "CopyLabel" || control == "CopyText" || control.startsWith("Coption");
            QCOMPARE(w->parentWidget(), inFrame ? static_cast<QWidget *>(copy.Cframe) : static_cast<QWidget *>(&copy));
            QVERIFY(copy.Action[0]->isDefault());
            QVERIFY(copy.Coption[1]->isChecked());
        });
    }

    void printerList()
    {
        Show([&](CopyForm &copy) {
            QCOMPARE(copy.Plist->count(), 3);
            QCOMPARE(copy.Plist->item(0)->text(), QString("Default system printer"));
            QCOMPARE(copy.Plist->item(1)->text(), QStringLiteral("HP LaserJet/Office %1/LPT1:").arg(run));
            QCOMPARE(copy.Plist->item(2)->text(), QStringLiteral("Brother/Small %1/USB001").arg(run));
            QCOMPARE(copy.Plist->currentRow(), 0);
            QCOMPARE(copy.HeightTwips() + 420, 2475);
            PrintDialogFixture::Click(copy.Action[1]);
        });
    }

    // Every grid measured at its designed widths against the width inside
    // the margins (A4 197.3 mm, 284.3 on its side, A5 135.3): too wide when
    // a grid's columns, from 2 mm with 2 mm gaps, would end less than a
    // millimetre inside the edge. The print width is the page's width times
    // the most that a grid's columns must narrow to end 2 mm inside it,
    // room for the scale line after them, less half a twip a column for
    // rounding. The first grid decides: the planning sheet's 11 columns of
    // 854 twips (165.68 mm) have 173.2 mm on A4, 111.2 on A5; the log's 10
    // of 939, the sheet's 4 of 2348.
    void widthCheck_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("entry");
        QTest::addColumn<float>("required");
        QTest::addColumn<bool>("tooWide");
        QTest::addRow("planning-a4") << 2 << 0 << 10700.95f << false;
        QTest::addRow("planning-a5") << 2 << 2 << 11429.62f << true;
        QTest::addRow("log-a4") << 3 << 0 << 10573.76f << false;
        QTest::addRow("log-a5") << 3 << 2 << 11222.04f << true;
        QTest::addRow("sheet-a4") << 4 << 0 << 9895.31f << false;
        QTest::addRow("planning-a4-on-its-side") << 2 << 1 << 10263.96f << false;
        QTest::addRow("sheet-a5") << 4 << 2 << 10144.42f << true;
    }
    void widthCheck()
    {
        QFETCH(int, mode);
        QFETCH(int, entry);
        QFETCH(float, required);
        QFETCH(bool, tooWide);
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[mode - 2]));
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, entry);
                QVERIFY2(qAbs(copy.Engine.RequiredWidth - required) < 0.5f,
                         qPrintable(QString::number(copy.Engine.RequiredWidth)));
                QCOMPARE(copy.Coption[0]->isEnabled(), tooWide);
                QCOMPARE(copy.Coption[1]->isEnabled(), tooWide);
                QVERIFY(copy.Coption[1]->isChecked());
                QVERIFY(copy.Action[0]->isEnabled());
                PrintDialogFixture::Click(copy.Action[1]);
            });
            QVERIFY(jobs.empty());
        });
    }

    // The number the copies text begins with, rounded half to even, must
    // make 1 to 99 copies; anything else is refused with a message and the
    // dialog stays open.
    void copies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copies");
        QTest::addRow("one") << "1" << 1;
        QTest::addRow("ninety-nine") << "99" << 99;
        QTest::addRow("two-and-a-half") << "2.5" << 2;
        QTest::addRow("three-and-a-half") << "3.5" << 4;
        QTest::addRow("number-then-words") << "3 copies" << 3;
        QTest::addRow("leading-blank") << " 2" << 2;
        QTest::addRow("zero") << "0" << 0;
        QTest::addRow("minus-one") << "-1" << 0;
        QTest::addRow("hundred") << "100" << 0;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("no-number") << "abc" << 0;
        // Counts that would round to no copy, or to a hundred.
        QTest::addRow("rounds-to-none") << "0.4" << 0;
        QTest::addRow("half-rounds-to-none") << "0.5" << 0;
        QTest::addRow("rounds-to-hundred") << "99.6" << 0;
    }
    void copies()
    {
        QFETCH(QString, text);
        QFETCH(int, copies);
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[2]));
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::TypeCopies(copy, text);
                PrintDialogFixture::Click(copy.Action[0]);
                QCOMPARE(copy.isVisible(), copies == 0);
            });
            if (copies == 0) {
                QCOMPARE(boxes.size(), 1);
                QCOMPARE(boxes[0].prompt, QString("Copies Must Be In The Range 1 to 99"));
                QCOMPARE(boxes[0].title, QString("Help"));
                QCOMPARE(boxes[0].style, MsgBoxStyle::Information);
                QVERIFY(jobs.empty());
                QVERIFY(!PrinterInUse().JobOpen());
                return;
            }
            QVERIFY(boxes.isEmpty());
            QCOMPARE(jobs.size(), size_t(1));
            // Each grid's copies follow one another; grid 0 opens each of its
            // copies with its headings.
            QCOMPARE(Count(jobs[0], "ETD UTC"), copies);
            QCOMPARE(Count(jobs[0], "Method"), copies);
        });
    }

    // Copies are whole documents one after the other: each copy's pages
    // draw exactly what the pages of one copy draw, frame, grids, page
    // numbers from 1 and scale line alike. Passage planning with one cell
    // filled, on A4 (one page a copy) and A5 (more).
    void copiesAreWholeDocuments_data()
    {
        QTest::addColumn<int>("printer");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pagesOfOne");
        for (int copies : {2, 3}) {
            QTest::addRow("a4-%d", copies) << 0 << copies << 1;
            QTest::addRow("a5-%d", copies) << 2 << copies << 2;
        }
    }
    void copiesAreWholeDocuments()
    {
        QFETCH(int, printer);
        QFETCH(int, copies);
        QFETCH(int, pagesOfOne);
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[0]));
            document.Dgrid[0]->SetTextMatrix(2, 0, QStringLiteral("0800"));
            for (const int n : {1, copies})
                Show(document, [&](CopyForm &copy) {
                    PrintDialogFixture::ChoosePrinter(copy, printer);
                    PrintDialogFixture::TypeCopies(copy, QString::number(n));
                    PrintDialogFixture::Click(copy.Action[0]);
                });
            QCOMPARE(jobs.size(), size_t(2));
            const std::vector<QStringList> one = Drawn(jobs[0]);
            const std::vector<QStringList> all = Drawn(jobs[1]);
            QCOMPARE(one.size(), size_t(pagesOfOne));
            QCOMPARE(all.size(), copies * one.size());
            for (size_t p = 0; p < all.size(); ++p)
                QCOMPARE(all[p], one[p % one.size()]);
        });
    }

    // A note taller than a page, on upright A5 scaled to the paper: its row
    // goes on over the next pages, every word printed once, whole and in
    // order, and nothing drawn below the printable area (197.3 mm).
    void tallNoteGoesOnOverPages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("characters");
        QTest::addRow("log-weather-1000") << 1 << 0 << 6 << 1000;
        QTest::addRow("log-notes-10000") << 1 << 1 << 1 << 10000;
    }
    void tallNoteGoesOnOverPages()
    {
        QFETCH(int, mode);
        QFETCH(int, grid);
        QFETCH(int, column);
        QFETCH(int, characters);
        QStringList words;
        while (words.join(' ').size() < characters)
            words << QStringLiteral("w%1").arg(words.size(), 4, 10, QLatin1Char('0'));
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[mode]));
            document.Dgrid[grid]->SetTextMatrix(1, column, words.join(' '));
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, 2);
                QVERIFY(copy.Coption[1]->isChecked());
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QCOMPARE(jobs.size(), size_t(1));
            const double bottom = 210 - 2 * Margin;
            // The printer keeps the scaled font the rows printed in.
            PrinterInUse().SetScaleMode(Printer::UnitMillimetres);
            const double lineHeight = PrinterInUse().TextHeight("A");
            static const QRegularExpression noteLine("^w\\d{4}( w\\d{4})*$");
            QStringList printed;
            for (const auto &page : jobs[0].pages)
                for (const PrintItem &item : page) {
                    const double reach = item.kind == PrintItem::Text ? item.from.y() + lineHeight
                                                                      : std::max(item.from.y(), item.to.y());
                    QVERIFY2(reach <= bottom + 1e-3,
                             qPrintable(QStringLiteral("\"%1\" reaches %2 mm").arg(item.text).arg(reach)));
                    if (item.kind == PrintItem::Text && noteLine.match(item.text).hasMatch())
                        printed << item.text;
                }
            QCOMPARE(printed.join(' '), words.join(' '));
        });
    }

    // The whole navigation sheet on one page of A4: the frame from (1, 10),
    // the title and page number, every grid under the one before, and the
    // scale line ("&Scale" is selected) clear of the grids.
    void printsTheWholeDocument()
    {
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[2]));
            document.Dgrid[3]->SetTextMatrix(7, 0, QStringLiteral("1215"));
            document.Dgrid[4]->SetTextMatrix(1, 0, QStringLiteral("Transit"));
            Show(document, [&](CopyForm &copy) {
                QVERIFY(!copy.Coption[0]->isEnabled());
                PrintDialogFixture::Click(copy.Action[0]);
                QVERIFY(!copy.isVisible());
            });
            QCOMPARE(jobs.size(), size_t(1));
            const PrintJob &job = jobs[0];
            QCOMPARE(job.printer.DeviceName, defaultPrinter.DeviceName);
            QCOMPARE(job.pages.size(), size_t(1));
            const double width = 210 - 2 * Margin;
            const double height = 297 - 2 * Margin;
            const PrintItem &frame = job.pages[0].front();
            QCOMPARE(frame.kind, PrintItem::Box);
            QCOMPARE(frame.from, QPointF(1, 10));
            QVERIFY(qAbs(frame.to.x() - width) < 1e-6 && qAbs(frame.to.y() - height) < 1e-6);
            QCOMPARE(frame.fillStyle, Printer::FillTransparent);
            QVERIFY(qAbs(frame.penWidth - 2 * 25.4 / 600) < 1e-9);

            const std::vector<Text> texts = Texts(job);
            // One header on the page, whatever the number of grids under it.
            QCOMPARE(Count(job, "Navigation Sheet [Printed On 15/06/2003]"), 1);
            QCOMPARE(Count(job, "Page 1"), 1);
            QCOMPARE(Count(job, "1215"), 1);
            QCOMPARE(Count(job, "Transit"), 1);
            // Grids in index order, each under the one before, from 20 mm down.
            const QStringList firstHeadings{"ETD UTC", "State", "Degrees", "-6", "Method"};
            double last = 20;
            for (const QString &heading : firstHeadings) {
                double y = -1;
                for (const Text &t : texts)
                    if (t.text == heading && y < 0)
                        y = t.y;
                QVERIFY2(y > last, qPrintable(heading));
                last = y;
            }
            // The sheet's widest grids, four columns of 2348 twips with 2 mm
            // gaps from 2 mm, end at 173.6 mm, past the line's place at 172.3
            // less the millimetre it keeps from them.
            QVERIFY(OneLineAt(job, 2 + 4 * (2348 / 56.7) + 3 * 2 + 1));
        });
    }

    // "&Scale" for a document wider than the paper, the planning sheet on
    // upright A5: the columns narrowed by the print width over the
    // printable width (11429.62 twips over 135.3 mm, 1.49 times), the font
    // with them; the last column ends 2 mm inside the edge and the scale
    // line stands a millimetre after it.
    void scaledToThePaper()
    {
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[0]));
            document.Dgrid[0]->SetTextMatrix(2, 10, QStringLiteral("last"));
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, 2);
                QVERIFY(copy.Coption[0]->isEnabled());
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QCOMPARE(jobs.size(), size_t(1));
            const double width = 148 - 2 * Margin;
            const double r = (11429.62 / 56.7) / width;
            const double scaled = qRound(854 / r) / 56.7;
            const std::vector<Text> texts = Texts(jobs[0]);
            const Text *last = nullptr;
            for (const Text &t : texts)
                if (t.text == "last")
                    last = &t;
            QVERIFY(last);
            const double right = 2 + 10 * (scaled + 2) + scaled;
            QVERIFY(right <= width - 2);
            QVERIFY(last->x < right && last->x > right - 10);
            QVERIFY(last->size < 8.25);
            QVERIFY(OneLineAt(jobs[0], right + 1));
            // The document's columns are as they were.
            for (int c = 0; c < 11; ++c)
                QCOMPARE(document.Dgrid[0]->ColWidth(c), 854);
        });
    }

    // "&Truncate" on A5: the columns the page edge would cut are left out
    // whole, and no scale line is drawn.
    void truncatedAtThePageEdge()
    {
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[0]));
            for (int c = 0; c < 11; ++c)
                document.Dgrid[0]->SetTextMatrix(2, c, QStringLiteral("col%1").arg(c));
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, 2);
                PrintDialogFixture::Click(copy.Coption[0]);
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QCOMPARE(jobs.size(), size_t(1));
            QCOMPARE(jobs[0].printer.DeviceName, printers[1].DeviceName);
            // 854 twips (15.1 mm) and a 2 mm gap a column from 2 mm: column 6
            // ends at 119.4 mm, inside the 135.3 mm A5 prints on; column 7 would
            // run from 121.4 to 136.5 mm.
            for (int c = 0; c < 11; ++c)
                QCOMPARE(Count(jobs[0], QStringLiteral("col%1").arg(c)), c < 7 ? 1 : 0);
            QVERIFY(ScaleLines(jobs[0]).empty());
            for (const Text &t : Texts(jobs[0]))
                QCOMPARE(t.size, 8.25);
        });
    }

    // The navigation sheet fits A4 across, so it prints unscaled with the
    // scale line, which keeps its place 25 mm in from the edge where the
    // grids end before it, stands a millimetre after them where they reach
    // past it, and is left out where that is not inside the frame. The
    // sheet's widest grids end at 173.6 mm (four columns of 2348 twips);
    // margins of 17.5 mm leave 175 mm, where the grids still fit but leave
    // no room for the line a millimetre after them and inside the frame.
    void scaleLineClearOfTheGrids_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("line");
        const double sheetEnd = 2 + 4 * (2348 / 56.7) + 3 * 2;
        QTest::addRow("on-its-side-keeps-its-place") << QPageLayout::Landscape << Margin << 297 - 2 * Margin - 25;
        QTest::addRow("just-after-the-grids") << QPageLayout::Portrait << Margin << sheetEnd + 1;
        QTest::addRow("no-room-left-out") << QPageLayout::Portrait << 17.5 << -1.0;
    }
    void scaleLineClearOfTheGrids()
    {
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(double, margin);
        QFETCH(double, line);
        defaultPrinter.Layout = QPageLayout(QPageSize(QPageSize::A4), orientation,
                                            QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        SetPrinters(printers, defaultPrinter);
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[2]));
            Show(document, [&](CopyForm &copy) {
                QVERIFY(!copy.Coption[0]->isEnabled());
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QCOMPARE(jobs.size(), size_t(1));
            if (line < 0)
                QVERIFY(ScaleLines(jobs[0]).empty());
            else
                QVERIFY(OneLineAt(jobs[0], line));
        });
    }

    // "&Cancel" while a grid prints: the job is discarded, no further grid
    // printed, "&Print" enabled again and the dialog hidden.
    void cancelWhilePrinting()
    {
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[1]));
            int rows = 0;
            Show(document, [&](CopyForm &copy) {
                copy.Engine.DoEvents = [&] {
                    QVERIFY(!copy.Action[0]->isEnabled());
                    if (++rows == 3)
                        PrintDialogFixture::Click(copy.Action[1]);
                };
                PrintDialogFixture::Click(copy.Action[0]);
                QVERIFY(copy.Action[0]->isEnabled());
                QVERIFY(!copy.isVisible());
            });
            QCOMPARE(rows, 3);
            QVERIFY(jobs.empty());
            QVERIFY(!PrinterInUse().JobOpen());
            QVERIFY(document.Dgrid[0]->isEnabled());
        });
    }

    // What a person does while a document prints, at its third row. A
    // cancel (the button, Esc, the close box) stops the job there; nothing
    // else acts until the job has ended: no setup, no other printer, no
    // second "&Print". The dialog stays up and modal over the documents
    // window until the job has stopped, and only then hides.
    void whilePrinting_data()
    {
        QTest::addColumn<MidJob>("act");
        QTest::addColumn<bool>("stops");
        QTest::addRow("cancel-clicked") << MidJob([](CopyForm &copy, DocumentForm &) { ClickOn(*copy.Action[1]); })
                                        << true;
        QTest::addRow("escape-pressed") << MidJob([](CopyForm &copy, DocumentForm &) {
            Press(copy, Qt::Key_Escape);
        }) << true;
        QTest::addRow("close-box") << MidJob([](CopyForm &copy, DocumentForm &) { copy.windowHandle()->close(); })
                                   << true;
        QTest::addRow("setup-clicked") << MidJob([](CopyForm &copy, DocumentForm &) { ClickOn(*copy.Action[2]); })
                                       << false;
        // An access key presses its button and lets it go a moment later.
        QTest::addRow("setup-alt-u") << MidJob([](CopyForm &copy, DocumentForm &) {
            Press(copy, Qt::Key_U, Qt::AltModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!copy.Action[2]->isDown(), HangCeilingMs);
        }) << false;
        QTest::addRow("other-printer-clicked") << MidJob([](CopyForm &copy, DocumentForm &) {
            QListWidget *list = copy.Plist;
            ClickAt(*list->viewport(), list->visualItemRect(list->item(2)).center());
        }) << false;
        QTest::addRow("print-alt-p") << MidJob([](CopyForm &copy, DocumentForm &) {
            Press(copy, Qt::Key_P, Qt::AltModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!copy.Action[0]->isDown(), HangCeilingMs);
        }) << false;
        // The documents window's own "&Print", right after the cancel.
        QTest::addRow("cancel-then-print-in-the-documents-window")
            << MidJob([](CopyForm &copy, DocumentForm &document) {
                   ClickOn(*copy.Action[1]);
                   auto *bar = document.findChild<QMenuBar *>();
                   ClickAt(*bar, bar->actionGeometry(document.FileMenu->menuAction()).center());
                   if (document.FileMenu->isVisible())
                       ClickAt(*document.FileMenu, document.FileMenu->actionGeometry(document.Fmenu[0]).center());
               })
            << true;
    }
    void whilePrinting()
    {
        QFETCH(MidJob, act);
        QFETCH(bool, stops);
        // A second showing of the dialog inside the first.
        QTest::failOnWarning(QRegularExpression("Recursive call"));
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[1]));
            int rows = 0;
            bool upAndModal = false;
            Show(document, [&](CopyForm &copy) {
                copy.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&copy));
                const std::function<void()> spin = copy.Engine.DoEvents;
                copy.Engine.DoEvents = [&, spin] {
                    if (++rows == 3) {
                        act(copy, document);
                        spin();
                        upAndModal = copy.isVisible() && QApplication::activeModalWidget() == &copy;
                    }
                };
                PrintDialogFixture::Click(copy.Action[0]);
                QVERIFY(!copy.isVisible());
                // Every control acts again.
                QVERIFY(copy.Plist->isEnabled());
                QVERIFY(copy.CopyText->isEnabled());
                QVERIFY(copy.Action[0]->isEnabled());
                QVERIFY(copy.Action[2]->isEnabled());
                QCOMPARE(copy.Plist->currentRow(), 0);
            });
            QVERIFY(upAndModal);
            QCOMPARE(setups, 0);
            QVERIFY(boxes.isEmpty());
            QVERIFY(!PrinterInUse().JobOpen());
            if (stops) {
                QCOMPARE(rows, 3);
                QVERIFY(jobs.empty());
                return;
            }
            QVERIFY(rows > 3);
            QCOMPARE(jobs.size(), size_t(1));
            QCOMPARE(jobs[0].printer.DeviceName, defaultPrinter.DeviceName);
        });
    }

    // The copies text and the printer chosen are there at the next
    // printing, the list is not built again, and the new document is
    // measured.
    void keepsItsChoices()
    {
        InDocuments([&](DocumentForm &document) {
            Show(document, [&](CopyForm &copy) {
                QVERIFY(qAbs(copy.Engine.RequiredWidth - 10700.95f) < 0.5f);
                PrintDialogFixture::TypeCopies(copy, QStringLiteral("2"));
                PrintDialogFixture::ChoosePrinter(copy, 1);
                PrintDialogFixture::Click(copy.Action[1]);
            });
            SetPrinters({}, defaultPrinter);
            QVERIFY(Choose(document.Dmenu[2]));
            Show(document, [&](CopyForm &copy) {
                QCOMPARE(copy.CopyText->text(), QString("2"));
                QCOMPARE(copy.Plist->count(), 3);
                QCOMPARE(copy.Plist->currentRow(), 1);
                QCOMPARE(copy.PrintMode, 4L);
                // The printer of entry 1 is gone: the one in use, A4 on its
                // side, stays.
                QVERIFY(qAbs(copy.Engine.RequiredWidth - 9735.65f) < 0.5f);
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QCOMPARE(jobs.size(), size_t(1));
            QCOMPARE(jobs[0].printer.DeviceName, printers[0].DeviceName);
            QCOMPARE(Count(jobs[0], "ETD UTC"), 2);
        });
    }

    // Entry 0 after another printer prints on the system's default printer.
    void backToTheDefaultPrinter()
    {
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[2]));
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, 2);
                PrintDialogFixture::ChoosePrinter(copy, 0);
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QCOMPARE(jobs.size(), size_t(1));
            QCOMPARE(jobs[0].printer.DeviceName, defaultPrinter.DeviceName);
        });
    }

    // "Set&up" turning upright A5 on its side measures again: the planning
    // sheet fits then; cancelled, nothing changes.
    void setupMeasuresAgain_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addRow("landscape-chosen") << true;
        QTest::addRow("cancelled") << false;
    }
    void setupMeasuresAgain()
    {
        QFETCH(bool, accepted);
        if (accepted)
            setupOrientation = QPageLayout::Landscape;
        InDocuments([&](DocumentForm &document) {
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, 2);
                QVERIFY(copy.Coption[0]->isEnabled());
                PrintDialogFixture::Click(copy.Coption[0]);
                PrintDialogFixture::Click(copy.Action[2]);
                QCOMPARE(setups, 1);
                QCOMPARE(copy.Coption[0]->isEnabled(), !accepted);
                QVERIFY(copy.Coption[1]->isChecked());
                PrintDialogFixture::Click(copy.Action[1]);
            });
            // The paper chosen stays with the printer.
            Show(document, [&](CopyForm &copy) {
                QCOMPARE(copy.Coption[0]->isEnabled(), !accepted);
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QCOMPARE(jobs.size(), size_t(1));
            QCOMPARE(jobs[0].printer.Layout.orientation(), accepted ? QPageLayout::Landscape : QPageLayout::Portrait);
        });
    }

    // A print-setup dialog that fails ends "Set&up" with no message: the
    // choice of "&Truncate" (the planning sheet on upright A5) stands,
    // unmeasured, and printing goes on.
    void failingSetupIsQuiet()
    {
        SetPrintSetupHook([](QPageLayout &) -> bool { throw PrinterError(482, "Printer error"); });
        InDocuments([&](DocumentForm &document) {
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::ChoosePrinter(copy, 2);
                PrintDialogFixture::Click(copy.Coption[0]);
                PrintDialogFixture::Click(copy.Action[2]);
                QVERIFY(copy.isVisible());
                QVERIFY(copy.Coption[0]->isChecked());
                PrintDialogFixture::Click(copy.Action[0]);
            });
            QVERIFY(boxes.isEmpty());
            QCOMPARE(jobs.size(), size_t(1));
        });
    }

    // Closing the dialog is cancelling it; what was typed is there at the
    // next opening.
    void closingCancels()
    {
        InDocuments([&](DocumentForm &document) {
            Show(document, [&](CopyForm &copy) {
                PrintDialogFixture::TypeCopies(copy, QStringLiteral("5"));
                CloseBox(copy);
                QVERIFY(!copy.isVisible());
            });
            CopyForm &copy = FormInstance<CopyForm>();
            QCOMPARE(copy.LoadState(), Form::State::Unloaded);
            QVERIFY(copy.Engine.PrintStop);
            QString copies;
            Show(document, [&](CopyForm &shown) {
                copies = shown.CopyText->text();
                PrintDialogFixture::Click(shown.Action[1]);
            });
            QCOMPARE(copies, QString("5"));
            QVERIFY(jobs.empty());
        });
    }

    // From the documents window's File > Print, the dialog opens as every
    // modal window does: on top of the modal windows, a dialog of the
    // documents window; "Set&up" opens the page setup over it; Cancel
    // closes it and the documents window is the top again.
    void opensOverTheDocumentsWindow()
    {
        SetPrintSetupHook({});
        DocumentForm &document = FormInstance<DocumentForm>();
        CopyForm &copy = FormInstance<CopyForm>();
        QWidget *top = nullptr;
        QWindow *transientParent = nullptr;
        Qt::WindowType type = Qt::Widget;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget *setupParent = nullptr;
        QWindow *setupTransientParent = nullptr;
        QWidget *topAfterCancel = nullptr;
        const auto shown = [](Form &form) { return form.LoadState() == Form::State::Shown && form.isVisible(); };
        WhenReady(&document, [&] { return shown(document); }, [&] {
            const auto close = qScopeGuard([&] { document.Unload(); });
            WhenReady(&copy, [&] { return shown(copy); }, [&] {
                const auto cancel = qScopeGuard([&] {
                    if (copy.isVisible())
                        copy.Unload();
                });
                top = ModalStack::Top();
                transientParent = copy.windowHandle()->transientParent();
                type = copy.windowType();
                modality = copy.windowModality();
                WhenReady(&copy, PageSetupUp, [&] {
                    QWidget *setup = QApplication::activeModalWidget();
                    setupParent = setup->parentWidget();
                    setupTransientParent = setup->windowHandle()->transientParent();
                    QTest::keyClick(setup, Qt::Key_Escape);
                });
                ClickOn(*copy.Action[2]);
                ClickOn(*copy.Action[1]);
                topAfterCancel = ModalStack::Top();
            });
            document.activateWindow();
            if (!QTest::qWaitForWindowActive(&document))
                return;
            Press(document, Qt::Key_F, Qt::AltModifier);
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                QTest::keyClick(menu, Qt::Key_P);
        });
        QVERIFY(document.ShowModal());
        QCOMPARE(top, &copy);
        QCOMPARE(type, Qt::Dialog);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(transientParent);
        QCOMPARE(transientParent, document.windowHandle());
        QCOMPARE(setupParent, &copy);
        QCOMPARE(setupTransientParent, copy.windowHandle());
        QCOMPARE(topAfterCancel, &document);
        QCOMPARE(copy.LoadState(), Form::State::Unloaded);
        QVERIFY(jobs.empty());
    }

    // The page setup opens on the paper and orientation the printer is set
    // to: A5 and Landscape chosen and OK, the next Setup shows them, and OK
    // there keeps them and the margins. A printer of the system opens the
    // dialog on its own default paper (A4 here), a PDF writer on the layout.
    void setupOpensOnThePaperInUse_data() { SetupPrinters(); }
    void setupOpensOnThePaperInUse()
    {
        QFETCH(bool, system);
        QVERIFY2(UseSetupPrinter(system), qPrintable(printServerFailure));
        QList<SetupSeen> seen;
        QString printer;
        QPageLayout before;
        QPageLayout chosen;
        Show([&](CopyForm &copy) {
            if (system)
                PrintDialogFixture::ChoosePrinter(copy, 1);
            printer = PrinterInUse().Info().DeviceName;
            before = PrinterInUse().PageLayout();
            AnswerSetup(seen, [](QWidget &setup) {
                QVERIFY(ChooseSetupPaper(setup, QStringLiteral("A5")));
                auto *landscape = setup.findChild<QRadioButton *>(QStringLiteral("landscape"));
                QVERIFY(landscape);
                landscape->setFocus(Qt::TabFocusReason);
                QTest::keyClick(landscape, Qt::Key_Space);
            });
            PrintDialogFixture::Click(copy.Action[2]);
            chosen = PrinterInUse().PageLayout();
            AnswerSetup(seen, [](QWidget &) {});
            PrintDialogFixture::Click(copy.Action[2]);
            PrintDialogFixture::Click(copy.Action[1]);
        });
        QCOMPARE(printer, system ? QString(PrintServer::Queue) : defaultPrinter.DeviceName);
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen[0].paper.startsWith("A4"), qPrintable(seen[0].paper));
        QCOMPARE(seen[0].margins, before.margins(seen[0].unit));
        QVERIFY2(seen[1].paper.startsWith("A5"), qPrintable(seen[1].paper));
        QCOMPARE(seen[1].margins, chosen.margins(seen[1].unit));
        QVERIFY(seen[1].landscape);
        QVERIFY(chosen.pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
        QCOMPARE(chosen.orientation(), QPageLayout::Landscape);
        const QPageLayout kept = PrinterInUse().PageLayout();
        QVERIFY(kept.pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
        QCOMPARE(kept.orientation(), QPageLayout::Landscape);
        QCOMPARE(kept.margins(QPageLayout::Millimeter), chosen.margins(QPageLayout::Millimeter));
    }

    // A5 chosen with no margins: the paper is kept, the margins become what
    // the printer can reach, a quarter inch on the queue's driver and none
    // on the PDF writer.
    void setupKeepsThePaperWithMarginsOutOfReach_data() { SetupPrinters(); }
    void setupKeepsThePaperWithMarginsOutOfReach()
    {
        QFETCH(bool, system);
        QVERIFY2(UseSetupPrinter(system), qPrintable(printServerFailure));
        QList<SetupSeen> seen;
        Show([&](CopyForm &copy) {
            if (system)
                PrintDialogFixture::ChoosePrinter(copy, 1);
            AnswerSetup(seen, [](QWidget &setup) {
                QVERIFY(ChooseSetupPaper(setup, QStringLiteral("A5")));
                QVERIFY(TypeMargins(setup, QMarginsF()));
            });
            PrintDialogFixture::Click(copy.Action[2]);
            PrintDialogFixture::Click(copy.Action[1]);
        });
        QCOMPARE(seen.size(), 1);
        const QPageLayout kept = PrinterInUse().PageLayout();
        QVERIFY2(kept.pageSize().isEquivalentTo(QPageSize(QPageSize::A5)), qPrintable(kept.pageSize().name()));
        const QMarginsF margins = kept.margins(QPageLayout::Point);
        const double reach = system ? 18 : 0;
        for (double edge : {margins.left(), margins.top(), margins.right(), margins.bottom()})
            QVERIFY2(qAbs(edge - reach) < 0.01, qPrintable(QString::number(edge)));
    }

    // Tab into the pair of options lands on the ticked one, whoever ticked
    // it: the width check as the small printer is chosen (S), a click (T),
    // the check again when the small printer is chosen after the office one
    // (O). The passage planning is wider than the small printer's A5 and
    // fits the office printer's A4 on its side, where the pair is greyed.
    // From the copies box Tab lands there, the next Tab leaves the pair, and
    // Shift+Tab comes back to the ticked one.
    void tabLandsOnTheTickedOption_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("ticked");
        QTest::addRow("scale-ticked-by-the-width-check") << "S" << "&Scale";
        QTest::addRow("truncate-ticked-by-a-click") << "ST" << "&Truncate";
        QTest::addRow("scale-ticked-again-for-another-printer") << "STOS" << "&Scale";
    }
    void tabLandsOnTheTickedOption()
    {
        QFETCH(QString, steps);
        QFETCH(QString, ticked);
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[0]));
            QStringList stops;
            Show(document, [&](CopyForm &copy) {
                // Active as the window manager makes a new dialog.
                copy.activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&copy));
                for (QChar step : steps) {
                    if (step == 'T')
                        PrintDialogFixture::Click(copy.Coption[0]);
                    else
                        PrintDialogFixture::ChoosePrinter(copy, step == 'S' ? 2 : 1);
                }
                QVERIFY(copy.Coption[0]->isEnabled());
                QTest::mouseClick(copy.CopyText, Qt::LeftButton);
                // Each stop by its caption, or what else took the focus.
                const auto stop = [&](Qt::Key key) {
                    QTest::keyClick(QApplication::focusWidget(), key);
                    QWidget *at = QApplication::focusWidget();
                    auto *button = qobject_cast<QAbstractButton *>(at);
                    stops << (button ? button->text()
                                     : QString::fromLatin1(at ? at->metaObject()->className() : "nothing"));
                };
                stop(Qt::Key_Tab);
                stop(Qt::Key_Tab);
                stop(Qt::Key_Backtab);
                PrintDialogFixture::Click(copy.Action[1]);
            });
            QCOMPARE(stops, QStringList({ticked, "&Cancel", ticked}));
            QVERIFY(jobs.empty());
        });
    }

    void copiesTextSelectedOnFocus()
    {
        Show([&](CopyForm &copy) {
            PrintDialogFixture::TypeCopies(copy, QStringLiteral("12"));
            copy.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&copy));
            copy.Action[0]->setFocus();
            copy.CopyText->setFocus(Qt::TabFocusReason);
            QCOMPARE(copy.CopyText->selectedText(), QString("12"));
            PrintDialogFixture::Click(copy.Action[1]);
        });
    }

    // With no recorder the job goes to the printer's device: the PDF
    // writer's file, one page.
    void writesThePdf()
    {
        QTemporaryDir dir;
        defaultPrinter.DeviceName = QStringLiteral("PDF file %1").arg(run);
        defaultPrinter.Port = dir.filePath("out.pdf");
        defaultPrinter.PdfWriter = true;
        SetPrinters(printers, defaultPrinter);
        PrinterInUse().SetOutput({});
        InDocuments([&](DocumentForm &document) {
            QVERIFY(Choose(document.Dmenu[2]));
            Show(document, [&](CopyForm &copy) { PrintDialogFixture::Click(copy.Action[0]); });
            QFile file(defaultPrinter.Port);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray pdf = file.readAll();
            QVERIFY(pdf.startsWith("%PDF"));
            QCOMPARE(pdf.count("/Type /Page\n"), 1);
        });
    }

private:
    // The page setup's rows: the PDF writer, whose dialog Qt opens on the
    // layout, and a queue of the test's print server, whose dialog Qt opens
    // on the printer's defaults.
    static void SetupPrinters()
    {
        QTest::addColumn<bool>("system");
        QTest::addRow("pdf-writer") << false;
        QTest::addRow("cups-queue") << true;
    }
    // The real page setup, and the system's printers in the list for a
    // queue: false when the print server is not there.
    bool UseSetupPrinter(bool system)
    {
        SetPrintSetupHook({});
        if (!system)
            return true;
        ResetPrinters();
        return printServerFailure.isEmpty();
    }

    // What the page setup showed when it came up.
    struct SetupSeen {
        QString paper;
        bool landscape = false;
        QMarginsF margins;
        QPageLayout::Unit unit = QPageLayout::Millimeter;
    };
    // Answers the page setup once it is up: notes what it shows, makes the
    // change asked for, and presses Enter (OK).
    void AnswerSetup(QList<SetupSeen> &seen, const std::function<void(QWidget &)> &change)
    {
        WhenReady(&FormInstance<CopyForm>(), PageSetupUp, [&seen, change] {
            QWidget &setup = *QApplication::activeModalWidget();
            const auto *paper = setup.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
            const auto *landscape = setup.findChild<QRadioButton *>(QStringLiteral("landscape"));
            const auto margin = [&setup](const char *name) {
                const auto *box = setup.findChild<QDoubleSpinBox *>(QLatin1String(name));
                return box ? box->value() : -1;
            };
            const auto *unit = setup.findChild<QComboBox *>(QStringLiteral("unitCombo"));
            seen << SetupSeen{paper ? paper->currentText() : QString(), landscape && landscape->isChecked(),
                              QMarginsF(margin("leftMargin"), margin("topMargin"), margin("rightMargin"),
                                        margin("bottomMargin")),
                              unit ? unit->currentData().value<QPageLayout::Unit>() : QPageLayout::Millimeter};
            change(setup);
            QTest::keyClick(&setup, Qt::Key_Return);
        });
    }

    // The documents window opened as the program opens it, on the passage
    // planning; the steps act on it once it is up, and it closes after them.
    static void InDocuments(const std::function<void(DocumentForm &)> &steps) { OpenedModally<DocumentForm>(steps); }
    // The dialog opened by the documents window's "&Print"; the steps act on
    // it once it is up, and its close box closes it if they left it open.
    static void Show(DocumentForm &document, const std::function<void(CopyForm &)> &steps)
    {
        PrintFrom(document, steps);
    }
    // The same for the passage planning, as the documents window opens.
    static void Show(const std::function<void(CopyForm &)> &steps)
    {
        InDocuments([&](DocumentForm &document) { Show(document, steps); });
    }

    PrintServer printServer;
    QString printServerFailure;
    int run = 0;
    PrinterInfo defaultPrinter;
    std::vector<PrinterInfo> printers;
    std::vector<PrintJob> jobs;
    QList<MsgBoxCall> boxes;
    int setups = 0;
    std::optional<QPageLayout::Orientation> setupOrientation;
};

QTEST_MAIN(TestCopyForm)
#include "tst_copyform.moc"
