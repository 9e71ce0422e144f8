#pragma once

#include <QSizeF>

class QTextLayout;

// Lays a text out in lines of the width given, breaking between words and
// inside a word only where the word is wider than a line, so nothing is cut
// at the edge; the lines after the first stand in by the indent. The
// layout's own alignment is kept. Returns the room the lines take.
QSizeF LayOutLines(QTextLayout &layout, int width, int indent = 0);
