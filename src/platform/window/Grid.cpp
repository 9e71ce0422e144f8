/*
 * Draws and drives a grid of text cells over a GridModel, either the grid's own or one set from
 * outside. The model holds the shape, sizes, texts and cell formats; the grid keeps the current
 * cell, the first scrolled row and column, and its own colours. The connections made in SetModel
 * send every model change to ShapeChanged or Changed, which repaint the viewport. UpdateScrollBars
 * decides which bars show and clamps topRow and leftCol into reach. Painting, hit testing and
 * keyboard scrolling share Shown and FirstShowing, which walk the fixed rows or columns first and
 * then the scrolled ones.
 */
#include "platform/window/Grid.h"

#include "platform/graphics/Colour.h"
#include "platform/graphics/FocusFrame.h"
#include "platform/graphics/Twips.h"
#include "platform/window/ControlArray.h"
#include "platform/window/MouseCodes.h"

#include <QBrush>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <stdexcept>

namespace {
// Room between a cell's edge and its text, in pixels.
constexpr int TextMargin = 2;
} // namespace

Grid::Grid(QWidget *parent) : QAbstractScrollArea(parent)
{
    // Strong focus lets the grid take the focus by tab or click, which the arrow keys and the
    // focus frame drawn in paintEvent depend on.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport itself, so no automatic fill is needed first.
    viewport()->setAutoFillBackground(false);
    // Bar values count rows and columns past the headings, not pixels, so one step moves one row
    // or column.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    // Connects the grid to its own model and sizes the bars; the disconnects in SetModel act on
    // empty connections on this first call.
    SetModel(nullptr);
}

// --- The model ------------------------------------------------------------

void Grid::SetModel(GridModel *shown)
{
    // Old connections go first, so a replaced model no longer repaints, resizes or enables this
    // grid.
    disconnect(modelShape);
    disconnect(modelData);
    disconnect(modelGone);
    disconnect(modelEditable);
    model = shown ? shown : &own;
    model->SetFont(font());
    // The grid is enabled only while its model is editable, and follows EditableChanged from then
    // on.
    setEnabled(model->Editable());
    modelEditable = connect(model, &GridModel::EditableChanged, this, [this](bool on) { setEnabled(on); });
    modelShape = connect(model, &GridModel::ShapeChanged, this, [this] { ShapeChanged(); });
    modelData = connect(model, &QAbstractItemModel::dataChanged, this, [this] { Changed(); });
    // The own model dies with the grid and is not watched; any other model that is destroyed makes
    // the grid fall back to its own.
    if (model != &own)
        modelGone = connect(model, &QObject::destroyed, this, [this] { SetModel(nullptr); });
    ShapeChanged();
}

void Grid::ShapeChanged()
{
    // Only the upper bound is enforced: 10 rows with current row 9, shrunk to 5, leave row 4
    // current.
    currentRow = std::min(currentRow, model->Rows() - 1);
    currentCol = std::min(currentCol, model->Cols() - 1);
    UpdateScrollBars();
    Changed();
}

void Grid::SetFixedRows(int count)
{
    model->SetFixedRows(count);
    // Shown again from the first row below the headings, so that no row
    // stays scrolled out of sight after the headings change.
    topRow = count;
    // Clamps the topRow just set into the range the new headings allow.
    UpdateScrollBars();
}

int Grid::RowPixels(int row) const
{
    return Twips::ToPixelsY(RowHeight(row));
}
int Grid::ColPixels(int col) const
{
    if (!fitColumns)
        return Twips::ToPixelsX(ColWidth(col));
    // Fitted example: widths 1000 and 3000 twips, shareable 2000: column 0 shows 500 twips, column
    // 1 shows 1500. All widths zero give 0 pixels for every column.
    double widths = 0;
    for (int c = 0; c < Cols(); ++c)
        widths += ColWidth(c);
    return widths > 0 ? Twips::ToPixelsX(ColWidth(col) * ShareableWidth() / widths) : 0;
}

void Grid::SetFitColumns(bool on)
{
    fitColumns = on;
    UpdateScrollBars();
    Changed();
}

int Grid::ShareableWidth() const
{
    const int rows = Rows();
    const int cols = Cols();
    int fullHeight = 0;
    for (int r = 0; r < rows; ++r)
        fullHeight += RowPixels(r);
    const QRect area = contentsRect();
    // The upright bar is subtracted only when the rows are taller than the area. contentsRect is
    // used rather than the viewport, so the result does not depend on which bars are currently
    // shown.
    const int bar = fullHeight > area.height() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    // One pixel per column absorbs the rounding that each column's own conversion to pixels may
    // add.
    return Twips::FromPixelsX(area.width() - bar - cols);
}

