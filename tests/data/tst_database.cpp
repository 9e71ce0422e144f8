#include "ProgramState.h"
#include "TestDatabase.h"
#include "data/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <functional>

using DbStep = std::function<void(Database &)>;
// Registering the step type lets a lambda taking the Database sit in a QTest data column, so one
// test function can run a whole table of misuse steps.
Q_DECLARE_METATYPE(DbStep)

namespace {

// Runs a step and gives the error number it threw, 0 when none.
long errorOf(const std::function<void()> &step)
{
    // Only DbError is caught here; any other exception leaves the step and reaches the test
    // framework.
    try {
        step();
    } catch (const DbError &e) {
        return e.Number();
    }
    return 0;
}

// Only HEADER and COLOUR vary between calls. The other fields get fixed values, so rows differ
// only where the tests look.
void addLight(Recordset &rs, int header, int colour)
{
    rs.AddNew();
    rs.SetValue("HEADER", header);
    rs.SetValue("COLOUR", colour);
    rs.SetValue("FLASH", false);
    rs.SetValue("XPOS", 1);
    rs.SetValue("YPOS", 2);
    rs.SetValue("SIZE", 40);
    rs.Update();
}

// After Update the recordset stays on its earlier row, so MoveLastModified is needed to reach the
// new row and read the RECORD number the engine gave it. The recordset is closed before the number
// is returned.
long addHead(Database &db, const QVariant &text = QStringLiteral("t"))
{
    Recordset rs = db.OpenRecordset("LIGHTHEAD");
    rs.AddNew();
    rs.SetValue("HINT", "h");
    rs.SetValue("TEXT", text);
    rs.SetValue("FOGSIGNAL", "");
    rs.SetValue("DIRECTION", 0);
    rs.Update();
    rs.MoveLastModified();
    const long record = rs.LongValue("RECORD");
    rs.Close();
    return record;
}

int countRows(Database &db, const QString &table)
{
    // The table name is joined into the SQL text, while the count comes back as the aliased field
    // N.
    Recordset rs = db.OpenQuery("Select Count(*) As N From " + table);
    return int(rs.LongValue("N"));
}

// A second user of the same file, holding it as a test needs.
class OtherUser
{
public:
    explicit OtherUser(const QString &path)
    {
        // This is a raw SQLite connection beside Database, so the locks it takes are ones Database
        // must meet. The result of the open is not checked; Run gives SQLite's own result code,
        // which callers compare with SQLITE_OK.
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    // sqlite3_close does nothing when given a null handle, so a failed open is still closed
    // without harm.
    ~OtherUser() { sqlite3_close(m_db); }
    int Run(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void walkAfterSeekStopsWhereHeaderChanges_data();
    void walkAfterSeekStopsWhereHeaderChanges();
    void twoKeySeekFindsFirstMatchingRow_data();
    void twoKeySeekFindsFirstMatchingRow();
    void primaryOrderAndTableOrder();
    void emptyTableIsBofAndEofAtOnce();
    void countersNeverZeroNeverReused();
    void namesMatchInAnyCase_data();
    void namesMatchInAnyCase();
    void textRoundTrips_data();
    void textRoundTrips();
    void typedReadsAndStoredTypes();
    void addNewKeepsCurrentRowAndLastModifiedFindsNewOne();
    void editChangesUserRowInPlace();
    void programStatementsAcceptedAsWritten();
    void valuesAreBoundNeverJoinedIntoSql();
    void misuseGivesEngineErrorNumbers_data();
    void misuseGivesEngineErrorNumbers();
    void failuresNameTheFile_data();
    void failuresNameTheFile();
    void openingMissingOrDamagedFileFailsWithNumber_data();
    void openingMissingOrDamagedFileFailsWithNumber();
    void secondUserHoldingLockGivesLockNumber();
    void transactionFailingHalfwayLeavesNoRow();
    void failedUpdateCanBeRunAgain();
    void closedDatabaseRefusesItsRecordsets();
    void damageFoundLaterSaysSo_data();
    void damageFoundLaterSaysSo();

private:
    // This is owned by the test object and freed in cleanup only after m_db is reset, so the file
    // is closed before its directory is removed.
    QTemporaryDir *m_dir = nullptr;
    QString m_path;
    // init makes a new one for each test; some tests close it and open the file again in its
    // place.
    std::unique_ptr<Database> m_db;
};

void TestDatabase::init()
{
    ResetProgramState();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The database file name is appended to what MakeTestDatabase returns for the directory, and
    // the result is kept for tests that open the file a second time.
    m_path = MakeTestDatabase(m_dir->path()) + "CALVOREN.MDB";
    m_db = Database::OpenDatabase(m_path);
}

void TestDatabase::cleanup()
{
    ResetProgramState();
    // The Database must go before the directory is deleted, since the directory holds the file it
    // has open.
    m_db.reset();
    delete m_dir;
    m_dir = nullptr;
}

// Line rows added with HEADER 5, 3, 5, 7, 3, 5 and COLOUR 1..6: a picture's
// rows are those of one HEADER, in the order they were added.
void TestDatabase::walkAfterSeekStopsWhereHeaderChanges_data()
{
    QTest::addColumn<int>("header");
    QTest::addColumn<QList<int>>("colours");
    // Inserted in order, the rows are (H5,C1) (H3,C2) (H5,C3) (H7,C4) (H3,C5) (H5,C6). Read in
    // ALTERNATE order with ties kept in the order added, they become 3:[2,5], 5:[1,3,6], 7:[4].
    QTest::addRow("middle-picture") << 5 << QList<int>{1, 3, 6};
    QTest::addRow("first-in-key-order") << 3 << QList<int>{2, 5};
    QTest::addRow("last-in-key-order-ends-at-table-end") << 7 << QList<int>{4};
    // Header 4 lies between the keys 3 and 5, yet the seek must report no match rather than stop
    // on a neighbour.
    QTest::addRow("no-rows-between-keys") << 4 << QList<int>{};
    QTest::addRow("no-rows-past-last-key") << 9 << QList<int>{};
}

void TestDatabase::walkAfterSeekStopsWhereHeaderChanges()
{
    QFETCH(int, header);
    QFETCH(QList<int>, colours);
    {
        Recordset rs = m_db->OpenRecordset("LIGHTLINE");
        const int headers[] = {5, 3, 5, 7, 3, 5};
        for (int i = 0; i < 6; ++i)
            addLight(rs, headers[i], i + 1);
        rs.Close();
    }
    Recordset rs = m_db->OpenRecordset("LIGHTLINE");
    rs.Index("ALTERNATE");
    // Seek only lands on the first equal row, and the walk has to stop by itself. For header 7,
    // the last key, it ends at Eof instead of on another header.
    rs.Seek("=", header);
    QCOMPARE(rs.NoMatch(), colours.isEmpty());
    QList<int> seen;
    if (!rs.NoMatch()) {
        while (!rs.Eof()) {
            if (rs.LongValue("HEADER") != header)
                break;
            seen << int(rs.LongValue("COLOUR"));
            rs.MoveNext();
        }
    }
    QCOMPARE(seen, colours);
}

// Sets stored out of order and mixed with other topics; the seek must find
// the first row of the one set, the self row added first.
void TestDatabase::twoKeySeekFindsFirstMatchingRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("record");
    QTest::addColumn<QList<int>>("choices"); // RECORDTWO of the set, in order
    QTest::addRow("lights-5") << 1 << 5 << QList<int>{5, 9, 2};
    QTest::addRow("same-record-other-topic") << 2 << 5 << QList<int>{5, 1};
    QTest::addRow("lights-6") << 1 << 6 << QList<int>{6};
    QTest::addRow("topic-matches-record-not") << 1 << 7 << QList<int>{};
    QTest::addRow("record-matches-topic-not") << 3 << 6 << QList<int>{};
}

void TestDatabase::twoKeySeekFindsFirstMatchingRow()
{
    QFETCH(int, type);
    QFETCH(int, record);
    QFETCH(QList<int>, choices);
    // Each row is {TYPE, RECORDONE, RECORDTWO}. For (1,5) the matching rows in the order added are
    // {1,5,5}, {1,5,9}, {1,5,2}, so the expected list is 5, 9, 2.
    const int rows[][3] = {{2, 5, 5}, {1, 6, 6}, {1, 5, 5}, {2, 5, 1}, {1, 5, 9}, {1, 4, 4}, {1, 5, 2}};
    {
        Recordset rs = m_db->OpenRecordset("ALTERNATIVES");
        for (const auto &row : rows) {
            rs.AddNew();
            rs.SetValue("TYPE", row[0]);
            rs.SetValue("RECORDONE", row[1]);
            rs.SetValue("RECORDTWO", row[2]);
            // ANSWER is true only for the self row, the one whose RECORDTWO equals its RECORDONE.
            rs.SetValue("ANSWER", row[1] == row[2]);
            rs.Update();
        }
    }
    Recordset rs = m_db->OpenRecordset("ALTERNATIVES");
    rs.Index("HEADTYPE");
    rs.Seek("=", type, record);
    QCOMPARE(rs.NoMatch(), choices.isEmpty());
    QList<int> seen;
    QList<int> answers;
    if (!rs.NoMatch()) {
        // Both keys are checked on every step, because the seek only sets the starting row and the
        // next topic's rows follow directly in index order.
        while (!rs.Eof() && rs.LongValue("TYPE") == type && rs.LongValue("RECORDONE") == record) {
            seen << int(rs.LongValue("RECORDTWO"));
            answers << rs.Value("ANSWER").toInt();
            rs.MoveNext();
        }
    }
    QCOMPARE(seen, choices);
    // The self row reads back as True (-1), every other row as False (0).
    for (int i = 0; i < answers.size(); ++i)
        QCOMPARE(answers.at(i), seen.at(i) == record ? -1 : 0);
}

void TestDatabase::primaryOrderAndTableOrder()
{
    // This adds records 1, 2 and 3, deletes 2, then adds one more. The new row gets 4, so PRIMARY
    // order reads 1, 3, 4.
    for (int i = 0; i < 3; ++i)
        addHead(*m_db, QString::number(i));
    m_db->Execute("Delete * From LIGHTHEAD Where RECORD = ?", {2});
    addHead(*m_db, "3");

    Recordset rs = m_db->OpenRecordset("LIGHTHEAD");
    rs.Index("PRIMARY");
    QList<long> records;
    for (; !rs.Eof(); rs.MoveNext())
        records << rs.LongValue("RECORD");
    QCOMPARE(records, (QList<long>{1, 3, 4}));

    // Without an index the first row is the first one added: USER's one row.
    Recordset user = m_db->OpenRecordset("USER");
    // USER starts out with exactly one row from MakeTestDatabase; MoveNext reaching Eof shows that
    // there is no second row.
    QVERIFY(!user.Bof());
    QCOMPARE(user.Value("OPTION1"), QVariant("0"));
    QCOMPARE(user.Value("OPTION2"), QVariant("Y"));
    QCOMPARE(user.Value("OPTION10"), QVariant("Y"));
    user.MoveNext();
    QVERIFY(user.Eof());
}

void TestDatabase::emptyTableIsBofAndEofAtOnce()
{
    Recordset rs = m_db->OpenRecordset("COLHEAD");
    QVERIFY(rs.Bof());
    QVERIFY(rs.Eof());
    // Reading with no current row throws instead of returning a null value.
    QCOMPARE(errorOf([&] { rs.Value("TEXT"); }), DbError::NoCurrentRecord);
    Recordset q = m_db->OpenQuery("Select * From LINKS");
    QVERIFY(q.Bof());
    QVERIFY(q.Eof());
}

void TestDatabase::countersNeverZeroNeverReused()
{
    QCOMPARE(addHead(*m_db), 1L);
    QCOMPARE(addHead(*m_db), 2L);
    QCOMPARE(addHead(*m_db), 3L);
    // Deleting the highest row must not hand its number out again.
    QCOMPARE(m_db->Execute("Delete * From LIGHTHEAD Where RECORD = ?", {3}), 1);
    QCOMPARE(addHead(*m_db), 4L);
    m_db->Execute("Delete * From LIGHTHEAD");
    QCOMPARE(addHead(*m_db), 5L);
    // Each topic numbers its own pictures.
    Recordset shapes = m_db->OpenRecordset("SHAPEHEAD");
    shapes.AddNew();
    // Update with no field set still adds a row, and that row gets the table's first counter
    // value.
    shapes.Update();
    shapes.MoveLastModified();
    QCOMPARE(shapes.LongValue("RECORD"), 1L);
    // The counter is the engine's alone.
    shapes.AddNew();
    // Even while a new row is being filled, writing the counter field is refused.
    QCOMPARE(errorOf([&] { shapes.SetValue("RECORD", 0); }), DbError::FieldNotUpdatable);
}

void TestDatabase::namesMatchInAnyCase_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("index");
    // Table, field and index names are each looked up without regard to case, in all three
    // spellings.
    QTest::addRow("as-defined") << "LIGHTHEAD" << "LIGHTLINE" << "HEADER" << "ALTERNATE";
    QTest::addRow("mixed") << "LightHEAD" << "lightline" << "Header" << "Alternate";
    QTest::addRow("lower") << "lighthead" << "LightLine" << "header" << "alternate";
}

void TestDatabase::namesMatchInAnyCase()
{
    QFETCH(QString, head);
    QFETCH(QString, line);
    QFETCH(QString, field);
    QFETCH(QString, index);
    Recordset h = m_db->OpenRecordset(head);
    h.AddNew();
    // Field names given to SetValue and LongValue match in any case as well.
    h.SetValue("hint", "x");
    h.Update();
    h.MoveLastModified();
    const long record = h.LongValue("Record");

    Recordset l = m_db->OpenRecordset(line);
    l.AddNew();
    l.SetValue(field, QVariant::fromValue(record));
    l.Update();
    l.Index(index);
    l.Seek("=", QVariant::fromValue(record));
    QVERIFY(!l.NoMatch());
    QCOMPARE(l.LongValue(field), record);
    // The table and field names go into the SQL in this row's case, while the record number is
    // bound.
    QCOMPARE(m_db->Execute("Delete * From " + line + " Where " + field + " = ?", {QVariant::fromValue(record)}), 1);
}

void TestDatabase::textRoundTrips_data()
{
    QTest::addColumn<QVariant>("text");
    QTest::addRow("quotes") << QVariant(QStringLiteral("Vessel's \"Not Under Command\""));
    QTest::addRow("backslashes") << QVariant(QStringLiteral("150\\0/-1 C:\\dir\\"));
    QTest::addRow("255-characters") << QVariant(QString(255, QLatin1Char('x')));
    QTest::addRow("non-ascii") << QVariant(QStringLiteral("Seezeichen \u00fc\u00e6\u00f8 \u00c5 \u20ac \u03a9"));
    QTest::addRow("sql-looking") << QVariant(QStringLiteral("x'; Delete * From LIGHTHEAD; --"));
    QTest::addRow("line-breaks") << QVariant(QStringLiteral("one\r\ntwo"));
    // The empty and null rows check that neither of the two turns into the other on the way
    // through the file.
    QTest::addRow("empty-stays-empty") << QVariant(QString(""));
    QTest::addRow("null-stays-null") << QVariant();
}

void TestDatabase::textRoundTrips()
{
    QFETCH(QVariant, text);
    // A second row is written so that both the seek by record and the query by text have a wrong
    // row to pass over.
    const long record = addHead(*m_db, text);
    // Written to other head rows too, so that reading finds the right one.
    addHead(*m_db, "other");

    Recordset rs = m_db->OpenRecordset("LIGHTHEAD");
    rs.Index("PRIMARY");
    rs.Seek("=", QVariant::fromValue(record));
    QVERIFY(!rs.NoMatch());
    const QVariant back = rs.Value("TEXT");
    // A null stays null and text stays text, and comparing isEmpty on both sides keeps the empty
    // row separate from the null one.
    QCOMPARE(back.isNull(), text.isNull());
    if (!text.isNull()) {
        QCOMPARE(back.toString(), text.toString());
        QCOMPARE(back.toString().isEmpty(), text.toString().isEmpty());
        // A query finds the row by the same text as a bound value.
        Recordset q = m_db->OpenQuery("Select RECORD From LIGHTHEAD Where TEXT = ?", {text});
        QVERIFY(!q.Eof());
        QCOMPARE(q.LongValue("RECORD"), record);
        q.MoveNext();
        QVERIFY(q.Eof());
    } else {
        // Value gives a null QVariant for a Null field, but the typed TextValue throws instead.
        QCOMPARE(errorOf([&] { rs.TextValue("TEXT"); }), DbError::InvalidUseOfNull);
    }
}

// Declared types as the program writes and reads them.
void TestDatabase::typedReadsAndStoredTypes()
{
    {
        Recordset rs = m_db->OpenRecordset("LIGHTLINE");
        rs.AddNew();
        rs.SetValue("HEADER", 1);
        rs.SetValue("COLOUR", 16777215);
        rs.SetValue("FLASH", true);
        rs.SetValue("XPOS", 0.1);    // single precision
        rs.SetValue("YPOS", 1500.5);
        rs.SetValue("SIZE", 0.1);    // double precision
        rs.Update();
    }
    Recordset rs = m_db->OpenRecordset("lightline");
    // FLASH is stored as true and reads back as -1 through Value, and as true through BoolValue.
    QCOMPARE(rs.Value("FLASH"), QVariant(-1));
    QVERIFY(rs.BoolValue("FLASH"));
    QCOMPARE(rs.LongValue("COLOUR"), 16777215L);
    // XPOS keeps single precision, so 0.1 comes back as double(0.1f), about 0.10000000149, while
    // SIZE keeps the double 0.1 exactly.
    QCOMPARE(rs.DoubleValue("XPOS"), double(0.1f));
    QCOMPARE(rs.DoubleValue("YPOS"), 1500.5);
    QCOMPARE(rs.DoubleValue("SIZE"), 0.1);

    // A head row with DIRECTION left Null: the typed read fails like the
    // program's read of a Null number does.
    Recordset head = m_db->OpenRecordset("LIGHTHEAD");
    head.AddNew();
    head.SetValue("TEXT", "t");
    head.Update();
    head.MoveLastModified();
    QVERIFY(head.Value("DIRECTION").isNull());
    QCOMPARE(errorOf([&] { head.LongValue("DIRECTION"); }), DbError::InvalidUseOfNull);
    // A 16-bit field takes a whole number; halves go to even.
    head.Edit();
    head.SetValue("DIRECTION", 2.5);
    head.Update();
    // Stored as 2.5, the value rounds to the even neighbour 2, not up to 3.
    QCOMPARE(head.LongValue("DIRECTION"), 2L);
}

void TestDatabase::addNewKeepsCurrentRowAndLastModifiedFindsNewOne()
{
    addHead(*m_db, "first");
    addHead(*m_db, "second");
    Recordset rs = m_db->OpenRecordset("LIGHTHEAD");
    rs.Index("PRIMARY");
    QCOMPARE(rs.TextValue("TEXT"), QString("first"));
    // AddNew fills a separate buffer, and while that buffer is open the field reads come from it,
    // with unset fields null.
    rs.AddNew();
    rs.SetValue("TEXT", "third");
    QCOMPARE(rs.TextValue("TEXT"), QString("third")); // the copy being filled
    QVERIFY(rs.Value("HINT").isNull());
    rs.Update();
    // After Update the recordset is back on the row it was on before AddNew ("first"), and the new
    // row, record 3, is reached only through MoveLastModified.
    QCOMPARE(rs.TextValue("TEXT"), QString("first"));
    rs.MoveLastModified();
    QCOMPARE(rs.LongValue("RECORD"), 3L);
    QCOMPARE(rs.TextValue("TEXT"), QString("third"));
    rs.MoveNext();
    QVERIFY(rs.Eof());
}

void TestDatabase::editChangesUserRowInPlace()
{
    {
        Recordset rs = m_db->OpenRecordset("USER");
        // Edit works on the current row, the single USER row. Setting OPTION2 to an invalid
        // QVariant stores Null.
        rs.Edit();
        rs.SetValue("OPTION1", "3");
        rs.SetValue("OPTION10", "N");
        rs.SetValue("OPTION2", QVariant());
        rs.Update();
        rs.Close();
    }
    // Closing and opening the file again shows that the edit reached the file, and that it changed
    // the row rather than adding one.
    m_db->Close();
    m_db = Database::OpenDatabase(m_path);
    Recordset rs = m_db->OpenRecordset("USER");
    QCOMPARE(rs.Value("OPTION1"), QVariant("3"));
    QCOMPARE(rs.Value("OPTION10"), QVariant("N"));
    QVERIFY(rs.Value("OPTION2").isNull());
    rs.MoveNext();
    QVERIFY(rs.Eof());
}

// The statements as the program writes them, with "?" where it joins numbers.
void TestDatabase::programStatementsAcceptedAsWritten()
{
    // Each entry is {TYPEONE, RECORDONE, TYPETWO, RECORDTWO}. Three of them have (1,5), with
    // TYPETWO values 2, 2 and 3.
    const int links[][4] = {{1, 5, 2, 5}, {1, 5, 2, 8}, {1, 5, 3, 1}, {1, 6, 2, 2}, {2, 5, 1, 5}};
    Recordset rs = m_db->OpenRecordset("LINKS");
    for (const auto &l : links) {
        rs.AddNew();
        rs.SetValue("TYPEONE", l[0]);
        rs.SetValue("RECORDONE", l[1]);
        rs.SetValue("TYPETWO", l[2]);
        rs.SetValue("RECORDTWO", l[3]);
        rs.Update();
    }
    rs.Close();

    QList<int> topics;
    Recordset d = m_db->OpenQuery("Select Distinct TYPETWO From LINKS Where TYPEONE = ? And RECORDONE = ?", {1, 5});
    for (; !d.Eof(); d.MoveNext())
        topics << int(d.LongValue("TYPETWO"));
    // Distinct gives no order, so the topics are sorted before they are compared.
    std::sort(topics.begin(), topics.end());
    QCOMPARE(topics, (QList<int>{2, 3}));

    QList<int> series;
    Recordset s = m_db->OpenQuery("Select * From LINKS Where TYPEONE = ? And RECORDONE = ? And TYPETWO = ?", {1, 5, 2});
    for (; !s.Eof(); s.MoveNext())
        series << int(s.LongValue("RECORDTWO"));
    QCOMPARE(series, (QList<int>{5, 8}));

    // Exactly the two (1,5,2) rows go, leaving three of the five.
    QCOMPARE(m_db->Execute("Delete * From LINKS Where TYPEONE = ? And RECORDONE = ? And TYPETWO = ?", {1, 5, 2}), 2);
    QCOMPARE(countRows(*m_db, "LINKS"), 3);

    // Sound rows by size, largest first, then in the order added.
    Recordset sl = m_db->OpenRecordset("SOUNDLINE");
    // Records 1 to 5 get sizes 0, 120, 150, 0 and 120, counting from 1 in this fresh table. SIZE
    // descending, with RECORD breaking ties, gives 3, then 2 and 5, then 1 and 4.
    const double sizes[] = {0, 120, 150, 0, 120};
    for (double size : sizes) {
        sl.AddNew();
        sl.SetValue("HEADER", 1);
        sl.SetValue("SIZE", size);
        sl.Update();
    }
    QList<long> order;
    Recordset q = m_db->OpenQuery("Select * From SOUNDLINE Where HEADER = ? Order By SIZE Desc, RECORD", {1});
    for (; !q.Eof(); q.MoveNext())
        order << q.LongValue("RECORD");
    QCOMPARE(order, (QList<long>{3, 2, 5, 1, 4}));
}

void TestDatabase::valuesAreBoundNeverJoinedIntoSql()
{
    addHead(*m_db, "keep");
    const QString hostile = QStringLiteral("0 Or 1 = 1");
    // As a bound text the value equals no TEXT, and as a bound RECORD it equals no number, so
    // neither delete removes the "keep" row.
    QCOMPARE(m_db->Execute("Delete * From LIGHTHEAD Where TEXT = ?", {hostile}), 0);
    QCOMPARE(m_db->Execute("Delete * From LIGHTHEAD Where RECORD = ?", {hostile}), 0);
    QCOMPARE(countRows(*m_db, "LIGHTHEAD"), 1);
}

void TestDatabase::misuseGivesEngineErrorNumbers_data()
{
    QTest::addColumn<DbStep>("step");
    QTest::addColumn<long>("number");
    QTest::addRow("no-such-table") << DbStep([](Database &db) { db.OpenRecordset("LIGHTS"); }) << DbError::TableNotFound;
    QTest::addRow("no-such-table-in-sql")
        << DbStep([](Database &db) { db.OpenQuery("Select * From LIGHTS"); }) << DbError::TableNotFound;
    QTest::addRow("no-such-field") << DbStep([](Database &db) { db.OpenRecordset("USER").Value("OPTION3"); })
                                   << DbError::FieldNotFound;
    QTest::addRow("no-such-index") << DbStep([](Database &db) { db.OpenRecordset("LINKS").Index("PRIMARY"); })
                                   << DbError::IndexNotFound;
    // Seek refuses to run until Index has picked an index.
    QTest::addRow("seek-without-index")
        << DbStep([](Database &db) { db.OpenRecordset("LIGHTHEAD").Seek("=", 1); }) << DbError::NoCurrentIndex;
    QTest::addRow("seek-other-than-equal") << DbStep([](Database &db) {
        Recordset rs = db.OpenRecordset("LIGHTHEAD");
        rs.Index("PRIMARY");
        // Seek accepts only "="; any other comparison counts as a bad argument.
        rs.Seek(">", 1);
    }) << DbError::InvalidArgument;
    QTest::addRow("seek-more-keys-than-index") << DbStep([](Database &db) {
        Recordset rs = db.OpenRecordset("LIGHTHEAD");
        rs.Index("PRIMARY");
        // PRIMARY has a single key, so a second key value is refused.
        rs.Seek("=", 1, 2);
    }) << DbError::InvalidArgument;
    QTest::addRow("update-without-addnew")
        << DbStep([](Database &db) { db.OpenRecordset("USER").Update(); }) << DbError::UpdateWithoutEdit;
    QTest::addRow("setvalue-without-edit")
        << DbStep([](Database &db) { db.OpenRecordset("USER").SetValue("OPTION1", "1"); }) << DbError::UpdateWithoutEdit;
    QTest::addRow("edit-on-empty-table")
        << DbStep([](Database &db) { db.OpenRecordset("LINKS").Edit(); }) << DbError::NoCurrentRecord;
    QTest::addRow("movenext-past-end") << DbStep([](Database &db) {
        Recordset rs = db.OpenRecordset("USER");
        // USER has one row, so the first MoveNext reaches Eof and the second finds no current row
        // to move from.
        rs.MoveNext();
        rs.MoveNext();
    }) << DbError::NoCurrentRecord;
    QTest::addRow("query-recordset-is-read-only")
        << DbStep([](Database &db) { db.OpenQuery("Select * From USER").AddNew(); }) << DbError::ReadOnly;
    QTest::addRow("query-recordset-has-no-index")
        << DbStep([](Database &db) { db.OpenQuery("Select * From USER").Index("PRIMARY"); }) << DbError::NotSupported;
    // The statement has two placeholders but only one value is given.
    QTest::addRow("too-few-values")
        << DbStep([](Database &db) { db.Execute("Delete * From LINKS Where TYPEONE = ? And RECORDONE = ?", {1}); })
        << DbError::TooFewParameters;
    QTest::addRow("two-statements-in-one-text")
        << DbStep([](Database &db) { db.Execute("Delete * From LINKS; Delete * From USER"); })
        << DbError::TrailingCharacters;
    QTest::addRow("select-executed")
        << DbStep([](Database &db) { db.Execute("Select * From USER"); }) << DbError::SelectNotAction;
    QTest::addRow("syntax-error") << DbStep([](Database &db) { db.Execute("Delete From"); }) << DbError::SyntaxError;
    QTest::addRow("16-bit-overflow") << DbStep([](Database &db) {
        Recordset rs = db.OpenRecordset("LIGHTHEAD");
        rs.AddNew();
        // 40000 is larger than the 16-bit maximum of 32767, so DIRECTION refuses it.
        rs.SetValue("DIRECTION", 40000);
    }) << DbError::NumericOverflow;
    QTest::addRow("text-into-number") << DbStep([](Database &db) {
        Recordset rs = db.OpenRecordset("LIGHTLINE");
        rs.AddNew();
        rs.SetValue("XPOS", "left");
    }) << DbError::ConversionError;
    QTest::addRow("recordset-used-after-close") << DbStep([](Database &db) {
        Recordset rs = db.OpenRecordset("USER");
        rs.Close();
        rs.Value("OPTION1");
    }) << DbError::ObjectClosed;
    // CommitTrans is called with no transaction begun.
    QTest::addRow("commit-without-begin") << DbStep([](Database &db) { db.CommitTrans(); }) << DbError::TransactionState;
}

void TestDatabase::misuseGivesEngineErrorNumbers()
{
    QFETCH(DbStep, step);
    QFETCH(long, number);
    QCOMPARE(errorOf([&] { step(*m_db); }), number);
    // The database stays usable after the error.
    QCOMPARE(countRows(*m_db, "USER"), 1);
}

// The failures a user may be shown name the file, so that they know which
// file to look at, as the read-only one does.
void TestDatabase::failuresNameTheFile_data()
{
    QTest::addColumn<DbStep>("step");
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("message");
    QTest::addRow("no-such-table") << DbStep([](Database &db) { db.OpenRecordset("LIGHTS"); }) << DbError::TableNotFound
                                   << "Cannot find the input table or query 'LIGHTS' in '%1'.";
    QTest::addRow("no-such-table-in-sql") << DbStep([](Database &db) { db.OpenQuery("Select * From LIGHTS"); })
                                          << DbError::TableNotFound
                                          << "Cannot find the input table or query 'LIGHTS' in '%1'.";
    // The file may grow no further than it is: a long text fills it.
    QTest::addRow("disk-full") << DbStep([](Database &db) {
        db.OpenQuery("PRAGMA max_page_count = 1");
        addHead(db, QString(100000, QLatin1Char('x')));
    }) << DbError::DiskFull << "Not enough space on disk for '%1'.";
}

void TestDatabase::failuresNameTheFile()
{
    QFETCH(DbStep, step);
    QFETCH(long, number);
    QFETCH(QString, message);
    try {
        step(*m_db);
        QFAIL("no failure");
    } catch (const DbError &e) {
        QCOMPARE(e.Number(), number);
        // Description fills the path into the message in place of %1.
        QCOMPARE(e.Description(), message.arg(m_path));
    }
}

void TestDatabase::openingMissingOrDamagedFileFailsWithNumber_data()
{
    // The marker "-" stands for a file that is not there at all, not for a file whose content is a
    // dash.
    QTest::addColumn<QByteArray>("content"); // "-" for no file at all
    QTest::addColumn<long>("number");
    QTest::addRow("missing") << QByteArray("-") << DbError::FileNotFound;
    QTest::addRow("empty-file") << QByteArray() << DbError::UnrecognizedFormat;
    // 300 copies of a 16-byte line make a 4800-byte file that is not a database.
    QTest::addRow("text-file") << QByteArray("Standard Jet DB\n", 16).repeated(300) << DbError::UnrecognizedFormat;
}

void TestDatabase::openingMissingOrDamagedFileFailsWithNumber()
{
    QFETCH(QByteArray, content);
    QFETCH(long, number);
    // The file sits in the same temporary directory, so cleanup removes it too.
    const QString path = m_dir->filePath("OTHER.MDB");
    if (content != "-") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QCOMPARE(errorOf([&] { Database::OpenDatabase(path); }), number);
    // Opening never makes or changes the file.
    QCOMPARE(QFile::exists(path), content != "-");
    if (content != "-") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }
}

