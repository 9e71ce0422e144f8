/*
 * Checks what MissingFromSchema reports for a database opened with Database::OpenDatabase: each
 * table of the program's schema the file lacks as "table NAME", and each lacking field as "field
 * TABLE.NAME". Each data row builds a file in a fresh temporary directory, either with
 * MakeTestDatabase or by running SQL on it with RunSqlOnFile. If the row has a change script, that
 * script runs next, and only then is the file opened and compared. Program state is reset around
 * every test.
 */
#include "ProgramState.h"
#include "TestDatabase.h"
#include "data/Database.h"
#include "data/ProgramSchema.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What a database lacks of the program's tables and fields, checked against
// the program's own schema script.
class TestProgramSchema : public QObject
{
    Q_OBJECT

private slots:
    // Reset both before and after each row, so no row sees state left by the one before it.
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    // made: "schema" is the program's database, "lower-case" the same script
    // with every name in lower case, anything else a file of that SQL alone;
    // then change runs on it.
    void missingFromSchema_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("missing");
        // An empty change string means no change script runs at all.
        QTest::addRow("the-programs-own") << "schema" << "" << QStringList();
        QTest::addRow("names-in-lower-case") << "lower-case" << "" << QStringList();
        // Tables and fields the schema never names are not reported: only what is lacking counts.
        QTest::addRow("newer-with-more-tables-and-fields")
            << "schema"
            << "CREATE TABLE TIDES (PORT TEXT); ALTER TABLE COLHEAD ADD COLUMN AUTHOR TEXT" << QStringList();
        // With none of the program's tables present, each table is listed once and none of its
        // fields are listed as well.
        QTest::addRow("only-a-foreign-table")
            << "CREATE TABLE foo(x)" << ""
            << QStringList{"table ALTERNATIVES", "table BUOYHEAD",  "table BUOYLINE",  "table COLHEAD",
                           "table COLLINE",      "table LIGHTHEAD", "table LIGHTLINE", "table LINKS",
                           "table SHAPEHEAD",    "table SHAPELINE", "table SOUNDHEAD", "table SOUNDLINE",
                           "table USER"};
        QTest::addRow("lightline-dropped") << "schema" << "DROP TABLE LIGHTLINE" << QStringList{"table LIGHTLINE"};
        QTest::addRow("field-dropped") << "schema" << "ALTER TABLE SOUNDLINE DROP COLUMN DURATION"
                                       << QStringList{"field SOUNDLINE.DURATION"};
        QTest::addRow("table-and-fields")
            << "schema"
            << "DROP TABLE LINKS; ALTER TABLE USER DROP COLUMN OPTION2; ALTER TABLE USER DROP COLUMN OPTION10"
            << QStringList{"table LINKS", "field USER.OPTION2", "field USER.OPTION10"};
        // A field of the right name in the wrong table is still missing.
        QTest::addRow("field-in-another-table")
            << "schema" << "ALTER TABLE LIGHTHEAD DROP COLUMN FOGSIGNAL; ALTER TABLE LINKS ADD COLUMN FOGSIGNAL TEXT"
            << QStringList{"field LIGHTHEAD.FOGSIGNAL"};
    }
    void missingFromSchema()
    {
        QFETCH(QString, made);
        QFETCH(QString, change);
        QFETCH(QStringList, missing);
        QTemporaryDir dir;
        // The same file name is opened later whichever way the file was made, so MakeTestDatabase
        // must leave its database at this name in the directory.
        const QString file = dir.filePath("CALVOREN.MDB");
        if (made == "schema") {
            MakeTestDatabase(dir.path());
        } else {
            QString sql = made;
            if (made == "lower-case") {
                QFile script(TestSchemaFile());
                QVERIFY(script.open(QIODevice::ReadOnly));
                // The whole script in lower case still gives an empty list, so names are matched
                // without regard to case.
                sql = QString::fromUtf8(script.readAll()).toLower();
            }
            // Only this first run passes SQLITE_OPEN_CREATE, because the file does not exist yet;
            // the change script runs on a file that is already there.
            QVERIFY(RunSqlOnFile(file, sql, SQLITE_OPEN_CREATE));
        }
        if (!change.isEmpty())
            QVERIFY(RunSqlOnFile(file, change));
        auto db = Database::OpenDatabase(file);
        QCOMPARE(MissingFromSchema(*db), missing);
        // Closed while the temporary directory, and so the file, still exists.
        db->Close();
    }
};

// No widgets are needed here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestProgramSchema)
#include "tst_programschema.moc"