// --- Cells ----------------------------------------------------------------

void Grid::SetRow(int row)
{
    // Unlike the arrow keys, this may make a heading cell current, and it does not scroll the cell
    // into view.
    if (row < 0 || row >= Rows())
        throw std::out_of_range("Invalid row value");
    currentRow = row;
    Changed();
}

void Grid::SetCol(int col)
{
    if (col < 0 || col >= Cols())
        throw std::out_of_range("Invalid column value");
    currentCol = col;
    Changed();
}

QString Grid::Text() const
{
    return TextMatrix(currentRow, currentCol);
}
void Grid::SetText(const QString &text)
{
    SetTextMatrix(currentRow, currentCol, text);
}

// Each cell-format call reads or writes the current cell through the model.
long Grid::CellBackColor() const { return model->CellBackColor(currentRow, currentCol); }

void Grid::SetCellBackColor(long colour) { model->SetCellBackColor(currentRow, currentCol, colour); }

bool Grid::CellFontBold() const { return model->CellFontBold(currentRow, currentCol); }

void Grid::SetCellFontBold(bool on) { model->SetCellFontBold(currentRow, currentCol, on); }

bool Grid::CellFontItalic() const { return model->CellFontItalic(currentRow, currentCol); }

void Grid::SetCellFontItalic(bool on) { model->SetCellFontItalic(currentRow, currentCol, on); }

void Grid::SetBackColor(long colour)
{
    backColor = colour;
    Changed();
}

void Grid::SetWordWrap(bool on)
{
    wordWrap = on;
    Changed();
}

// Only schedules a repaint; nothing is drawn here.
void Grid::Changed() { viewport()->update(); }

// --- Scrolling ------------------------------------------------------------

void Grid::SetLeftCol(int col)
{
    // Heading columns are refused; an accepted column is then clamped to the furthest reachable
    // one by UpdateScrollBars.
    if (col < FixedCols() || col >= Cols())
        throw std::out_of_range("Invalid column value");
    leftCol = col;
    UpdateScrollBars();
    Changed();
}

void Grid::UpdateScrollBars()
{
    const int rows = Rows();
    const int cols = Cols();
    const int fixedRows = FixedRows();
    const int fixedCols = FixedCols();
    // Setting ranges and values below calls back into scrollContentsBy; the flag makes that
    // re-entry return early and stops it from overwriting the positions.
    if (updatingBars)
        return;
    updatingBars = true;

    int fullWidth = 0;
    for (int c = 0; c < cols; ++c)
        fullWidth += ColPixels(c);
    int fullHeight = 0;
    for (int r = 0; r < rows; ++r)
        fullHeight += RowPixels(r);

    // Worked out from the grid's own size, so it holds before the grid is shown.
    const QSize area = contentsRect().size();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each bar takes room from the other, so the choice is made twice. Example: area 200×100,
    // extent 16, content 190×120: needV is true (120 > 100); needH becomes true (190 > 184); needV
    // stays true.
    bool needH = fullWidth > area.width();
    bool needV = fullHeight > area.height() - (needH ? extent : 0);
    needH = fullWidth > area.width() - (needV ? extent : 0);
    needV = fullHeight > area.height() - (needH ? extent : 0);
    const int viewWidth = area.width() - (needV ? extent : 0);
    const int viewHeight = area.height() - (needH ? extent : 0);

    // The furthest scroll shows the last row (column) whole where it fits.
    int fixedHeight = 0;
    for (int r = 0; r < fixedRows; ++r)
        fixedHeight += RowPixels(r);
    // Walks back from the last row while rows still fit under the headings. Example: room 80 below
    // the headings, rows 30 px each, last row 9: rows 9 and 8 use 60, adding row 7 makes 90, so
    // maxTop is 8.
    int maxTop = fixedRows;
    if (rows > fixedRows) {
        maxTop = rows - 1;
        for (int used = RowPixels(maxTop);
             maxTop - 1 >= fixedRows && used + RowPixels(maxTop - 1) <= viewHeight - fixedHeight;)
            used += RowPixels(--maxTop);
    }
    int fixedWidth = 0;
    for (int c = 0; c < fixedCols; ++c)
        fixedWidth += ColPixels(c);
    int maxLeft = fixedCols;
    if (cols > fixedCols) {
        maxLeft = cols - 1;
        for (int used = ColPixels(maxLeft);
             maxLeft - 1 >= fixedCols && used + ColPixels(maxLeft - 1) <= viewWidth - fixedWidth;)
            used += ColPixels(--maxLeft);
    }
    // Without a bar there is no scrolling, so the positions snap back to the first row or column
    // after the headings.
    if (!needV)
        maxTop = fixedRows;
    if (!needH)
        maxLeft = fixedCols;

    topRow = std::clamp(topRow, fixedRows, maxTop);
    leftCol = std::clamp(leftCol, fixedCols, maxLeft);

    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A page step of 1 makes a click on the trough move one row or column.
    verticalScrollBar()->setRange(0, maxTop - fixedRows);
    verticalScrollBar()->setPageStep(1);
    verticalScrollBar()->setValue(topRow - fixedRows);
    horizontalScrollBar()->setRange(0, maxLeft - fixedCols);
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setValue(leftCol - fixedCols);

    updatingBars = false;
}

