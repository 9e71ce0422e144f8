#pragma once

#include "platform/ask/MsgBox.h"

// The box MsgBox shows in the program: a modal window over the top of the
// modal windows (ModalStack).
int ShowMessageBox(const MsgBoxCall &call);
