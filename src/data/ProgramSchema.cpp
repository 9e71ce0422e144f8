/*
 * Compares the live database against the tables and fields that the program's embedded schema
 * script creates. The script is run into a throwaway in-memory database, so both sides can be
 * listed by the same tablesOf walk. That walk takes the query step as a function: a Statement loop
 * for the in-memory copy and Database::OpenQuery for the real file. Names are upper-cased on both
 * sides, so the comparison ignores case.
 */
#include "data/ProgramSchema.h"

#include "data/Engine.h"

#include <QFile>
#include <QMap>

#include <functional>

// The resource loader must be named from outside any namespace.
static void LoadSchema()
{
    Q_INIT_RESOURCE(schema);
}

namespace {

// Field names by table name, both upper case.
using Tables = QMap<QString, QStringList>;

Tables tablesOf(const std::function<QVariantList(const QString &, const QVariantList &)> &query)
{
    Tables tables;
    const QString list = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    for (const QVariant &table : query(list, {})) {
        QStringList &fields = tables[table.toString().toUpper()];
        for (const QVariant &field : query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
            fields << field.toString().toUpper();
    }
    return tables;
}

// The tables the schema script makes, read from a database made from it in
// memory: the script stays the one place that names them.
Tables programTables()
{
    // Registers the compiled-in resources before the script's resource path is opened.
    LoadSchema();
    QFile script(QStringLiteral(":/data/schema.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw DbError(DbError::FileNotFound, QStringLiteral("The program's schema cannot be read."));
    DatabaseConnection c;
    c.path = QStringLiteral(":memory:");
    // Closes the in-memory database on every exit, including the throws below.
    struct Closer {
        DatabaseConnection &c;
        ~Closer() { sqlite3_close(c.db); }
    } closer{c};
    const int rc = sqlite3_open(":memory:", &c.db);
    if (rc != SQLITE_OK)
        ThrowEngineError(c, rc);
    // sqlite3_exec runs each statement of the script in turn, unlike Statement, which accepts only
    // one.
    const int ran = sqlite3_exec(c.db, script.readAll().constData(), nullptr, nullptr, nullptr);
    if (ran != SQLITE_OK)
        ThrowEngineError(c, ran);
    return tablesOf([&c](const QString &sql, const QVariantList &params) {
        Statement statement(c, sql);
        statement.Bind(params);
        QVariantList names;
        while (statement.Step())
            names << statement.Column(0);
        return names;
    });
}

} // namespace

QStringList MissingFromSchema(Database &db)
{
    const Tables present = tablesOf([&db](const QString &sql, const QVariantList &params) {
        Recordset rs = db.OpenQuery(sql, params);
        QVariantList names;
        for (; !rs.Eof(); rs.MoveNext())
            names << rs.Value(QStringLiteral("name"));
        rs.Close();
        return names;
    });
    QStringList missing;
    const Tables needed = programTables();
    // A missing table is reported once, without its fields. Extra tables or fields in the file are
    // not checked.
    for (auto table = needed.cbegin(); table != needed.cend(); ++table) {
        const auto found = present.constFind(table.key());
        if (found == present.cend()) {
            missing << QStringLiteral("table ") + table.key();
            continue;
        }
        for (const QString &field : table.value()) {
            if (!found->contains(field))
                missing << QStringLiteral("field %1.%2").arg(table.key(), field);
        }
    }
    return missing;
}