// The pixel deltas are ignored: the bar values are read back as the first scrolled row and column.
void Grid::scrollContentsBy(int, int)
{
    if (updatingBars)
        return;
    topRow = FixedRows() + verticalScrollBar()->value();
    leftCol = FixedCols() + horizontalScrollBar()->value();
    Changed();
}

int Grid::FirstShowing(int current, int first, int fixed, int room, int (Grid::*pixels)(int) const) const
{
    // A heading current cell never scrolls; a cell above the first shown one becomes the first.
    if (current < fixed)
        return first;
    if (current < first)
        return current;
    int used = 0;
    for (int i = 0; i < fixed; ++i)
        used += (this->*pixels)(i);
    for (int i = first; i <= current; ++i)
        used += (this->*pixels)(i);
    // Scrolled on until the current one ends inside the room.
    while (first < current && used > room)
        used -= (this->*pixels)(first++);
    return first;
}

void Grid::ShowCurrentCell()
{
    const QSize room = viewport()->size();
    topRow = FirstShowing(currentRow, topRow, FixedRows(), room.height(), &Grid::RowPixels);
    leftCol = FirstShowing(currentCol, leftCol, FixedCols(), room.width(), &Grid::ColPixels);
    UpdateScrollBars();
    Changed();
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size can change which bars are needed, how far scrolling reaches and, with fitted
    // columns, every column's width.
    UpdateScrollBars();
}

void Grid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // The model gets the new font; a font or style change can also alter row heights and the bar
    // extent.
    if (event->type() == QEvent::FontChange)
        model->SetFont(font());
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        UpdateScrollBars();
}

// --- Drawing and the mouse ------------------------------------------------

std::vector<int> Grid::Shown(int count, int fixed, int first, int room, int (Grid::*pixels)(int) const) const
{
    std::vector<int> shown;
    int edge = 0;
    // Listing stops once the edge reaches the room, so the last index listed may be only partly
    // visible.
    for (int i = 0; i < fixed && edge < room; ++i) {
        shown.push_back(i);
        edge += (this->*pixels)(i);
    }
    // Scrolled indices start no lower than the first non-heading one.
    for (int i = std::max(first, fixed); i < count && edge < room; ++i) {
        shown.push_back(i);
        edge += (this->*pixels)(i);
    }
    return shown;
}

bool Grid::CellAt(const QPoint &point, int &row, int &col) const
{
    const int rows = Rows();
    const int cols = Cols();
    const int fixedRows = FixedRows();
    const int fixedCols = FixedCols();
    const QSize room = viewport()->size();
    if (point.x() < 0 || point.y() < 0 || point.x() >= room.width() || point.y() >= room.height())
        return false;
    row = -1;
    int y = 0;
    for (int r : Shown(rows, fixedRows, topRow, room.height(), &Grid::RowPixels)) {
        y += RowPixels(r);
        if (point.y() < y) {
            row = r;
            break;
        }
    }
    col = -1;
    int x = 0;
    for (int c : Shown(cols, fixedCols, leftCol, room.width(), &Grid::ColPixels)) {
        x += ColPixels(c);
        if (point.x() < x) {
            col = c;
            break;
        }
    }
    // A point below the last row or right of the last column matches no cell.
    return row >= 0 && col >= 0;
}

