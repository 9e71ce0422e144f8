/*
 * Turns the day-shapes blocks of the starter file into pictures and writes them into a new
 * database. ReadStarterPictures splits the text into blocks, hands each field to readField to fill
 * the picture and each finished picture to checkPicture. readShape matches a Shape field's kind
 * and size against the editor's own texts. LoadStarterShapes then adds a head row and its line
 * rows per picture, and afterwards every picture's alternatives and its links to lights pictures.
 */
#include "shapes/draw/StarterShapes.h"

#include "data/Database.h"
#include "data/StarterFile.h"
#include "shapes/draw/ShapeRows.h"
#include "silhouettes/ShapeKinds.h"

#include <QStringList>

namespace {
constexpr int ShapesTopic = 2;
// The topic name every fault message carries.
const QString Topic = QStringLiteral("shapes");

// Declared noreturn, so code after a fault call runs only when the check passed.
[[noreturn]] void fault(int line, const QString &what)
{
    StarterFault(Topic, line, what);
}

// Exact, case-sensitive match; the index found, or -1 when no text matches.
int position(const char *const *texts, size_t count, const QString &text)
{
    for (size_t i = 0; i < count; ++i)
        if (text == QLatin1String(texts[i]))
            return static_cast<int>(i);
    return -1;
}

ShapeLine readShape(const StarterField &field)
{
    const int line = field.line;
    const QStringList parts = StarterParts(Topic, field, 4, QStringLiteral("a shape is kind, size, x, y"));
    // The kind is the text's index in ShapeKindTexts, the same number the editor's kind list row
    // gives.
    const int kind = position(ShapeKindTexts.data(), ShapeKindTexts.size(), parts[0]);
    if (kind < 0)
        fault(line, QStringLiteral("no kind \"%1\" in the editor").arg(parts[0]));
    int unit = 0;
    // A text matching no choice leaves unit at 0, which the check below refuses.
    for (const ShapeSizeChoice &choice : ShapeSizeChoices)
        if (parts[1] == QLatin1String(choice.text))
            unit = choice.unit;
    if (unit == 0)
        fault(line, QStringLiteral("no size \"%1\" in the editor").arg(parts[1]));
    ShapeLine shape;
    shape.kind = kind;
    shape.size = unit;
    // x and y are design-space coordinates, narrowed to float as ReadShapeLine narrows them.
    shape.x = static_cast<float>(StarterNumber(Topic, parts[2], line));
    shape.y = static_cast<float>(StarterNumber(Topic, parts[3], line));
    return shape;
}

bool readField(StarterShapePicture &picture, const StarterField &field)
{
    const QString &key = field.name;
    // Keys match exactly; each Shape field appends another element, while a repeated other key
    // keeps its last value.
    if (key == QLatin1String("Hint"))
        picture.hint = field.value;
    else if (key == QLatin1String("Text"))
        picture.text = field.value;
    else if (key == QLatin1String("Fog Signal"))
        picture.fogSignal = field.value;
    else if (key == QLatin1String("Shape"))
        picture.shapes.push_back(readShape(field));
    else if (key == QLatin1String("Lights"))
        picture.lights = StarterNumbers(Topic, field.value, field.line);
    else
        return false;
    return true;
}

void checkPicture(const StarterShapePicture &picture)
{
    // Checked once the whole block is read, so fields may come in any order; Lights is optional.
    if (picture.hint.isEmpty() || picture.text.isEmpty() || picture.fogSignal.isEmpty())
        fault(picture.line, QStringLiteral("picture %1 needs a hint, a text and a fog signal").arg(picture.record));
    if (picture.shapes.empty())
        fault(picture.line, QStringLiteral("picture %1 has no shape").arg(picture.record));
}
} // namespace

std::vector<StarterShapePicture> ReadStarterShapes(const QString &text)
{
    return ReadStarterPictures<StarterShapePicture>(text, Topic, readField, checkPicture);
}

void LoadStarterShapes(Database &db, const QString &file)
{
    const std::vector<StarterShapePicture> pictures = ReadStarterShapes(ReadStarterText(file));

    Recordset head = db.OpenRecordset(QStringLiteral("SHAPEHEAD"));
    Recordset lines = db.OpenRecordset(QStringLiteral("SHAPELINE"));
    std::vector<StarterChoices> choices;
    for (const StarterShapePicture &picture : pictures) {
        head.AddNew();
        SetShapeHead(head, picture.hint, picture.text, picture.fogSignal);
        head.Update();
        // Checked after Update, once the head row exists; the line rows below take picture.record
        // as their HEADER.
        CheckStarterRecord(head, Topic, picture.record, picture.line);
        const long record = picture.record;
        for (const ShapeLine &shape : picture.shapes) {
            lines.AddNew();
            lines.SetValue(QStringLiteral("HEADER"), static_cast<qlonglong>(record));
            SetShapeLine(lines, shape);
            lines.Update();
        }
        // Alternatives are gathered and appended only after every head row is written, so a choice
        // may name a picture that comes later in the file.
        choices.push_back({picture.record, picture.line, picture.alternatives});
    }
    lines.Close();
    head.Close();
    AppendStarterAlternatives(db, ShapesTopic, Topic, choices);
    // Links are appended last, each naming a lights picture the database already holds.
    for (const StarterShapePicture &picture : pictures)
        AppendStarterLinks(db, ShapesTopic, Topic, picture.record, picture.line, picture.lights);
}
