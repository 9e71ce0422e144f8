/*
 * Shows the meteorology reference tables in one grid as a quiz: table 0 is the Beaufort scale,
 * tables 1 to 5 the forecast terms and table 6 the pressure changes. A menu command sets TableNo
 * and calls LoadData. LoadData rebuilds the grid's layout through SetGrid only when the table
 * changed, fills the cells from Answers, and, unless Fmenu[1] is checked, replaces random cells
 * with "?". Clicking a cell flips it between "?" and its text in Answers. Resizing reruns SetGrid,
 * and the Symbols and Wind Chill commands open other forms modally.
 */
#include "reference/BeaufortForm.h"

#include "core/WindowMode.h"
#include "core/WindowServices.h"
#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "platform/graphics/Colour.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Twips.h"
#include "platform/values/Rounding.h"
#include "platform/values/Shuffle.h"
#include "platform/window/Controls.h"
#include "platform/window/Grid.h"
#include "platform/window/MenuBar.h"
#include "reference/ChillForm.h"
#include "reference/SymbolForm.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace {
constexpr int ClientWidth = 7365;
// Outer height in twips; the client under the menu bar gets OpeningHeight - FrameHeight.
constexpr int OpeningHeight = 6630;
// The text a hidden cell shows; Bgrid_Click compares cells against it to decide which way to flip.
const QString Hidden = QStringLiteral("?");
const QString LoadLocation = QStringLiteral("BeaufortForm:LoadData");
} // namespace

// Never smaller than it opens: the menu bar on one row and the table's
// headings and first rows in view.
BeaufortForm::BeaufortForm() : RevealForm(QStringLiteral("Meteorology"), 1400, false)
{
    SetMinimumOuterSize(ClientWidth + FrameWidth, OpeningHeight);
}

int BeaufortForm::ScaleWidth() const
{
    return Twips::FromPixelsX(width());
}

int BeaufortForm::ScaleHeight() const
{
    return Twips::FromPixelsY(height() - (menuBar ? menuBar->height() : 0));
}

void BeaufortForm::PlaceClient()
{
    const int bar = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), bar);
    client->setGeometry(0, bar, width(), height() - bar);
}

void BeaufortForm::CreateControls()
{
    // Bgrid is null while the window is resized below, so the Form_Resize fired by that resize
    // returns before touching a grid that does not exist yet.
    Bgrid = nullptr;
    menuBar = CreateMenuBar(this);
    AddFileItems(*menuBar->addMenu(QStringLiteral("&File")),
                 {QStringLiteral("&Shuffle"), QStringLiteral("&Cheat"), QStringLiteral("&Quit")});

    // Beaufort Scale, Symbols, Pressure Changes and Wind Chill are commands right on the menu bar;
    // only the terms open a menu.
    BeaufortMenu = menuBar->addAction(QStringLiteral("&Beaufort Scale"));
    connect(BeaufortMenu, &QAction::triggered, this, [this] { BeaufortMenu_Click(); });
    TermMenu = menuBar->addMenu(QStringLiteral("&Terms Used In Forecasts"));
    const QStringList termItems{QStringLiteral("&Warnings"), QStringLiteral("&Times"), QStringLiteral("&Visibility"),
                                QStringLiteral("&Pressure And Tendency"), QStringLiteral("&Speed")};
    for (int i = 0; i < 5; ++i) {
        Tmenu[i] = TermMenu->addAction(termItems[i]);
        connect(Tmenu[i], &QAction::triggered, this, [this, i] { Tmenu_Click(i); });
    }
    SymbolMenu = menuBar->addAction(QStringLiteral("&Symbols"));
    connect(SymbolMenu, &QAction::triggered, this, [this] { SymbolMenu_Click(); });
    PressureMenu = menuBar->addAction(QStringLiteral("&Pressure Changes"));
    connect(PressureMenu, &QAction::triggered, this, [this] { PressureMenu_Click(); });
    WindMenu = menuBar->addAction(QStringLiteral("&Wind Chill"));
    connect(WindMenu, &QAction::triggered, this, [this] { WindMenu_Click(); });

    client = new QWidget(this);
    const int bar = menuBar->sizeHint().height();
    resize(Twips::ToPixelsX(ClientWidth), bar + Twips::ToPixelsY(OpeningHeight - Form::FrameHeight));
    PlaceClient();

    // As designed: the Beaufort scale's shape without its headings.
    Bgrid = new Grid(client);
    MoveControl(*Bgrid, 120, 120);
    // One heading row over 11 data rows, in 4 columns; SetGrid replaces these with the shape of
    // the table loaded.
    Bgrid->SetRows(12);
    Bgrid->SetCols(4);
    Bgrid->SetFixedRows(1);
    Bgrid->SetFixedCols(0);
    Bgrid->SetBackColor(QColorToBgr(palette().color(QPalette::Button)));
    Bgrid->SetWordWrap(true);
    Bgrid->setFont(FormFont(true));
    connect(Bgrid, &Grid::Click, this, [this] { Bgrid_Click(); });
    connect(Bgrid, &Grid::MouseUp, this, [this] { Bgrid_MouseUp(); });
}