void Grid::paintEvent(QPaintEvent *)
{
    const int rows = Rows();
    const int cols = Cols();
    const int fixedRows = FixedRows();
    const int fixedCols = FixedCols();
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    // The Mid colour shows wherever the area extends past the last row or column.
    painter.fillRect(area, palette().color(QPalette::Mid));

    const std::vector<int> shownRows = Shown(rows, fixedRows, topRow, area.height(), &Grid::RowPixels);
    const std::vector<int> shownCols = Shown(cols, fixedCols, leftCol, area.width(), &Grid::ColPixels);

    const QColor heading = palette().color(QPalette::Button);
    const QColor headingLine = palette().color(QPalette::Dark);
    const QColor line = QColor(192, 192, 192);
    const QColor ink = palette().color(QPalette::WindowText);
    int y = 0;
    for (int r : shownRows) {
        const int height = RowPixels(r);
        int x = 0;
        for (int c : shownCols) {
            const int width = ColPixels(c);
            const QRect cellRect(x, y, width, height);
            const QModelIndex cell = model->index(r, c);
            const QString text = cell.data().toString();
            const QVariant cellColour = cell.data(Qt::BackgroundRole);
            const bool fixed = r < fixedRows || c < fixedCols;
            QColor background = fixed ? heading : BgrToQColor(backColor);
            // Heading cells ignore the model's background; ordinary cells use it when the model
            // gives one, otherwise the grid's backColor.
            if (!fixed && cellColour.isValid())
                background = cellColour.value<QBrush>().color();
            painter.fillRect(cellRect, background);
            painter.setPen(fixed ? headingLine : line);
            // Only the right and bottom edges are drawn; each cell's left and top lines come from
            // its neighbours.
            painter.drawLine(cellRect.topRight(), cellRect.bottomRight());
            painter.drawLine(cellRect.bottomLeft(), cellRect.bottomRight());
            if (!text.isEmpty()) {
                painter.setFont(cell.data(Qt::FontRole).value<QFont>());
                painter.setPen(ink);
                // The text keeps a margin on each side and stops one pixel short of the grid
                // lines.
                const QRect textRect = cellRect.adjusted(TextMargin, 0, -TextMargin - 1, -1);
                const int wrap = wordWrap ? Qt::TextWordWrap : 0;
                int alignment = cell.data(Qt::TextAlignmentRole).toInt();
                // A text wider than its cell shows its beginning, however
                // the column is aligned.
                if (painter.fontMetrics().boundingRect(textRect, alignment | wrap, text).width() > textRect.width())
                    alignment = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
                painter.save();
                // Clipped so that long text never paints into neighbouring cells.
                painter.setClipRect(textRect);
                painter.drawText(textRect, alignment | wrap, text);
                painter.restore();
            }
            // The focus frame is drawn only while the grid has the focus.
            if (hasFocus() && r == currentRow && c == currentCol) {
                DrawFocusFrame(painter, cellRect.adjusted(1, 1, -2, -2), ink);
            }
            x += width;
        }
        y += height;
    }
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    // A click counts only when a left press landed on a cell and the release is also of the left
    // button.
    pressedOnCell = false;
    int row = 0;
    int col = 0;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), row, col)) {
        currentRow = row;
        currentCol = col;
        pressedOnCell = true;
        Changed();
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent *event)
{
    // The point is relative to the viewport, so the viewport's offset is added to report it in the
    // grid's own coordinates.
    const QPoint point = event->position().toPoint() + viewport()->pos();
    const bool click = pressedOnCell && event->button() == Qt::LeftButton;
    pressedOnCell = false;
    // A handler may close the window and so destroy the grid.
    QPointer<Grid> alive(this);
    emit MouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(Twips::FromPixelsX(point.x())), static_cast<float>(Twips::FromPixelsY(point.y())));
    // Click follows MouseUp, and only if the grid survived the MouseUp handlers.
    if (alive && click)
        emit Click();
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    int row = currentRow;
    int col = currentCol;
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    // These keys emit Click on the current cell without moving it.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F2:
        event->accept();
        emit Click();
        return;
    default:
        // Every other key is handled by the base class.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    // The keys never make a heading cell current: from one they step into
    // the ordinary cells.
    currentRow = std::clamp(row, std::min(FixedRows(), Rows() - 1), Rows() - 1);
    currentCol = std::clamp(col, std::min(FixedCols(), Cols() - 1), Cols() - 1);
    // Scrolls as far as needed for the new cell to show whole, then repaints.
    ShowCurrentCell();
}

// --- Loaded elements ------------------------------------------------------

void CopyControlProperties(const Grid &from, Grid &to)
{
    // The target is switched back to its own model before copying, so no outside model stays
    // connected to it.
    to.SetModel(nullptr);
    CopyControlProperties(static_cast<const QWidget &>(from), static_cast<QWidget &>(to));
    to.own.CopyShape(*from.model);
    to.backColor = from.backColor;
    to.wordWrap = from.wordWrap;
    to.fitColumns = from.fitColumns;
    // The first ordinary cell becomes current; with every row a heading it is the last row, e.g. 1
    // row with 1 fixed gives row 0.
    to.currentRow = std::min(from.FixedRows(), from.Rows() - 1);
    to.currentCol = std::min(from.FixedCols(), from.Cols() - 1);
    to.topRow = to.FixedRows();
    to.leftCol = to.FixedCols();
    // The bars are recalculated for the copied shape and the scroll positions reset to the first
    // row and column after the headings.
    to.UpdateScrollBars();
    to.Changed();
}
