// The buoy pictures a new database starts with: loaded into a new database,
// every lone mark and every scene agrees with the table of IALA region A kept
// beside the data (data/buoyage-rules.txt), and that table with the light
// characters the night picture flashes; a hint names the bands drawn; every
// buoy shows whole in the quiz; every alternative is another picture with
// another answer; no two pictures look alike but mean different things; a
// faulty file makes no database.

#include "ProgramState.h"
#include "StarterChecks.h"
#include "StarterFixture.h"

#include "buoys/draw/BuoyKinds.h"
#include "buoys/draw/LightCharacters.h"
#include "buoys/draw/StarterBuoys.h"
#include "data/CreateDatabase.h"
#include "data/Database.h"
#include "platform/graphics/Colour.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

// One kind's row of the rules table.
struct Rule {
    QString body;
    QString mark;
    QString topmark;
    QString pass;
    QString light;
    QStringList characters; // by light mode
};

std::map<QString, Rule> readRules()
{
    std::map<QString, Rule> rules;
    for (const QString &raw : ReadSourceText("data/buoyage-rules.txt").split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList cells = line.split('|');
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (cells.size() != 6)
            continue;
        Rule r{cells[1], cells[2], cells[3], cells[4], cells[5], {}};
        for (const QString &part : cells[5].split("; ")) {
            const int colon = static_cast<int>(part.indexOf(": "));
            r.characters << (colon < 0 ? part : part.mid(colon + 2));
        }
        rules[cells[0]] = r;
    }
    return rules;
}

// The rhythm of a light as a chart names it: its form, the flashes in one
// period, its colour and its period in whole seconds (0 for a continuous
// quick light).
struct Rhythm {
    QString form; // VQ, Q, Fl, Iso, Oc, VQ+LFl, Q+LFl
    int flashes = 0;
    QString colour;
    int period = 0;
};

QString describe(const Rhythm &r)
{
    return QString("%1 x%2 %3 %4s").arg(r.form).arg(r.flashes).arg(r.colour).arg(r.period);
}

// "Fl(2+1) R 10s" and the like. A single long flash (LFl) reads as one flash.
Rhythm rhythmOfText(const QString &text)
{
    static const QRegularExpression chart(
        R"(^(VQ|Q|LFl|Fl|Iso|Oc)(?:\((\d+)(?:\+(\d+))?\))?(\+LFl)?(?: ([RGY]))?(?: (\d+)s)?$)");
    const QRegularExpressionMatch m = chart.match(text);
    if (!m.hasMatch())
        return {"unreadable " + text, 0, {}, 0};
    Rhythm r;
    r.form = m.captured(1) == "LFl" ? "Fl" : m.captured(1);
    r.flashes = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt() + m.captured(3).toInt();
    if (!m.captured(4).isEmpty()) {
        r.form += "+LFl";
        ++r.flashes;
    }
    r.colour = m.captured(5);
    r.period = m.captured(6).toInt();
    return r;
}

// The same read from the steps the night picture flashes: a tick is a tenth
// of a second and the cycle restarts every restartStep ticks.
Rhythm rhythmOfCharacter(const LightCharacter &c)
{
    Rhythm r;
    r.flashes = static_cast<int>(c.onSteps.size());
    switch (c.colour) {
    case Colours::Red:
        r.colour = "R";
        break;
    case Colours::Green:
        r.colour = "G";
        break;
    case Colours::Yellow:
        r.colour = "Y";
        break;
    default:
        break;
    }
    const int light = c.offSteps.front() - c.onSteps.front();
    if (r.flashes == 1 && c.restartStep <= 10) {
        // 120 or 60 flashes a minute, without a group.
        r.form = c.restartStep <= 6 ? "VQ" : "Q";
        return r;
    }
    r.period = static_cast<int>(std::lround(c.restartStep / 10.0));
    if (r.flashes == 1) {
        const int dark = c.restartStep - light;
        r.form = std::abs(light - dark) <= 2 ? "Iso" : light > dark ? "Oc" : "Fl";
        return r;
    }
    // Flashes a minute within the group: 80 to 159 very quick, 50 to 79 quick.
    const int perMinute = 600 / (c.onSteps[1] - c.onSteps[0]);
    r.form = perMinute >= 80 && perMinute < 160 ? "VQ" : perMinute >= 50 && perMinute < 80 ? "Q" : "Fl";
    const int last = c.offSteps.back() - c.onSteps.back();
    if (r.form != "Fl" && last >= 20)
        r.form += "+LFl";
    return r;
}

