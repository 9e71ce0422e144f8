/*
 * Places a grid's columns, given in twips, across a page in millimetres, and works out the print
 * width a document needs so that every grid fits. ColumnsAcross keeps columns in order until one
 * would pass the edge clearance. DocumentPrintWidth takes, over all grids, the largest ratio of
 * column width to the room left after gaps and clearance.
 */
#include "printing/format/ColumnsAcross.h"

#include <algorithm>
#include <limits>

namespace {
// A narrowed column is rounded to whole twips, up to half a twip wider.
constexpr float RoundingAllowance = 0.5f / TwipsPerMm;
} // namespace

std::vector<ColumnPlace> ColumnsAcross(const std::vector<int> &widths, float x0, float gap, float pageWidth)
{
    std::vector<ColumnPlace> columns;
    float x = x0;
    for (int k = 0; k < static_cast<int>(widths.size()); ++k) {
        const float w = static_cast<float>(widths[static_cast<size_t>(k)]) / TwipsPerMm;
        if (x + w > pageWidth - EdgeClearance)
            break;
        columns.push_back(ColumnPlace{k, x, w});
        x += w + gap;
    }
    return columns;
}

float DocumentPrintWidth(const std::vector<std::vector<int>> &grids, float x0, float gap, float pageWidth,
                         float clearance)
{
    float ratio = 0;
    for (const std::vector<int> &widths : grids) {
        float columns = 0;
        for (const int width : widths)
            columns += static_cast<float>(width) / TwipsPerMm;
        // A grid with no positive width is skipped, so it never sets the ratio.
        if (columns <= 0)
            continue;
        const auto n = static_cast<float>(widths.size());
        // Each narrowed column may round up half a twip, so n columns also give up n allowances.
        const float room = pageWidth - x0 - gap * (n - 1) - clearance - RoundingAllowance * n;
        if (room <= 0)
            return std::numeric_limits<float>::infinity();
        ratio = std::max(ratio, columns / room);
    }
    return ratio * pageWidth * TwipsPerMm;
}
