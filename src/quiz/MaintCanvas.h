#pragma once

#include "platform/graphics/TwipsBox.h"
#include "platform/window/PictureBox.h"

#include <QPointer>

// An element of the picture being composed: a small drawing surface on the
// canvas that shows what was added and carries what the save step reads back.
// Its place and size are kept in canvas twips, single precision, exactly as
// they are stored; the surface shows them at the nearest pixel.
class MaintElement : public PictureBox, public TwipsBox
{
    Q_OBJECT

public:
    explicit MaintElement(QWidget *parent = nullptr);

    float Left() const { return leftTwips; }
    float Top() const { return topTwips; }
    float Width() const override { return widthTwips; }
    float Height() const override { return heightTwips; }
    void SetLeft(float value) override;
    void SetTop(float value) override;
    void SetSize(float width, float height) override;

    // The element the keys move, shown framed over its picture while the
    // canvas has the keyboard; the picture itself is not drawn on.
    bool Marked() const { return marked; }
    void SetMarked(bool value);

signals:
    // A button pressed on the element; X and Y in the element's twips.
    void MouseDown(int Button, int Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Place();

    float leftTwips = 0;
    float topTwips = 0;
    float widthTwips = 0;
    float heightTwips = 0;
    bool marked = false;
};

// The canvas of an editor. It reports the pointer in its own twips, also while
// the pointer is outside it during a drag. Tab and a click give it the
// keyboard, which it shows with a frame inside its edge, marking the selected
// element too; it reports the keys that place elements.
class MaintCanvas : public PictureBox
{
    Q_OBJECT

public:
    explicit MaintCanvas(QWidget *parent = nullptr);

    // The element the keys move, or none.
    void SetSelected(MaintElement *element);

signals:
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // An arrow key or Space; Shift as in the mouse events.
    void KeyDown(int KeyCode, int Shift);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ShowFocus(bool shown);

    QPointer<MaintElement> selected;
};
