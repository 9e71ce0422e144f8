#pragma once

class QColor;
class QPainter;
class QRect;

// The dotted frame a control wears while it has the focus, so a keyboard
// user sees where keys will go: one pixel wide along the edges of rect, in
// colour. The painter is left with the frame's pen.
void DrawFocusFrame(QPainter &painter, const QRect &rect, const QColor &colour);

// The same frame on a surface of any colour (a picture being drawn): black
// dashes over white, so one of the two always shows.
void DrawFocusFrameOnAnyColour(QPainter &painter, const QRect &rect);
