#pragma once

// Paints every window on screen now and hands the drawing to the window
// system, without running the event loop: a window a closed box uncovered is
// drawn again while the program waits, though its own redraw request sits
// unread until the loop runs.
void RepaintWindows();
