/*
 * Wraps an SQLite connection handle for the rest of the data layer. It turns SQLite result codes
 * into DbError exceptions with user-facing messages, and it prepares, binds and steps single
 * statements. It also converts values between what the engine stores and the field kinds the
 * program declares. ThrowEngineError reads the connection's last error text, so it must run before
 * anything else touches the handle. Statement owns its prepared statement and finalizes it on
 * destruction. KindOf maps a declared column type to a FieldKind, ReadAs shapes a stored value for
 * reading under that kind, and WriteAs checks and converts a value before it is bound for writing.
 */
#include "data/Engine.h"

#include "platform/values/Rounding.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Gives an empty string when the connection has no handle, so the error paths below still work
// then.
QString engineMessage(const DatabaseConnection &c)
{
    return c.db ? QString::fromUtf8(sqlite3_errmsg(c.db)) : QString();
}

} // namespace

// Never returns. The low byte of rc is the primary result code and picks the DbError kind, while
// the full extended code separates cases within it: a read-only folder from a read-only file, or a
// unique or primary-key violation from other constraint failures. The engine's message is read
// first, because later calls on the connection can replace it.
[[noreturn]] void ThrowEngineError(const DatabaseConnection &c, int rc)
{
    const QString message = engineMessage(c);
    // Masking keeps extended codes in their primary case: SQLITE_CONSTRAINT_UNIQUE carries
    // SQLITE_CONSTRAINT in its low byte, so it reaches that case and is then told apart by the
    // full code.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
        throw DbError(DbError::Locked, QStringLiteral("Could not use '%1'; currently locked by another user.").arg(c.path));
    case SQLITE_LOCKED:
        throw DbError(DbError::TableLocked, QStringLiteral("Could not update; currently locked."));
    case SQLITE_READONLY:
        // Named, so the user knows which file or folder to make writable.
        if (rc == SQLITE_READONLY_DIRECTORY)
            throw DbError(DbError::ReadOnly,
                          QStringLiteral("Cannot update. Database or object is read-only: the folder of '%1' "
                                         "cannot be written.")
                              .arg(c.path));
        throw DbError(DbError::ReadOnly,
                      QStringLiteral("Cannot update. Database or object is read-only: '%1'.").arg(c.path));
    case SQLITE_FULL:
        throw DbError(DbError::DiskFull, QStringLiteral("Not enough space on disk for '%1'.").arg(c.path));
    case SQLITE_CORRUPT:
        throw DbError(DbError::DatabaseDamaged, QStringLiteral("The database '%1' is damaged.").arg(c.path));
    case SQLITE_NOTADB:
        throw DbError(DbError::UnrecognizedFormat,
                      QStringLiteral("Unrecognized database format '%1': the file is damaged or is not a database.")
                          .arg(c.path));
    case SQLITE_CONSTRAINT:
        // Only these two extended codes become DuplicateKey. NOT NULL, CHECK and other constraint
        // failures fall to ValidationFailed with the engine's own text.
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw DbError(DbError::DuplicateKey,
                          QStringLiteral("The changes were not successful because they would create duplicate "
                                         "values in the index or primary key."));
        throw DbError(DbError::ValidationFailed, QStringLiteral("One or more values are prohibited: %1").arg(message));
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
        throw DbError(DbError::ConversionError, QStringLiteral("Data type conversion error."));
    // Plain SQLITE_ERROR covers both unknown tables and bad SQL, and the message text is the only
    // way to tell them apart here.
    case SQLITE_ERROR: {
        // The optional schema prefix is dropped, so "no such table: main.Foo" reports Foo as the
        // missing table.
        static const QRegularExpression noTable(QStringLiteral("^no such table: (?:\\w+\\.)?(.+)$"));
        const auto m = noTable.match(message);
        if (m.hasMatch())
            throw DbError(DbError::TableNotFound, QStringLiteral("Cannot find the input table or query '%1' in '%2'.")
                                                      .arg(m.captured(1), c.path));
        throw DbError(DbError::SyntaxError, QStringLiteral("Syntax error in query: %1.").arg(message));
    }
    // Every other code, I/O errors included, is reported as a disk or network error carrying the
    // engine's text.
    default:
        throw DbError(DbError::DiskError, QStringLiteral("Disk or network error: %1.").arg(message));
    }
}

// Returns the live handle or throws ObjectClosed. Callers use it both to fetch the handle and as a
// plain is-open check.
sqlite3 *OpenHandle(const DatabaseConnection &c)
{
    if (!c.db)
        throw DbError(DbError::ObjectClosed, QStringLiteral("Object invalid or no longer set."));
    return c.db;
}

