#pragma once

// Checks that hold for the starter pictures of every topic: what a learner
// is shown decides the answer, no wrong choice is also right, and every link
// of a new database leads to a stored picture and back. Each check returns
// the faults it finds in words, none when the pictures are sound.
//
// The pictures are a topic's starter records as its reader gives them: each
// with `record`, `text` (the answer) and `alternatives` (the wrong choices,
// by record). The loader checks below compare such pictures as a topic's file
// writes them with the same read back from a new database.

#include "StarterFixture.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// Pictures that `drawn` finds alike (what the learner is shown and hears,
// with the further text) but that have different answers: the learner could
// never tell which answer is meant.
template <class Picture, class Drawn>
QStringList AlikeButAnsweredApart(const std::vector<Picture> &pictures, Drawn drawn)
{
    QStringList faults;
    std::map<QString, const Picture *> first;
    for (const Picture &p : pictures) {
        const auto [seen, fresh] = first.emplace(drawn(p), &p);
        if (!fresh && seen->second->text != p.text)
            faults
                << QStringLiteral("%1 and %2 are drawn alike but answer apart").arg(seen->second->record).arg(p.record);
    }
    return faults;
}

// Calls visit(picture, offered, number) for every wrong choice of every
// picture; `offered` is null where the number names no picture.
template <class Picture, class Visit> void ForEachOffer(const std::vector<Picture> &pictures, Visit visit)
{
    std::map<long, const Picture *> byRecord;
    for (const Picture &p : pictures)
        byRecord[p.record] = &p;
    for (const Picture &p : pictures) {
        for (long number : p.alternatives) {
            const auto offered = byRecord.find(number);
            visit(p, offered == byRecord.end() ? nullptr : offered->second, number);
        }
    }
}

// Wrong choices that name no picture of the file, or whose answer is the
// picture's own text.
template <class Picture> QStringList OwnAnswersOffered(const std::vector<Picture> &pictures)
{
    QStringList faults;
    ForEachOffer(pictures, [&](const Picture &p, const Picture *offered, long number) {
        if (!offered)
            faults << QStringLiteral("%1 offers %2, which is no picture").arg(p.record).arg(number);
        else if (offered->text == p.text)
            faults << QStringLiteral("%1 offers %2, whose answer is its own").arg(p.record).arg(number);
    });
    return faults;
}

// Wrong choices whose answer `alsoTrue(picture, offered)` finds true of the
// picture as well, as far as a topic can tell that from what is drawn.
template <class Picture, class AlsoTrue>
QStringList TrueAnswersOffered(const std::vector<Picture> &pictures, AlsoTrue alsoTrue)
{
    QStringList faults;
    ForEachOffer(pictures, [&](const Picture &p, const Picture *offered, long number) {
        if (offered && alsoTrue(p, *offered))
            faults << QStringLiteral("%1 offers %2, true of it too: %3").arg(p.record).arg(number).arg(offered->text);
    });
    return faults;
}

// Wrong choices that mean what their picture means, and pairs of wrong
// choices beside one picture that mean the same, by `meaning`: what a learner
// must read from a picture to answer it, as a topic's rules table gives it
// (the marks and the sides they are left on, the rule applied, the signal
// heard). The first is true of the picture as well, whatever else its words
// name; of the second a learner can strike out both without reading the picture.
template <class Picture, class Meaning>
QStringList SameMeaningOffered(const std::vector<Picture> &pictures, Meaning meaning)
{
    QStringList faults;
    std::map<long, std::map<QString, long>> offeredBy; // picture -> meaning -> first offered
    ForEachOffer(pictures, [&](const Picture &p, const Picture *offered, long number) {
        if (!offered)
            return;
        const QString meant = meaning(*offered);
        if (meant == meaning(p))
            faults << QStringLiteral("%1 offers %2, which means the same: %3").arg(p.record).arg(number).arg(meant);
        const auto [first, fresh] = offeredBy[p.record].emplace(meant, number);
        if (!fresh)
            faults << QStringLiteral("%1 offers %2 and %3, which mean the same: %4")
                          .arg(p.record)
                          .arg(first->second)
                          .arg(number)
                          .arg(meant);
    });
    return faults;
}

