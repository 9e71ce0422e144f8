/*
 * Turns a collision picture's stored rows into drawing. It reads an element's place, size and kind
 * from a COLLINE row, scales them and rounds them to whole twips, then hands them to the kind
 * dispatch. It also splits the stored hint and writes the head and element fields.
 */
#include "collisions/draw/ColRows.h"

#include "collisions/draw/ColDraw.h"
#include "collisions/draw/ColKinds.h"
#include "data/Database.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/values/Rounding.h"

#include "data/Database.h"
#include <cmath>
#include <cstdint>

HintAndRule SplitHint(const QString &stored)
{
    const int tilde = stored.indexOf(QLatin1Char('~'));
    if (tilde < 0)
        return {stored, QString()};
    return {stored.left(tilde), stored.mid(tilde + 1)};
}

ColLine ReadColLine(const Recordset &row)
{
    return ColLine{row.DoubleValue(QStringLiteral("XPOS")), row.DoubleValue(QStringLiteral("YPOS")),
                   row.DoubleValue(QStringLiteral("SIZE")), row.DoubleValue(QStringLiteral("LISTPTR"))};
}

namespace {
// The nearest 32-bit whole number; beyond that range the value overflows.
long nearest32(double value)
{
    // A NaN or infinite product fails the isfinite test, so it throws instead of reaching the
    // rounding.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(INT32_MAX))
        throw DbError(ColOverflow, QStringLiteral("Overflow"));
    return RoundHalfEven(value);
}
} // namespace

ColPlacement PlaceColLine(const ColLine &line, float k)
{
    ColPlacement placement;
    // The place is single precision on both sides of the product.
    placement.cx = nearest32(static_cast<float>(line.x) * k);
    placement.cy = nearest32(static_cast<float>(line.y) * k);
    // The size product is in double, since line.size stays double; x 3000 at k 0.5 gives cx 1500.
    placement.s = nearest32(line.size * k);
    // Values just outside the list can still pass: -0.4 rounds half-even to 0, so only kinds at or
    // below -1 keep the default -1.
    if (line.kind > -1 && line.kind < CollisionKindCount + 1)
        placement.kind = RoundHalfEven(line.kind);
    return placement;
}

void DrawCol(DrawingSurface &picture, const ColLine &line, float k)
{
    // The fill colour is set before placement, so it is black even when placement throws.
    picture.SetFillColor(Colours::Black);
    const ColPlacement at = PlaceColLine(line, k);
    ColDraw draw(picture, at.cx, at.cy, at.s);
    DrawColKind(draw, at.kind);
}

void SetColHead(Recordset &head, const QString &hint, const QString &text, const QString &extra)
{
    head.SetValue(QStringLiteral("HINT"), hint);
    head.SetValue(QStringLiteral("TEXT"), text);
    head.SetValue(QStringLiteral("EXTRA"), extra);
}

void SetColLine(Recordset &line, float x, float y, double size, double kind)
{
    line.SetValue(QStringLiteral("COLOUR"), 0);
    line.SetValue(QStringLiteral("XPOS"), x);
    line.SetValue(QStringLiteral("YPOS"), y);
    line.SetValue(QStringLiteral("SIZE"), size);
    line.SetValue(QStringLiteral("LISTPTR"), kind);
}
