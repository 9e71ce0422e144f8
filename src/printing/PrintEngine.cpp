/*
 * Prints one grid's cells into the printer's current job, in millimetres. PrintGrid first builds a
 * Page of working values from the flags and the printer. It then measures every row's height in
 * the font that row prints in, and hands those measures to LayOutGridPages. It walks the pages
 * that come back: the header and heading rows go at each page's top, then each row or part of a
 * row, and before each row the window's events run and PrintStop is checked. Each printer step
 * goes through Handle with PrintFailure, or through IgnoreErrors in the drawing helpers, so one
 * failing step does not end the grid. headedJob and headedPage persist across calls, so a second
 * grid that starts on an already headed page does not print the header again.
 */
#include "printing/PrintEngine.h"

#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Colour.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/MousePointer.h"
#include "platform/print/Printer.h"
#include "platform/values/Rounding.h"
#include "platform/window/GridModel.h"
#include "printing/format/ColumnsAcross.h"
#include "printing/format/GridPages.h"
#include "printing/format/PrintFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {
using Colours::Black;
// The place named in every report PrintFailure makes.
const QString Location = QStringLiteral("CopyForm:PrintGrid");

// A failing step of a grid's printing is reported and passed over; a font
// the printer cannot take is said in its own words, and a printer that
// cannot show the dialog (482) is passed over without a word.
bool PrintFailure(const StepError &e)
{
    if (e.number == 380)
        MsgBox(QStringLiteral("Unable To Set Chosen Printer Font, Print Quality Or Alignment May Be Poor"),
               MsgBoxStyle::Information, QStringLiteral("Help"));
    else if (e.number != 482)
        // The answer never repeats the step.
        ReportError(Location, e.number, e.description);
    return false;
}
} // namespace

// The working values of one PrintGrid call.
struct PrintEngine::Page {
    // A reference: a Page lives only within the PrintGrid call that makes it.
    const GridModel &grid;
    std::vector<int> widths; // the columns' print widths, twips
    QString title;
    long flags = 0;
    float h = 0;  // row height; 0 when every row is one text line
    float t = 0;  // height of a text line
    float b = 0;  // the lowest top of a row one line high before a new page
    float y = 0;  // top of the row being printed
    float x0 = 0; // where every row begins
    float g = 0;  // gap after every column
    // True when the printer, asked for colour mode 2, did not take it; cell colours then print as
    // hatched boxes instead of fills.
    bool monochrome = false;
    bool headerBold = false; // the font the header takes on every page
    // Filled by PrintedColumns only after scaling has narrowed the widths.
    std::vector<ColumnPlace> columns = {};
    // Indexed by row number; StartPage reads the heading rows' heights from here.
    std::vector<float> steps = {}; // every row's height

    // Flags combine bitwise: the dialog's 6191 is 4096+2048+32+8+4+2+1, so it has ColumnLines but
    // not EndJob, and the dialog ends the job itself.
    bool Has(long flag) const { return (flags & flag) != 0; }
    // How far a row of one text line (or of the grid's row height) reaches.
    float RowStep() const { return h > 0 ? h : t; }
};

// The default DoEvents runs Qt's pending events, which is how "&Cancel" gets through while rows
// print.
PrintEngine::PrintEngine(Printer &printer)
    : DoEvents([] { QCoreApplication::processEvents(); }), printer(printer)
{
}