// The states of a vessel an answer names, by its words: a link joins one
// vessel in one state, so two pictures linked name a state in common.
inline std::set<QString> VesselStatesNamed(const QString &answer)
{
    static const std::vector<std::pair<QString, QStringList>> states{
        {"at anchor", {"At Anchor"}},
        {"aground", {"Aground"}},
        {"not under command", {"Not Under Command"}},
        {"restricted",
         {"Restricted In Her Ability", "Unable To Deviate", "Dredging", "Underwater Operations", "Mine Clearance"}},
        {"constrained", {"Constrained By Her Draught"}},
        {"fishing", {"Fishing", "Trawling"}},
        {"towing", {"Towing", "Pushing"}},
        {"sailing", {"Sailing Vessel", "Under Sail"}},
        {"power-driven", {"Power-Driven", "Propelled By Machinery"}},
    };
    std::set<QString> named;
    for (const auto &[state, words] : states)
        for (const QString &word : words)
            if (answer.contains(word))
                named.insert(state);
    return named;
}

// Whether an answer shows her making way through the water ("making way"),
// making none ("making no way") or does not say (""). A vessel propelled by
// machinery makes way.
inline QString WayNamed(const QString &answer)
{
    static const QRegularExpression noWay(QStringLiteral(R"(Making No Way|Not Making Way|\bStopped\b)"));
    static const QRegularExpression way(QStringLiteral(R"((?<!Not )Making Way|Propelled By Machinery)"));
    if (noWay.match(answer).hasMatch())
        return QStringLiteral("making no way");
    if (way.match(answer).hasMatch())
        return QStringLiteral("making way");
    return QString();
}

// Links from a picture of topic `topic` (a topic code) to a picture whose
// answer says she makes way where the first says she makes none, or the
// reverse: a link joins one vessel in one state.
inline QStringList LinksAcrossHerWay(Database &db, int topic)
{
    static const QStringList heads{"LIGHTHEAD", "SHAPEHEAD", "BUOYHEAD", "SOUNDHEAD", "COLHEAD"};
    auto answerOf = [&](long type, long record) {
        Recordset head = db.OpenQuery(QStringLiteral("Select TEXT From %1 Where RECORD = ?").arg(heads[type - 1]),
                                      {static_cast<qlonglong>(record)});
        const QString text = head.Eof() ? QString() : head.TextValue(QStringLiteral("TEXT"));
        head.Close();
        return text;
    };
    QStringList faults;
    Recordset links = db.OpenQuery(QStringLiteral("Select * From LINKS Where TYPEONE = ?"), {topic});
    for (; !links.Eof(); links.MoveNext()) {
        const long type = links.LongValue(QStringLiteral("TYPETWO"));
        const long record = links.LongValue(QStringLiteral("RECORDTWO"));
        if (type < 1 || type > heads.size())
            continue;
        const long from = links.LongValue(QStringLiteral("RECORDONE"));
        const QString one = answerOf(topic, from);
        const QString two = answerOf(type, record);
        const QString wayOne = WayNamed(one);
        const QString wayTwo = WayNamed(two);
        if (!wayOne.isEmpty() && !wayTwo.isEmpty() && wayOne != wayTwo)
            faults << QStringLiteral("%1:%2 (%3) leads to %4:%5 (%6)")
                          .arg(topic)
                          .arg(from)
                          .arg(wayOne)
                          .arg(type)
                          .arg(record)
                          .arg(wayTwo);
    }
    links.Close();
    return faults;
}

// Hints that repeat three words in a row of their picture's answer: a hint
// helps a learner read the picture, and one that says the answer, or half
// of it, leaves nothing to read.
template <class Picture> QStringList HintsGivingTheAnswerAway(const std::vector<Picture> &pictures)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]+"));
    auto runsOfThree = [](const QString &text) {
        QStringList words;
        for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
            words << it.next().captured();
        std::set<QString> runs;
        for (qsizetype i = 0; i + 2 < words.size(); ++i)
            runs.insert(words.mid(i, 3).join(QLatin1Char(' ')));
        return runs;
    };
    QStringList faults;
    for (const Picture &p : pictures) {
        const std::set<QString> answer = runsOfThree(p.text);
        for (const QString &run : runsOfThree(p.hint))
            if (answer.count(run))
                faults
                    << QStringLiteral("%1: the hint \"%2\" says \"%3\" of the answer").arg(p.record).arg(p.hint, run);
    }
    return faults;
}