// The distinct characters the light-mode button reaches from the first mode,
// for a picture whose first buoy is of the kind.
std::vector<const LightCharacter *> reachableCharacters(long kind)
{
    std::vector<const LightCharacter *> characters;
    long mode = 0;
    for (int press = 0; press < 3; ++press) {
        const LightCharacter *c = FindLightCharacter(kind + 1, mode);
        if (std::find(characters.begin(), characters.end(), c) == characters.end())
            characters.push_back(c);
        mode = NextLightMode(kind + 1, mode);
    }
    return characters;
}

// The buoy pictures as a new database holds them.
std::vector<StarterBuoyPicture> readDatabase(Database &db)
{
    std::vector<StarterBuoyPicture> pictures;
    Recordset head = db.OpenQuery("Select * From BUOYHEAD Order By RECORD");
    for (; !head.Eof(); head.MoveNext()) {
        StarterBuoyPicture p;
        p.record = head.LongValue("RECORD");
        p.hint = head.TextValue("HINT");
        p.text = head.TextValue("TEXT");
        p.light = head.TextValue("LIGHT");
        pictures.push_back(p);
    }
    head.Close();
    for (StarterBuoyPicture &p : pictures) {
        Recordset lines = db.OpenRecordset("BUOYLINE");
        lines.Index("ALTERNATE");
        lines.Seek("=", static_cast<qlonglong>(p.record));
        for (; !lines.NoMatch() && !lines.Eof() && lines.LongValue("HEADER") == p.record; lines.MoveNext())
            p.buoys.push_back(
                {static_cast<long>(lines.DoubleValue("LISTPTR")), static_cast<int>(lines.DoubleValue("SIZE")),
                 static_cast<long>(lines.DoubleValue("TOPMARK")), static_cast<float>(lines.DoubleValue("XPOS")),
                 static_cast<float>(lines.DoubleValue("YPOS"))});
        lines.Close();
        p.alternatives = StoredWrongChoices(db, 3, p.record);
    }
    return pictures;
}

bool lone(const StarterBuoyPicture &p)
{
    return p.buoys.size() == 1;
}

// The shapes of body an answer may name: "navigable water all round" is no
// round buoy, so "round" is left out.
const QRegularExpression ShapeNamed(R"(\b(cone|can|pillar|spar|beacon)s?\b)",
                                    QRegularExpression::CaseInsensitiveOption);

// The name a lone mark's answer opens with: the kind's own, but where its
// last word is a shape the drawing does not show, the shape drawn in its
// place ("Safe Water Cone" draws a pillar).
QString nameInTheAnswer(long kind, const Rule &rule)
{
    QStringList words = BuoyKindText(kind).split(' ');
    if (ShapeNamed.match(words.back()).hasMatch() && words.back().toLower() != rule.body)
        words.back() = rule.body.left(1).toUpper() + rule.body.mid(1);
    return words.join(' ');
}

bool draws(const StarterBuoyPicture &p, long kind)
{
    return std::any_of(p.buoys.begin(), p.buoys.end(), [kind](const StarterBuoy &b) { return b.kind == kind; });
}

// The light text a scene owes a learner: each kind drawn, in the order first
// drawn, with the character its light flashes in each mode the first mark's
// light-mode button reaches, "Light Mode 1 / 2: North Cardinal Buoy VQ / Q;
// ..."; where no press changes a light, each kind's one character.
QString sceneLightText(const StarterBuoyPicture &p, const std::map<QString, Rule> &rules)
{
    const long first = p.buoys.front().kind + 1;
    std::vector<long> modes{0};
    for (long mode = NextLightMode(first, 0); mode != 0 && modes.size() < 3; mode = NextLightMode(first, mode))
        modes.push_back(mode);
    std::vector<std::pair<QString, QStringList>> kinds; // in the order first drawn
    bool changes = false;
    for (const StarterBuoy &b : p.buoys) {
        const QString kind = BuoyKindText(b.kind);
        if (std::any_of(kinds.begin(), kinds.end(), [&](const auto &k) { return k.first == kind; }))
            continue;
        const auto reachable = reachableCharacters(b.kind);
        QStringList characters;
        for (long mode : modes) {
            const auto at = std::find(reachable.begin(), reachable.end(), FindLightCharacter(b.kind + 1, mode));
            characters << rules.at(kind).characters.value(at - reachable.begin(), "unreachable");
        }
        changes = changes || characters.count(characters.front()) != characters.size();
        kinds.emplace_back(kind, characters);
    }
    QStringList named;
    for (const auto &[kind, characters] : kinds)
        named << kind + " " + (changes ? characters.join(" / ") : characters.front());
    if (!changes)
        return named.join("; ");
    QStringList numbers;
    for (long mode : modes)
        numbers << QString::number(mode + 1);
    return "Light Mode " + numbers.join(" / ") + ": " + named.join("; ");
}

