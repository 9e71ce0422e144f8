#pragma once

class QString;
class QWidget;

// Centres a window on the whole screen; its size does not change. A window
// larger than the screen gets a negative left or top.
void CentreForm(QWidget &Frm);

// Selects the whole text of a single-line text box, so that typing replaces
// it; a multi-line box is left as it is.
void SelectText(QWidget *Box);

// Asks, in a Yes/No question titled "Help", before what the user made is
// thrown away. Enter and Esc keep it: only a deliberate Yes lets it go, and
// then the answer is true.
bool AgreedToLose(const QString &Prompt);