// Whether `part` is contained in `whole`, each entry counted as often as it occurs.
inline bool ContainsAll(QStringList whole, const QStringList &part)
{
    for (const QString &entry : part)
        if (!whole.removeOne(entry))
            return false;
    return true;
}

// Links from or to a picture of topic `topic` (a topic code) that join a
// topic to itself, lead to no stored picture or have no way back.
inline QStringList LinkFaults(Database &db, int topic)
{
    static const QStringList heads{"LIGHTHEAD", "SHAPEHEAD", "BUOYHEAD", "SOUNDHEAD", "COLHEAD"};
    using Link = std::tuple<long, long, long, long>;
    std::set<Link> links;
    Recordset rows =
        db.OpenQuery(QStringLiteral("Select * From LINKS Where TYPEONE = ? Or TYPETWO = ?"), {topic, topic});
    while (!rows.Eof()) {
        links.insert({rows.LongValue(QStringLiteral("TYPEONE")), rows.LongValue(QStringLiteral("RECORDONE")),
                      rows.LongValue(QStringLiteral("TYPETWO")), rows.LongValue(QStringLiteral("RECORDTWO"))});
        rows.MoveNext();
    }
    rows.Close();

    auto stored = [&](long type, long record) {
        return type >= 1 && type <= heads.size() &&
               CountRows(db, QStringLiteral("Select Count(*) As N From %1 Where RECORD = ?").arg(heads[type - 1]),
                         {static_cast<qlonglong>(record)}) == 1;
    };
    QStringList faults;
    for (const auto &[typeOne, recordOne, typeTwo, recordTwo] : links) {
        const QString link = QStringLiteral("%1:%2 -> %3:%4").arg(typeOne).arg(recordOne).arg(typeTwo).arg(recordTwo);
        if (typeOne == typeTwo)
            faults << link + QStringLiteral(" joins a topic to itself");
        if (!stored(typeOne, recordOne) || !stored(typeTwo, recordTwo))
            faults << link + QStringLiteral(" leads to no stored picture");
        if (!links.count({typeTwo, recordTwo, typeOne, recordOne}))
            faults << link + QStringLiteral(" has no way back");
    }
    return faults;
}

// The faults `check` (LinkFaults unless another is given) finds with the
// links of topic `topic` in a new database made from the repository's
// starter folder, or why the database could not be made.
inline QStringList StarterLinkFaults(int topic, QStringList (*check)(Database &, int) = LinkFaults)
{
    QTemporaryDir dir;
    QString failure;
    auto db = OpenStarterDatabase(dir, failure);
    if (!db)
        return {failure};
    const QStringList faults = check(*db, topic);
    db->Close();
    return faults;
}

// Makes "CALVOREN.MDB" in dir from the repository's starter file
// "pictures.<suffix>" alone, by the topic's loader.
inline void LoadStarterFileAlone(const QTemporaryDir &dir, const QString &suffix, const StarterLoader &loader)
{
    const QString starterDir = dir.filePath(QStringLiteral("starter"));
    QDir().mkpath(starterDir);
    const QString name = QStringLiteral("pictures.") + suffix;
    QFile::copy(SourceFile(QStringLiteral("data/starter/") + name), starterDir + QLatin1Char('/') + name);
    CreateDatabase(dir.filePath(QStringLiteral("CALVOREN.MDB")), TestSchemaFile(), starterDir, {{suffix, loader}});
}

// The wrong choices a database offers beside picture `record` of topic
// `topic`, in record order.
inline std::vector<long> StoredWrongChoices(Database &db, int topic, long record)
{
    std::vector<long> wrong;
    Recordset set = db.OpenQuery(
        QStringLiteral("Select RECORDTWO From ALTERNATIVES Where TYPE = ? And RECORDONE = ? And ANSWER = 0 "
                       "Order By RECORDTWO"),
        {topic, static_cast<qlonglong>(record)});
    for (; !set.Eof(); set.MoveNext())
        wrong.push_back(set.LongValue(QStringLiteral("RECORDTWO")));
    set.Close();
    return wrong;
}

