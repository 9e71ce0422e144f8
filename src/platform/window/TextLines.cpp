/*
 * Wraps the layout's text at the given width, indenting each line after the first, and returns the
 * widest line with its indent by the summed line heights.
 */
#include "platform/window/TextLines.h"

#include <QTextLayout>

QSizeF LayOutLines(QTextLayout &layout, int width, int indent)
{
    QTextOption wrap = layout.textOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    qreal height = 0;
    qreal used = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int left = line.lineNumber() == 0 ? 0 : indent;
        // An indent wider than the line still leaves width 1: width 10 with indent 24 gives 1.
        line.setLineWidth(qMax(1, width - left));
        line.setPosition(QPointF(left, height));
        height += line.height();
        used = qMax(used, left + line.naturalTextWidth());
    }
    layout.endLayout();
    return QSizeF(used, height);
}
