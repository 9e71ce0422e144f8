#include "platform/print/PrintQueue.h"

#include <QLibrary>

namespace {
PrintQueueSource &source()
{
    static PrintQueueSource s;
    return s;
}

// The CUPS library's own layout of a destination and its options, stable
// since CUPS 1.1. The library is the one Qt prints through; it is looked up
// at run time, so the program builds and runs without CUPS.
struct CupsOption {
    char *name;
    char *value;
};
struct CupsDest {
    char *name;
    char *instance;
    int isDefault;
    int numOptions;
    CupsOption *options;
};
using GetNamedDest = CupsDest *(*)(void *http, const char *name, const char *instance);
using GetOption = const char *(*)(const char *name, int numOptions, CupsOption *options);
using FreeDests = void (*)(int numDests, CupsDest *dests);

struct Cups {
    GetNamedDest getNamedDest = nullptr;
    GetOption getOption = nullptr;
    FreeDests freeDests = nullptr;
};

const Cups &CupsLibrary()
{
    static const Cups cups = [] {
        Cups c;
        static QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        c.getNamedDest = reinterpret_cast<GetNamedDest>(library.resolve("cupsGetNamedDest"));
        c.getOption = reinterpret_cast<GetOption>(library.resolve("cupsGetOption"));
        c.freeDests = reinterpret_cast<FreeDests>(library.resolve("cupsFreeDests"));
        if (!c.getNamedDest || !c.getOption || !c.freeDests)
            return Cups{};
        return c;
    }();
    return cups;
}

PrintQueue SystemQueue(const QString &deviceName)
{
    PrintQueue queue;
    const Cups &cups = CupsLibrary();
    if (!cups.getNamedDest)
        return queue;
    // Qt names a printer's instance after a slash; the queue is the part before.
    const QByteArray name = deviceName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    if (name.isEmpty())
        return queue;
    CupsDest *dest = cups.getNamedDest(nullptr, name.constData(), nullptr);
    if (!dest)
        return queue;
    const char *accepting = cups.getOption("printer-is-accepting-jobs", dest->numOptions, dest->options);
    queue.accepting = !accepting || qstrcmp(accepting, "false") != 0;
    cups.freeDests(1, dest);
    return queue;
}
} // namespace

PrintQueue QueueOf(const QString &deviceName)
{
    return source() ? source()(deviceName) : SystemQueue(deviceName);
}

void SetPrintQueueSource(PrintQueueSource s) { source() = std::move(s); }
