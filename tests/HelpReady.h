#pragma once

#include "platform/help/HelpViewer.h"

#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QTest>

// Waits, with the events running, until the help window's contents and index
// have been read from its file; false when they have not come in timeoutMs.
inline bool WaitUntilHelpReady(const HelpWindow &window, int timeoutMs = 10000)
{
    QHelpEngine *engine = window.Engine();
    // The index is made after the contents: until it has rows it may not have begun.
    return QTest::qWaitFor(
        [engine] {
            return !engine->contentModel()->isCreatingContents() && !engine->indexModel()->isCreatingIndex() &&
                   engine->contentModel()->rowCount() > 0 && engine->indexModel()->rowCount() > 0;
        },
        timeoutMs);
}
