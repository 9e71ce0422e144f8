/*
 * Turns the sound signals of a starter text into rows of the SOUNDHEAD and SOUNDLINE tables.
 * ReadStarterSounds passes each field of a block to readField, which parses Vessel and Sound
 * values against the editor's own names, sizes, durations and repetitions. checkSignal then
 * rejects incomplete blocks, and every mismatch ends in fault with the field's line.
 * LoadStarterSounds writes one head row per signal followed by its vessel and sound lines, and
 * adds alternatives and links only after all signals are stored.
 */
#include "sounds/draw/StarterSounds.h"

#include "data/Database.h"
#include "data/StarterFile.h"
#include "silhouettes/ShapeKinds.h"
#include "sounds/draw/VesselDrawing.h"
#include "sounds/plan/SoundTags.h"

#include <QStringList>

namespace {
constexpr int SoundsTopic = 4;
const QString Topic = QStringLiteral("sounds");

[[noreturn]] void fault(int line, const QString &what)
{
    StarterFault(Topic, line, what);
}

StarterVessel readVessel(const StarterField &field)
{
    const int line = field.line;
    // Asks for four parts; the message describes the expected layout.
    const QStringList p = StarterParts(Topic, field, 4, QStringLiteral("a vessel is kind, size, x, y"));
    StarterVessel vessel;
    // The kind comes from comparing p[0] with each vessel's editor name. With no match it stays 0,
    // and the next check turns that into a fault; fault never returns, so later code always sees a
    // matched kind.
    for (long kind = 1; kind <= VesselKindCount; ++kind)
        if (p[0] == VesselName(kind))
            vessel.kind = kind;
    if (vessel.kind == 0)
        fault(line, QStringLiteral("no vessel \"%1\" in the editor").arg(p[0]));
    // The size takes the unit of the choice whose text matches, and 0 again means no match.
    for (const ShapeSizeChoice &choice : ShapeSizeChoices)
        if (p[1] == QLatin1String(choice.text))
            vessel.size = choice.unit;
    if (vessel.size == 0)
        fault(line, QStringLiteral("no size \"%1\" in the editor").arg(p[1]));
    vessel.x = StarterNumber(Topic, p[2], line);
    vessel.y = StarterNumber(Topic, p[3], line);
    return vessel;
}

StarterSound readSound(const StarterField &field)
{
    const int line = field.line;
    const QStringList p = StarterParts(Topic, field, 3, QStringLiteral("a sound is kind, duration, repetitions"));
    StarterSound sound;
    // Entry 0, "No Sound", adds nothing in the editor.
    for (size_t kind = 1; kind < SoundChoiceTexts.size(); ++kind)
        if (p[0] == QLatin1String(SoundChoiceTexts[kind]))
            sound.kind = static_cast<long>(kind);
    if (sound.kind == 0)
        fault(line, QStringLiteral("no sound \"%1\" in the editor").arg(p[0]));
    for (const DurationChoice &choice : DurationChoices)
        if (p[1] == QLatin1String(choice.text))
            sound.seconds = choice.seconds;
    if (sound.seconds == 0)
        fault(line, QStringLiteral("no duration \"%1\" in the editor").arg(p[1]));
    // The text is checked against the editor's list before conversion, so toLong only ever sees a
    // listed value.
    if (!RepetitionTexts().contains(p[2]))
        fault(line, QStringLiteral("no repetitions \"%1\" in the editor").arg(p[2]));
    sound.repetitions = p[2].toLong();
    return sound;
}

bool readField(StarterSignal &entry, const StarterField &field)
{
    const QString &key = field.name;
    // Vessel and Sound fields may repeat, and each one appends an element in file order. Hint,
    // Text and Extra keep their last value, and an unknown key returns false.
    if (key == QLatin1String("Hint"))
        entry.hint = field.value;
    else if (key == QLatin1String("Text"))
        entry.text = field.value;
    else if (key == QLatin1String("Extra"))
        entry.extra = field.value;
    else if (key == QLatin1String("Vessel"))
        entry.vessels.push_back(readVessel(field));
    else if (key == QLatin1String("Sound"))
        entry.sounds.push_back(readSound(field));
    else if (key == QLatin1String("Lights"))
        entry.lights = StarterNumbers(Topic, field.value, field.line);
    else
        return false;
    return true;
}

void checkSignal(const StarterSignal &entry)
{
    // Vessels and lights may be absent, but hint, text and at least one sound are required.
    if (entry.hint.isEmpty() || entry.text.isEmpty())
        fault(entry.line, QStringLiteral("signal %1 needs a hint and a text").arg(entry.record));
    if (entry.sounds.empty())
        fault(entry.line, QStringLiteral("signal %1 has no sound").arg(entry.record));
}

void appendVessel(Recordset &lines, long record, const StarterVessel &vessel)
{
    lines.AddNew();
    lines.SetValue(QStringLiteral("HEADER"), static_cast<qlonglong>(record));
    lines.SetValue(QStringLiteral("XPOS"), vessel.x);
    lines.SetValue(QStringLiteral("YPOS"), vessel.y);
    lines.SetValue(QStringLiteral("SIZE"), static_cast<double>(vessel.size));
    lines.SetValue(QStringLiteral("LISTPTR"), static_cast<double>(vessel.kind));
    // TYPE 0 marks a vessel line, with LISTPTR holding the vessel kind.
    lines.SetValue(QStringLiteral("TYPE"), 0);
    lines.Update();
}

void appendSound(Recordset &lines, long record, const StarterSound &sound)
{
    lines.AddNew();
    lines.SetValue(QStringLiteral("HEADER"), static_cast<qlonglong>(record));
    lines.SetValue(QStringLiteral("XPOS"), 0);
    lines.SetValue(QStringLiteral("YPOS"), 0);
    lines.SetValue(QStringLiteral("SIZE"), 0);
    lines.SetValue(QStringLiteral("LISTPTR"), static_cast<double>(sound.kind));
    lines.SetValue(QStringLiteral("DURATION"), static_cast<double>(sound.seconds));
    lines.SetValue(QStringLiteral("NUMBER"), static_cast<double>(sound.repetitions));
    // TYPE 1 marks a sound line; a sound has no place on the picture, so its position and size are
    // 0.
    lines.SetValue(QStringLiteral("TYPE"), 1);
    lines.Update();
}
} // namespace