// The whole grid repeats Copies times; a Copies of 1 or less prints it once, because the loop
// breaks when copy >= Copies.
void PrintEngine::PrintGrid(GridModel &Pgrid, short Copies, const QString &ReportTitle, long Flags)
{
    // Aggregate order: grid, empty widths, title, flags; the rest take their defaults.
    Page p{Pgrid, {}, ReportTitle, Flags};

    MousePointer::Set(MousePointer::Hourglass);
    Pgrid.SetEditable(false);
    // Both flags are cleared here, so a stop counts only when it arrives during this call.
    PrintStop = false;
    Stopped = false;

    if (p.Has(WindowFont)) {
        const QFont font = PrintFont();
        Handle(PrintFailure, [&] { printer.SetScaleMode(Printer::UnitMillimetres); });
        Handle(PrintFailure, [&] { printer.SetFontName(font.family()); });
        Handle(PrintFailure, [&] { printer.SetFontSize(font.pointSizeF()); });
        Handle(PrintFailure, [&] { printer.SetFontBold(font.bold()); });
        Handle(PrintFailure, [&] { printer.SetFontItalic(font.italic()); });
    }

    // StartAtCurrentY lets the grid continue below what the caller already drew; the dialog sets y
    // to 20 under its frame's top.
    Handle(PrintFailure, [&] { p.y = p.Has(StartAtCurrentY) ? static_cast<float>(printer.CurrentY()) : 0; });
    // Rounded half to even: a current x of 12.5 gives rows starting at 12.
    Handle(PrintFailure, [&] { p.x0 = p.Has(StartAtCurrentX) ? static_cast<float>(RoundHalfEven(printer.CurrentX())) : RowStart; });
    p.g = p.Has(ColumnGaps) ? ColumnGap : 0;
    // Read after the window font is set, so every page's header takes the font the first one had.
    Handle(PrintFailure, [&] { p.headerBold = printer.FontBold(); });

    // An empty ScalingChosen means no scaling.
    const bool scaling = ScalingChosen && ScalingChosen();

    if (p.Has(CellColours))
        Handle(PrintFailure, [&] {
            printer.SetColorMode(2);
            p.monochrome = printer.ColorMode() != 2;
        });

    // A grid without a third row has its rows printed one text line high.
    Handle(PrintFailure, [&] { p.h = Pgrid.Rows() > 2 ? static_cast<float>(Pgrid.RowHeight(2)) / TwipsPerMm : 0; });
    Handle(PrintFailure, [&] { printer.SetScaleMode(Printer::UnitMillimetres); });
    Handle(PrintFailure, [&] { p.t = static_cast<float>(printer.TextHeight(QStringLiteral("X"))); });
    Handle(PrintFailure, [&] { p.b = static_cast<float>(printer.ScaleHeight()) - 2 * p.t; });
    // Row heights that are not above two text lines are dropped: with t = 4 and a grid height of 7
    // mm, h becomes 0 and rows step by t.
    if (2 * p.t >= p.h)
        p.h = 0;

    for (int c = 0; c < Pgrid.Cols(); ++c)
        p.widths.push_back(Pgrid.ColWidth(c));
    if (scaling) {
        Handle(PrintFailure, [&] {
            // E.g. RequiredWidth 11340 twips is 200 mm; on a 160 mm width, r = 1.25, and both the
            // columns and the font shrink by that ratio.
            const float r = (RequiredWidth / TwipsPerMm) / static_cast<float>(printer.ScaleWidth());
            // Skips when RequiredWidth is 0 or the ratio is not a number.
            if (!(r > 0))
                return;
            p.widths = ScaledColumnWidths(p.widths, r);
            SetFontSize(r);
        });
    }

    p.columns = PrintedColumns(p);
    // The dialog places its scale line from this; with no column fitting, it is the rows' start.
    RightEdge = p.columns.empty() ? p.x0 : p.columns.back().left + p.columns.back().width;
    // Rows are measured in the fonts they print in before any is laid out.
    for (int R = 0; R < Pgrid.Rows(); ++R)
        p.steps.push_back(RowStep(p, R));

    // RowStep leaves the printer in the last row's font, which is why StartPage and PrintRow set
    // each row's font again.
    GridPageMeasures measures;
    measures.startY = p.y;
    // Matches StartPage's advance after the header, so the layout and the printing agree on where
    // rows fall.
    measures.headerStep = p.Has(PageHeader) ? (p.h > 0 ? p.h : 2 * p.t) : 0;
    measures.rowSteps = p.steps;
    // A row of one line may begin as low as b.
    measures.foot = p.b + p.RowStep();
    measures.fixedRows = Pgrid.FixedRows();
    measures.lineStep = LineHeight();

    for (int copy = 1;; ++copy) {
        const GridPages laid = LayOutGridPages(measures);
        if (laid.newPageFirst)
            Handle(PrintFailure, [&] { printer.NewPage(); });
        for (size_t n = 0; n < laid.pages.size() && !Stopped; ++n) {
            const GridPage &page = laid.pages[n];
            // The first page is headed before any row is printed, even when a stop comes at its
            // first row.
            if (n == 0)
                StartPage(p, page.top);
            for (size_t i = 0; i < page.rows.size(); ++i) {
                // "&Cancel" sets PrintStop during this call.
                if (DoEvents)
                    DoEvents();
                if (PrintStop) {
                    Stopped = true;
                    break;
                }
                // Later pages open only when their first row prints, so a stop never leaves an
                // empty new page.
                if (n > 0 && i == 0) {
                    Handle(PrintFailure, [&] { printer.NewPage(); });
                    StartPage(p, page.top);
                }
                // Tops come from the layout, not from the running sum in PrintRow.
                p.y = page.rows[i].top;
                PrintRow(p, page.rows[i]);
            }
        }
        if (Stopped || copy >= Copies)
            break;
        Handle(PrintFailure, [&] { printer.NewPage(); });
        // Later copies start at the top of a new page.
        measures.startY = 0;
    }

    // A stop ends the job with KillDoc; otherwise the job ends here only with EndJob, so several
    // grids can share one job.
    if (PrintStop)
        Handle(PrintFailure, [&] { printer.KillDoc(); });
    else if (p.Has(EndJob))
        Handle(PrintFailure, [&] { printer.EndDoc(); });
    Pgrid.SetEditable(true);
    PrintStop = true;
    MousePointer::Set(MousePointer::Default);
}

