/*
 * Reads the buoy pictures of a starter text and writes them into the BUOYHEAD and BUOYLINE tables.
 * The shared starter reader reads each picture's fields through readField and checks the picture
 * with checkPicture. Each Buoy field's kind, size and topmark texts must match the editor's own
 * lists. LoadStarterBuoys adds one head record per picture, keys its buoy lines by the picture's
 * record number, and then appends the collected alternatives.
 */
#include "buoys/draw/StarterBuoys.h"

#include "buoys/draw/BuoyKinds.h"
#include "data/Database.h"
#include "data/StarterFile.h"

#include <QStringList>

namespace {
// Topic number that is handed with the alternatives to AppendStarterAlternatives.
constexpr int BuoysTopic = 3;
// Topic name used in every fault message and given to the shared reader.
const QString Topic = QStringLiteral("buoys");

// The kind is the first index from 0 whose BuoyKindText equals the text exactly. A text that
// matches none is reported at the field's line.
long kindOf(const QString &text, const StarterField &field)
{
    for (long kind = 0; kind < BuoyKindCount; ++kind)
        if (BuoyKindText(kind) == text)
            return kind;
    StarterFault(Topic, field.line, QStringLiteral("no kind \"%1\" in the editor").arg(text));
}

// Returns the unit of the first BuoySizes entry whose text equals the given text.
int sizeOf(const QString &text, const StarterField &field)
{
    for (const BuoySize &size : BuoySizes)
        if (text == QLatin1String(size.text))
            return size.unit;
    StarterFault(Topic, field.line, QStringLiteral("no size \"%1\" in the editor").arg(text));
}

// The first topmark choice maps to -1, which the drawing code treats as a topmark shown because it
// is non-zero. The second choice maps to 0, no topmark.
long topmarkOf(const QString &text, const StarterField &field)
{
    if (text == QLatin1String(BuoyTopmarkTexts[0]))
        return -1;
    if (text == QLatin1String(BuoyTopmarkTexts[1]))
        return 0;
    StarterFault(Topic, field.line, QStringLiteral("no topmark choice \"%1\" in the editor").arg(text));
}

// A Buoy field is split into five parts in the order kind, size, topmark, x, y. The two positions
// are read as numbers and kept as float.
StarterBuoy readBuoy(const StarterField &field)
{
    const QStringList parts = StarterParts(Topic, field, 5, QStringLiteral("a buoy is kind, size, topmark, x, y"));
    StarterBuoy buoy;
    buoy.kind = kindOf(parts[0], field);
    buoy.size = sizeOf(parts[1], field);
    buoy.topmark = topmarkOf(parts[2], field);
    buoy.x = static_cast<float>(StarterNumber(Topic, parts[3], field.line));
    buoy.y = static_cast<float>(StarterNumber(Topic, parts[4], field.line));
    return buoy;
}

// Returns false for any other field name. A repeated Hint, Text or Light field keeps its last
// value, while every Buoy field adds one more buoy.
bool readField(StarterBuoyPicture &picture, const StarterField &field)
{
    if (field.name == QLatin1String("Hint"))
        picture.hint = field.value;
    else if (field.name == QLatin1String("Text"))
        picture.text = field.value;
    else if (field.name == QLatin1String("Light"))
        picture.light = field.value;
    else if (field.name == QLatin1String("Buoy"))
        picture.buoys.push_back(readBuoy(field));
    else
        return false;
    return true;
}

void checkPicture(const StarterBuoyPicture &picture)
{
    // The editor saves no picture without a buoy, a hint and an answer.
    if (picture.hint.isEmpty() || picture.text.isEmpty())
        StarterFault(Topic, picture.line, QStringLiteral("picture %1 needs a hint and a text").arg(picture.record));
    if (picture.buoys.empty())
        StarterFault(Topic, picture.line, QStringLiteral("picture %1 has no buoy").arg(picture.record));
}
} // namespace

std::vector<StarterBuoyPicture> ReadStarterBuoys(const QString &text)
{
    return ReadStarterPictures<StarterBuoyPicture>(text, Topic, readField, checkPicture);
}

void LoadStarterBuoys(Database &db, const QString &file)
{
    const std::vector<StarterBuoyPicture> pictures = ReadStarterBuoys(ReadStarterText(file));
    std::vector<StarterChoices> choices;
    Recordset head = db.OpenRecordset(QStringLiteral("BUOYHEAD"));
    Recordset lines = db.OpenRecordset(QStringLiteral("BUOYLINE"));
    for (const StarterBuoyPicture &picture : pictures) {
        head.AddNew();
        head.SetValue(QStringLiteral("HINT"), picture.hint);
        head.SetValue(QStringLiteral("TEXT"), picture.text);
        head.SetValue(QStringLiteral("LIGHT"), picture.light);
        head.Update();
        CheckStarterRecord(head, Topic, picture.record, picture.line);
        const long record = picture.record;
        // The alternatives are collected here and appended only after both tables are closed.
        choices.push_back({record, picture.line, picture.alternatives});
        for (const StarterBuoy &buoy : picture.buoys) {
            lines.AddNew();
            lines.SetValue(QStringLiteral("HEADER"), static_cast<qlonglong>(record));
            lines.SetValue(QStringLiteral("XPOS"), buoy.x);
            lines.SetValue(QStringLiteral("YPOS"), buoy.y);
            lines.SetValue(QStringLiteral("SIZE"), static_cast<double>(buoy.size));
            // The kind is stored in the LISTPTR column as a double, like the size and the topmark
            // flag.
            lines.SetValue(QStringLiteral("LISTPTR"), static_cast<double>(buoy.kind));
            lines.SetValue(QStringLiteral("TOPMARK"), static_cast<double>(buoy.topmark));
            lines.Update();
        }
    }
    lines.Close();
    head.Close();
    AppendStarterAlternatives(db, BuoysTopic, Topic, choices);
}
