#include "printing/format/GridPages.h"

#include "platform/values/Rounding.h"

#include <algorithm>

namespace {
// Where a page's first ordinary row begins: under the header and the heading
// rows, added one at a time as they are printed.
float BodyTop(const GridPageMeasures &m, float top)
{
    float y = top + m.headerStep;
    for (int F = 0; F < m.fixedRows; ++F)
        y += m.rowSteps[static_cast<size_t>(F)];
    return y;
}
} // namespace

GridPages LayOutGridPages(const GridPageMeasures &m)
{
    const int rows = static_cast<int>(m.rowSteps.size());
    // A row taller than a page need only find room for its first line.
    auto tall = [&m](float step) { return m.lineStep > 0 && step > m.foot - BodyTop(m, 0); };
    auto room = [&](float step) { return tall(step) ? m.lineStep : step; };
    GridPages laid;
    float top = m.startY;
    const float firstStep = m.fixedRows < rows ? m.rowSteps[static_cast<size_t>(m.fixedRows)] : 0;
    if (top > 0 && BodyTop(m, top) + room(firstStep) > m.foot) {
        laid.newPageFirst = true;
        top = 0;
    }
    laid.pages.push_back(GridPage{top, {}});
    float y = BodyTop(m, top);
    auto newPage = [&] {
        laid.pages.push_back(GridPage{0, {}});
        y = BodyTop(m, 0);
    };
    for (int R = m.fixedRows; R < rows; ++R) {
        float step = m.rowSteps[static_cast<size_t>(R)];
        if (!laid.pages.back().rows.empty() && y + room(step) > m.foot)
            newPage();
        int firstLine = 0;
        if (tall(step)) {
            while (y + step > m.foot) {
                // At least a line a page, however little room the headings leave.
                const int lines = std::max(1, static_cast<int>((m.foot - y) / m.lineStep));
                const float part = static_cast<float>(lines) * m.lineStep;
                if (part >= step)
                    break;
                laid.pages.back().rows.push_back(GridPageRow{R, y, firstLine, lines, part});
                firstLine += lines;
                step -= part;
                newPage();
            }
        }
        laid.pages.back().rows.push_back(GridPageRow{R, y, firstLine, -1, step});
        y += step;
    }
    return laid;
}

std::vector<int> ScaledColumnWidths(const std::vector<int> &widths, float ratio)
{
    std::vector<int> scaled;
    for (const int width : widths)
        scaled.push_back(static_cast<int>(RoundHalfEven(width / ratio)));
    return scaled;
}