// The broad bands of a colour a lone mark's body shows, counted down its
// middle: the buoy drawn without its topmark on a blue picture, runs of the
// colour at least half a size unit long (an outline is a line, not a band).
int bandsDrawn(long kind, long colour)
{
    const double s = 300;
    const long x = std::lround(4 * s), y = std::lround(7 * s);
    DrawingSurface pic(QSize(Twips::ToPixelsX(8 * s), Twips::ToPixelsY(11 * s)));
    pic.SetBackColor(Colours::Blue);
    DrawBuoyKind(pic, kind, x, y, s, 0, BuoyDrawingFor::Quiz);
    const int column = Twips::ToPixelsX(x);
    const int shortest = Twips::ToPixelsY(s / 2);
    int bands = 0;
    int run = 0;
    for (int row = 0; row <= pic.Image().height(); ++row) {
        if (row < pic.Image().height() && pic.PixelColour(column, row) == colour) {
            ++run;
            continue;
        }
        if (run >= shortest)
            ++bands;
        run = 0;
    }
    return bands;
}

// What a picture looks like to a learner, whatever the sizes and the exact
// places: each buoy's kind and topmark, read from left to right (then top to
// bottom).
QString lookOf(const StarterBuoyPicture &p)
{
    std::vector<StarterBuoy> buoys(p.buoys);
    std::sort(buoys.begin(), buoys.end(),
              [](const StarterBuoy &a, const StarterBuoy &b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    QStringList look;
    for (const StarterBuoy &b : buoys)
        look << QString("%1%2").arg(BuoyKindText(b.kind), b.topmark ? " with topmark" : "");
    return look.join(", ");
}

// What a learner must read from a buoy picture to answer it: each mark drawn
// by what it marks and how it is passed, as the rules table gives them, and
// the side of the picture it stands on. A beacon means what the buoy of its
// mark means: leaving red beacons to port is the rule for red cans too.
QString meaningOf(const StarterBuoyPicture &p, const std::map<QString, Rule> &rules)
{
    std::set<QString> marks;
    for (const StarterBuoy &b : p.buoys) {
        const Rule &r = rules.at(BuoyKindText(b.kind));
        const QString side = b.x < 1500 ? "left" : b.x > 1500 ? "right" : "ahead";
        marks.insert(QString("%1, %2, %3").arg(r.mark, r.pass, side));
    }
    return QStringList(marks.begin(), marks.end()).join("; ");
}

// A buoy picture as its file writes it: texts, then each buoy in order.
QString written(const StarterBuoyPicture &p)
{
    QStringList parts{p.hint, p.text, p.light};
    for (const StarterBuoy &b : p.buoys)
        parts << QString("%1 %2 %3 %4,%5").arg(b.kind).arg(b.size).arg(b.topmark).arg(b.x).arg(b.y);
    return parts.join(" | ");
}
} // namespace

class TestBuoyStarter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    void rulesAgreeWithTheFlashingLights_data();
    void rulesAgreeWithTheFlashingLights();
    void loneMarkAgreesWithTheRules_data();
    void loneMarkAgreesWithTheRules();
    void lateralMarkIsKnownWithoutItsTopmark();
    void scenesNameEveryLightDrawn();
    void nearerMarksAreDrawnLarger();
    void hintLeavesTheSceneToBeRead_data();
    void hintLeavesTheSceneToBeRead();
    void answerNamesOnlyTheShapesDrawn();
    void newDangerIsMarkedByTwoMarksAlike();
    void hintNamesTheBandsDrawn_data();
    void hintNamesTheBandsDrawn();
    void everyBuoyShowsWholeInTheQuiz();
    void cardinalsStandRoundTheRock();
    void alternativesAreOtherPictures();
    void noSceneOffersTheAnswerOfAMarkItDraws();
    void noWrongChoiceMeansWhatThePictureMeans();
    void picturesThatLookAlikeMeanTheSame();
    void everyLinkPointsBothWays();
    void loadedAsTheFileWritesIt();
    void buildToolLoadsTheStarterFolder();
    void faultyStarterFileIsRefused_data();
    void faultyStarterFileIsRefused();

private:
    QTemporaryDir dir;
    std::map<QString, Rule> rules;
    std::vector<StarterBuoyPicture> loaded;
};