void TestDatabase::secondUserHoldingLockGivesLockNumber()
{
    OtherUser other(m_path);
    // BEGIN IMMEDIATE takes the write lock and leaves the other user's insert uncommitted, so this
    // connection still counts zero LINKS rows.
    QCOMPARE(other.Run("BEGIN IMMEDIATE; INSERT INTO LINKS (TYPEONE) VALUES (9)"), SQLITE_OK);

    // Reading goes on; writing meets the other user's lock.
    QCOMPARE(countRows(*m_db, "LINKS"), 0);
    Recordset rs = m_db->OpenRecordset("LINKS");
    rs.AddNew();
    rs.SetValue("TYPEONE", 1);
    // The Update, the Execute and the Transaction constructor each fail with Locked rather than
    // waiting.
    QCOMPARE(errorOf([&] { rs.Update(); }), DbError::Locked);
    QCOMPARE(errorOf([&] { m_db->Execute("Delete * From USER"); }), DbError::Locked);
    QCOMPARE(errorOf([&] { Transaction t(*m_db); }), DbError::Locked);

    // Once the other user is done, the same Update goes through.
    QCOMPARE(other.Run("COMMIT"), SQLITE_OK);
    // The AddNew buffer survives the failed Update, so after the commit there are two rows: the
    // other user's and this one.
    rs.Update();
    QCOMPARE(countRows(*m_db, "LINKS"), 2);

    // A user in the middle of writing the file out blocks reading too.
    QCOMPARE(other.Run("BEGIN EXCLUSIVE"), SQLITE_OK);
    QCOMPARE(errorOf([&] { countRows(*m_db, "LINKS"); }), DbError::Locked);
    QCOMPARE(other.Run("ROLLBACK"), SQLITE_OK);

    // The engine waits out only a very short write by itself: the error
    // reporter retries a hundred times before it asks, and each retry waits
    // this long once more, so the question comes within about a second.
    Recordset wait = m_db->OpenQuery("PRAGMA busy_timeout");
    QVERIFY(!wait.Eof());
    const long ms = wait.LongValue("timeout");
    QVERIFY2(ms > 0 && ms <= 5, qPrintable(QString::number(ms)));
}

