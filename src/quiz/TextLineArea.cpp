#include "quiz/TextLineArea.h"

#include "platform/graphics/FocusFrame.h"
#include "platform/window/WrapLabel.h"

#include <QEvent>
#include <QPainter>

namespace {
// The room between the frame and the text that the focus frame takes.
constexpr int FocusRoom = 2;
} // namespace

TextLineArea::TextLineArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::Box);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundRole(QPalette::Window);
    setViewportMargins(FocusRoom, FocusRoom, FocusRoom, FocusRoom);
    // Stored texts are shown as typed, never read as markup; a word longer
    // than the line wraps within itself rather than being cut.
    auto *text = new WrapLabel;
    text->setAlignment(Qt::AlignCenter);
    setWidget(text);
}

// The text sits on the viewport, which would hide a frame drawn there; the
// focus frame goes in the room left around the viewport, painted with the
// area's own frame.
bool TextLineArea::event(QEvent *e)
{
    const bool handled = QScrollArea::event(e);
    if (e->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, viewport()->geometry().adjusted(-1, -1, 0, 0), palette().color(QPalette::WindowText));
    }
    return handled;
}

void TextLineArea::CoveredBy(QWidget &over)
{
    cover = &over;
    uncoveredFocus = focusPolicy();
    over.installEventFilter(this);
    Cover(!over.isHidden());
}

// Shown or hidden as its window asks, whether the window is on screen yet
// or not.
bool TextLineArea::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == cover && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        Cover(e->type() == QEvent::ShowToParent);
    return QScrollArea::eventFilter(watched, e);
}

void TextLineArea::Cover(bool covered)
{
    setFocusPolicy(covered ? Qt::NoFocus : uncoveredFocus);
    if (covered && window()->focusWidget() == this)
        cover->setFocus(Qt::OtherFocusReason);
}