// Bold and italic are one step: if bold fails, italic is not set either.
void PrintEngine::RowFont(Page &p, int R)
{
    Handle(PrintFailure, [&] {
        printer.SetFontBold(p.grid.CellFontBold(R, 0));
        printer.SetFontItalic(p.grid.CellFontItalic(R, 0));
    });
}

void PrintEngine::UseRowFont(Page &p, int R)
{
    if (p.Has(RowFontFromCell))
        RowFont(p, R);
    else
        Handle(PrintFailure, [&] { printer.SetFontBold(false); });
    // Heading rows turn bold over whatever their cells set.
    if (R < p.grid.FixedRows() && p.Has(BoldHeadings))
        Handle(PrintFailure, [&] { printer.SetFontBold(true); });
}

std::vector<ColumnPlace> PrintEngine::PrintedColumns(const Page &p)
{
    // Stays 0 if ScaleWidth fails.
    float pageWidth = 0;
    Handle(PrintFailure, [&] { pageWidth = static_cast<float>(printer.ScaleWidth()); });
    return ColumnsAcross(p.widths, p.x0, p.g, pageWidth);
}

float PrintEngine::RowStep(Page &p, int R)
{
    UseRowFont(p, R);
    int lines = 1;
    // Columns 1 mm wide or less are never measured.
    for (const ColumnPlace &column : p.columns)
        if (column.width > 1)
            Handle(PrintFailure, [&] {
                const QString text = PrintedText(p.grid.TextMatrix(R, column.k));
                lines = std::max(lines, static_cast<int>(CellLines(text, column.width).size()));
            });
    // E.g. a base step of 5 mm, a 4 mm line and a three-line cell give 12 mm.
    return std::max(p.RowStep(), static_cast<float>(lines) * LineHeight());
}

void PrintEngine::StartPage(Page &p, float top)
{
    p.y = top;
    if (p.Has(PageHeader)) {
        PrintHeader(p);
        p.y += p.h > 0 ? p.h : 2 * p.t;
    }
    // Heading rows print whole: a line count of -1 makes QStringList::mid take every line.
    for (int F = 0; F < p.grid.FixedRows(); ++F)
        PrintRow(p, GridPageRow{F, p.y, 0, -1, p.steps[static_cast<size_t>(F)]});
    // Rows after the headings do not start bold from them.
    Handle(PrintFailure, [&] { printer.SetFontBold(false); });
}

