/*
 * Holds the cell models of the navigation document on show. LayOut replaces them with fresh
 * GridModels built from DocumentLayout's designs. FitColumns sets a grid's column widths from a
 * width it is given. HasEntries detects typed text by comparing every cell with a blank document
 * of the same type, and Name maps the type to the name shown to the user.
 */
#include "documents/Document.h"

#include "documents/DocumentLayouts.h"
#include "platform/values/Rounding.h"

void Document::LayOut(long Sflag)
{
    // The type is recorded even when it has no layout, so Name then answers empty.
    type = Sflag;
    const std::vector<GridLayout> &layout = DocumentLayout(Sflag);
    // A type the program never passes leaves the first grid as it is.
    if (layout.empty()) {
        // Keeps at most the first grid; a document with no grids stays empty.
        grids.resize(std::min<size_t>(grids.size(), 1));
        return;
    }
    grids.clear();
    for (const GridLayout &design : layout) {
        auto model = std::make_unique<GridModel>();
        model->SetCols(design.cols);
        model->SetRows(design.rows);
        model->SetFixedRows(design.fixedRows);
        for (int c = 0; c < design.cols; ++c) {
            model->SetColAlignment(c, design.alignment);
            model->SetFixedAlignment(c, design.alignment);
        }
        for (const HeadingCell &cell : design.headings)
            model->SetTextMatrix(cell.row, cell.col, cell.text);
        grids.push_back(std::move(model));
    }
}

void Document::FitColumns(int index, int width)
{
    GridModel &model = Model(index);
    const int cols = model.Cols();
    const bool ninths = type == DocumentTypes::PassageLog && index == 1;
    // For passage log grid 1 at width 9000, column 0 gets 1000 and every later column gets 8000; a
    // three-column grid elsewhere at 9000 gets 3000 per column.
    const float unit = ninths ? static_cast<float>(width) / 9 : static_cast<float>(width) / static_cast<float>(cols);
    for (int c = 0; c < cols; ++c) {
        const float columnWidth = (ninths && c > 0) ? 8 * unit : unit;
        model.SetColWidth(c, static_cast<int>(RoundHalfEven(columnWidth)));
    }
}

std::vector<GridModel *> Document::Models()
{
    std::vector<GridModel *> models;
    for (const auto &grid : grids)
        models.push_back(grid.get());
    return models;
}

bool Document::HasEntries() const
{
    // The blank copy is laid out like this document. Cells in grids beyond the blank's grid count
    // are compared with empty text.
    Document blank;
    blank.LayOut(type);
    for (int g = 0; g < GridCount(); ++g) {
        const GridModel &model = Model(g);
        const GridModel *design = g < blank.GridCount() ? &blank.Model(g) : nullptr;
        for (int r = 0; r < model.Rows(); ++r)
            for (int c = 0; c < model.Cols(); ++c)
                if (model.TextMatrix(r, c) != (design ? design->TextMatrix(r, c) : QString()))
                    return true;
    }
    return false;
}

QString Document::Name() const
{
    switch (type) {
    case DocumentTypes::PassagePlanning:
        return QStringLiteral("Passage Planning");
    case DocumentTypes::PassageLog:
        return QStringLiteral("Passage Log");
    case DocumentTypes::NavigationSheet:
        return QStringLiteral("Navigation Sheet");
    default:
        return {};
    }
}
