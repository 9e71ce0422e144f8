#include "printing/CopyForm.h"

#include "core/WindowServices.h"
#include "core/state/ReportError.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Colour.h"
#include "platform/graphics/Twips.h"
#include "platform/print/Printer.h"
#include "platform/values/Rounding.h"
#include "platform/values/Val.h"
#include "platform/window/Controls.h"
#include "platform/window/GridModel.h"
#include "platform/window/ModalStack.h"
#include "printing/format/ColumnsAcross.h"
#include "printing/format/FormatDate.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

namespace {
constexpr int ClientWidth = 5895;
constexpr int OuterHeight = 2475;
// The title bar and borders of a dialog without a menu bar.
constexpr int DialogFrameHeight = 420;
// Page header, the main window's font in millimetres, a start at the current
// y, column gaps, bold headings, lines between the columns and under the rows.
constexpr long DocumentFlags = PrintEngine::PageHeader | PrintEngine::WindowFont | PrintEngine::StartAtCurrentY
                               | PrintEngine::ColumnGaps | PrintEngine::BoldHeadings | PrintEngine::ColumnLines
                               | PrintEngine::RowLines;
static_assert(DocumentFlags == 6191);
// The scale line stands 25 mm in from the right edge of the printable area,
// and never nearer the grids than a column line stands to its column.
constexpr double ScaleLineInset = 25;
constexpr double LineClearance = 1;

// The least printable area inside the margins, millimetres across and down:
// a narrower or shorter strip holds a document's title and headings and
// hardly a row or a column of it.
constexpr double LeastAcross = 100;
constexpr double LeastDown = 100;
const QString RoomNeeded =
    QStringLiteral("The Margins Must Leave At Least %1 Millimetres Across And %2 Millimetres Down To Print On")
        .arg(LeastAcross)
        .arg(LeastDown);

bool RoomToPrint(const QPageLayout &layout)
{
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    return area.width() >= LeastAcross && area.height() >= LeastDown;
}

// Margins that leave too little room are refused with a word, and the page
// setup stays open on them.
bool MarginsLeaveRoom(const QPageLayout &layout)
{
    if (RoomToPrint(layout))
        return true;
    MsgBox(RoomNeeded, MsgBoxStyle::Information, QStringLiteral("Help"));
    return false;
}

// The scale line, from the frame's top to the page's foot, clear of the
// grids: where their columns reach past its place it stands just after them,
// and where that leaves no room inside the frame it is left out.
void DrawScaleLine(Printer &printer, float gridsEnd)
{
    const double width = printer.ScaleWidth();
    const double x = std::max(width - ScaleLineInset, gridsEnd + LineClearance);
    if (x > width - LineClearance)
        return;
    printer.SetDrawWidth(2);
    printer.Line(x, 10, x, printer.ScaleHeight(), Colours::Black);
}

// Tab into the pair of options lands on the ticked one, whoever ticked it;
// the arrows move the tick from there.
void TabToTicked(const std::array<QRadioButton *, 2> &options)
{
    for (QRadioButton *option : options)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

CopyForm::CopyForm() : Form(QStringLiteral("Durvanel - Print Report"), 17000, true), Engine(PrinterInUse())
{
    Engine.ScalingChosen = [this] {
        // Measured within the frame, which is held while printing.
        return IsLoaded() && Coption[0]->isEnabledTo(Cframe) && Coption[1]->isChecked();
    };
}

void CopyForm::CreateControls()
{
    Plist = new QListWidget(this);
    PlaceControl(*Plist, 120, 120, 3735, 840);
    connect(Plist, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Plist_Click(0);
    });

    Cframe = new QGroupBox(this);
    PlaceControl(*Cframe, 3960, 0, 1815, 1335);
    CopyLabel = new QLabel(QStringLiteral("Copies"), Cframe);
    PlaceControl(*CopyLabel, 120, 240, 975, 255);
    CopyText = new QLineEdit(QStringLiteral("1"), Cframe);
    PlaceControl(*CopyText, 1320, 240, 375, 285);
    CopyText->installEventFilter(this);
    Coption[0] = new QRadioButton(QStringLiteral("&Truncate"), Cframe);
    PlaceControl(*Coption[0], 120, 600, 1455, 255);
    Coption[1] = new QRadioButton(QStringLiteral("&Scale"), Cframe);
    PlaceControl(*Coption[1], 120, 960, 1455, 255);
    Coption[1]->setChecked(true);
    for (QRadioButton *option : Coption)
        connect(option, &QRadioButton::toggled, this, [this] { TabToTicked(Coption); });
    TabToTicked(Coption);

    Action[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    PlaceControl(*Action[1], 120, 1560, 1815, 375);
    Action[2] = new QPushButton(QStringLiteral("Set&up"), this);
    PlaceControl(*Action[2], 2040, 1560, 1815, 375);
    Action[0] = new QPushButton(QStringLiteral("&Print"), this);
    PlaceControl(*Action[0], 3960, 1560, 1815, 375);
    for (int i = 0; i < 3; ++i)
        connect(Action[i], &QPushButton::clicked, this, [this, i] { Action_Click(i); });
    SetDefaultButton(Action[0]);
    SetCancelButton(Action[1]);

    setFixedSize(Twips::ToPixelsX(ClientWidth), Twips::ToPixelsY(OuterHeight - DialogFrameHeight));
}

void CopyForm::ShowCopy(long ModeFlag, std::vector<GridModel *> grids)
{
    // An open dialog keeps the document it prints: the request only raises it.
    if (LoadState() != State::Unloaded) {
        ShowModal();
        return;
    }
    PrintMode = ModeFlag;
    documentGrids = std::move(grids);
    ShowModal();
    documentGrids.clear();
}

void CopyForm::Form_Load()
{
    if (!kept) {
        CentreForm(*this);
        BuildList();
        return;
    }
    Plist->addItems(kept->printers);
    Plist->setCurrentRow(kept->printer);
    CopyText->setText(kept->copies);
}

void CopyForm::Form_Unload()
{
    kept = Choices{{}, Plist->currentRow(), CopyText->text()};
    for (int entry = 0; entry < Plist->count(); ++entry)
        kept->printers << Plist->item(entry)->text();
}

void CopyForm::showEvent(QShowEvent *e)
{
    Form::showEvent(e);
    if (!e->spontaneous() && IsLoaded())
        Measure();
}

void CopyForm::Measure()
{
    Action[0]->setEnabled(true);
    Engine.RequiredWidth = CheckTruncate();
}

bool CopyForm::Form_QueryUnload()
{
    Action_Click(1);
    return true;
}

bool CopyForm::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == CopyText && e->type() == QEvent::FocusIn)
        CopyText_GotFocus();
    return Form::eventFilter(watched, e);
}