void TestBuoyStarter::initTestCase()
{
    Twips::SetTwipsPerPixel(15, 15);
    rules = readRules();
    QCOMPARE(static_cast<long>(rules.size()), BuoyKindCount);
    LoadStarterFileAlone(dir, "buoys", LoadStarterBuoys);
    auto db = Database::OpenDatabase(dir.filePath("CALVOREN.MDB"));
    loaded = readDatabase(*db);
    db->Close();
    QVERIFY(!loaded.empty());
}

void TestBuoyStarter::rulesAgreeWithTheFlashingLights_data()
{
    QTest::addColumn<long>("kind");
    QTest::addColumn<int>("mode");
    for (long kind = 0; kind < BuoyKindCount; ++kind)
        for (int mode = 0; mode < static_cast<int>(reachableCharacters(kind).size()); ++mode)
            QTest::addRow("kind-%ld-mode-%d", kind, mode + 1) << kind << mode;
}

// Each mode the light-mode button reaches has its character in the table,
// read as the night picture flashes it. The preferred-channel marks' composite
// group is checked by its flashes and colour; its period is the chart's.
void TestBuoyStarter::rulesAgreeWithTheFlashingLights()
{
    QFETCH(long, kind);
    QFETCH(int, mode);
    const auto rule = rules.find(BuoyKindText(kind));
    QVERIFY(rule != rules.end());
    const auto reachable = reachableCharacters(kind);
    QCOMPARE(rule->second.characters.size(), static_cast<qsizetype>(reachable.size()));
    const Rhythm charted = rhythmOfText(rule->second.characters[mode]);
    const Rhythm flashed = rhythmOfCharacter(*reachable[static_cast<size_t>(mode)]);
    if (kind == 22 || kind == 23) {
        QCOMPARE(charted.form, QString("Fl"));
        QCOMPARE(charted.flashes, flashed.flashes);
        QCOMPARE(charted.colour, flashed.colour);
        return;
    }
    QCOMPARE(describe(charted), describe(flashed));
}

void TestBuoyStarter::loneMarkAgreesWithTheRules_data()
{
    QTest::addColumn<long>("kind");
    for (long kind = 0; kind < BuoyKindCount; ++kind)
        QTest::addRow("%s", qPrintable(BuoyKindText(kind))) << kind;
}

// Every kind has one picture of its own with its topmark; the hint names
// what is seen, the answer the mark and how it is passed, the light text its
// characters.
void TestBuoyStarter::loneMarkAgreesWithTheRules()
{
    QFETCH(long, kind);
    const Rule &rule = rules.at(BuoyKindText(kind));
    std::vector<const StarterBuoyPicture *> own;
    for (const StarterBuoyPicture &p : loaded)
        if (lone(p) && p.buoys.front().kind == kind && p.buoys.front().topmark == -1)
            own.push_back(&p);
    QCOMPARE(own.size(), size_t(1));
    const StarterBuoyPicture &p = *own.front();
    QVERIFY2(p.hint.contains(rule.topmark, Qt::CaseInsensitive), qPrintable(p.hint));
    QVERIFY2(p.hint.contains(rule.body, Qt::CaseInsensitive), qPrintable(p.hint));
    QVERIFY2(p.text.startsWith(nameInTheAnswer(kind, rule)), qPrintable(p.text));
    QVERIFY2(p.text.contains(rule.mark, Qt::CaseInsensitive), qPrintable(p.text));
    QVERIFY2(p.text.contains(rule.pass, Qt::CaseInsensitive), qPrintable(p.text));
    QCOMPARE(p.light, rule.light);
}

