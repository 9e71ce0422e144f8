#include "core/ProgramDatabase.h"

#include "core/state/ReportError.h"
#include "data/Database.h"
#include "data/ProgramSchema.h"
#include "platform/ask/MsgBox.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {
QString fileName(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// Why the file cannot serve: an error of the engine, damage SQLite's check
// found, or what it lacks.
struct Unusable {
    StepError error;
    QStringList missing;
    bool damaged = false;
};

// What stands in the way, and what to move aside before a build can make a
// fresh database in its place; the user's old file is never deleted for them.
QString CannotRun(const QString &path, const Unusable &unusable)
{
    const QString file = fileName(path);
    const StepError &error = unusable.error;
    QString reason;
    QString moveAside;
    if (unusable.damaged || error.number == DbError::DatabaseDamaged) {
        reason = QStringLiteral("The file is damaged.");
        moveAside = QStringLiteral("move that file away and ");
    } else if (!unusable.missing.isEmpty()) {
        reason = QStringLiteral("It lacks what the program needs: %1.").arg(unusable.missing.join(QStringLiteral(", ")));
        moveAside = QStringLiteral("move that file away and ");
    } else if (QFileInfo(path).isDir()) {
        reason = QStringLiteral("A folder of that name stands where the file should be.");
        moveAside = QStringLiteral("move that folder away and ");
    } else if (error.number == DbError::FileNotFound) {
        reason = QStringLiteral("The file is not there.");
    } else {
        reason = QStringLiteral("It could not be opened: %1").arg(error.description);
        moveAside = QStringLiteral("move that file away and ");
    }
    return QStringLiteral("Norvanta cannot run without its database, %1. %2\r\n\r\n"
                          "To get a fresh database, %3build Norvanta again: a build makes the database "
                          "when the program's folder has none. A fresh database holds only the starter "
                          "pictures and the first options.")
        .arg(file, reason, moveAside);
}

QString InUse(const QString &path)
{
    return QStringLiteral("Norvanta cannot run while its database, %1, is in use by another program. "
                          "Start Norvanta again once that program has finished with it.")
        .arg(fileName(path));
}
} // namespace

bool DatabaseOpens(const QString &location, const QString &path)
{
    // Another user's lock is waited out as in every step; any other failure
    // is told here, in the one message.
    std::optional<Unusable> failure;
    const bool done = Trap(location, [&] {
        try {
            auto db = Database::OpenDatabase(path);
            // Damage inside the file would otherwise show only when a step
            // reads the damaged part, as a message for each step.
            if (!db->QuickCheck().isEmpty()) {
                failure = Unusable{{}, {}, true};
                return;
            }
            const QStringList missing = MissingFromSchema(*db);
            db->Close();
            if (!missing.isEmpty())
                failure = Unusable{{}, missing};
        } catch (const std::exception &e) {
            const StepError error = ErrorOf(e);
            if (IsLockError(error.number))
                throw;
            failure = Unusable{error, {}};
        }
    });
    // Cancelled while another user held the file: no step may go on with
    // options and pictures it could not read.
    if (!done) {
        MsgBox(InUse(path), MsgBoxStyle::Exclamation, QStringLiteral("Help"));
        return false;
    }
    if (!failure)
        return true;
    MsgBox(CannotRun(path, *failure), MsgBoxStyle::Exclamation, QStringLiteral("Help"));
    return false;
}
