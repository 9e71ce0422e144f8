/*
 * Turns plain-text starter files into database rows. ReadStarterText loads a file and
 * ReadStarterBlocks splits it into blocks of "Name: value" fields, each field keeping its line
 * number. The number and part helpers convert field values and send every problem through
 * StarterFault, so each error names the topic and the line. CheckStarterRecord compares the number
 * the database gave a newly appended head row with the file's number. AppendStarterAlternatives
 * writes multiple-choice rows to ALTERNATIVES, and AppendStarterLinks writes LINKS rows both ways
 * between a picture, its lights pictures and the pictures already linked to those; appendLink
 * skips any row that already exists.
 */
#include "data/StarterFile.h"

#include "data/Database.h"

#include <QFile>
#include <QStringList>

#include <set>

namespace {
// Topic code of lights pictures in LINKS; AppendStarterLinks checks records of this topic against
// LIGHTHEAD.
constexpr int LightsTopic = 1;

// Every record number bound to a query or written to a field passes through here, so all of them
// reach the database as qlonglong, whatever the width of long.
qlonglong key(long value)
{
    return static_cast<qlonglong>(value);
}

// Adds one directed LINKS row unless an identical row is already stored. The count check means
// that a picture linked to two lights pictures sharing a third view gets that view only once.
void appendLink(Database &db, int typeOne, long recordOne, int typeTwo, long recordTwo)
{
    Recordset existing =
        db.OpenQuery(QStringLiteral("Select Count(*) As N From LINKS Where TYPEONE = ? And RECORDONE = ? "
                                    "And TYPETWO = ? And RECORDTWO = ?"),
                     {typeOne, key(recordOne), typeTwo, key(recordTwo)});
    const long n = existing.LongValue(QStringLiteral("N"));
    existing.Close();
    if (n > 0)
        return;
    Recordset links = db.OpenRecordset(QStringLiteral("LINKS"));
    links.AddNew();
    links.SetValue(QStringLiteral("TYPEONE"), typeOne);
    links.SetValue(QStringLiteral("RECORDONE"), key(recordOne));
    links.SetValue(QStringLiteral("TYPETWO"), typeTwo);
    links.SetValue(QStringLiteral("RECORDTWO"), key(recordTwo));
    links.Update();
    links.Close();
}

// Each link is stored as two directed rows, so a lookup by TYPEONE and RECORDONE from either
// picture finds the other.
void appendBothWays(Database &db, int typeOne, long recordOne, int typeTwo, long recordTwo)
{
    appendLink(db, typeOne, recordOne, typeTwo, recordTwo);
    appendLink(db, typeTwo, recordTwo, typeOne, recordOne);
}
} // namespace

QString ReadStarterText(const QString &file)
{
    QFile f(file);
    // Any failure to open, not only a missing file, is reported as FileNotFound.
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(DbError::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(file));
    return QString::fromUtf8(f.readAll());
}

void StarterFault(const QString &topic, int line, const QString &what)
{
    throw DbError(DbError::SyntaxError, QStringLiteral("Starter %1, line %2: %3").arg(topic).arg(line).arg(what));
}

double StarterNumber(const QString &topic, const QString &text, int line)
{
    bool ok = false;
    // Surrounding blanks are ignored: " 12 " gives 12, while empty or blank text fails.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        StarterFault(topic, line, QStringLiteral("\"%1\" is not a number").arg(text.trimmed()));
    return value;
}