// A lateral mark need carry no topmark: its shape and colour say which side
// it is left on. A picture shows one without, its hint saying what is seen
// and its answer the mark and how it is passed.
void TestBuoyStarter::lateralMarkIsKnownWithoutItsTopmark()
{
    static const QStringList lateral{"Port Hand Can", "Starboard Cone"};
    const auto bare = std::find_if(loaded.begin(), loaded.end(), [](const StarterBuoyPicture &p) {
        return lone(p) && p.buoys.front().topmark == 0 && lateral.contains(BuoyKindText(p.buoys.front().kind));
    });
    QVERIFY2(bare != loaded.end(), "no lateral mark without a topmark");
    const Rule &rule = rules.at(BuoyKindText(bare->buoys.front().kind));
    QVERIFY2(bare->hint.contains(rule.body) && bare->hint.contains("no topmark"), qPrintable(bare->hint));
    QVERIFY2(bare->text.contains(rule.mark) && bare->text.contains(rule.pass), qPrintable(bare->text));
    QCOMPARE(bare->light, rule.light);
}

// A scene's light text names every light drawn in every light mode (the
// button changes every mark's character, not only the first's); its hint
// asks the question.
void TestBuoyStarter::scenesNameEveryLightDrawn()
{
    int scenes = 0;
    for (const StarterBuoyPicture &p : loaded) {
        if (lone(p))
            continue;
        ++scenes;
        const QString which = QString::number(p.record);
        for (const StarterBuoy &b : p.buoys)
            QVERIFY2(b.topmark == -1, qPrintable(which));
        QCOMPARE(p.light, sceneLightText(p, rules));
        QVERIFY2(p.hint.contains("Which side do you pass the "), qPrintable(p.hint));
        QVERIFY2(p.hint.endsWith('?'), qPrintable(p.hint));
    }
    QVERIFY(scenes >= 8);
}

// A scene is seen from a vessel's deck, nearer marks lower: a mark lower
// than another is drawn no smaller, and where they stand at different
// distances the nearest is drawn larger than the farthest.
void TestBuoyStarter::nearerMarksAreDrawnLarger()
{
    QStringList faults;
    for (const StarterBuoyPicture &p : loaded) {
        if (lone(p))
            continue;
        const auto [farthest, nearest] = std::minmax_element(
            p.buoys.begin(), p.buoys.end(), [](const StarterBuoy &a, const StarterBuoy &b) { return a.y < b.y; });
        if (nearest->y > farthest->y && nearest->size <= farthest->size)
            faults << QString("%1: the mark at y %2 is drawn no larger than the one at y %3")
                          .arg(p.record)
                          .arg(nearest->y)
                          .arg(farthest->y);
        for (const StarterBuoy &a : p.buoys)
            for (const StarterBuoy &b : p.buoys)
                if (a.y > b.y && a.size < b.size)
                    faults << QString("%1: the mark at y %2 is drawn smaller than the one at y %3")
                                  .arg(p.record)
                                  .arg(a.y)
                                  .arg(b.y);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// What a scene teaches is for the learner to read from the marks: the hint
// says what is seen, not what it means.
void TestBuoyStarter::hintLeavesTheSceneToBeRead_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("unsaid");
    QTest::addRow("new-danger-by-a-duplicate-mark")
        << "A new danger marked by a duplicate mark"
        << QStringList{"new", "not yet", "chart", "duplicate", "alike", "doubled", "one mark", "twice"};
}

void TestBuoyStarter::hintLeavesTheSceneToBeRead()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, unsaid);
    const auto scene = std::find_if(loaded.begin(), loaded.end(),
                                    [&](const StarterBuoyPicture &p) { return p.text.startsWith(answer); });
    QVERIFY(scene != loaded.end());
    for (const QString &word : unsaid) {
        const QRegularExpression said("\\b" + word + "\\b", QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!said.match(scene->hint).hasMatch(),
                 qPrintable(QString("the hint says \"%1\": %2").arg(word, scene->hint)));
    }
}

