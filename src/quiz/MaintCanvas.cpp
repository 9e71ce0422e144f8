/*
 * Turns Qt mouse, key and focus events on an editor's canvas and its elements into the window's
 * signals, converting pointer positions from pixels to twips. Each element keeps its place in
 * twips and re-places itself through PlaceControl whenever a coordinate changes. The canvas
 * handles the keyboard focus: it frames itself while focused and passes the focus state to its
 * selected element, which frames itself while marked.
 */
#include "quiz/MaintCanvas.h"

#include "platform/graphics/FocusFrame.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "platform/window/MouseCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
float twipsX(const QMouseEvent &event)
{
    // Pixel position times twips per pixel, as a float; for example, 10.5 pixels at 15 twips per
    // pixel gives 157.5 twips. position() is relative to the widget that receives the event, so
    // presses on an element give element twips and canvas events give canvas twips.
    return static_cast<float>(event.position().x() * Twips::PerPixelX());
}
float twipsY(const QMouseEvent &event)
{
    return static_cast<float>(event.position().y() * Twips::PerPixelY());
}

// The focus frame along the widget's edges.
void drawFrame(QWidget &widget)
{
    QPainter p(&widget);
    // The rectangle is shrunk by one pixel at the right and bottom so that the frame's last column
    // and row fall inside the widget.
    DrawFocusFrameOnAnyColour(p, widget.rect().adjusted(0, 0, -1, -1));
}
} // namespace

MaintElement::MaintElement(QWidget *parent) : PictureBox(parent) {}

void MaintElement::SetLeft(float value)
{
    // Each setter stores the exact twips value and re-places the widget at once. The stored value
    // stays unrounded while the on-screen place is rounded to pixels.
    leftTwips = value;
    Place();
}

void MaintElement::SetTop(float value)
{
    topTwips = value;
    Place();
}

void MaintElement::SetSize(float width, float height)
{
    widthTwips = width;
    heightTwips = height;
    Place();
}

void MaintElement::SetMarked(bool value)
{
    // The element repaints only when the mark actually changes.
    if (marked == value)
        return;
    marked = value;
    update();
}

void MaintElement::Place()
{
    PlaceControl(*this, leftTwips, topTwips, widthTwips, heightTwips);
}

void MaintElement::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The press is accepted so that it is not propagated to the canvas beneath.
    emit MouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), twipsX(*event), twipsY(*event));
}

void MaintElement::paintEvent(QPaintEvent *event)
{
    PictureBox::paintEvent(event);
    if (marked)
        drawFrame(*this);
}

MaintCanvas::MaintCanvas(QWidget *parent) : PictureBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void MaintCanvas::SetSelected(MaintElement *element)
{
    // The previous element is unmarked first. The new one is marked only if the canvas has focus
    // now; otherwise focusInEvent marks it later. Because selected is a QPointer, a deleted
    // element reads as null.
    if (selected)
        selected->SetMarked(false);
    selected = element;
    if (selected)
        selected->SetMarked(hasFocus());
}

void MaintCanvas::ShowFocus(bool shown)
{
    // update() repaints the canvas's own frame, and the element's frame follows through SetMarked.
    update();
    if (selected)
        selected->SetMarked(shown);
}

void MaintCanvas::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // buttons() gives every button held, which a move needs, because button() is none during a
    // move; it is passed as the raw flag value.
    emit MouseMove(static_cast<int>(event->buttons()), ShiftCode(event->modifiers()), twipsX(*event), twipsY(*event));
}

void MaintCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit MouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), twipsX(*event), twipsY(*event));
}

void MaintCanvas::keyPressEvent(QKeyEvent *event)
{
    // Only these five keys are accepted and emitted; every other key is passed to the base class.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
        event->accept();
        emit KeyDown(event->key(), ShiftCode(event->modifiers()));
        return;
    default:
        // Letters with Alt and the rest go on to the window's buttons and menus.
        PictureBox::keyPressEvent(event);
    }
}

void MaintCanvas::focusInEvent(QFocusEvent *event)
{
    PictureBox::focusInEvent(event);
    ShowFocus(true);
}

void MaintCanvas::focusOutEvent(QFocusEvent *event)
{
    PictureBox::focusOutEvent(event);
    ShowFocus(false);
}

void MaintCanvas::paintEvent(QPaintEvent *event)
{
    PictureBox::paintEvent(event);
    if (hasFocus())
        drawFrame(*this);
}
