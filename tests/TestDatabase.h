#pragma once

// A fresh program database for a test: made from the schema the build uses,
// with every table empty but the one USER row.
//
//     QTemporaryDir dir;
//     AppPath = MakeTestDatabase(dir.path());

#include "data/CreateDatabase.h"

#include <QString>

#include <sqlite3.h>

inline QString TestSchemaFile()
{
    return qEnvironmentVariable("NORVANTA_SOURCE_DIR") + QStringLiteral("/data/schema.sql");
}

// Creates folder/CALVOREN.MDB; returns the folder with a trailing separator.
inline QString MakeTestDatabase(const QString &folder)
{
    CreateDatabase(folder + QStringLiteral("/CALVOREN.MDB"), TestSchemaFile());
    return folder + QLatin1Char('/');
}

// Runs SQL straight on a file, as another program would; SQLITE_OPEN_CREATE
// makes the file first. False when the file cannot be opened or the SQL fails.
inline bool RunSqlOnFile(const QString &file, const QString &sql, int create = 0)
{
    sqlite3 *db = nullptr;
    const bool ran =
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | create, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
}