// A save of a head row and its line rows with a failure injected after the
// head row: nothing of it stays.
void TestDatabase::transactionFailingHalfwayLeavesNoRow()
{
    addHead(*m_db, "before");
    int writes = 0;
    // The hook is set on the Database class, not on m_db, and it sees the SQL of each write. It
    // throws on the third, after earlier writes of the same transaction have already gone through.
    Database::SetWriteHook([&](const QString &sql) {
        if (++writes == 3)
            throw DbError(3043, "injected");
        Q_UNUSED(sql);
    });
    const long error = errorOf([&] {
        // The exception unwinds past this Transaction without Commit, and the counts below show
        // that everything in it was rolled back.
        Transaction transaction(*m_db);
        const long record = addHead(*m_db, "saved");
        Recordset lines = m_db->OpenRecordset("LIGHTLINE");
        addLight(lines, int(record), 255);
        addLight(lines, int(record), 65280);
        transaction.Commit();
    });
    QCOMPARE(error, 3043L);
    QCOMPARE(writes, 3);
    QVERIFY(!m_db->InTransaction());
    QCOMPARE(countRows(*m_db, "LIGHTHEAD"), 1);
    QCOMPARE(countRows(*m_db, "LIGHTLINE"), 0);

    // Committed work stays, also for the next user of the file.
    Database::SetWriteHook({});
    {
        Transaction transaction(*m_db);
        addHead(*m_db, "kept");
        transaction.Commit();
    }
    // A second Database opens the same file while m_db is still open and sees the committed row.
    auto again = Database::OpenDatabase(m_path);
    QCOMPARE(countRows(*again, "LIGHTHEAD"), 2);
}