void CopyForm::CopyText_GotFocus() { SelectText(CopyText); }

void CopyForm::BuildList()
{
    IgnoreErrors([this] {
        Plist->clear();
        Plist->addItem(QStringLiteral("Default system printer"));
        for (const PrinterInfo &printer : Printers())
            Plist->addItem(printer.DriverName + QLatin1Char('/') + printer.DeviceName + QLatin1Char('/') + printer.Port);
        Plist->setCurrentRow(0);
    });
}

void CopyForm::Plist_Click(int Index)
{
    if (Index == 0)
        Engine.RequiredWidth = CheckTruncate();
}

void CopyForm::UseSelectedPrinter()
{
    const int entry = Plist->currentRow();
    if (entry == 0) {
        PrinterInUse().Use(DefaultPrinter());
    } else if (entry > 0) {
        const std::vector<PrinterInfo> printers = Printers();
        if (entry - 1 < static_cast<int>(printers.size()))
            PrinterInUse().Use(printers[static_cast<size_t>(entry - 1)]);
    }
}

float CopyForm::CheckTruncate()
{
    Coption[1]->setChecked(true);
    Coption[0]->setEnabled(false);
    Coption[1]->setEnabled(false);
    IgnoreErrors([this] { UseSelectedPrinter(); });
    Printer &printer = PrinterInUse();
    const int unit = printer.ScaleMode();

    // Every grid is measured, at the widths the document was designed with,
    // against the width inside the margins: one that would lose a column at
    // the edge offers to cut it off or to scale the document.
    float W = 0;
    IgnoreErrors([&] {
        if (PrintMode < 2 || PrintMode > 4)
            return;
        std::vector<std::vector<int>> grids;
        for (const GridModel *grid : documentGrids) {
            std::vector<int> &widths = grids.emplace_back();
            for (int c = 0; c < grid->Cols(); ++c)
                widths.push_back(grid->ColWidth(c));
        }
        printer.SetScaleMode(Printer::UnitMillimetres);
        const auto page = static_cast<float>(printer.ScaleWidth());
        if (DocumentPrintWidth(grids, RowStart, ColumnGap, page, EdgeClearance) > page * TwipsPerMm) {
            Coption[0]->setEnabled(true);
            Coption[1]->setEnabled(true);
        }
        // Scaled, the document leaves room for the scale line after it.
        W = DocumentPrintWidth(grids, RowStart, ColumnGap, page, EdgeClearance + LineClearance);
    });
    IgnoreErrors([&] { printer.SetScaleMode(unit); });
    return W;
}

