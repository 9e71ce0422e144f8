// The collision pictures a new database starts with: loaded into a new
// database, every picture agrees with the rows of the rules its rule names
// (data/collision-rules.txt); crossing, tack and responsibility pictures give
// way as the rules say; every element shows whole; every alternative is
// another picture, and none is the answer of a picture drawn alike; every
// link leads to a picture and back; a vessel drawn end-on goes the way her
// caption says; a faulty file makes no database.

#include "ProgramState.h"
#include "StarterChecks.h"
#include "StarterFixture.h"

#include "collisions/draw/ColKinds.h"
#include "collisions/draw/ColRows.h"
#include "collisions/draw/StarterCollisions.h"
#include "data/Database.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {
// One rule's row of the rules table.
struct Rule {
    QStringList kinds;
    QStringList caption;
    QStringList answer;
};

std::map<int, Rule> readRules()
{
    std::map<int, Rule> rules;
    auto alternatives = [](const QString &cell) {
        QStringList items = cell.split(';');
        for (QString &item : items)
            item = item.trimmed();
        return items;
    };
    for (const QString &raw : ReadSourceText("data/collision-rules.txt").split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cells = line.split('|');
        if (cells.size() != 4)
            continue;
        rules[cells[0].trimmed().toInt()] = {alternatives(cells[1]), alternatives(cells[2]), alternatives(cells[3])};
    }
    return rules;
}

// The rules a picture's rule text names before its colon: "Rules 15 and
// 17(a)(i): ..." names 15 and 17.
std::set<int> rulesNamed(const QString &rule)
{
    std::set<int> numbers;
    static const QRegularExpression number(R"(\b(\d+)(?=\(|\b))");
    auto it = number.globalMatch(rule.left(rule.indexOf(':')));
    while (it.hasNext())
        numbers.insert(it.next().captured(1).toInt());
    return numbers;
}

bool containsAny(const QString &text, const QStringList &phrases)
{
    for (const QString &phrase : phrases)
        if (text.contains(phrase, Qt::CaseInsensitive))
            return true;
    return false;
}

QString kindText(long kind)
{
    return QString::fromLatin1(CollisionKindTexts[static_cast<size_t>(kind)]);
}

int countOf(const StarterColPicture &p, long kind)
{
    return static_cast<int>(std::count_if(p.elements.begin(), p.elements.end(),
                                          [kind](const StarterColElement &e) { return e.kind == kind; }));
}

bool sideView(long kind)
{
    return kind == SideVesselStarboard || kind == SideVesselPort || kind == FishingVesselStarboard ||
           kind == FishingVesselPort || kind == SailingVesselStarboard || kind == SailingVesselPort;
}

// What a picture draws: the kind, size and centre of each element in order.
QString drawing(const StarterColPicture &p)
{
    QStringList rows;
    for (const StarterColElement &e : p.elements)
        rows << QString("%1 %2 %3,%4").arg(e.kind).arg(e.size).arg(e.x).arg(e.y);
    return rows.join("; ");
}

// Seen from her port side a vessel heads left across the picture.
bool headsLeft(long kind)
{
    return kind == SideVesselPort || kind == FishingVesselPort || kind == SailingVesselPort;
}

// The reach of each kind from its centre, in its drawing unit: left, right,
// up, down, as its drawing routine draws bow to the right; the side vessels
// and fishing vessels draw in 1.6 units.
struct Reach {
    double left, right, up, down, unit;
};
Reach reachOf(long kind)
{
    switch (kind) {
    case Mast:
        return {4, 4, 4, 10, 1};
    case Cylinder:
        return {1, 1, 2.2, 2, 1};
    case HeadOnVessel:
        return {8, 8, 4, 4, 1};
    case SideVesselStarboard:
    case SideVesselPort:
        return {10, 12, 8, 3, 1.6};
    case FishingVesselStarboard:
    case FishingVesselPort:
        return {10, 10, 6, 3, 1.6};
    case SailingVesselStarboard:
    case SailingVesselPort:
        return {10, 10, 12, 6, 1};
    case Vertical:
        return {0, 0, 2, 2, 1};
    case Horizontal:
        return {2, 2, 0, 0, 1};
    case HeadOnBarge:
        return {4, 4, 1, 1, 1};
    case SideBarge:
        return {8, 8, 1, 1, 1};
    default:
        return {1, 1, 1, 1, 1};
    }
}

// Where a caption puts the one vessel drawn side-on, and how she heads: her
// bearing, her heading (given, or dead downwind when she runs before the
// wind, or her bearing's reciprocal when she comes towards you) and your own
// heading, in degrees; -1 where the caption does not say.
struct Placed {
    int own = -1, bearing = -1, heading = -1;
};
Placed placedBy(const QString &caption)
{
    static const QRegularExpression headingIs(R"(heading (\d+)°)");
    static const QRegularExpression bearingIs(R"(\b(?:bears|bearing) (\d+)°)");
    static const QRegularExpression windIs(R"(wind from (\d+)°)");
    Placed placed;
    auto headings = headingIs.globalMatch(caption);
    if (headings.hasNext())
        placed.own = headings.next().captured(1).toInt();
    const QRegularExpressionMatch bearing = bearingIs.match(caption);
    if (bearing.hasMatch())
        placed.bearing = bearing.captured(1).toInt();
    if (headings.hasNext())
        placed.heading = headings.next().captured(1).toInt();
    else if (caption.contains("running dead before the wind") && windIs.match(caption).hasMatch())
        placed.heading = (windIs.match(caption).captured(1).toInt() + 180) % 360;
    else if (caption.contains("towards you") && placed.bearing >= 0)
        placed.heading = (placed.bearing + 180) % 360;
    return placed;
}