void TestDatabase::failedUpdateCanBeRunAgain()
{
    bool fail = true;
    Database::SetWriteHook([&](const QString &) {
        if (fail)
            throw DbError(DbError::Locked, "busy");
    });
    Recordset rs = m_db->OpenRecordset("LIGHTHEAD");
    rs.AddNew();
    rs.SetValue("TEXT", "again");
    QCOMPARE(errorOf([&] { rs.Update(); }), DbError::Locked);
    fail = false;
    // The same pending row is written again, and the count of one shows that the failed attempt
    // added nothing.
    rs.Update();
    rs.MoveLastModified();
    QCOMPARE(rs.TextValue("TEXT"), QString("again"));
    QCOMPARE(countRows(*m_db, "LIGHTHEAD"), 1);
}

void TestDatabase::closedDatabaseRefusesItsRecordsets()
{
    Recordset rs = m_db->OpenRecordset("USER");
    Transaction transaction(*m_db);
    m_db->Execute("Delete * From USER");
    m_db->Close();
    // A second Close is accepted without error.
    m_db->Close();
    // A recordset opened before the Close refuses use afterwards, and so does the closed Database
    // itself.
    QCOMPARE(errorOf([&] { rs.Value("OPTION1"); }), DbError::ObjectClosed);
    QCOMPARE(errorOf([&] { m_db->OpenRecordset("USER"); }), DbError::ObjectClosed);
    // Closing rolled back the open transaction.
    auto again = Database::OpenDatabase(m_path);
    QCOMPARE(countRows(*again, "USER"), 1);
}

