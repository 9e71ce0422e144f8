/*
 * Parses a collision starter file into pictures and writes them to a database. The generic reader
 * calls readField for each named field of a block and checkPicture once the block is read. Kind
 * and size texts become numbers by exact match against the editor's lists. Loading adds one
 * COLHEAD row per picture, with its COLLINE rows keyed by record in HEADER, and then the
 * wrong-choice sets.
 */
#include "collisions/draw/StarterCollisions.h"

#include "collisions/draw/ColKinds.h"
#include "collisions/draw/ColRows.h"
#include "data/Database.h"
#include "data/StarterFile.h"

#include <QStringList>

namespace {
constexpr int CollisionsTopic = 5;
const QString Topic = QStringLiteral("collisions");

long kindOf(const QString &text, const StarterField &field)
{
    // The kind is the index of the first text that matches exactly, case included, so the order of
    // CollisionKindTexts fixes the stored numbers.
    for (int kind = 0; kind < CollisionKindCount; ++kind)
        if (text == QLatin1String(CollisionKindTexts[static_cast<size_t>(kind)]))
            return kind;
    StarterFault(Topic, field.line, QStringLiteral("no kind \"%1\" in the editor").arg(text));
}

long sizeOf(const QString &text, const StarterField &field)
{
    // The unit of the first matching choice is returned; the unit, not the choice's position, is
    // what gets stored.
    for (const ColSizeChoice &size : ColSizeChoices)
        if (text == QLatin1String(size.text))
            return size.unit;
    StarterFault(Topic, field.line, QStringLiteral("no size \"%1\" in the editor").arg(text));
}

StarterColElement readElement(const StarterField &field)
{
    // The value must split into exactly four parts, in the order kind, size, x, y.
    const QStringList parts = StarterParts(Topic, field, 4, QStringLiteral("an element is kind, size, x, y"));
    StarterColElement element;
    element.kind = kindOf(parts[0], field);
    element.size = sizeOf(parts[1], field);
    // The coordinates are narrowed to float to match the float place that SetColLine takes.
    element.x = static_cast<float>(StarterNumber(Topic, parts[2], field.line));
    element.y = static_cast<float>(StarterNumber(Topic, parts[3], field.line));
    return element;
}

bool readField(StarterColPicture &picture, const StarterField &field)
{
    // A repeated Hint, Rule, Text or Caption overwrites the earlier one, while each Element
    // appends, so elements keep file order. Any other name returns false and leaves the picture
    // unchanged.
    if (field.name == QLatin1String("Hint"))
        picture.hint = field.value;
    else if (field.name == QLatin1String("Rule"))
        picture.rule = field.value;
    else if (field.name == QLatin1String("Text"))
        picture.text = field.value;
    else if (field.name == QLatin1String("Caption"))
        picture.caption = field.value;
    else if (field.name == QLatin1String("Element"))
        picture.elements.push_back(readElement(field));
    else
        return false;
    return true;
}

void checkPicture(const StarterColPicture &picture)
{
    // The quiz splits the stored hint at its first "~": a hint holding one
    // would cut the rule short.
    if (picture.hint.isEmpty() || picture.rule.isEmpty() || picture.text.isEmpty())
        StarterFault(Topic, picture.line,
                     QStringLiteral("picture %1 needs a hint, a rule and a text").arg(picture.record));
    if (picture.hint.contains(QLatin1Char('~')))
        StarterFault(Topic, picture.line, QStringLiteral("picture %1 has a \"~\" in its hint").arg(picture.record));
    if (picture.elements.empty())
        StarterFault(Topic, picture.line, QStringLiteral("picture %1 has no element").arg(picture.record));
}
} // namespace

std::vector<StarterColPicture> ReadStarterCollisions(const QString &text)
{
    return ReadStarterPictures<StarterColPicture>(text, Topic, readField, checkPicture);
}

void LoadStarterCollisions(Database &db, const QString &file)
{
    const std::vector<StarterColPicture> pictures = ReadStarterCollisions(ReadStarterText(file));
    std::vector<StarterChoices> choices;
    Recordset head = db.OpenRecordset(QStringLiteral("COLHEAD"));
    Recordset lines = db.OpenRecordset(QStringLiteral("COLLINE"));
    for (const StarterColPicture &picture : pictures) {
        head.AddNew();
        // The stored hint is hint~rule, which SplitHint takes apart at the first "~"; checkPicture
        // has kept any "~" out of the hint.
        SetColHead(head, picture.hint + QLatin1Char('~') + picture.rule, picture.text, picture.caption);
        head.Update();
        CheckStarterRecord(head, Topic, picture.record, picture.line);
        const long record = picture.record;
        choices.push_back({record, picture.line, picture.alternatives});
        for (const StarterColElement &element : picture.elements) {
            lines.AddNew();
            // HEADER ties each element to its picture by the record number the file gave it.
            lines.SetValue(QStringLiteral("HEADER"), static_cast<qlonglong>(record));
            SetColLine(lines, element.x, element.y, static_cast<double>(element.size),
                       static_cast<double>(element.kind));
            lines.Update();
        }
    }
    // The alternatives are appended only after both recordsets are closed.
    lines.Close();
    head.Close();
    AppendStarterAlternatives(db, CollisionsTopic, Topic, choices);
}