void PrintEngine::PrintHeader(Page &p)
{
    // The job number is compared too, so page 1 of a new job gets its header.
    if (printer.JobOpen() && printer.JobNumber() == headedJob && printer.Page() == headedPage)
        return;
    // Every page's header in the same font, whatever the rows before it left.
    if (p.Has(RowFontFromCell))
        RowFont(p, 0);
    else
        Handle(PrintFailure, [&] { printer.SetFontBold(p.headerBold); });
    Handle(PrintFailure, [&] {
        const float width = static_cast<float>(printer.ScaleWidth());
        // Numbered within the copy: CopyFirstPage 3 and printer page 4 print "Page 2".
        PrintRight(0, width, QStringLiteral("Page %1").arg(printer.Page() - CopyFirstPage + 1), p.h, width);
        PrintXy(0, 0, p.title, p.h, width);
    });
    headedJob = printer.JobNumber();
    headedPage = printer.Page();
}

void PrintEngine::PrintRow(Page &p, const GridPageRow &row)
{
    UseRowFont(p, row.row);
    float pageWidth = 0;
    Handle(PrintFailure, [&] { pageWidth = static_cast<float>(printer.ScaleWidth()); });
    for (const ColumnPlace &column : p.columns)
        PrintCell(p, row, column, pageWidth);
    // Only the part of the row that this page holds, when the row runs over pages.
    const float step = row.height;
    if (p.Has(RowLines))
        Handle(PrintFailure, [&] { printer.Line(FrameLeft, p.y + step, pageWidth, p.y + step, Black); });
    p.y += step;
}

void PrintEngine::PrintCell(Page &p, const GridPageRow &row, const ColumnPlace &column, float pageWidth)
{
    const GridModel &grid = p.grid;
    const int R = row.row;
    const int k = column.k;
    const float left = column.left;
    const float w = column.width;
    const float step = row.height;
    Handle(PrintFailure, [&] {
        // Heading rows and fixed columns take the fixed alignment.
        const int code = R < grid.FixedRows() || k < grid.FixedCols() ? grid.FixedAlignment(k) : grid.ColAlignment(k);
        const long colour = p.Has(CellColours) ? grid.CellBackColor(R, k) : 0;
        // A colour printer shows the cell's colour behind its text.
        if (colour != 0 && !p.monochrome)
            printer.FilledBox(left, p.y, left + w, p.y + step, colour);
        // The page's slice of the cell's wrapped lines, from row.firstLine.
        if (w > 1)
            PrintAligned(p.y, left, w, CellLines(PrintedText(grid.TextMatrix(R, k)), w).mid(row.firstLine, row.lines),
                         code);
        // Midway in the gap after the column: left 10, width 30 and gap 2 put the line at 41.
        const float line = left + w + p.g / 2;
        if (p.Has(ColumnLines) && k != grid.Cols() - 1 && line <= pageWidth)
            printer.Line(line, p.y, line, p.y + step, Black);
        // The hatch goes over the text, and the previous fill style is restored after it.
        if (colour != 0 && p.monochrome) {
            const int style = printer.FillStyle();
            printer.SetFillStyle(GetPrintStyle(colour));
            printer.Box(left + p.g, p.y, left + w + 2 * p.g, p.y + step - 1, Black);
            printer.SetFillStyle(style);
        }
    });
}

void PrintEngine::PrintXy(float Down, float Across, const QString &Sentence, float Rheight, float ColWidth)
{
    if (Sentence.isEmpty())
        return;
    // Without a row height, the text prints on one line at (Across, Down).
    if (Rheight == 0) {
        IgnoreErrors([&] { printer.SetCurrentX(Across); });
        IgnoreErrors([&] { printer.SetCurrentY(Down); });
        IgnoreErrors([&] { printer.Print(Sentence); });
        return;
    }
    PrintAligned(Down, Across, ColWidth, LinesInRow(Sentence, ColWidth, Rheight), GridModel::AlignLeft);
}

