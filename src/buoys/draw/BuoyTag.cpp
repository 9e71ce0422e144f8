/*
 * Builds the size\kind/topmark tag of an editor picture and reads its three numbers back, using
 * the shared element-tag format for size and kind.
 */
#include "buoys/draw/BuoyTag.h"

#include "quiz/session/ElementTag.h"

QString BuoyTag(int size, long kind, long topmark)
{
    return FormatElementTag(size, kind) + QLatin1Char('/') + QString::number(topmark);
}

BuoyTagValues ParseBuoyTag(const QString &tag)
{
    const ElementTag element = ParseElementTag(tag);
    BuoyTagValues values;
    values.size = element.size;
    values.kind = element.kind;
    values.topmark = TagNumberAfter(tag, QLatin1Char('/'));
    return values;
}