// The side of a vessel the wind comes over: the wind's direction relative to
// her heading, 0 to 180 degrees being her starboard side.
bool windToStarboard(int windFrom, int heading)
{
    return ((windFrom - heading) % 360 + 360) % 360 < 180;
}

// The collision pictures as a new database holds them, the hint split as the
// quiz splits it.
std::vector<StarterColPicture> readDatabase(Database &db)
{
    std::vector<StarterColPicture> pictures;
    Recordset head = db.OpenQuery("Select * From COLHEAD Order By RECORD");
    for (; !head.Eof(); head.MoveNext()) {
        StarterColPicture p;
        p.record = head.LongValue("RECORD");
        const HintAndRule parts = SplitHint(head.TextValue("HINT"));
        p.hint = parts.hint;
        p.rule = parts.rule;
        p.text = head.TextValue("TEXT");
        p.caption = head.TextValue("EXTRA");
        pictures.push_back(p);
    }
    head.Close();
    for (StarterColPicture &p : pictures) {
        Recordset lines = db.OpenRecordset("COLLINE");
        lines.Index("ALTERNATE");
        lines.Seek("=", static_cast<qlonglong>(p.record));
        for (; !lines.NoMatch() && !lines.Eof() && lines.LongValue("HEADER") == p.record; lines.MoveNext())
            p.elements.push_back(
                {static_cast<long>(lines.DoubleValue("LISTPTR")), static_cast<long>(lines.DoubleValue("SIZE")),
                 static_cast<float>(lines.DoubleValue("XPOS")), static_cast<float>(lines.DoubleValue("YPOS"))});
        lines.Close();
        p.alternatives = StoredWrongChoices(db, 5, p.record);
    }
    return pictures;
}

// What a picture teaches: the rules its rule text cites, down to the
// paragraph ("Rule 18(a)(i)"). Two pictures citing the same teach one answer.
QString citationOf(const StarterColPicture &p)
{
    return p.rule.left(p.rule.indexOf(':')).replace("Rules ", "Rule ").simplified();
}

// A picture of the rule given, offering the pictures given as wrong choices.
QString pictureCiting(int record, const QString &rule, const QString &alternatives)
{
    return QString("Record: %1\nHint: H?\nRule: %2: R\nText: T%1\nCaption: C\n"
                   "Element: Head On Vessel, Medium, 3000, 1500\nAlternatives: %3\n\n")
        .arg(record)
        .arg(rule, alternatives);
}

// The pictures `picks` chooses whose hint or answer `holds` finds wanting,
// each with its hint, answer and rule, or that it chooses fewer than `least`.
template <class Picks, class Holds>
QStringList answersWanting(const std::vector<StarterColPicture> &pictures, int least, Picks picks, Holds holds)
{
    QStringList faults;
    int picked = 0;
    for (const StarterColPicture &p : pictures) {
        if (!picks(p))
            continue;
        ++picked;
        if (!holds(p))
            faults << QString("%1: %2 %3\n  under %4").arg(p.record).arg(p.hint, p.text, p.rule);
    }
    if (picked < least)
        faults << QString("only %1 pictures to check, not %2").arg(picked).arg(least);
    return faults;
}

// A collision picture as its file writes it: texts, then its drawing.
QString written(const StarterColPicture &p)
{
    return QStringList{p.hint, p.rule, p.text, p.caption, drawing(p)}.join(" | ");
}

// Who an answer says keeps out of the way: "she", "you", or "" where it
// says neither.
QString keepsOutOfTheWay(const QString &answer)
{
    static const QRegularExpression she(
        R"(^She gives way|\bshe (still )?keeps out of your way\b|\bmust keep out of the way of you\b)");
    static const QRegularExpression you(R"(^You give way|^You keep out of her way|\byou keep out of (her|the) way\b)",
                                        QRegularExpression::CaseInsensitiveOption);
    if (she.match(answer).hasMatch())
        return "she";
    if (you.match(answer).hasMatch())
        return "you";
    return {};
}

} // namespace