// Makes a name usable as an SQL identifier by doubling each double quote and wrapping the result
// in double quotes. For example, a"b becomes "a""b".
QString QuoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Prepares exactly one statement. Prepare failures go through ThrowEngineError while the
// connection still holds their message.
Statement::Statement(const DatabaseConnection &c, const QString &sql)
    : m_c(c)
{
    sqlite3 *db = OpenHandle(c);
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        ThrowEngineError(c, rc);
    // Prepare succeeds without a statement when the text holds only whitespace or comments, and
    // that is treated as a syntax error.
    if (!m_stmt)
        throw DbError(DbError::SyntaxError, QStringLiteral("Syntax error in query: no statement."));
    // One statement per text: nothing may follow it.
    const QString rest = QString::fromUtf8(tail).trimmed();
    // A single trailing semicolon is allowed, but "SELECT 1; SELECT 2" is rejected. The statement
    // is finalized here because the destructor does not run for a constructor that throws.
    if (!rest.isEmpty() && rest != QLatin1String(";")) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError(DbError::TrailingCharacters, QStringLiteral("Characters found after end of SQL statement."));
    }
}

Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

// Binds every parameter by position, so the count must match exactly. SQLite numbers parameters
// from 1, hence i + 1.
void Statement::Bind(const QVariantList &params)
{
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != params.size())
        throw DbError(DbError::TooFewParameters,
                      QStringLiteral("Wrong number of parameters. Expected %1, given %2.").arg(expected).arg(params.size()));
    for (int i = 0; i < expected; ++i) {
        const QVariant &v = params.at(i);
        const int at = i + 1;
        int rc = SQLITE_OK;
        // An invalid or null variant binds SQL NULL.
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, at);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                // True is bound as -1 and false as 0, the same convention that WriteAs and ReadAs
                // use for Boolean fields.
                rc = sqlite3_bind_int64(m_stmt, at, v.toBool() ? -1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rc = sqlite3_bind_int64(m_stmt, at, v.toLongLong());
                break;
            case QMetaType::ULongLong:
                // An unsigned value above the signed 64-bit maximum cannot be held as an SQLite
                // integer, so it raises NumericOverflow instead of being bound.
                if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                    throw DbError(DbError::NumericOverflow, QStringLiteral("Numeric field overflow."));
                rc = sqlite3_bind_int64(m_stmt, at, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, at, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy, because the local byte array is
                // destroyed at the end of this case.
                rc = sqlite3_bind_blob64(m_stmt, at, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
                break;
            }
            // Any other type, strings included, binds as the UTF-8 form of QVariant::toString.
            default: {
                const QByteArray utf8 = v.toString().toUtf8();
                // An empty text stays text, never Null.
                rc = sqlite3_bind_text64(m_stmt, at, utf8.isEmpty() ? "" : utf8.constData(), quint64(utf8.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        // A failed bind throws at once, leaving the later parameters unbound.
        if (rc != SQLITE_OK)
            ThrowEngineError(m_c, rc);
    }
}

// Returns true when a row is ready and false when the statement has run to completion; any other
// code throws.
bool Statement::Step()
{
    // Only the is-open check is wanted here; the returned handle is not used.
    OpenHandle(m_c);
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The step failed: its error is read before the reset clears it.
    try {
        ThrowEngineError(m_c, rc);
    } catch (...) {
        // The reset readies the statement for another run once the failure has become a DbError,
        // and the same exception is then rethrown.
        sqlite3_reset(m_stmt);
        throw;
    }
}

bool Statement::ReadOnly() const { return sqlite3_stmt_readonly(m_stmt) != 0; }

int Statement::ColumnCount() const { return sqlite3_column_count(m_stmt); }

QString Statement::ColumnName(int i) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, i)); }

QString Statement::ColumnDeclaredType(int i) const { return QString::fromUtf8(sqlite3_column_decltype(m_stmt, i)); }

// Maps the storage class of column i in the current row to a QVariant: integer to qlonglong, real
// to double, text to QString, blob to QByteArray and NULL to an invalid QVariant. It is meaningful
// only after a Step that returned true.
QVariant Statement::Column(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        const int bytes = sqlite3_column_bytes(m_stmt, i);
        // A zero-length text is built from an empty literal rather than from the text pointer, so
        // it stays an empty string, distinct from NULL, which comes back invalid.
        return bytes == 0 ? QVariant(QString(QLatin1String(""))) : QVariant(QString::fromUtf8(text, bytes));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, i));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, i)));
    }
    default:
        return QVariant();
    }
}

