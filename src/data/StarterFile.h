#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Database;
class Recordset;

// The plain-text starter files that give a new database its pictures: blocks
// of "Name: value" lines, blocks apart by a blank line, "#" lines ignored.
// Every fault throws DbError SyntaxError "Starter <topic>, line <n>: ...".

struct StarterField {
    QString name;
    QString value;
    int line = 0;
};

struct StarterBlock {
    int line = 0; // where the block starts
    std::vector<StarterField> fields;
};

// The file's text; a missing file is DbError FileNotFound.
QString ReadStarterText(const QString &file);

std::vector<StarterBlock> ReadStarterBlocks(const QString &text, const QString &topic);

[[noreturn]] void StarterFault(const QString &topic, int line, const QString &what);

double StarterNumber(const QString &topic, const QString &text, int line);

// A comma list of numbers ("5, 8, 9").
std::vector<long> StarterNumbers(const QString &topic, const QString &text, int line);

// The field's comma parts, trimmed; any other count than the form's is a
// fault that shows the form ("a light is colour, size, x, y").
QStringList StarterParts(const QString &topic, const StarterField &field, int count, const QString &form);

// Reads every block into a picture, which has a record, a line and
// alternatives. "Record" and "Alternatives" are every topic's; each other
// name goes to read(picture, field), which answers false for a name it does
// not know. A block without a record number is a fault; then
// check(picture) faults what the topic's picture still lacks.
template <class Picture, class Read, class Check>
std::vector<Picture> ReadStarterPictures(const QString &text, const QString &topic, Read read, Check check)
{
    std::vector<Picture> pictures;
    for (const StarterBlock &block : ReadStarterBlocks(text, topic)) {
        Picture picture;
        picture.line = block.line;
        for (const StarterField &field : block.fields) {
            if (field.name == QLatin1String("Record"))
                picture.record = static_cast<long>(StarterNumber(topic, field.value, field.line));
            else if (field.name == QLatin1String("Alternatives"))
                picture.alternatives = StarterNumbers(topic, field.value, field.line);
            else if (!read(picture, field))
                StarterFault(topic, field.line, QStringLiteral("unknown name \"%1\"").arg(field.name));
        }
        if (picture.record <= 0)
            StarterFault(topic, block.line, QStringLiteral("the block has no record number"));
        check(picture);
        pictures.push_back(picture);
    }
    return pictures;
}

// The engine numbers a new picture; in a new database that is the file's
// own numbering only when the file counts 1, 2, 3 ... A head row just
// appended is made current and its number checked against the file's.
void CheckStarterRecord(Recordset &head, const QString &topic, long record, int line);

// A picture's multiple-choice set as the file gives it.
struct StarterChoices {
    long record = 0;
    int line = 0;
    std::vector<long> offered; // wrong choices, by record
};

// Appends each picture's set of alternatives of topic code `topic`: its own
// row first, the others by number. Every offered picture must be one of the
// file's.
void AppendStarterAlternatives(Database &db, int topic, const QString &topicWord,
                               const std::vector<StarterChoices> &pictures);

// Links picture `record` of topic `topic` with each lights picture named,
// both ways, and with every picture of a third topic already linked to one
// of those lights pictures, both ways, so the Links menu moves between all
// views of one vessel. A lights picture the database lacks is a fault.
void AppendStarterLinks(Database &db, int topic, const QString &topicWord, long record, int line,
                        const std::vector<long> &lights);