class TestColStarter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    void everyPictureAgreesWithItsRules();
    void everyRuleHasAPicture_data();
    void everyRuleHasAPicture();
    void everyParagraphAnExamAsksHasAPicture_data();
    void everyParagraphAnExamAsksHasAPicture();
    void onlyTheCrossingRuleForbidsCrossingAhead();
    void noTextSpeaksOfARightOfWay();
    void notImpedingIsNotKeepingClear();
    void riskOfCollisionBindsTheVesselNotToBeImpeded();
    void noWrongChoiceAlsoAsksYouNotToImpede();
    void keepingOutOfTheWayIsReadFromTheAnswer_data();
    void keepingOutOfTheWayIsReadFromTheAnswer();
    void noWrongChoiceAlsoPutsHerToKeepOutOfYourWay();
    void laneLimitEndsWhereItMeetsTheHorizon();
    void shipInALaneIsDrawnBetweenItsLines();
    void crossingGivesWayToTheVesselOnStarboard();
    void sailingVesselsGiveWayByTackAndWindward();
    void responsibilitiesBetweenVessels_data();
    void responsibilitiesBetweenVessels();
    void noAnswerSendsYouAcrossAFishingVesselsGear();
    void everyElementShowsWhole();
    void alternativesAreOtherPictures();
    void picturesAlikeShareTheirAnswer();
    void noWrongChoiceFromAPictureDrawnAlike();
    void wrongChoicesCiteOtherRules_data();
    void wrongChoicesCiteOtherRules();
    void noWrongChoiceCitesThePicturesRule();
    void everyLinkLeadsToAPictureAndBack();
    void endOnVesselComesTowardsYouUnlessShowingHerTow();
    void sideOnVesselIsSeenSideOnWhereTheCaptionPutsHer();
    void loadedAsTheFileWritesIt();
    void buildToolLoadsTheStarterFolder();
    void faultyStarterFileIsRefused_data();
    void faultyStarterFileIsRefused();

private:
    QTemporaryDir dir;
    std::map<int, Rule> rules;
    std::vector<StarterColPicture> loaded;
};

void TestColStarter::initTestCase()
{
    rules = readRules();
    QVERIFY(!rules.empty());
    LoadStarterFileAlone(dir, "collisions", LoadStarterCollisions);
    auto db = Database::OpenDatabase(dir.filePath("CALVOREN.MDB"));
    loaded = readDatabase(*db);
    db->Close();
    QVERIFY(!loaded.empty());
}

// The caption says from whose deck the picture is seen, the hint asks, and
// the elements, caption and answer agree with each rule the rule text names.
// The fog and the channel cover the picture, so they come first.
void TestColStarter::everyPictureAgreesWithItsRules()
{
    for (const StarterColPicture &p : loaded) {
        const QString which = QString("picture %1").arg(p.record);
        QVERIFY2(p.caption.startsWith("From the "), qPrintable(which));
        QVERIFY2(p.hint.endsWith('?'), qPrintable(which));
        QVERIFY2(p.hint.size() + 1 + p.rule.size() <= 255 && p.text.size() <= 255 && p.caption.size() <= 255,
                 qPrintable(which + ": longer than the editor's boxes take"));
        const std::set<int> named = rulesNamed(p.rule);
        QVERIFY2(!named.empty(), qPrintable(which + " names no rule: " + p.rule));
        for (int number : named) {
            const auto rule = rules.find(number);
            QVERIFY2(rule != rules.end(), qPrintable(which + QString(" names rule %1").arg(number)));
            bool shown = false;
            for (const StarterColElement &e : p.elements)
                shown = shown || rule->second.kinds.contains(kindText(e.kind));
            QVERIFY2(shown, qPrintable(which + QString(" shows nothing of rule %1").arg(number)));
            QVERIFY2(containsAny(p.caption, rule->second.caption), qPrintable(which + ": " + p.caption));
            QVERIFY2(containsAny(p.text, rule->second.answer), qPrintable(which + ": " + p.text));
        }
        bool covered = false;
        for (const StarterColElement &e : p.elements) {
            const bool cover = e.kind == Fog || e.kind == Channel;
            QVERIFY2(!cover || !covered, qPrintable(which + ": the fog or channel hides what comes before it"));
            covered = covered || !cover;
        }
    }
}

void TestColStarter::everyRuleHasAPicture_data()
{
    QTest::addColumn<int>("rule");
    for (const auto &row : readRules())
        QTest::addRow("rule-%d", row.first) << row.first;
}

void TestColStarter::everyRuleHasAPicture()
{
    QFETCH(int, rule);
    int pictures = 0;
    for (const StarterColPicture &p : loaded)
        pictures += static_cast<int>(rulesNamed(p.rule).count(rule));
    QVERIFY(pictures >= 1);
}

// Paragraphs an examiner asks about that a picture can draw, each cited by
// a picture of its own.
void TestColStarter::everyParagraphAnExamAsksHasAPicture_data()
{
    QTest::addColumn<QString>("cited");
    QTest::addRow("fishing-keeps-out-of-the-way-of-restricted") << R"(\b18\(c\)\(ii\))";
    QTest::addRow("constrained-navigates-with-caution") << R"(\b18\(d\)\(ii\))";
    QTest::addRow("joining-a-lane") << R"(\b10\(b\)\(iii\))";
    QTest::addRow("following-a-lane") << R"(\b10\(b\)\(i\))";
    QTest::addRow("keeping-out-of-the-separation-zone") << R"(\b10\([^:]*\(e\))";
    QTest::addRow("crossing-a-lane") << R"(\b10\(c\))";
    QTest::addRow("inshore-traffic-zone") << R"(\b10\(d\)\(i\))";
    QTest::addRow("no-anchoring-in-a-narrow-channel") << R"(\b9\(g\))";
    QTest::addRow("no-anchoring-in-a-separation-scheme") << R"(\b10\(g\))";
    QTest::addRow("seaplane-keeps-well-clear") << R"(\b18\(e\))";
    QTest::addRow("turning-to-port-for-a-vessel-overtaken") << R"(\b19\(d\)\(i\))";
}