// Where the pictures a database holds differ from the file's: numbered 1, 2,
// 3 ... as the file numbers them, each as `written` writes it (texts and
// drawing), with the file's wrong choices after its own answer.
template <class Picture, class Written>
QStringList LoadedNotAsWritten(Database &db, int topic, const std::vector<Picture> &file,
                               const std::vector<Picture> &loaded, Written written)
{
    QStringList faults;
    if (file.size() != loaded.size())
        return {QStringLiteral("the file has %1 pictures, the database %2").arg(file.size()).arg(loaded.size())};
    for (size_t i = 0; i < file.size(); ++i) {
        const Picture &f = file[i];
        const Picture &d = loaded[i];
        const QString which = QString::number(f.record);
        if (f.record != static_cast<long>(i + 1) || d.record != f.record)
            faults << QStringLiteral("picture %1 stored as %2").arg(which).arg(d.record);
        if (written(d) != written(f))
            faults << QStringLiteral("picture %1 stored as\n  %2\nnot\n  %3").arg(which, written(d), written(f));
        std::vector<long> wrong(f.alternatives);
        std::sort(wrong.begin(), wrong.end());
        if (d.alternatives != wrong)
            faults << QStringLiteral("picture %1 offers other wrong choices").arg(which);
        if (!OwnAnswerComesFirst(db, topic, d.record))
            faults << QStringLiteral("picture %1 does not offer its own answer first").arg(which);
    }
    return faults;
}

// The same for the database "CALVOREN.MDB" in dir.
template <class Picture, class Written>
QStringList LoadedNotAsWritten(const QTemporaryDir &dir, int topic, const std::vector<Picture> &file,
                               const std::vector<Picture> &loaded, Written written)
{
    auto db = Database::OpenDatabase(dir.filePath(QStringLiteral("CALVOREN.MDB")));
    const QStringList faults = LoadedNotAsWritten(*db, topic, file, loaded, written);
    db->Close();
    return faults;
}

// The columns "content" and "complaint" of a refusal table, and the rows
// every starter file of drawn elements shares: `good` is one picture of
// `last` lines, its line `line` the element line `element`, which draws
// `kind` at `size` and `x, y`. The complaint names the line at fault, or the
// picture's first line where something is missing.
inline void AddElementLineRefusals(const QString &good, const QString &element, int line, int last, const QString &kind,
                                   const QString &size, const QString &x, const QString &y)
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("complaint");
    const QString at = QStringLiteral("line %1").arg(line);
    const QString position = x + QStringLiteral(", ") + y;
    QTest::addRow("kind-the-editor-lacks") << QString(good).replace(kind, QStringLiteral("Drum")) << at;
    QTest::addRow("size-the-editor-lacks") << QString(good).replace(size, QStringLiteral("Huge")) << at;
    QTest::addRow("position-not-a-number") << QString(good).replace(position, x + QStringLiteral(", abc")) << at;
    QTest::addRow("position-missing") << QString(good).replace(position, x) << at;
    QTest::addRow("unknown-name") << good + QStringLiteral("Colour: Red\n") << QStringLiteral("line %1").arg(last + 1);
    QTest::addRow("no-element") << QString(good).remove(element + QLatin1Char('\n')) << QStringLiteral("line 1");
    QTest::addRow("numbering-not-from-one")
        << QString(good).replace(QStringLiteral("Record: 1"), QStringLiteral("Record: 2")) << QStringLiteral("line 1");
    QTest::addRow("alternative-missing") << good + QStringLiteral("Alternatives: 7\n") << QStringLiteral("line 1");
}

// Pictures offering fewer than three or more than four wrong choices, and
// OwnAnswersOffered.
template <class Picture> QStringList WrongChoiceFaults(const std::vector<Picture> &pictures)
{
    QStringList faults;
    for (const Picture &p : pictures)
        if (p.alternatives.size() < 3 || p.alternatives.size() > 4)
            faults << QStringLiteral("%1 offers %2 wrong choices").arg(p.record).arg(p.alternatives.size());
    return faults + OwnAnswersOffered(pictures);
}

// How many rows of headTable the build's own tool stores from the
// repository's schema and starter folder, or -1 when it fails.
inline long PicturesTheToolStores(const QString &headTable)
{
    QTemporaryDir dir;
    QString failure;
    auto db = OpenStarterDatabase(dir, failure);
    if (!db)
        return -1;
    const long count = CountRows(*db, QStringLiteral("Select Count(*) As N From %1").arg(headTable));
    db->Close();
    return count;
}