// Maps a declared column type to a FieldKind by tests tried in order, so earlier ones win:
// SMALLINT is Integer before the INT test could make it Long. Empty and unknown types give Any.
// Example: "varchar(50)" upper-cases to VARCHAR(50); it has no BOOL, INT or DOUB and is not FLOAT
// or REAL, but it contains CHAR, so it is Text.
FieldKind KindOf(const QString &declaredType)
{
    const QString t = declaredType.trimmed().toUpper();
    if (t.isEmpty())
        return FieldKind::Any;
    if (t == QLatin1String("SMALLINT"))
        return FieldKind::Integer;
    if (t.contains(QLatin1String("BOOL")) || t == QLatin1String("BIT"))
        return FieldKind::Boolean;
    if (t.contains(QLatin1String("INT")) || t == QLatin1String("LONG"))
        return FieldKind::Long;
    if (t == QLatin1String("SINGLE") || t == QLatin1String("FLOAT"))
        return FieldKind::Single;
    if (t.contains(QLatin1String("DOUB")) || t == QLatin1String("REAL"))
        return FieldKind::Double;
    if (t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CHAR")) || t == QLatin1String("MEMO"))
        return FieldKind::Text;
    return FieldKind::Any;
}

// Shapes a value read from the engine for a field of the given kind. Invalid values (NULL) pass
// through unchanged. Integer kinds give int when the value fits in 32 bits and keep qlonglong
// otherwise. Boolean gives -1 or 0, Single and Double give double, and Text gives the number's
// string form.
QVariant ReadAs(FieldKind kind, const QVariant &stored)
{
    if (!stored.isValid())
        return stored;
    // Only these two storage classes are converted by the Boolean, Single, Double and Text cases;
    // text and blobs come back as stored.
    const bool number = stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Double;
    switch (kind) {
    case FieldKind::Counter:
    case FieldKind::Integer:
    case FieldKind::Long:
        if (stored.typeId() == QMetaType::LongLong) {
            const qlonglong v = stored.toLongLong();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return QVariant(int(v));
        }
        return stored;
    case FieldKind::Boolean:
        if (number)
            return QVariant(stored.toDouble() != 0 ? -1 : 0);
        return stored;
    case FieldKind::Single:
    case FieldKind::Double:
        if (number)
            return QVariant(stored.toDouble());
        return stored;
    case FieldKind::Text:
        if (number)
            return QVariant(stored.toString());
        return stored;
    case FieldKind::Any:
        break;
    }
    // Any uses the same narrowing as the integer kinds: 7 becomes int, while 5000000000 stays
    // qlonglong.
    if (stored.typeId() == QMetaType::LongLong) {
        const qlonglong v = stored.toLongLong();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
    }
    return stored;
}

namespace {

[[noreturn]] void conversionError()
{
    throw DbError(DbError::ConversionError, QStringLiteral("Data type conversion error."));
}

[[noreturn]] void overflow(const QString &fieldName)
{
    throw DbError(DbError::NumericOverflow, QStringLiteral("Numeric field overflow in '%1'.").arg(fieldName));
}

// Integer types go to wholeNumber without rounding. Bool is not listed here, so a bool goes
// through numberOf instead and becomes -1 or 0.
bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The value as a number; text must hold one.
double numberOf(const QVariant &v)
{
    // True gives -1, as in Bind. Text is trimmed and then parsed, so " 12.5 " gives 12.5 and "abc"
    // throws ConversionError; a non-finite result also throws.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    bool ok = false;
    const double d = (v.typeId() == QMetaType::QString) ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        conversionError();
    return d;
}

// Returns a whole number within [lowest, highest] or throws NumericOverflow naming the field.
// Non-integral input is range-checked with a margin of 0.5 and only then passed to RoundHalfEven.
// With the Integer bounds, 40000.0 is above 32767.5 and throws before rounding. The final check
// catches a value that rounds past a bound.
QVariant wholeNumber(const QVariant &v, const QString &fieldName, qlonglong lowest, qlonglong highest)
{
    qlonglong n = 0;
    if (isIntegral(v)) {
        // A ULongLong above highest is rejected before the signed conversion.
        if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(highest))
            overflow(fieldName);
        n = v.toLongLong();
    } else {
        const double d = numberOf(v);
        if (d < double(lowest) - 0.5 || d > double(highest) + 0.5)
            overflow(fieldName);
        n = RoundHalfEven(d);
    }
    if (n < lowest || n > highest)
        overflow(fieldName);
    return QVariant(n);
}

} // namespace

// Checks and converts a value that is about to be written to a field of the given kind. Null or
// invalid input becomes an invalid QVariant, which Bind writes as NULL. Integer accepts 16-bit
// whole numbers, and Counter and Long accept 32-bit ones. Boolean is stored as -1 or 0, and Text
// turns a bool into True or False. Any passes the value unchanged.
QVariant WriteAs(FieldKind kind, const QString &fieldName, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (kind) {
    case FieldKind::Integer:
        return wholeNumber(value, fieldName, -32768, 32767);
    case FieldKind::Counter:
    case FieldKind::Long:
        return wholeNumber(value, fieldName, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case FieldKind::Boolean: {
        // Only the words True and False, in any case, are special. Other text must parse as a
        // number, so "1" gives -1 and "yes" throws ConversionError.
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return QVariant(qlonglong(-1));
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return QVariant(qlonglong(0));
        }
        return QVariant(qlonglong(numberOf(value) != 0 ? -1 : 0));
    }
    case FieldKind::Single: {
        const double d = numberOf(value);
        // A value beyond float range overflows. A value within range is rounded to float precision
        // but handed on as a double, so 0.1 becomes 0.100000001490116.
        if (std::fabs(d) > FLT_MAX)
            overflow(fieldName);
        return QVariant(double(float(d)));
    }
    case FieldKind::Double:
        return QVariant(numberOf(value));
    case FieldKind::Text:
        if (value.typeId() == QMetaType::Bool)
            return QVariant(value.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
        return QVariant(value.toString());
    case FieldKind::Any:
        break;
    }
    return value;
}