void TestColStarter::everyParagraphAnExamAsksHasAPicture()
{
    QFETCH(QString, cited);
    const QRegularExpression paragraph(cited);
    QVERIFY(paragraph.isValid());
    const bool pictured = std::any_of(loaded.begin(), loaded.end(), [&](const StarterColPicture &p) {
        return paragraph.match(citationOf(p)).hasMatch();
    });
    QVERIFY2(pictured, qPrintable("no picture cites " + cited));
}

// What an answer forbids, its rule forbids in so many words: Rule 9(d)
// forbids crossing a narrow channel where that impedes a vessel bound to it,
// not crossing ahead of her; only the crossing rule keeps a vessel from
// crossing ahead.
void TestColStarter::onlyTheCrossingRuleForbidsCrossingAhead()
{
    static const QRegularExpression crossingAhead(R"(\bcross(ing)? ahead\b)",
                                                  QRegularExpression::CaseInsensitiveOption);
    const QStringList faults = answersWanting(
        loaded, 1, [](const StarterColPicture &p) { return crossingAhead.match(p.text).hasMatch(); },
        [](const StarterColPicture &p) { return p.rule.contains("crossing ahead"); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The Rules give no vessel a right of way: they say who keeps out of the
// way, who stands on and who must not impede. A hint that asks after a right
// points to the answer "no", and teaches a right the Rules do not know.
void TestColStarter::noTextSpeaksOfARightOfWay()
{
    static const QRegularExpression right(R"(\bright(s)? of way\b|\bany rights?\b|\bright over\b|\bpriority\b)",
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (const StarterColPicture &p : loaded)
        for (const QString &text : {p.hint, p.rule, p.text, p.caption})
            if (right.match(text).hasMatch())
                faults << QString("%1: %2").arg(p.record).arg(text);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A vessel bound not to impede another leaves her room early (Rule 8(f)(i));
// keeping clear of her, keeping out of her way, is the give-way vessel's
// duty, which the rule does not lay on her. Hint and answer say what the
// rule asks.
void TestColStarter::notImpedingIsNotKeepingClear()
{
    static const QRegularExpression notImpede(R"(not impede|avoid impeding)");
    static const QRegularExpression keepClear(R"(\bkeeps? clear\b)", QRegularExpression::CaseInsensitiveOption);
    const QStringList faults = answersWanting(
        loaded, 3,
        [](const StarterColPicture &p) { return notImpede.match(p.rule).hasMatch() && !p.rule.contains("clear"); },
        [](const StarterColPicture &p) { return !keepClear.match(p.hint + ' ' + p.text).hasMatch(); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// With the bearing steady, risk of collision exists, and a vessel not to be
// impeded is bound by the steering rules as well (Rule 8(f)(ii), (iii)): the
// answer that tells the one not to impede says what that risk brings in.
void TestColStarter::riskOfCollisionBindsTheVesselNotToBeImpeded()
{
    static const QRegularExpression notImpede(R"(not impede|avoid impeding)",
                                              QRegularExpression::CaseInsensitiveOption);
    const QStringList faults = answersWanting(
        loaded, 2,
        [](const StarterColPicture &p) {
            return p.caption.contains("bearing steady") && notImpede.match(p.text).hasMatch();
        },
        [](const StarterColPicture &p) { return p.text.contains("risk of collision"); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Not impeding asks the same of you whatever vessel it is owed to: leave her
// room, early. Beside a picture where it is your duty, an answer that makes
// it yours is right in all it asks, whatever reason it gives.
void TestColStarter::noWrongChoiceAlsoAsksYouNotToImpede()
{
    static const QRegularExpression yours(R"(\b(you must not impede|avoid impeding|do not impede)\b)",
                                          QRegularExpression::CaseInsensitiveOption);
    auto asksYou = [](const StarterColPicture &p) { return yours.match(p.text.section(':', 0, 0)).hasMatch(); };
    QVERIFY(std::count_if(loaded.begin(), loaded.end(), asksYou) >= 3);
    const QStringList faults = TrueAnswersOffered(
        loaded, [&](const StarterColPicture &p, const StarterColPicture &o) { return asksYou(p) && asksYou(o); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestColStarter::keepingOutOfTheWayIsReadFromTheAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("who");
    QTest::addRow("she-gives-way") << "She gives way: you are on her starboard side; you stand on"
                                   << "she";
    QTest::addRow("she-overtaking") << "She is overtaking, so she keeps out of your way until she is past"
                                    << "she";
    QTest::addRow("she-bound-once-risk-exists")
        << "You must not impede her: act early; risk of collision exists, and she must keep out of the way of you"
        << "she";
    QTest::addRow("you-give-way") << "You give way: she is on your starboard side"
                                  << "you";
    QTest::addRow("you-overtaking") << "You are overtaking, so you keep out of the way of the tug"
                                    << "you";
    QTest::addRow("not-impeding-says-neither") << "You must not impede her: act early to leave her room"
                                               << "";
}

void TestColStarter::keepingOutOfTheWayIsReadFromTheAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, who);
    QCOMPARE(keepsOutOfTheWay(answer), who);
}

// Where the answer puts her to keep out of your way, what is left to you
// follows from it (Rule 17(a)): a wrong choice that puts her to keep out of
// your way as well gives the picture's own verdict, and the stand-on part it
// adds is what a learner would read from that verdict. A wrong choice that
// puts you to keep out of the way is struck out by the reason it gives,
// which the picture shows otherwise.
void TestColStarter::noWrongChoiceAlsoPutsHerToKeepOutOfYourWay()
{
    auto hers = [](const StarterColPicture &p) { return keepsOutOfTheWay(p.text) == "she"; };
    QVERIFY(std::count_if(loaded.begin(), loaded.end(), hers) >= 3);
    const QStringList faults = TrueAnswersOffered(
        loaded, [&](const StarterColPicture &p, const StarterColPicture &o) { return hers(p) && hers(o); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A lane's dashed limit runs the way of the lane: seen from your heading, a
// line running that way meets the horizon at its bearing from your heading,
// right ahead at the picture's middle and abeam at its edge. No dash of it
// stands beyond that point.
void TestColStarter::laneLimitEndsWhereItMeetsTheHorizon()
{
    static const QRegularExpression heading(R"(heading (\d+)°)");
    static const QRegularExpression lane(R"(\b(east|west)-going lane\b)");
    QStringList faults;
    int lanes = 0;
    for (const StarterColPicture &p : loaded) {
        const QRegularExpressionMatch own = heading.match(p.caption);
        const QRegularExpressionMatch going = lane.match(p.caption);
        if (!own.hasMatch() || !going.hasMatch())
            continue;
        ++lanes;
        const int laneRuns = going.captured(1) == "east" ? 90 : 270;
        const int relative = ((laneRuns - own.captured(1).toInt()) % 360 + 540) % 360 - 180;
        const double meets = 3000 + 3000 * relative / 90.0;
        std::set<bool> sides;
        for (const StarterColElement &e : p.elements) {
            if (e.kind != Horizontal)
                continue;
            const double reach = 2 * e.size;
            if (e.x - reach <= meets && e.x + reach >= meets)
                faults << QString("%1: a dash at x %2 runs across x %3").arg(p.record).arg(e.x).arg(meets);
            sides.insert(e.x < meets);
        }
        if (sides.size() > 1)
            faults << QString("%1: dashes stand on both sides of x %2, where the lane meets the horizon")
                          .arg(p.record)
                          .arg(meets);
    }
    QVERIFY(lanes >= 4);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Where your heading crosses a scheme its dashed lines run level, a row of
// bars at one height each. A ship drawn across a row, mast or hull, reads as
// standing on that line or beyond it: each ship stands whole between two rows.
void TestColStarter::shipInALaneIsDrawnBetweenItsLines()
{
    QStringList faults;
    int ships = 0;
    for (const StarterColPicture &p : loaded) {
        std::set<float> rows;
        std::map<float, int> bars; // by height
        for (const StarterColElement &e : p.elements)
            if (e.kind == Horizontal && ++bars[e.y] == 3)
                rows.insert(e.y);
        for (const StarterColElement &e : p.elements) {
            if (!sideView(e.kind) || rows.empty())
                continue;
            ++ships;
            const Reach r = reachOf(e.kind);
            const double u = std::round(r.unit * e.size);
            for (float y : rows) {
                if (y > e.y - r.up * u && y < e.y + r.down * u)
                    faults << QString("%1: %2 at %3,%4 runs across the row at y %5")
                                  .arg(p.record)
                                  .arg(kindText(e.kind))
                                  .arg(e.x)
                                  .arg(e.y)
                                  .arg(y);
            }
        }
    }
    QVERIFY(ships >= 3);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Two vessels crossing: she crosses towards your course; on your starboard
// side (right of ahead, heading left) you give way, on your port side she
// does and you stand on. An overtaking vessel never becomes a crossing one.
// A stand-on vessel free to act has first to say her doubt.
void TestColStarter::crossingGivesWayToTheVesselOnStarboard()
{
    int crossings = 0;
    for (const StarterColPicture &p : loaded) {
        const std::set<int> named = rulesNamed(p.rule);
        if (p.rule.contains("17(a)(ii)"))
            QVERIFY2(named.count(34) && p.text.contains("five short and rapid blasts"), qPrintable(p.text));
        if ((!named.count(15) && !named.count(17)) || named.count(13))
            continue;
        ++crossings;
        const QString which = QString("picture %1").arg(p.record);
        QCOMPARE(p.elements.size(), size_t(1));
        const StarterColElement &other = p.elements.front();
        QVERIFY2(sideView(other.kind), qPrintable(which));
        const bool onStarboard = other.x > 3000;
        QVERIFY2(onStarboard == headsLeft(other.kind), qPrintable(which + " is not crossing"));
        QVERIFY2(p.text.startsWith("You give way") == onStarboard, qPrintable(which + ": " + p.text));
        QVERIFY2(p.text.contains("stand on") == !onStarboard, qPrintable(which + ": " + p.text));
    }
    QVERIFY(crossings >= 3);
}

// From the caption's headings and wind: on different tacks the vessel with the
// wind to port gives way; on the same tack the one to windward; with the wind
// to port and a vessel to windward whose tack the caption leaves unknown, you.
void TestColStarter::sailingVesselsGiveWayByTackAndWindward()
{
    static const QRegularExpression given(R"(heading (\d+)°.*wind from (\d+)°.*bears (\d+)°(, heading (\d+)°)?)");
    bool differentTacks = false;
    bool sameTack = false;
    bool tackUnknown = false;
    for (const StarterColPicture &p : loaded) {
        if (!rulesNamed(p.rule).count(12))
            continue;
        const QRegularExpressionMatch m = given.match(p.caption);
        QVERIFY2(m.hasMatch(), qPrintable(p.caption));
        const int ownHeading = m.captured(1).toInt();
        const int wind = m.captured(2).toInt();
        const int bearing = m.captured(3).toInt();
        const bool ownStarboard = windToStarboard(wind, ownHeading);
        // She lies to leeward when her bearing points down the wind.
        const double downwind = (wind + 180) * M_PI / 180;
        const bool sheIsToLeeward = std::cos(bearing * M_PI / 180 - downwind) > 0;
        bool youGiveWay = false;
        if (m.captured(5).isEmpty()) {
            tackUnknown = true;
            QVERIFY2(!ownStarboard && !sheIsToLeeward && p.rule.startsWith("Rule 12(a)(iii)"), qPrintable(p.caption));
            youGiveWay = true;
        } else if (ownStarboard != windToStarboard(wind, m.captured(5).toInt())) {
            differentTacks = true;
            youGiveWay = !ownStarboard;
        } else {
            sameTack = true;
            youGiveWay = sheIsToLeeward;
            QVERIFY2(p.text.contains(youGiveWay ? "you are to windward" : "she is to windward"), qPrintable(p.text));
        }
        QVERIFY2(p.text.startsWith("You give way") == youGiveWay, qPrintable(p.text));
    }
    QVERIFY(differentTacks);
    QVERIFY(sameTack);
    QVERIFY(tackUnknown);
}

void TestColStarter::responsibilitiesBetweenVessels_data()
{
    QTest::addColumn<QList<long>>("marks");
    QTest::addColumn<QList<long>>("vessels");
    QTest::addColumn<QString>("named");
    const QList<long> anyVessel;
    QTest::addRow("sailing") << QList<long>{} << QList<long>{SailingVesselStarboard, SailingVesselPort}
                             << "of a sailing vessel";
    QTest::addRow("fishing") << QList<long>{ConeDown, ConeUp} << anyVessel << "of a vessel engaged in fishing";
    QTest::addRow("restricted") << QList<long>{Ball, Diamond, Ball} << anyVessel
                                << "restricted in her ability to manoeuvre";
    QTest::addRow("not-under-command") << QList<long>{Ball, Ball} << anyVessel << "not under command";
    QTest::addRow("constrained-by-draught") << QList<long>{Cylinder} << anyVessel << "constrained by her draught";
}

// Each of the vessels Rule 18 ranks has a picture whose answer names her by
// the shapes or the vessel shown; every such picture shows her shapes and no
// others.
void TestColStarter::responsibilitiesBetweenVessels()
{
    QFETCH(QList<long>, marks);
    QFETCH(QList<long>, vessels);
    QFETCH(QString, named);
    int found = 0;
    for (const StarterColPicture &p : loaded) {
        if (!rulesNamed(p.rule).count(18) || !p.text.contains(named))
            continue;
        const QString which = QString("picture %1").arg(p.record);
        for (long kind : {Ball, Diamond, Cylinder, ConeUp, ConeDown})
            QVERIFY2(countOf(p, kind) == static_cast<int>(marks.count(kind)), qPrintable(which + " " + kindText(kind)));
        bool drawn = vessels.isEmpty();
        for (long kind : vessels)
            drawn = drawn || countOf(p, kind) > 0;
        QVERIFY2(drawn, qPrintable(which + " does not draw her"));
        ++found;
    }
    QVERIFY(found >= 1);
}

// A vessel engaged in fishing, her cones points together, may have her gear
// streaming far astern (Rule 8 asks to pass well clear): an answer never
// sends you astern of her, and where she is to be avoided it says to keep
// clear of her gear.
void TestColStarter::noAnswerSendsYouAcrossAFishingVesselsGear()
{
    int fishing = 0;
    for (const StarterColPicture &p : loaded) {
        if (countOf(p, ConeDown) == 0 || countOf(p, ConeUp) == 0)
            continue;
        ++fishing;
        const QString which = QString("%1: %2").arg(p.record).arg(p.text);
        QVERIFY2(!p.text.contains("astern of her"), qPrintable(which));
        const bool youKeepClear = p.text.startsWith("You give way") || p.text.startsWith("You keep out of her way");
        QVERIFY2(!youKeepClear || p.text.contains("gear") || p.text.contains("trawl"), qPrintable(which));
    }
    QVERIFY(fishing >= 3);
}

// Every element lies inside the 6000 x 3000 canvas the quiz shows whole.
void TestColStarter::everyElementShowsWhole()
{
    for (const StarterColPicture &p : loaded) {
        for (const StarterColElement &e : p.elements) {
            const QString where =
                QString("picture %1 %2 at %3,%4").arg(p.record).arg(kindText(e.kind)).arg(e.x).arg(e.y);
            QVERIFY2(e.size == 150 || e.size == 120 || e.size == 80 || e.size == 40, qPrintable(where));
            if (e.kind == Fog || e.kind == Channel)
                continue;
            Reach r = reachOf(e.kind);
            if (headsLeft(e.kind))
                std::swap(r.left, r.right);
            const double u = std::round(r.unit * e.size);
            QVERIFY2(e.x - r.left * u >= 0 && e.x + r.right * u <= 6000, qPrintable(where));
            QVERIFY2(e.y - r.up * u >= 0 && e.y + r.down * u <= 3000, qPrintable(where));
        }
    }
}

// Every wrong choice is another picture of the set, and none offers the
// picture's own answer text.
void TestColStarter::alternativesAreOtherPictures()
{
    const QStringList faults = WrongChoiceFaults(loaded);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A learner shown the same drawing twice is owed one answer, whatever the
// captions say: where a caption alone turns the answer round, a learner
// reads a number, not the situation.
void TestColStarter::picturesAlikeShareTheirAnswer()
{
    const QStringList faults = AlikeButAnsweredApart(loaded, drawing);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Where two pictures draw the same, only their captions tell them apart (what
// was heard, what the radar shows, which vessel you are): neither offers the
// other's answer, which the drawing cannot rule out.
void TestColStarter::noWrongChoiceFromAPictureDrawnAlike()
{
    const QStringList faults = TrueAnswersOffered(
        loaded, [](const StarterColPicture &p, const StarterColPicture &o) { return drawing(p) == drawing(o); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Pictures 1 to 4 of the rules given, each offering the three others: a
// wrong choice citing the picture's own rule, or two citing one rule, is
// found; paragraphs of one rule are apart.
void TestColStarter::wrongChoicesCiteOtherRules_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QStringList>("faults");
    QTest::addRow("all-apart") << QStringList{"Rule 14(a)", "Rule 14(c)", "Rule 15", "Rules 15 and 17(a)(i)"}
                               << QStringList{};
    QTest::addRow("same-paragraph") << QStringList{"Rule 18(a)(i)", "Rule 18(a)(ii)", "Rule 18(a)(i)", "Rule 19(d)"}
                                    << QStringList{"1 offers 3, which means the same: Rule 18(a)(i)",
                                                   "2 offers 1 and 3, which mean the same: Rule 18(a)(i)",
                                                   "3 offers 1, which means the same: Rule 18(a)(i)",
                                                   "4 offers 1 and 3, which mean the same: Rule 18(a)(i)"};
    QTest::addRow("rule-and-rules-alike") << QStringList{"Rules 9(e) and 34(c)", "Rule 9(e) and 34(c)", "Rule 9(f)",
                                                         "Rule 12(a)(i)"}
                                          << QStringList{"1 offers 2, which means the same: Rule 9(e) and 34(c)",
                                                         "2 offers 1, which means the same: Rule 9(e) and 34(c)",
                                                         "3 offers 1 and 2, which mean the same: Rule 9(e) and 34(c)",
                                                         "4 offers 1 and 2, which mean the same: Rule 9(e) and 34(c)"};
}

void TestColStarter::wrongChoicesCiteOtherRules()
{
    QFETCH(QStringList, rules);
    QFETCH(QStringList, faults);
    QString file;
    for (int record = 1; record <= 4; ++record) {
        QStringList others;
        for (int other = 1; other <= 4; ++other)
            if (other != record)
                others << QString::number(other);
        file += pictureCiting(record, rules[record - 1], others.join(", "));
    }
    QCOMPARE(SameMeaningOffered(ReadStarterCollisions(file), citationOf), faults);
}

// No wrong choice cites the rule its picture cites, nor two one rule.
void TestColStarter::noWrongChoiceCitesThePicturesRule()
{
    const QStringList faults = SameMeaningOffered(loaded, citationOf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestColStarter::everyLinkLeadsToAPictureAndBack()
{
    const QStringList faults = StarterLinkFaults(5);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A vessel drawn end-on shows no bow or stern of her own, so alone she is
// meeting you: the caption gives her your reciprocal heading. Only a barge
// nearer than her, on her towline, shows her going your way.
void TestColStarter::endOnVesselComesTowardsYouUnlessShowingHerTow()
{
    static const QRegularExpression heading(R"(heading (\d+)°)");
    int checked = 0;
    for (const StarterColPicture &p : loaded) {
        const auto vessel = std::find_if(p.elements.begin(), p.elements.end(),
                                         [](const StarterColElement &e) { return e.kind == HeadOnVessel; });
        auto headings = heading.globalMatch(p.caption);
        if (vessel == p.elements.end() || !headings.hasNext())
            continue;
        const int own = headings.next().captured(1).toInt();
        if (!headings.hasNext())
            continue;
        const int hers = headings.next().captured(1).toInt();
        // The barge nearer than her, and the towline between them.
        const auto barge = std::find_if(p.elements.begin(), p.elements.end(), [&](const StarterColElement &e) {
            return e.kind == HeadOnBarge && e.y > vessel->y;
        });
        const bool towedAway = barge != p.elements.end() &&
                               std::any_of(p.elements.begin(), p.elements.end(), [&](const StarterColElement &e) {
                                   return e.kind == Vertical && e.y > vessel->y && e.y < barge->y;
                               });
        QVERIFY2(hers == (towedAway ? own : (own + 180) % 360),
                 qPrintable(QString::number(p.record) + ": " + p.caption));
        ++checked;
    }
    QVERIFY(checked >= 3);
}

// A vessel drawn side-on heads across your line of sight to her: from her
// bearing and heading your line of sight meets her nearer her beam than her
// bow or stern, and she heads the way drawn; she stands on the side of the picture her bearing
// puts her. A caption that gives her heading gives her bearing too, or the
// drawing cannot be held to it.
void TestColStarter::sideOnVesselIsSeenSideOnWhereTheCaptionPutsHer()
{
    QStringList faults;
    int checked = 0;
    for (const StarterColPicture &p : loaded) {
        const auto vessels = std::count_if(p.elements.begin(), p.elements.end(),
                                           [](const StarterColElement &e) { return sideView(e.kind); });
        const Placed placed = placedBy(p.caption);
        if (vessels != 1 || placed.heading < 0)
            continue;
        const StarterColElement &her =
            *std::find_if(p.elements.begin(), p.elements.end(), [](const StarterColElement &e) { return sideView(e.kind); });
        const QString which = QString("%1: %2").arg(p.record).arg(p.caption);
        if (placed.bearing < 0) {
            faults << which + "\n  gives her heading but not her bearing";
            continue;
        }
        ++checked;
        // Her heading measured clockwise from your line of sight to her.
        const int across = ((placed.heading - placed.bearing) % 360 + 360) % 360;
        const int offEndOn = std::min({across, std::abs(across - 180), 360 - across});
        if (offEndOn < 45)
            faults << which + QString("\n  seen within %1 degrees of end-on, drawn side-on").arg(offEndOn);
        else if (headsLeft(her.kind) != (across > 180))
            faults << which + "\n  drawn heading the other way";
        const int relative = ((placed.bearing - placed.own) % 360 + 360) % 360;
        if ((her.x > 3000) != (relative > 0 && relative < 180))
            faults << which + "\n  drawn on the other side of ahead";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(checked >= 10);
}

// The database holds the file's pictures as the file writes them, the hint
// and rule joined as the editor's "Hint~Rule" box holds them, and each
// picture's own row of alternatives before the wrong ones.
void TestColStarter::loadedAsTheFileWritesIt()
{
    const auto file = ReadStarterCollisions(ReadSourceText("data/starter/pictures.collisions"));
    const QStringList faults = LoadedNotAsWritten(dir, 5, file, loaded, written);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The build's own tool, given the repository's schema and starter folder.
void TestColStarter::buildToolLoadsTheStarterFolder()
{
    QCOMPARE(PicturesTheToolStores("COLHEAD"), static_cast<long>(loaded.size()));
}

void TestColStarter::faultyStarterFileIsRefused_data()
{
    const QString element = "Element: Head On Vessel, Medium, 3000, 1500";
    const QString good = "Record: 1\nHint: H?\nRule: Rule 14\nText: T\nCaption: C\n" + element + "\n";
    AddElementLineRefusals(good, element, 6, 6, "Head On Vessel", "Medium", "3000", "1500");
    QTest::addRow("no-rule") << QString(good).remove("Rule: Rule 14\n") << "line 1";
    QTest::addRow("tilde-in-the-hint") << QString(good).replace("Hint: H?", "Hint: H~R") << "line 1";
}

void TestColStarter::faultyStarterFileIsRefused()
{
    QFETCH(QString, content);
    QFETCH(QString, complaint);
    const QString refusal = StarterRefusal("collisions", content, LoadStarterCollisions);
    QVERIFY2(refusal.contains("Starter collisions, " + complaint), qPrintable(refusal));
}

QTEST_GUILESS_MAIN(TestColStarter)
#include "tst_colstarter.moc"
