/*
 * Shows that a scroll area has the focus by laying a transparent child widget over its viewport
 * and drawing a focus frame on it. The cover watches both the area and its viewport: focus changes
 * repaint it, and viewport moves and resizes refit it. ShowAreaFocus gives an area at most one
 * cover, found again by its object name. ShowListFocus covers every list view whose top-level
 * window is the one given.
 */
#include "platform/window/AreaFocusFrame.h"

#include "platform/graphics/FocusFrame.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QListView>
#include <QPainter>

namespace {
const QString CoverName = QStringLiteral("FocusFrameCover");

// Lies over the area's viewport and draws nothing but the frame: the
// entries are drawn and scrolled on the viewport beneath, and every press
// of the mouse goes through to them.
class FocusFrameCover : public QWidget
{
public:
    explicit FocusFrameCover(QAbstractScrollArea &area) : QWidget(&area), area(area)
    {
        setObjectName(CoverName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Focus events arrive on the area and geometry events on the viewport, so both are
        // watched.
        area.installEventFilter(this);
        area.viewport()->installEventFilter(this);
        Fit();
        show();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == area.viewport())
                Fit();
            break;
        default:
            break;
        }
        // Returning false lets the area and viewport still handle every event themselves.
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!area.hasFocus())
            return;
        QPainter painter(this);
        // Shrinking by one keeps the right and bottom lines inside the widget: a 100x50 cover
        // draws up to 99,49.
        DrawFocusFrame(painter, rect().adjusted(0, 0, -1, -1), area.palette().color(QPalette::Text));
    }

private:
    void Fit()
    {
        setGeometry(area.viewport()->geometry());
        // The viewport is also a child of the area, so raising keeps the cover stacked above it.
        raise();
    }

    QAbstractScrollArea &area;
};
} // namespace

void ShowAreaFocus(QAbstractScrollArea &area)
{
    // Calling this again on the same area adds no second cover.
    if (!area.findChild<QWidget *>(CoverName, Qt::FindDirectChildrenOnly))
        new FocusFrameCover(area);
}

void ShowListFocus(QWidget &window)
{
    for (QListView *list : window.findChildren<QListView *>())
        if (list->window() == &window)
            ShowAreaFocus(*list);
}
