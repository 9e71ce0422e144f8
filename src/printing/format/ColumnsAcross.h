#pragma once

#include <vector>

// Grid measures are twips; printed ones are millimetres of the printable
// area, from its left edge.
constexpr float TwipsPerMm = 56.7f;
// The page frame and the lines under the rows begin 1 mm in; rows begin a
// millimetre inside them, as every later column begins a millimetre past the
// line before it, so no line runs through a character.
constexpr float FrameLeft = 1;
constexpr float RowStart = FrameLeft + 1;
// The last column printed ends a millimetre inside the page edge.
constexpr float EdgeClearance = 1;
// The gap after every column, when a grid's columns have gaps.
constexpr float ColumnGap = 2;

// Where a column prints, millimetres.
struct ColumnPlace {
    int k;
    float left;
    float width;
};

// The columns, widths in twips, that print whole on a page pageWidth wide,
// from x0 with a gap after each: in order, up to the first the page edge
// would cut, which is left out with every one after it.
std::vector<ColumnPlace> ColumnsAcross(const std::vector<int> &widths, float x0, float gap, float pageWidth);

// A document's print width in twips on a page pageWidth wide: the page's
// width times the most that any grid's columns must narrow to print whole
// from x0, beside their gaps, which keep their width, ending clearance
// inside the page edge. With the clearance the page edge keeps it is wider
// than the page exactly when some grid would lose columns at the edge;
// scaling it to the page width prints every column of every grid, ending
// that far in. Infinite when the gaps alone leave no room.
float DocumentPrintWidth(const std::vector<std::vector<int>> &grids, float x0, float gap, float pageWidth,
                         float clearance);
