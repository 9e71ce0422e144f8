#include "platform/window/WrapLabel.h"

#include "platform/window/TextLines.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {
// Room that the margins take across and down.
QSize Margins(const QLabel &label)
{
    const QMargins m = label.contentsMargins();
    return QSize(m.left() + m.right() + 2 * label.margin(), m.top() + m.bottom() + 2 * label.margin());
}

// The text with its line ends as the layout knows them.
QString Shown(const QLabel &label)
{
    QString text = label.text();
    text.replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar(QChar::LineSeparator));
    return text;
}

int LinesHeight(const QLabel &label, int width)
{
    QTextLayout layout(Shown(label), label.font());
    const int height = static_cast<int>(std::ceil(LayOutLines(layout, width).height()));
    return std::max(height, label.fontMetrics().height());
}
} // namespace

WrapLabel::WrapLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Tells a scroll area or layout that the height follows the width.
    setWordWrap(true);
}

int WrapLabel::heightForWidth(int width) const
{
    const QSize margins = Margins(*this);
    return LinesHeight(*this, width - margins.width()) + margins.height();
}

QSize WrapLabel::sizeHint() const
{
    // As wide as the text on one line, up to a comfortable line length.
    const int line = std::min(fontMetrics().horizontalAdvance(text()), 60 * fontMetrics().averageCharWidth());
    const int width = std::max(line, fontMetrics().averageCharWidth()) + Margins(*this).width();
    return QSize(width, heightForWidth(width));
}

QSize WrapLabel::minimumSizeHint() const
{
    // Any width holds the text, a character a line at the worst.
    return QSize(fontMetrics().maxWidth(), fontMetrics().height()) + Margins(*this);
}

void WrapLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout(Shown(*this), font());
    QTextOption option;
    option.setAlignment(alignment() & Qt::AlignHorizontal_Mask);
    layout.setTextOption(option);
    const QSizeF lines = LayOutLines(layout, room.width());
    qreal top = room.top();
    if (alignment() & Qt::AlignVCenter)
        top += (room.height() - lines.height()) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += room.height() - lines.height();
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
}
