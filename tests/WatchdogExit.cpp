// Linked into every test program. QtTest's watchdog thread drops its last
// reference to its thread data in its own thread-exit cleanup, which can run
// after QThread::wait() has returned. The leak check runs at exit, after this
// file's handler: waiting here until the thread is gone means the check never
// finds that memory half let go, however late the busy machine runs the
// thread. A thread that never goes is a hang, and the wait gives up.

#include "HangCeiling.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <thread>

namespace {

// The name QtTest gives the thread, as the system shows it.
bool watchdogRunning()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "QtTest Watchdog")
            return true;
    }
    return false;
}

struct WaitForWatchdog {
    ~WaitForWatchdog()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(HangCeilingMs);
        while (watchdogRunning() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
} waitForWatchdog;

} // namespace