std::vector<long> StarterNumbers(const QString &topic, const QString &text, int line)
{
    std::vector<long> numbers;
    // Empty items are skipped: "5,,8," gives 5 and 8, and empty text gives no numbers. The cast
    // truncates, so "2.7" becomes 2.
    for (const QString &item : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers.push_back(static_cast<long>(StarterNumber(topic, item, line)));
    return numbers;
}

QStringList StarterParts(const QString &topic, const StarterField &field, int count, const QString &form)
{
    // Empty parts are kept here, so "a,,b" counts three parts and a trailing comma adds one.
    QStringList parts = field.value.split(QLatin1Char(','));
    if (parts.size() != count)
        StarterFault(topic, field.line, form);
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

std::vector<StarterBlock> ReadStarterBlocks(const QString &text, const QString &topic)
{
    std::vector<StarterBlock> blocks;
    StarterBlock block;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString content = lines[i].trimmed();
        // A comment line is dropped without closing the block, so comments can sit between fields.
        if (content.startsWith(QLatin1Char('#')))
            continue;
        if (content.isEmpty()) {
            // Consecutive blank lines produce no empty blocks.
            if (!block.fields.empty())
                blocks.push_back(block);
            block = StarterBlock();
            continue;
        }
        // Splits at the first colon, so the value may hold colons: "Note: a: b" has the name
        // "Note" and the value "a: b".
        const int colon = content.indexOf(QLatin1Char(':'));
        if (colon < 0)
            StarterFault(topic, line, QStringLiteral("expected \"Name: value\""));
        if (block.fields.empty())
            block.line = line;
        block.fields.push_back({content.left(colon).trimmed(), content.mid(colon + 1).trimmed(), line});
    }
    // The last block needs no blank line after it.
    if (!block.fields.empty())
        blocks.push_back(block);
    return blocks;
}

void CheckStarterRecord(Recordset &head, const QString &topic, long record, int line)
{
    // The row just appended is made current before its RECORD is read back. If the file's third
    // picture is numbered 4 but the row was stored as 3, the fault names both numbers.
    head.MoveLastModified();
    const long stored = head.LongValue(QStringLiteral("RECORD"));
    if (stored != record)
        StarterFault(topic, line,
                     QStringLiteral("picture %1 would be stored as %2; number the pictures 1, 2, 3 ...")
                         .arg(record)
                         .arg(stored));
}

void AppendStarterAlternatives(Database &db, int topic, const QString &topicWord,
                               const std::vector<StarterChoices> &pictures)
{
    // All record numbers are gathered first, so a picture may offer a picture that appears later
    // in the file.
    std::set<long> records;
    for (const StarterChoices &picture : pictures)
        records.insert(picture.record);
    Recordset alternatives = db.OpenRecordset(QStringLiteral("ALTERNATIVES"));
    auto append = [&](long recordOne, long recordTwo, bool answer) {
        alternatives.AddNew();
        alternatives.SetValue(QStringLiteral("TYPE"), topic);
        alternatives.SetValue(QStringLiteral("RECORDONE"), key(recordOne));
        alternatives.SetValue(QStringLiteral("RECORDTWO"), key(recordTwo));
        alternatives.SetValue(QStringLiteral("ANSWER"), answer);
        alternatives.Update();
    };
    for (const StarterChoices &picture : pictures) {
        // A picture that offers nothing writes no rows, not even its own.
        if (picture.offered.empty())
            continue;
        std::set<long> others;
        for (long other : picture.offered) {
            if (!records.count(other))
                StarterFault(topicWord, picture.line,
                             QStringLiteral("picture %1 offers picture %2, which is not in the file")
                                 .arg(picture.record)
                                 .arg(other));
            if (other != picture.record)
                others.insert(other);
        }
        // The picture's own row comes first, marked as the answer. Duplicate offers and
        // self-offers are dropped by the set, and the rest follow in ascending order. Picture 3
        // offering 5, 2, 5, 3 writes (3,3,true), (3,2,false), (3,5,false).
        append(picture.record, picture.record, true);
        for (long other : others)
            append(picture.record, other, false);
    }
    alternatives.Close();
}

void AppendStarterLinks(Database &db, int topic, const QString &topicWord, long record, int line,
                        const std::vector<long> &lights)
{
    for (long light : lights) {
        Recordset head =
            db.OpenQuery(QStringLiteral("Select Count(*) As N From LIGHTHEAD Where RECORD = ?"), {key(light)});
        const long found = head.LongValue(QStringLiteral("N"));
        head.Close();
        if (found == 0)
            StarterFault(topicWord, line,
                         QStringLiteral("picture %1 links to lights picture %2, which the database lacks")
                             .arg(record)
                             .arg(light));

        // The other views of the same vessel, gathered before this one joins them.
        std::vector<std::pair<int, long>> others;
        // Only views of a third topic are gathered: other lights pictures and pictures of this
        // topic linked to the same light are left out. Gathering before the new link is made keeps
        // this picture out of its own list.
        Recordset linked =
            db.OpenQuery(QStringLiteral("Select TYPETWO, RECORDTWO From LINKS Where TYPEONE = ? And RECORDONE = ? "
                                        "And TYPETWO <> ? And TYPETWO <> ?"),
                         {LightsTopic, key(light), LightsTopic, topic});
        while (!linked.Eof()) {
            others.emplace_back(static_cast<int>(linked.LongValue(QStringLiteral("TYPETWO"))),
                                linked.LongValue(QStringLiteral("RECORDTWO")));
            linked.MoveNext();
        }
        linked.Close();

        // appendLink skips rows already present, so a view reached through two lights pictures is
        // linked once.
        appendBothWays(db, topic, record, LightsTopic, light);
        for (const auto &[type, other] : others)
            appendBothWays(db, topic, record, type, other);
    }
}