void CopyForm::PrinterSetup()
{
    // A failure ends the setup quietly.
    IgnoreErrors([this] {
        UseSelectedPrinter();
        ShowPrintSetup(PrinterInUse(), ModalStack::Exec, MarginsLeaveRoom);
        Engine.RequiredWidth = CheckTruncate();
    });
}

void CopyForm::Action_Click(int Index)
{
    switch (Index) {
    case 0:
        PrintThis();
        break;
    case 1:
        Engine.PrintStop = true;
        if (!printing)
            Unload();
        break;
    case 2:
        PrinterSetup();
        break;
    default:
        break;
    }
}

QString CopyForm::ReportTitle(long Mode)
{
    QString name;
    switch (Mode) {
    case 2:
        name = QStringLiteral("Passage Planning");
        break;
    case 3:
        name = QStringLiteral("Passage Log");
        break;
    case 4:
        name = QStringLiteral("Navigation Sheet");
        break;
    default:
        break;
    }
    return name + QStringLiteral(" [Printed On ") + FormatDate(QStringLiteral("T"), 0) + QStringLiteral("]");
}

void CopyForm::PrintThis()
{
    const double v = Val(CopyText->text());
    // A number that rounds to no copy, or to 100, is as far out of range.
    const long copies = RoundHalfEven(v);
    if (!(v > 0) || !(v < 100) || copies < 1 || copies > 99) {
        MsgBox(QStringLiteral("Copies Must Be In The Range 1 to 99"), MsgBoxStyle::Information, QStringLiteral("Help"));
        return;
    }
    IgnoreErrors([this] { UseSelectedPrinter(); });

    Printer &printer = PrinterInUse();
    // Margins that leave no room would put nothing of the document on paper.
    if (!RoomToPrint(printer.PageLayout())) {
        MsgBox(QStringLiteral("The Document Could Not Be Printed\r\n") + RoomNeeded, MsgBoxStyle::Exclamation,
               QStringLiteral("Help"));
        return;
    }
    IgnoreErrors([&] { printer.SetScaleMode(Printer::UnitMillimetres); });
    const bool document = PrintMode >= 2 && PrintMode <= 4;
    HoldControls(true);
    // Each copy is the whole document after the one before, never a grid's
    // copies one after the other.
    bool cancelled = false;
    for (long copy = 1; copy <= (document ? copies : 1) && !cancelled; ++copy) {
        if (copy > 1)
            IgnoreErrors([&] { printer.NewPage(); });
        cancelled = PrintCopy(printer);
    }
    HoldControls(false);
    // A print that fails says why and leaves the dialog open to try again.
    const bool sent = Handle(
        [](const StepError &e) {
            MsgBox(QStringLiteral("The Document Could Not Be Printed\r\n") + e.description, MsgBoxStyle::Exclamation,
                   QStringLiteral("Help"));
            return false;
        },
        [&] { printer.EndDoc(); });
    if (!sent)
        return;
    Unload();
    if (!printer.WrittenFile().isEmpty())
        MsgBox(QStringLiteral("The Document Was Written To ") + QDir::toNativeSeparators(printer.WrittenFile()),
               MsgBoxStyle::Information, QStringLiteral("Help"));
}

void CopyForm::HoldControls(bool hold)
{
    printing = hold;
    const std::array<QWidget *, 4> held{Plist, Cframe, Action[0], Action[2]};
    for (QWidget *control : held)
        control->setEnabled(!hold);
}

bool CopyForm::PrintCopy(Printer &printer)
{
    Engine.CopyFirstPage = printer.Page();
    IgnoreErrors([&] { printer.SetDrawWidth(2); });
    IgnoreErrors([&] { printer.Box(1, 10, printer.ScaleWidth(), printer.ScaleHeight(), Colours::Black); });
    IgnoreErrors([&] { printer.SetCurrentY(20); });
    if (PrintMode < 2 || PrintMode > 4)
        return false;
    const QString title = ReportTitle(PrintMode);
    float gridsEnd = 0;
    for (GridModel *grid : documentGrids) {
        // PrintGrid returns once the grid is printed or stopped.
        Engine.PrintGrid(*grid, 1, title, DocumentFlags);
        if (Engine.Stopped)
            return true;
        gridsEnd = std::max(gridsEnd, Engine.RightEdge);
    }
    if (Coption[1]->isChecked())
        IgnoreErrors([&] { DrawScaleLine(printer, gridsEnd); });
    return false;
}