// A cone is a starboard or special mark's shape: an answer that calls a
// pillar a cone teaches a shape that is not there. Every body an answer
// names is one the picture draws.
void TestBuoyStarter::answerNamesOnlyTheShapesDrawn()
{
    QStringList faults;
    for (const StarterBuoyPicture &p : loaded) {
        std::set<QString> drawn;
        for (const StarterBuoy &b : p.buoys)
            drawn.insert(rules.at(BuoyKindText(b.kind)).body);
        for (auto it = ShapeNamed.globalMatch(p.text); it.hasNext();) {
            const QString shape = it.next().captured(1).toLower();
            if (!drawn.count(shape))
                faults << QString("%1 names a %2, but draws %3: %4")
                              .arg(p.record)
                              .arg(shape, QStringList(drawn.begin(), drawn.end()).join(", "), p.text);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A new danger, not yet charted, is marked as any danger is, one of its
// marks doubled: the duplicate is its partner's twin, drawn side by side at
// one distance, and the answer passes both as that mark is passed.
void TestBuoyStarter::newDangerIsMarkedByTwoMarksAlike()
{
    const auto scene = std::find_if(loaded.begin(), loaded.end(), [](const StarterBuoyPicture &p) {
        return p.text.startsWith("A new danger marked by a duplicate mark");
    });
    QVERIFY(scene != loaded.end());
    QCOMPARE(scene->buoys.size(), size_t(2));
    const StarterBuoy &one = scene->buoys[0];
    const StarterBuoy &two = scene->buoys[1];
    QCOMPARE(two.kind, one.kind);
    QCOMPARE(two.size, one.size);
    QCOMPARE(two.topmark, one.topmark);
    QCOMPARE(two.y, one.y);
    QVERIFY(std::abs(two.x - one.x) >= 6.4 * one.size);
    const Rule &rule = rules.at(BuoyKindText(one.kind));
    QVERIFY2(scene->text.contains(rule.mark) && scene->text.contains(QString(rule.pass).remove(" of it")),
             qPrintable(scene->text));
}

void TestBuoyStarter::hintNamesTheBandsDrawn_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<long>("kind");
    for (const StarterBuoyPicture &p : ReadStarterBuoys(ReadSourceText("data/starter/pictures.buoys")))
        if (lone(p) && p.hint.contains(" band"))
            QTest::addRow("%s", qPrintable(BuoyKindText(p.buoys.front().kind))) << p.hint << p.buoys.front().kind;
}

// "A black beacon with a broad red band": the hint's count of bands of a
// colour is the number the drawing shows.
void TestBuoyStarter::hintNamesTheBandsDrawn()
{
    QFETCH(QString, hint);
    QFETCH(long, kind);
    static const QRegularExpression named(R"(\b(a|two|three) broad (red|yellow|black|green) bands?\b)");
    const QRegularExpressionMatch m = named.match(hint);
    QVERIFY2(m.hasMatch(), qPrintable(hint));
    const std::map<QString, long> colours{
        {"red", Colours::Red}, {"yellow", Colours::Yellow}, {"black", Colours::Black}, {"green", Colours::Green}};
    const std::map<QString, int> counts{{"a", 1}, {"two", 2}, {"three", 3}};
    QCOMPARE(bandsDrawn(kind, colours.at(m.captured(2))), counts.at(m.captured(1)));
}

// Every kind lies within 3.2 units either side of its centre, 6.2 above and
// 3.1 below (the buoy drawing test holds them to it); the quiz keeps the
// canvas's upper 3000 x 1500 in view.
void TestBuoyStarter::everyBuoyShowsWholeInTheQuiz()
{
    for (const StarterBuoyPicture &p : loaded) {
        for (const StarterBuoy &b : p.buoys) {
            const QString where = QString("picture %1 at %2,%3").arg(p.record).arg(b.x).arg(b.y);
            QVERIFY2(b.size == 150 || b.size == 120 || b.size == 80, qPrintable(where));
            QVERIFY2(b.x - 3.2 * b.size >= 0 && b.x + 3.2 * b.size <= 3000, qPrintable(where));
            QVERIFY2(b.y - 6.2 * b.size >= 0 && b.y + 3.1 * b.size <= 1500, qPrintable(where));
        }
    }
}

// The scene of the four cardinal marks round a rock: the north mark above
// the others, the south one below them, the west one left of them and the
// east one right of them, no two where the other is drawn (3.2 units either
// side of its centre, 6.2 above and 3.1 below) or all but touching it.
void TestBuoyStarter::cardinalsStandRoundTheRock()
{
    const auto scene = std::find_if(loaded.begin(), loaded.end(), [](const StarterBuoyPicture &p) {
        return p.text.startsWith("Each cardinal stands on its named side of the rock");
    });
    QVERIFY(scene != loaded.end());
    std::map<long, const StarterBuoy *> marks;
    QRectF drawn[4];
    for (const StarterBuoy &b : scene->buoys) {
        QVERIFY(b.kind == 0 || b.kind == 2 || b.kind == 4 || b.kind == 6);
        marks[b.kind] = &b;
        drawn[b.kind / 2] =
            QRectF(QPointF(b.x - 3.2 * b.size, b.y - 6.2 * b.size), QPointF(b.x + 3.2 * b.size, b.y + 3.1 * b.size));
    }
    QCOMPARE(marks.size(), size_t(4));
    // Half a unit apart at least: closer, two marks read as one at the size the quiz opens.
    const double apart = marks[0]->size / 2.0;
    for (QRectF &box : drawn)
        box.adjust(-apart / 2, -apart / 2, apart / 2, apart / 2);
    const StarterBuoy &north = *marks[0], &east = *marks[2], &south = *marks[4], &west = *marks[6];
    QVERIFY(north.y < east.y && north.y < west.y && north.y < south.y);
    QVERIFY(south.y > east.y && south.y > west.y);
    QVERIFY(west.x < north.x && west.x < south.x && west.x < east.x);
    QVERIFY(east.x > north.x && east.x > south.x);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            QVERIFY2(!drawn[i].intersects(drawn[j]), qPrintable(QString("kinds %1 and %2").arg(2 * i).arg(2 * j)));
}

void TestBuoyStarter::alternativesAreOtherPictures()
{
    const QStringList faults = WrongChoiceFaults(loaded);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A lone mark's answer is true of that mark wherever it is drawn: a scene
// that draws the mark does not offer it as a wrong choice.
void TestBuoyStarter::noSceneOffersTheAnswerOfAMarkItDraws()
{
    const QStringList faults = TrueAnswersOffered(loaded, [](const StarterBuoyPicture &p, const StarterBuoyPicture &o) {
        return lone(o) && draws(p, o.buoys.front().kind);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Two scenes of the same marks on the same sides state one rule, whether the
// marks are buoys or beacons: neither is offered as a wrong choice beside the
// other, nor two such beside a third.
void TestBuoyStarter::noWrongChoiceMeansWhatThePictureMeans()
{
    const QStringList faults =
        SameMeaningOffered(loaded, [this](const StarterBuoyPicture &p) { return meaningOf(p, rules); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A learner tells a picture by what is drawn: two that look alike must have
// one answer.
void TestBuoyStarter::picturesThatLookAlikeMeanTheSame()
{
    const QStringList faults = AlikeButAnsweredApart(loaded, lookOf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Every link of the build's new database that leads to or from a buoy
// picture leads to a stored picture and has its way back.
void TestBuoyStarter::everyLinkPointsBothWays()
{
    const QStringList faults = StarterLinkFaults(3);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The database holds the file's pictures as the file writes them, and each
// picture's own row of alternatives before the wrong ones.
void TestBuoyStarter::loadedAsTheFileWritesIt()
{
    const auto file = ReadStarterBuoys(ReadSourceText("data/starter/pictures.buoys"));
    const QStringList faults = LoadedNotAsWritten(dir, 3, file, loaded, written);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The build's own tool, given the repository's schema and starter folder.
void TestBuoyStarter::buildToolLoadsTheStarterFolder()
{
    QCOMPARE(PicturesTheToolStores("BUOYHEAD"), static_cast<long>(loaded.size()));
}

void TestBuoyStarter::faultyStarterFileIsRefused_data()
{
    const QString buoy = "Buoy: Port Hand Can, Large, With Topmark, 1500, 1000";
    const QString good = "Record: 1\nHint: H\nText: T\nLight: Fl R 8s\n" + buoy + "\n";
    AddElementLineRefusals(good, buoy, 5, 5, "Port Hand Can", "Large", "1500", "1000");
    QTest::addRow("topmark-choice-unknown") << QString(good).replace("With Topmark", "Topmark") << "line 5";
    QTest::addRow("no-hint") << QString(good).remove("Hint: H\n") << "line 1";
}

void TestBuoyStarter::faultyStarterFileIsRefused()
{
    QFETCH(QString, content);
    QFETCH(QString, complaint);
    const QString refusal = StarterRefusal("buoys", content, LoadStarterBuoys);
    QVERIFY2(refusal.contains("Starter buoys, " + complaint), qPrintable(refusal));
}

QTEST_MAIN(TestBuoyStarter)
#include "tst_buoystarter.moc"
