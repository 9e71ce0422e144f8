#pragma once

class QAbstractScrollArea;
class QWidget;

// A list, a tree or a page shows that it has the focus as the other controls
// do, with the dotted frame along the edges of what it shows: the style
// marks no more than the entry under the keyboard, which a keyboard user
// does not see.
void ShowAreaFocus(QAbstractScrollArea &area);

// Every list box among the window's own controls (a grid draws its own frame
// round its cell).
void ShowListFocus(QWidget &window);
