#pragma once

// A fresh program database for a test: made from the schema the build uses,
// with every table empty but the one USER row.
//
//     QTemporaryDir dir;
//     AppPath = MakeTestDatabase(dir.path());

#include "data/CreateDatabase.h"

#include <QFile>
#include <QRandomGenerator>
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

// Adds count line rows to the lights, enough to fill many pages of the file.
inline bool AddLightLines(const QString &file, int count)
{
    return RunSqlOnFile(file, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                             "WHERE i < %1) "
                                             "INSERT INTO LIGHTLINE (HEADER, COLOUR, FLASH, XPOS, YPOS, SIZE) "
                                             "SELECT i, 255, 0, i, i, 30 FROM n")
                                  .arg(count));
}

// Writes bytes from a fixed seed over length bytes of the file from the byte
// from, as a disk fault might leave them. The program's pages are 4096 bytes:
// pages 10 to 29 are from 36864, 81920 long.
inline bool DamageFile(const QString &file, qint64 from, qint64 length)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite) || f.size() < from + length)
        return false;
    QRandomGenerator random(50);
    QByteArray noise(length, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    return f.seek(from) && f.write(noise) == noise.size();
}
