/*
 * Maps between ShapeLine or the head texts and the shape tables' fields, so the editor's save, the
 * quiz's reading and the starter loader all use the same field names.
 */
#include "shapes/draw/ShapeRows.h"

#include "data/Database.h"

ShapeLine ReadShapeLine(const Recordset &row)
{
    ShapeLine line;
    // Positions are narrowed to float; size and kind stay double and are rounded later by
    // PlaceShape.
    line.x = static_cast<float>(row.DoubleValue(QStringLiteral("XPOS")));
    line.y = static_cast<float>(row.DoubleValue(QStringLiteral("YPOS")));
    line.size = row.DoubleValue(QStringLiteral("SIZE"));
    line.kind = row.DoubleValue(QStringLiteral("LISTPTR"));
    return line;
}

void SetShapeHead(Recordset &head, const QString &hint, const QString &text, const QString &fogSignal)
{
    head.SetValue(QStringLiteral("HINT"), hint);
    head.SetValue(QStringLiteral("TEXT"), text);
    head.SetValue(QStringLiteral("FOGSIGNAL"), fogSignal);
}

void SetShapeLine(Recordset &line, const ShapeLine &element)
{
    line.SetValue(QStringLiteral("COLOUR"), 0);
    line.SetValue(QStringLiteral("XPOS"), element.x);
    line.SetValue(QStringLiteral("YPOS"), element.y);
    line.SetValue(QStringLiteral("SIZE"), element.size);
    line.SetValue(QStringLiteral("LISTPTR"), element.kind);
}