void PrintEngine::PrintRight(float Down, float Wide, const QString &Sentence, float Ystep, float ColWidth)
{
    float width = 0;
    // Stays 0 on failure, and then the text starts at Wide.
    IgnoreErrors([&] { width = static_cast<float>(printer.TextWidth(Sentence)); });
    // A text wrapped over several lines ends each line at the right edge,
    // within its column.
    if (Ystep > 0 && width > ColWidth)
        PrintAligned(Down, Wide - ColWidth, ColWidth, LinesInRow(Sentence, ColWidth, Ystep), GridModel::AlignRight);
    else
        PrintXy(Down, Wide - width, Sentence, Ystep, Wide);
}

float PrintEngine::LineHeight()
{
    float height = 0;
    IgnoreErrors([&] { height = static_cast<float>(printer.TextHeight(QStringLiteral("A"))); });
    return height;
}

QStringList PrintEngine::CellLines(const QString &Sentence, float ColWidth)
{
    QStringList lines;
    IgnoreErrors([&] {
        lines = FittedLines(Sentence, ColWidth, [this](const QString &text) { return printer.TextWidth(text); });
    });
    return lines;
}

QStringList PrintEngine::LinesInRow(const QString &Sentence, float ColWidth, float Rheight)
{
    const float lineHeight = LineHeight();
    // A 10 mm row with 4 mm lines holds 2 lines; at least 1, including when the height can't be
    // read.
    const int L = lineHeight > 0 ? std::max(1, static_cast<int>(Rheight / lineHeight)) : 1;
    return CellLines(Sentence, ColWidth).mid(0, L);
}

void PrintEngine::PrintAligned(float Down, float Left, float Wide, const QStringList &lines, int code)
{
    const float lineHeight = LineHeight();
    float y = Down;
    for (const QString &line : lines) {
        IgnoreErrors([&] {
            float x = Left;
            if (code == GridModel::AlignCentre)
                x = Left + (Wide - static_cast<float>(printer.TextWidth(line))) / 2;
            else if (code == GridModel::AlignRight)
                x = Left + Wide - static_cast<float>(printer.TextWidth(line));
            printer.SetCurrentX(x);
            printer.SetCurrentY(y);
            printer.Print(line);
        });
        // Advances even past a failed line, so the lines below keep their places.
        y += lineHeight;
    }
}

QString PrintEngine::PrintedText(const QString &CellText)
{
    QString printed;
    for (const QChar ch : CellText) {
        if (ch.unicode() == 0)
            continue;
        // A carriage return and line feed pair becomes two blanks.
        printed += ch.unicode() == 10 || ch.unicode() == 13 ? QChar(32) : ch;
    }
    return printed;
}

void PrintEngine::SetFontSize(float FontRatio)
{
    const QString sample = QStringLiteral("Hello World");
    float target = 0;
    // The sample's width must fall to its current width divided by FontRatio.
    IgnoreErrors([&] { target = static_cast<float>(printer.TextWidth(sample)) / FontRatio; });
    // At most 1001 steps of 0.1 point; it stops early once the sample is narrow enough.
    for (int i = 0; i < 1001; ++i) {
        bool narrowEnough = true;
        IgnoreErrors([&] { narrowEnough = static_cast<float>(printer.TextWidth(sample)) <= target; });
        if (narrowEnough)
            return;
        IgnoreErrors([&] { printer.SetFontSize(printer.FontSize() - 0.1); });
    }
}

int PrintEngine::GetPrintStyle(long Colour)
{
    switch (Colour) {
    case 0x800000:
    case 0xFF0000:
        return 4; // blue: upward diagonal
    case 0x008000:
    case 0x00FF00:
        return 3; // green: vertical lines
    case 0x808000:
    case 0xFFFF00:
        return 5; // cyan: downward diagonal
    case 0x000080:
    case 0x0000FF:
        return 2; // red: horizontal lines
    case 0x800080:
    case 0xFF00FF:
        return 6; // magenta: cross
    case 0x008080:
    case 0x00FFFF:
        return 7; // yellow and brown: diagonal cross
    default:
        return 0;
    }
}