QTEST_GUILESS_MAIN(TestDatabase)
// A file damaged after it was opened: its quick check finds it, and a step
// that reads the damaged part says the file is damaged, naming it.
void TestDatabase::damageFoundLaterSaysSo_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("message");
    // With zero length nothing is damaged, and number 0 means the full read and the quick check
    // must both succeed.
    QTest::addRow("sound-file") << qint64(0) << qint64(0) << 0L << "";
    // Pages 10 to 29.
    QTest::addRow("pages-overwritten") << qint64(36864) << qint64(81920) << DbError::DatabaseDamaged
                                       << "The database '%1' is damaged.";
    // The first 100 bytes are overwritten, so the file no longer opens as a database at all.
    QTest::addRow("header-overwritten") << qint64(0) << qint64(100) << DbError::UnrecognizedFormat
                                        << "Unrecognized database format '%1': the file is damaged or is not a "
                                           "database.";
}

void TestDatabase::damageFoundLaterSaysSo()
{
    QFETCH(qint64, from);
    QFETCH(qint64, length);
    QFETCH(long, number);
    QFETCH(QString, message);
    // The test's own connection is dropped so that it does not hold the file while the rows are
    // added and the file is damaged.
    m_db.reset();
    QVERIFY(AddLightLines(m_path, 10000));
    if (length > 0)
        QVERIFY(DamageFile(m_path, from, length));
    // Each step opens the file afresh, as the program's steps do.
    auto readEveryLine = [this] {
        auto db = Database::OpenDatabase(m_path);
        Recordset rs = db->OpenRecordset("LIGHTLINE");
        rs.Index("ALTERNATE");
        long rows = 0;
        for (; !rs.Eof(); rs.MoveNext())
            rows += rs.LongValue("COLOUR") == 255;
        rs.Close();
        return rows;
    };
    auto quickCheck = [this] { return Database::OpenDatabase(m_path)->QuickCheck(); };
    if (number == 0) {
        QCOMPARE(readEveryLine(), 10000L);
        QCOMPARE(quickCheck(), QStringList());
        return;
    }
    try {
        readEveryLine();
        QFAIL("the damage went unseen");
    } catch (const DbError &e) {
        QCOMPARE(e.Number(), number);
        QCOMPARE(e.Description(), message.arg(m_path));
    }
    // When the damage is in the header, opening the file already throws, so the check accepts
    // either a non-empty list of problems or the expected error number.
    try {
        QVERIFY(!quickCheck().isEmpty());
    } catch (const DbError &e) {
        QCOMPARE(e.Number(), number);
    }
}

#include "tst_database.moc"
