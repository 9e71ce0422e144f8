#pragma once

#include <QString>

#include <functional>

// What the print system says of a printer's queue before a job goes to it.
// A queue told to reject jobs refuses them, while a paused one takes them
// and holds them until it is resumed.
struct PrintQueue {
    bool accepting = true;
};

// Asks the print system (CUPS, when its library is there) about the queue of
// the printer of that name. A queue it does not know, or no print system,
// says nothing against the job: whether the printer can be reached is judged
// when the job goes out.
PrintQueue QueueOf(const QString &deviceName);

// Tests tell the queues' state; an empty source asks the print system again.
using PrintQueueSource = std::function<PrintQueue(const QString &deviceName)>;
void SetPrintQueueSource(PrintQueueSource source);