std::vector<StarterSignal> ReadStarterSounds(const QString &text)
{
    return ReadStarterPictures<StarterSignal>(text, Topic, readField, checkSignal);
}

void LoadStarterSounds(Database &db, const QString &file)
{
    const std::vector<StarterSignal> starterSignals = ReadStarterSounds(ReadStarterText(file));

    Recordset head = db.OpenRecordset(QStringLiteral("SOUNDHEAD"));
    Recordset lines = db.OpenRecordset(QStringLiteral("SOUNDLINE"));
    std::vector<StarterChoices> choices;
    for (const StarterSignal &entry : starterSignals) {
        head.AddNew();
        head.SetValue(QStringLiteral("HINT"), entry.hint);
        head.SetValue(QStringLiteral("TEXT"), entry.text);
        head.SetValue(QStringLiteral("EXTRA"), entry.extra);
        head.Update();
        // Each head is checked right after Update and before its lines, which point back to it
        // through HEADER.
        CheckStarterRecord(head, Topic, entry.record, entry.line);
        for (const StarterVessel &vessel : entry.vessels)
            appendVessel(lines, entry.record, vessel);
        for (const StarterSound &sound : entry.sounds)
            appendSound(lines, entry.record, sound);
        choices.push_back({entry.record, entry.line, entry.alternatives});
    }
    // Both recordsets are closed before alternatives and links are written through db.
    // Alternatives name other signals by record, so they are added only once every head row of the
    // file exists.
    lines.Close();
    head.Close();
    AppendStarterAlternatives(db, SoundsTopic, Topic, choices);
    for (const StarterSignal &entry : starterSignals)
        AppendStarterLinks(db, SoundsTopic, Topic, entry.record, entry.line, entry.lights);
}
