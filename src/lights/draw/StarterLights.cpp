/*
 * Turns a starter file's text into StarterPicture blocks and loads them into a new database.
 * ReadStarterPictures splits the text into blocks, calling readField for each field and
 * checkPicture for each finished block. readLight converts a Light field through the editor's own
 * lookups and StoredLight. LoadStarterLights then writes each head row, its lines under the file's
 * record number, and finally the alternatives.
 */
#include "lights/draw/StarterLights.h"

#include "data/Database.h"
#include "data/StarterFile.h"
#include "lights/draw/LightChoices.h"
#include "lights/draw/LightRows.h"

#include <QStringList>

namespace {
constexpr int LightsTopic = 1;
const QString Topic = QStringLiteral("lights");

[[noreturn]] void fault(int line, const QString &what)
{
    StarterFault(Topic, line, what);
}

double number(const QString &text, int line)
{
    return StarterNumber(Topic, text, line);
}

LightLine readLight(const StarterField &field)
{
    const int line = field.line;
    // The parts are colour text, size text, x and y. Sizes are names, which LightRadius turns into
    // a radius.
    const QStringList parts = StarterParts(Topic, field, 4, QStringLiteral("a light is colour, size, x, y"));
    const int colour = LightColourPosition(parts[0]);
    // fault never returns, so the array index below is only reached with a found position.
    if (colour < 0)
        fault(line, QStringLiteral("no colour \"%1\" in the editor").arg(parts[0]));
    const int size = LightSizePosition(parts[1]);
    if (size < 0)
        fault(line, QStringLiteral("no size \"%1\" in the editor").arg(parts[1]));
    return StoredLight(LightColourChoices[colour].colour, static_cast<float>(number(parts[2], line)),
                       static_cast<float>(number(parts[3], line)), LightRadius(size));
}

bool readField(StarterPicture &picture, const StarterField &field)
{
    const QString &key = field.name;
    const QString &value = field.value;
    if (key == QLatin1String("Hint")) {
        picture.hint = value;
    } else if (key == QLatin1String("Text")) {
        picture.text = value;
    } else if (key == QLatin1String("Fog Signal")) {
        picture.fogSignal = value;
    } else if (key == QLatin1String("Direction")) {
        // A block with no Direction field keeps direction 0, Still.
        picture.direction = LightDirectionPosition(value);
        if (picture.direction < 0)
            fault(field.line, QStringLiteral("no direction \"%1\"").arg(value));
    } else if (key == QLatin1String("Light")) {
        picture.lights.push_back(readLight(field));
    } else {
        // Any other key is reported back as not a lights field.
        return false;
    }
    return true;
}

void checkPicture(const StarterPicture &picture)
{
    // A fog signal is required as well as a hint and a text; the direction and the alternatives
    // may be absent.
    if (picture.hint.isEmpty() || picture.text.isEmpty() || picture.fogSignal.isEmpty())
        fault(picture.line, QStringLiteral("picture %1 needs a hint, a text and a fog signal").arg(picture.record));
    if (picture.lights.empty())
        fault(picture.line, QStringLiteral("picture %1 has no light").arg(picture.record));
}
} // namespace

std::vector<StarterPicture> ReadStarterLights(const QString &text)
{
    return ReadStarterPictures<StarterPicture>(text, Topic, readField, checkPicture);
}

void LoadStarterLights(Database &db, const QString &file)
{
    const std::vector<StarterPicture> pictures = ReadStarterLights(ReadStarterText(file));

    Recordset head = db.OpenRecordset(QStringLiteral("LIGHTHEAD"));
    Recordset lines = db.OpenRecordset(QStringLiteral("LIGHTLINE"));
    std::vector<StarterChoices> choices;
    for (const StarterPicture &picture : pictures) {
        head.AddNew();
        SetLightHead(head, picture.hint, picture.text, picture.fogSignal, picture.direction);
        head.Update();
        // The check comes after Update, once the head row exists, and compares it with the record
        // number the file gave. The line rows below use that number as HEADER.
        CheckStarterRecord(head, Topic, picture.record, picture.line);
        const long record = picture.record;
        for (const LightLine &light : picture.lights) {
            lines.AddNew();
            lines.SetValue(QStringLiteral("HEADER"), static_cast<qlonglong>(record));
            SetLightLine(lines, light);
            lines.Update();
        }
        // The alternatives are only gathered here; they are appended after both recordsets are
        // closed.
        choices.push_back({picture.record, picture.line, picture.alternatives});
    }
    lines.Close();
    head.Close();
    AppendStarterAlternatives(db, LightsTopic, Topic, choices);
}