void BeaufortForm::Form_Load()
{
    // Only the height is set, to the opening height; the width stays as CreateControls made it.
    IgnoreErrors(
        [this] { resize(width(), Twips::ToPixelsY(OpeningHeight - Form::FrameHeight) + menuBar->height()); });
    IgnoreErrors([this] { CentreForm(*this); });
    LoadData();
    TakeWindowMode(*this);
}

void BeaufortForm::Form_Resize()
{
    if (!client || !Bgrid)
        return;
    IgnoreErrors([this] { PlaceClient(); });
    SetGrid();
    KeepWindowMode(*this);
}

void BeaufortForm::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    KeepWindowModeOnMinimise(*this, *event);
}

// --- Menus ----------------------------------------------------------------

void BeaufortForm::BeaufortMenu_Click()
{
    TableNo = 0;
    LoadData();
}

void BeaufortForm::Tmenu_Click(int Index)
{
    // Term item i loads table i + 1, so the tables 1 to 5 follow the menu's order.
    TableNo = Index + 1;
    LoadData();
}

void BeaufortForm::PressureMenu_Click()
{
    TableNo = 6;
    LoadData();
}

void BeaufortForm::SymbolMenu_Click()
{
    FormInstance<SymbolForm>().ShowModal();
}
void BeaufortForm::WindMenu_Click()
{
    FormInstance<ChillForm>().ShowModal();
}

// --- The grid -------------------------------------------------------------

void BeaufortForm::Bgrid_Click()
{
    IgnoreErrors([this] {
        const int row = Bgrid->Row();
        const int col = Bgrid->Col();
        // Headings never hide, and in table 0 column 0 holds the force number, which LoadData
        // writes and never hides.
        if (row == 0 || (TableNo == 0 && col == 0))
            return;
        // In table 0 each Answers row holds the texts of columns 1 to 3, hence col - 1. For
        // example, row 3, column 2 flips to Answers[2][1].
        const int answer = TableNo == 0 ? col - 1 : col;
        if (Bgrid->Text() == Hidden)
            Bgrid->SetText(Answers.at(static_cast<size_t>(row - 1)).at(static_cast<size_t>(answer)));
        else
            Bgrid->SetText(Hidden);
    });
}

void BeaufortForm::Bgrid_MouseUp()
{
    IgnoreErrors([this] {
        // A horizontal scroll made by clicking is undone, so the grid always shows its first
        // column.
        if (Bgrid->LeftCol() != 0)
            Bgrid->SetLeftCol(0);
    });
}

void BeaufortForm::LoadData()
{
    // The layout, with its row count, heights and headings, is rebuilt only on a change of table;
    // the texts are reloaded and hidden anew on every load.
    if (TableNo != LastTable) {
        Trap(LoadLocation, [this] { SetGrid(); });
        // The new layout is drawn at once, without running the window's
        // loop: a menu command would start another load inside this one.
        Trap(LoadLocation, [this] { Bgrid->repaint(); });
        LastTable = TableNo;
    }
    Trap(LoadLocation, [this] { LoadTableTexts(TableNo, Answers); });
    Trap(LoadLocation, [this] {
        const int rows = DataRowCount(TableNo);
        for (int i = 0; i < rows; ++i) {
            const auto &answers = Answers[static_cast<size_t>(i)];
            if (TableNo == 0) {
                // Table 0 writes the force number i itself into column 0, so grid row 1 reads "0",
                // row 2 reads "1", and so on.
                Bgrid->SetTextMatrix(i + 1, 0, QString::number(i));
                for (int k = 0; k < 3; ++k)
                    Bgrid->SetTextMatrix(i + 1, k + 1, answers[static_cast<size_t>(k)]);
            } else {
                Bgrid->SetTextMatrix(i + 1, 0, answers[0]);
                Bgrid->SetTextMatrix(i + 1, 1, answers[1]);
            }
        }
    });
    if (!Fmenu[1]->isChecked()) {
        // Each pass hides one cell per row. Table 0 makes four passes over its three columns, so
        // draws can repeat and a row can keep cells in view; the other tables make one pass over
        // their two columns.
        const int passes = TableNo == 0 ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass)
            Trap(LoadLocation, [this] { HideCells(); });
    }
}

