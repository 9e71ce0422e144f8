#pragma once

class QWidget;

// Centres a window on the whole screen; its size does not change. A window
// larger than the screen gets a negative left or top.
void CentreForm(QWidget &Frm);

// Selects the whole text of a single-line text box, so that typing replaces
// it; a multi-line box is left as it is.
void SelectText(QWidget *Box);