void BeaufortForm::SetGrid()
{
    // A size that would be negative (a window minimised or made very small)
    // is not set: the grid keeps the size it has.
    IgnoreErrors([this] {
        // With a client 7365 twips wide the grid is 7095 wide. The width and the height are set in
        // separate steps, so a negative one leaves only its own dimension unchanged.
        const int width = ScaleWidth() - 270;
        if (width >= 0)
            ResizeControl(*Bgrid, width, ControlHeight(*Bgrid));
    });
    IgnoreErrors([this] {
        const int height = ScaleHeight() - 240;
        if (height >= 0)
            ResizeControl(*Bgrid, ControlWidth(*Bgrid), height);
    });

    TableLayout layout{};
    // If reading the layout fails, the default TableLayout stays, and the steps after it work on
    // that.
    IgnoreErrors([&] { layout = MeteorologyLayout(TableNo); });
    IgnoreErrors([&] { Bgrid->SetRows(layout.gridRows); });
    IgnoreErrors([&] { Bgrid->SetCols(layout.gridCols); });

    IgnoreErrors([&] {
        const float heading = static_cast<float>(Bgrid->RowHeight(0));
        // Every data row is five heading rows tall, rounded half to even. A heading of 240 twips
        // gives rows of 1200.
        const int height = static_cast<int>(RoundHalfEven(5 * heading));
        for (int r = 1; r < Bgrid->Rows(); ++r)
            IgnoreErrors([&] { Bgrid->SetRowHeight(r, height); });
    });

    IgnoreErrors([&] {
        // The columns share the width beside the upright scroll bar, so none
        // hides behind it.
        const float whole = static_cast<float>(Bgrid->ShareableWidth());
        if (TableNo == 0) {
            // Table 0 splits the width into sevenths, as 1, 1.5, 3.5 and 1 of them. With 7000
            // twips to share, the columns are 1000, 1500, 3500 and 1000.
            const float unit = whole / 7;
            const float shares[] = {1.0f, 1.5f, 3.5f, 1.0f};
            for (int c = 0; c < 4; ++c)
                IgnoreErrors([&] { Bgrid->SetColWidth(c, static_cast<int>(RoundHalfEven(shares[c] * unit))); });
        } else {
            // The other tables split it evenly between their two columns.
            const float unit = whole / 2;
            for (int c = 0; c < 2; ++c)
                IgnoreErrors([&] { Bgrid->SetColWidth(c, static_cast<int>(RoundHalfEven(unit))); });
        }
    });

    for (int c = 0; c < layout.headings.size(); ++c)
        IgnoreErrors([&] { Bgrid->SetTextMatrix(0, c, layout.headings[c]); });
    // Data and heading cells are both aligned left, in every column of the present shape.
    for (int c = 0; c < Bgrid->Cols(); ++c) {
        IgnoreErrors([&] { Bgrid->SetColAlignment(c, Grid::AlignLeft); });
        IgnoreErrors([&] { Bgrid->SetFixedAlignment(c, Grid::AlignLeft); });
    }
}

void BeaufortForm::FillGrid()
{
    // Writes every text of Answers into its cell, skipping table 0's number column, so no "?" is
    // left.
    const int firstCol = TableNo == 0 ? 1 : 0;
    for (int r = 1; r < Bgrid->Rows(); ++r)
        for (int c = firstCol; c < Bgrid->Cols(); ++c)
            IgnoreErrors([&] {
                Bgrid->SetTextMatrix(r, c,
                                     Answers.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - firstCol)));
            });
}

void BeaufortForm::HideCells()
{
    // Table 0 hides among description, sea state and knots; the others among
    // both columns, the term as well as its meaning.
    for (int r = 1; r < Bgrid->Rows(); ++r)
        IgnoreErrors([&] {
            // The column is drawn afresh for each row, so the hidden cells fall in different
            // columns from row to row.
            const int col =
                TableNo == 0 ? 1 + static_cast<int>(DrawRandomIndex(2)) : static_cast<int>(DrawRandomIndex(1));
            Bgrid->SetTextMatrix(r, col, Hidden);
        });
}
