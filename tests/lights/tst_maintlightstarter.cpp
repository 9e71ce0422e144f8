// The lights pictures a new database starts with: each picture complete and
// inside the design space, in the editor's colours, with its alternatives;
// each agreeing with the table of the regulations kept beside the data; no
// wrong choice that is right as well; and loaded whole into a new database.

#include "FlashRate.h"
#include "ProgramState.h"
#include "StarterChecks.h"
#include "StarterFixture.h"

#include "data/CreateDatabase.h"
#include "data/Database.h"
#include "lights/draw/DrawLight.h"
#include "lights/draw/LightChoices.h"
#include "lights/draw/StarterLights.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace {
std::vector<StarterPicture> starter()
{
    return ReadStarterLights(ReadSourceText("data/starter/pictures.lights"));
}

// One situation of the regulations table.
struct Regulation {
    QString rules;
    std::array<int, 5> counts{}; // white red green yellow flashing
    QStringList vertical;        // each line top to bottom, e.g. "red white red"
    QString fogRule;
};

struct Regulations {
    std::map<QString, Regulation> byAnswer;
    std::map<QString, QString> fogByRule;
};

Regulations readRegulations()
{
    Regulations table;
    for (const QString &raw : ReadSourceText("data/lights-regulations.txt").split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList cells = line.split('|');
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (cells[0] == "Fog" && cells.size() == 3) {
            table.fogByRule[cells[1]] = cells[2];
            continue;
        }
        if (cells.size() != 5)
            continue;
        Regulation r;
        r.rules = cells[1];
        const QStringList counts = cells[2].split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < 5 && i < counts.size(); ++i)
            r.counts[i] = counts[i].toInt();
        if (cells[3] != "-")
            for (const QString &v : cells[3].split(';'))
                r.vertical << v.trimmed();
        r.vertical.sort();
        r.fogRule = cells[4];
        table.byAnswer[cells[0]] = r;
    }
    return table;
}

QString colourWord(const LightLine &light)
{
    if (light.flash)
        return "flashing";
    switch (light.colour) {
    case 16777215:
        return "white";
    case 255:
        return "red";
    case 65280:
        return "green";
    case 65535:
        return "yellow";
    default:
        return QString::number(light.colour);
    }
}

std::array<int, 5> countsOf(const StarterPicture &p)
{
    const QStringList order{"white", "red", "green", "yellow", "flashing"};
    std::array<int, 5> counts{};
    for (const LightLine &light : p.lights) {
        const int i = static_cast<int>(order.indexOf(colourWord(light)));
        if (i >= 0)
            ++counts[i];
    }
    return counts;
}

// Lights within 20 twips of one x stand in one vertical line; each line of
// two or more lights, read top to bottom.
QStringList verticalLinesOf(const StarterPicture &p)
{
    std::vector<bool> used(p.lights.size(), false);
    QStringList lines;
    for (size_t i = 0; i < p.lights.size(); ++i) {
        if (used[i])
            continue;
        std::vector<const LightLine *> column;
        for (size_t j = i; j < p.lights.size(); ++j) {
            if (!used[j] && std::abs(p.lights[j].x - p.lights[i].x) <= 20) {
                used[j] = true;
                column.push_back(&p.lights[j]);
            }
        }
        if (column.size() < 2)
            continue;
        std::sort(column.begin(), column.end(), [](const LightLine *a, const LightLine *b) { return a->y < b->y; });
        QStringList words;
        for (const LightLine *light : column)
            words << colourWord(*light);
        lines << words.join(' ');
    }
    lines.sort();
    return lines;
}

QString lightWord(const LightLine &light)
{
    return colourWord(light) + (light.size < 100 ? "-small" : "");
}

// Whether a light standing in no vertical line is just under one, at most
// 300 twips to its side: a sternlight below a vessel's signal lights seen
// from astern, not an anchor light or the light towards outlying gear off to
// one side of them.
bool underALine(const StarterPicture &p, const LightLine &a)
{
    auto inALine = [&](const LightLine &l) {
        return std::any_of(p.lights.begin(), p.lights.end(),
                           [&](const LightLine &m) { return &l != &m && std::abs(l.x - m.x) <= 20; });
    };
    if (inALine(a))
        return false;
    return std::any_of(p.lights.begin(), p.lights.end(), [&](const LightLine &b) {
        return &a != &b && b.y < a.y && std::abs(a.x - b.x) <= 300 && inALine(b);
    });
}

// What a learner sees: the lights by colour and size, their vertical lines,
// and which lights stand side by side at one height (a pair of sidelights,
// two sternlights abreast); a pair more than half the picture apart is a
// seaplane's wing tips, not a hull's sides, and a pair whose discs touch is
// one lantern showing two colours. A light a third of the picture away from
// every other stands apart from them: another vessel, such as a tow astern;
// a light just under a vertical line is told from one off to its side. A
// light alone is read by its height: in the upper half of the picture it is
// a masthead tricolour's, in the lower a sidelight or sternlight on deck.
QString appearanceOf(const StarterPicture &p)
{
    QStringList lights;
    QStringList level;
    for (size_t i = 0; i < p.lights.size(); ++i) {
        const LightLine &a = p.lights[i];
        const bool apart = std::all_of(p.lights.begin(), p.lights.end(), [&](const LightLine &b) {
            return &a == &b || std::hypot(a.x - b.x, a.y - b.y) > 2000;
        });
        const bool highAlone = p.lights.size() == 1 && a.y < 1500;
        lights << lightWord(a) + (apart ? "-apart" : "") + (underALine(p, a) ? "-under" : "") +
                      (highAlone ? "-high" : "");
        for (size_t j = i + 1; j < p.lights.size(); ++j) {
            const LightLine &b = p.lights[j];
            if (std::abs(a.y - b.y) <= 20 && std::abs(a.x - b.x) > 20) {
                QStringList pair{colourWord(a), colourWord(b)};
                pair.sort();
                const double apart = std::abs(a.x - b.x);
                level << pair.join('+') + (apart > 3000 ? "-far" : apart <= a.size + b.size ? "-touching" : "");
            }
        }
    }
    lights.sort();
    level.sort();
    return lights.join(' ') + " | " + verticalLinesOf(p).join("; ") + " | " + level.join(' ');
}

// The stored rows that draw the picture, with its movement and fog signal.
QString drawnRowsOf(const StarterPicture &p)
{
    QStringList rows{QString::number(p.direction), p.fogSignal};
    for (const LightLine &l : p.lights)
        rows << QString("%1 %2 %3 %4 %5").arg(l.colour).arg(l.flash).arg(l.x).arg(l.y).arg(l.size);
    return rows.join('\n');
}

StarterPicture withoutFlashing(StarterPicture p)
{
    p.lights.erase(std::remove_if(p.lights.begin(), p.lights.end(), [](const LightLine &l) { return l.flash; }),
                   p.lights.end());
    return p;
}

// The lights standing in no vertical line (masthead, side, stern, anchor
// lights and the like), and the lights at each height, one entry a height.
QStringList singleLightsOf(const StarterPicture &p)
{
    QStringList single;
    for (const LightLine &a : p.lights) {
        const bool alone = std::none_of(p.lights.begin(), p.lights.end(),
                                        [&](const LightLine &b) { return &a != &b && std::abs(a.x - b.x) <= 20; });
        if (alone)
            single << lightWord(a);
    }
    single.sort();
    return single;
}

QStringList heightsOf(const StarterPicture &p)
{
    std::map<int, QStringList> byHeight;
    for (const LightLine &a : p.lights) {
        auto near = std::find_if(byHeight.begin(), byHeight.end(),
                                 [&](const auto &level) { return std::abs(level.first - a.y) <= 20; });
        (near == byHeight.end() ? byHeight[static_cast<int>(a.y)] : near->second) << lightWord(a);
    }
    QStringList heights;
    for (auto &[y, words] : byHeight) {
        words.sort();
        heights << words.join(' ');
    }
    heights.sort();
    return heights;
}

// An offered answer may be true of the picture as well when the picture
// shows the offered lights and only signals besides: the same single lights
// (so the same masthead, side, stern and anchor lights), every vertical line
// of the offered picture, its lights at their heights, the same movement and
// its flashing lights. Red over green above a sailing vessel's sidelights is
// still a sailing vessel; sidelights added to a vessel not making way are not.
bool mayAlsoBeTrue(const StarterPicture &picture, const StarterPicture &offered)
{
    auto flashing = [](const StarterPicture &p) {
        return std::count_if(p.lights.begin(), p.lights.end(), [](const LightLine &l) { return l.flash; });
    };
    const StarterPicture shown = withoutFlashing(picture);
    const StarterPicture other = withoutFlashing(offered);
    return picture.direction == offered.direction && flashing(offered) <= flashing(picture) &&
           singleLightsOf(other) == singleLightsOf(shown) &&
           ContainsAll(verticalLinesOf(shown), verticalLinesOf(other)) &&
           ContainsAll(heightsOf(shown), heightsOf(other));
}

// Whether every light of one picture lies within a light's breadth of a
// light of the same kind in the other, one to one: shown the one, a learner
// could take it for the other however its lights are said to stand.
bool alikeAtAGlance(const StarterPicture &a, const StarterPicture &b)
{
    if (a.direction != b.direction || a.lights.size() != b.lights.size())
        return false;
    std::vector<size_t> order(b.lights.size());
    std::iota(order.begin(), order.end(), size_t(0));
    do {
        bool close = true;
        for (size_t i = 0; close && i < order.size(); ++i) {
            const LightLine &l = a.lights[i];
            const LightLine &m = b.lights[order[i]];
            close = lightWord(l) == lightWord(m) && std::hypot(l.x - m.x, l.y - m.y) <= l.size + m.size;
        }
        if (close)
            return true;
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

StarterPicture pictureOf(const QString &body)
{
    return ReadStarterLights("Record: 1\nHint: H\nText: T\nFog Signal: F\n" + body).front();
}
} // namespace

class TestMaintLightStarter : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    void everyPictureIsComplete();
    void lightsAreTheEditorsInsideTheDesignSpace();
    void alternativesNameOtherPictures();
    void nightScenePicturesCrossBothWays();
    void everyPictureAgreesWithTheRegulations();
    void wrongAlternativesLookDifferent();
    void noTwoPicturesLookAlike();
    void nudgedLightsLookAlike_data();
    void nudgedLightsLookAlike();
    void noTwoPicturesLookAlikeAtAGlance();
    void alikePicturesAnswerAlike();
    void noWrongChoiceIsAlsoRight();
    void answerMayBeTrueOfMoreLights_data();
    void answerMayBeTrueOfMoreLights();
    void everyLinkLeadsToAPictureAndBack();
    void movingPicturesHeadTheWayTheyAreSeen();
    void vesselIsSeenFromEveryAspect_data();
    void vesselIsSeenFromEveryAspect();
    void situationAnExamAsksHasAPicture_data();
    void situationAnExamAsksHasAPicture();
    void lengthTheAnchorLightsTellIsNamed_data();
    void lengthTheAnchorLightsTellIsNamed();
    void hintsDescribeLightsNotTheVessel();
    void lanternOfTwoColoursIsDrawnLarge();
    void flashingLightsFlashAtTheRulesRate();
    void loadedWholeIntoANewDatabase();
    void buildToolLoadsTheStarterFolder();
    void faultyStarterFileIsRefused_data();
    void faultyStarterFileIsRefused();
};

void TestMaintLightStarter::everyPictureIsComplete()
{
    const auto pictures = starter();
    QVERIFY(pictures.size() >= 30);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const StarterPicture &p = pictures[i];
        QCOMPARE(p.record, static_cast<long>(i + 1));
        QVERIFY2(!p.hint.trimmed().isEmpty() && !p.text.trimmed().isEmpty() && !p.fogSignal.trimmed().isEmpty(),
                 qPrintable(QString::number(p.record)));
        for (const QString &text : {p.hint, p.text, p.fogSignal})
            QVERIFY2(TitleCase(text) && text.size() <= 255, qPrintable(text));
        QVERIFY(!p.lights.empty());
    }
}

void TestMaintLightStarter::lightsAreTheEditorsInsideTheDesignSpace()
{
    std::set<long> steady;
    for (const LightColourChoice &c : LightColourChoices)
        if (c.colour != FlashMarker)
            steady.insert(c.colour);
    for (const StarterPicture &p : starter()) {
        for (const LightLine &light : p.lights) {
            const QString where = QString("picture %1 light at %2,%3").arg(p.record).arg(light.x).arg(light.y);
            // A flashing light is stored yellow with the flag, as the editor stores "Yellow Flash".
            QVERIFY2(light.flash ? light.colour == 65535 : steady.count(light.colour) == 1, qPrintable(where));
            QVERIFY2(light.size == 100 || light.size == 40, qPrintable(where));
            QVERIFY2(light.x - light.size >= 0 && light.x + light.size <= 6000, qPrintable(where));
            QVERIFY2(light.y - light.size >= 0 && light.y + light.size <= 3000, qPrintable(where));
        }
    }
}

void TestMaintLightStarter::alternativesNameOtherPictures()
{
    const auto pictures = starter();
    std::set<long> records;
    for (const StarterPicture &p : pictures)
        records.insert(p.record);
    for (const StarterPicture &p : pictures) {
        const QString which = QString::number(p.record);
        QVERIFY2(p.alternatives.size() >= 3 && p.alternatives.size() <= 5, qPrintable(which));
        const std::set<long> distinct(p.alternatives.begin(), p.alternatives.end());
        QVERIFY2(distinct.size() == p.alternatives.size(), qPrintable(which));
        QVERIFY2(!distinct.count(p.record), qPrintable(which));
        for (long other : p.alternatives)
            QVERIFY2(records.count(other), qPrintable(which + " offers " + QString::number(other)));
    }
}

// The night scene sends picture 16 across to the right and 22 back to the
// left: the same vessel seen from her starboard side, then from her port side.
void TestMaintLightStarter::nightScenePicturesCrossBothWays()
{
    const auto pictures = starter();
    QVERIFY(pictures.size() >= 22);
    const StarterPicture &right = pictures[15];
    const StarterPicture &left = pictures[21];
    QCOMPARE(right.record, 16L);
    QCOMPARE(left.record, 22L);
    QCOMPARE(right.direction, 2);
    QCOMPARE(left.direction, 4);
    QVERIFY(right.text.contains("Power-Driven") && right.text.endsWith("Seen From Starboard"));
    QCOMPARE(QString(left.text).replace("From Port", "From Starboard"), right.text);
    const auto r = countsOf(right);
    const auto l = countsOf(left);
    QCOMPARE(r, (std::array<int, 5>{2, 0, 1, 0, 0}));
    QCOMPARE(l, (std::array<int, 5>{2, 1, 0, 0, 0}));
    // Heading right her forward, lower masthead light is on the right; heading
    // left it is on the left.
    auto forwardIsRight = [](const StarterPicture &p) {
        const LightLine *low = nullptr;
        const LightLine *high = nullptr;
        for (const LightLine &light : p.lights) {
            if (colourWord(light) != "white")
                continue;
            if (!low || light.y > low->y)
                low = &light;
            if (!high || light.y < high->y)
                high = &light;
        }
        return low->x > high->x;
    };
    QVERIFY(forwardIsRight(right));
    QVERIFY(!forwardIsRight(left));
}

void TestMaintLightStarter::everyPictureAgreesWithTheRegulations()
{
    const Regulations table = readRegulations();
    QVERIFY(!table.byAnswer.empty());
    std::set<QString> used;
    for (const StarterPicture &p : starter()) {
        const auto row = table.byAnswer.find(p.text);
        QVERIFY2(row != table.byAnswer.end(), qPrintable("no regulation for: " + p.text));
        const Regulation &r = row->second;
        used.insert(p.text);
        QVERIFY2(countsOf(p) == r.counts, qPrintable(p.text));
        QVERIFY2(verticalLinesOf(p) == r.vertical,
                 qPrintable(p.text + ": " + verticalLinesOf(p).join("; ") + " against " + r.vertical.join("; ")));
        const auto fog = table.fogByRule.find(r.fogRule);
        QVERIFY2(fog != table.fogByRule.end(), qPrintable(r.fogRule));
        QVERIFY2(p.fogSignal == fog->second, qPrintable(p.text));
    }
    QCOMPARE(used.size(), table.byAnswer.size());
}

// A wrong choice that shows the same lights in the same lines would be right
// as well: every offered alternative differs in how it looks.
void TestMaintLightStarter::wrongAlternativesLookDifferent()
{
    const auto pictures = starter();
    for (const StarterPicture &p : pictures) {
        for (long other : p.alternatives) {
            const StarterPicture &o = pictures[static_cast<size_t>(other - 1)];
            QVERIFY2(appearanceOf(p) != appearanceOf(o),
                     qPrintable(QString("%1 and %2 look alike").arg(p.record).arg(other)));
        }
    }
}

// Two pictures a learner cannot tell apart would teach two answers for one
// sight: pictures that look alike have one answer, so there is only one.
void TestMaintLightStarter::noTwoPicturesLookAlike()
{
    const auto pictures = starter();
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            QVERIFY2(appearanceOf(pictures[i]) != appearanceOf(pictures[j]),
                     qPrintable(QString("%1 and %2 look alike: %3")
                                    .arg(pictures[i].record)
                                    .arg(pictures[j].record)
                                    .arg(appearanceOf(pictures[i]))));
}

// A tow's masthead lights in one vertical line and the after masthead light
// of a vessel of 50 metres or more read apart where Annex I puts them: the
// after light higher above the forward one than the lights of a vertical
// line stand apart. Nudged a little aside, it reads as a third in the line.
void TestMaintLightStarter::nudgedLightsLookAlike_data()
{
    const QString sidelights = "Light: Green, Large, 2600, 1900\nLight: Red, Large, 3400, 1900\n";
    const QString towOverTwoHundred = "Direction: Still\nLight: White, Large, 3000, 600\n"
                                      "Light: White, Large, 3000, 900\nLight: White, Large, 3000, 1200\n" +
                                      sidelights;
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("alike");
    QTest::addRow("after-light-nudged-aside")
        << towOverTwoHundred
        << "Direction: Still\nLight: White, Large, 3120, 500\nLight: White, Large, 2950, 900\n"
           "Light: White, Large, 2950, 1200\n" +
               sidelights
        << true;
    QTest::addRow("after-light-well-above-the-line")
        << towOverTwoHundred
        << "Direction: Still\nLight: White, Large, 3120, 500\nLight: White, Large, 2950, 1200\n"
           "Light: White, Large, 2950, 1500\n" +
               sidelights
        << false;
    QTest::addRow("seen-moving-another-way")
        << towOverTwoHundred << QString(towOverTwoHundred).replace("Still", "Right") << false;
}

void TestMaintLightStarter::nudgedLightsLookAlike()
{
    QFETCH(QString, picture);
    QFETCH(QString, other);
    QFETCH(bool, alike);
    QCOMPARE(alikeAtAGlance(pictureOf(picture), pictureOf(other)), alike);
}

// Pictures with different answers are told apart by more than a nudge.
void TestMaintLightStarter::noTwoPicturesLookAlikeAtAGlance()
{
    QStringList faults;
    const auto pictures = starter();
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            if (pictures[i].text != pictures[j].text && alikeAtAGlance(pictures[i], pictures[j]))
                faults << QString("%1 and %2").arg(pictures[i].record).arg(pictures[j].record);
    QVERIFY2(faults.isEmpty(), qPrintable("alike at a glance: " + faults.join(", ")));
}

void TestMaintLightStarter::alikePicturesAnswerAlike()
{
    const QStringList faults = AlikeButAnsweredApart(starter(), drawnRowsOf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestMaintLightStarter::noWrongChoiceIsAlsoRight()
{
    const auto pictures = starter();
    const QStringList faults = OwnAnswersOffered(pictures) + TrueAnswersOffered(pictures, mayAlsoBeTrue);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Pairs from the rules: what a picture adds to an offered one may leave the
// offered answer true (an added signal) or make it false (added sidelights,
// an added masthead light, the lights arranged otherwise).
void TestMaintLightStarter::answerMayBeTrueOfMoreLights_data()
{
    const QString sidelights = "Light: Green, Large, 2700, 2000\nLight: Red, Large, 3300, 2000\n";
    const QString masthead = "Light: White, Large, 3000, 1000\n";
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("alsoTrue");

    QTest::addRow("red-over-green-over-sailing-lights")
        << "Direction: Still\nLight: Red, Large, 3000, 500\nLight: Green, Large, 3000, 800\n" + sidelights
        << "Direction: Still\n" + sidelights << true;
    QTest::addRow("flashing-yellow-over-power-driven")
        << "Direction: Still\nLight: Yellow Flash, Large, 3000, 1300\n" + masthead + sidelights
        << "Direction: Still\n" + masthead + sidelights << true;
    QTest::addRow("restricted-at-anchor-is-at-anchor")
        << "Direction: Still\nLight: Red, Large, 3000, 700\nLight: White, Large, 3000, 1000\n"
           "Light: Red, Large, 3000, 1300\nLight: White, Large, 4400, 1300\nLight: White, Large, 1600, 1700\n"
        << "Direction: Still\nLight: White, Large, 4400, 1200\nLight: White, Large, 1600, 1600\n"
        << true;
    QTest::addRow("sidelights-say-making-way")
        << "Direction: Still\nLight: Green, Large, 3000, 800\nLight: White, Large, 3000, 1100\n" + sidelights
        << "Direction: Still\nLight: Green, Large, 3000, 800\nLight: White, Large, 3000, 1100\n"
        << false;
    QTest::addRow("masthead-light-says-not-sailing")
        << "Direction: Still\n" + masthead + sidelights << "Direction: Still\n" + sidelights << false;
    QTest::addRow("flashing-light-not-shown")
        << "Direction: Still\n" + masthead + sidelights
        << "Direction: Still\nLight: Yellow Flash, Large, 3000, 1300\n" + masthead + sidelights << false;
    QTest::addRow("seen-another-way")
        << "Direction: Right\nLight: Red, Large, 3000, 700\nLight: Red, Large, 3000, 1000\n"
           "Light: Green, Large, 3400, 1900\n"
        << "Direction: Still\nLight: Green, Large, 3400, 1900\n"
        << false;
    QTest::addRow("two-pairs-abreast-not-one-ahead")
        << "Direction: Still\nLight: Green, Large, 2150, 1800\nLight: Red, Large, 2650, 1800\n"
           "Light: Green, Large, 3150, 1800\nLight: Red, Large, 3650, 1800\n"
        << "Direction: Still\nLight: Green, Large, 2750, 1700\nLight: Red, Large, 3250, 1700\n"
           "Light: Green, Large, 2300, 2200\nLight: Red, Large, 3700, 2200\n"
        << false;
}

void TestMaintLightStarter::answerMayBeTrueOfMoreLights()
{
    QFETCH(QString, picture);
    QFETCH(QString, offered);
    QFETCH(bool, alsoTrue);

    QCOMPARE(mayAlsoBeTrue(pictureOf(picture), pictureOf(offered)), alsoTrue);
}

void TestMaintLightStarter::everyLinkLeadsToAPictureAndBack()
{
    const QStringList faults = StarterLinkFaults(1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestMaintLightStarter::movingPicturesHeadTheWayTheyAreSeen()
{
    for (const StarterPicture &p : starter()) {
        const bool moving =
            !p.text.contains("At Anchor") && !p.text.contains("Aground") && !p.text.contains("Not Making Way");
        int expected = 0;
        if (moving && p.text.contains("Seen From Starboard"))
            expected = 2;
        else if (moving && p.text.contains("Seen From Port"))
            expected = 4;
        QVERIFY2(p.direction == expected, qPrintable(p.text));
    }
}

// The vessels an examiner shows from every side: a learner meets each of
// them from ahead, from either side and from astern, as her lights show her
// there.
void TestMaintLightStarter::vesselIsSeenFromEveryAspect_data()
{
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<QStringList>("aspects");
    const QStringList sides{"Ahead", "Port", "Starboard"};
    QTest::addRow("trawler-under-50-metres") << "Engaged In Trawling, Under 50 Metres, Making Way" << sides;
    QTest::addRow("trawler-from-astern") << "Engaged In Trawling, Making Way" << QStringList{"Astern"};
    QTest::addRow("constrained-by-her-draught") << "Constrained By Her Draught" << sides + QStringList{"Astern"};
    QTest::addRow("mine-clearance") << "Engaged In Mine Clearance" << sides + QStringList{"Astern"};
    QTest::addRow("under-sail-and-machinery") << "Under Sail Also Propelled By Machinery" << QStringList{"Ahead"};
    QTest::addRow("sailing-with-a-masthead-tricolour")
        << "With A Tricolour Lantern At The Masthead" << sides + QStringList{"Astern"};
}

void TestMaintLightStarter::vesselIsSeenFromEveryAspect()
{
    QFETCH(QString, vessel);
    QFETCH(QStringList, aspects);
    const auto pictures = starter();
    for (const QString &aspect : aspects) {
        const bool seen = std::any_of(pictures.begin(), pictures.end(), [&](const StarterPicture &p) {
            return p.text.contains(vessel) && p.text.endsWith("Seen From " + aspect);
        });
        QVERIFY2(seen, qPrintable(QString("no picture of a vessel %1, seen from %2").arg(vessel, aspect.toLower())));
    }
}

// Lights an examiner asks about that no other picture shows.
void TestMaintLightStarter::situationAnExamAsksHasAPicture_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addRow("fishing-other-than-trawling-stopped-without-long-gear")
        << "Vessel Engaged In Fishing Other Than Trawling, Not Making Way, Without Gear Extending More Than 150 Metres";
    QTest::addRow("pilot-vessel-of-50-metres-or-more-at-anchor")
        << "Pilot Vessel On Pilotage Duty, 50 Metres Or More, At Anchor";
}

void TestMaintLightStarter::situationAnExamAsksHasAPicture()
{
    QFETCH(QString, answer);
    const auto pictures = starter();
    QVERIFY2(std::any_of(pictures.begin(), pictures.end(),
                         [&](const StarterPicture &p) { return p.text.startsWith(answer); }),
             qPrintable("no picture of: " + answer));
}

// Two anchor lights are shown by a vessel of 50 metres or more (Rule
// 30(a)); one alone, where best seen, by a smaller one (Rule 30(b)): every
// answer under either paragraph says the length its lights tell.
void TestMaintLightStarter::lengthTheAnchorLightsTellIsNamed_data()
{
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<QString>("length");
    QTest::addRow("two-anchor-lights") << "30(a)" << "50 Metres Or More";
    QTest::addRow("one-anchor-light") << "30(b)" << "Under 50 Metres";
}

void TestMaintLightStarter::lengthTheAnchorLightsTellIsNamed()
{
    QFETCH(QString, paragraph);
    QFETCH(QString, length);
    QStringList faults;
    int pictures = 0;
    for (const QStringList &row : RegulationRows("data/lights-regulations.txt")) {
        const QStringList rules = row.value(1).split(", ");
        if (std::none_of(rules.begin(), rules.end(), [&](const QString &r) { return r.startsWith(paragraph); }))
            continue;
        ++pictures;
        if (!row[0].contains(length))
            faults << row[0];
    }
    QVERIFY(pictures >= 2);
    QVERIFY2(faults.isEmpty(), qPrintable("the answer leaves her length out:\n" + faults.join('\n')));
}

// A hint helps a learner read the lights; one that names the vessel or her
// state ("Look Astern Of The Towing Vessel", "Two Anchor Lights") gives the
// answer, or half of it, away.
void TestMaintLightStarter::hintsDescribeLightsNotTheVessel()
{
    static const QRegularExpression vessel(
        "Anchor|Aground|Tow|Sail|Fishing|Trawl|Pilot|Dredg|Command|Restricted|Constrained|Power|Cushion|Seaplane|Mine");
    for (const StarterPicture &p : starter())
        QVERIFY2(!vessel.match(p.hint).hasMatch(), qPrintable(QString("%1: %2").arg(p.record).arg(p.hint)));
}

// Two lights whose discs touch are one lantern showing two colours, as a
// sailing vessel's tricolour seen from ahead: drawn small, they make one dot
// a few pixels across in which neither colour can be told.
void TestMaintLightStarter::lanternOfTwoColoursIsDrawnLarge()
{
    for (const StarterPicture &p : starter()) {
        for (size_t i = 0; i < p.lights.size(); ++i) {
            for (size_t j = i + 1; j < p.lights.size(); ++j) {
                const LightLine &a = p.lights[i];
                const LightLine &b = p.lights[j];
                const bool touching = std::hypot(a.x - b.x, a.y - b.y) <= a.size + b.size;
                QVERIFY2(!touching || (a.size >= 100 && b.size >= 100),
                         qPrintable(QString("%1: lights at %2,%3 and %4,%5").arg(p.record).arg(a.x).arg(a.y).arg(b.x).arg(b.y)));
            }
        }
    }
}

// A flashing light flashes 120 times a minute or more (Rule 21(f)): each
// picture drawn at its design size as the quiz draws it, its flash ticked at
// the quiz's interval for a minute and every flashing light counted from the
// frames, so one that a later light covers counts none.
void TestMaintLightStarter::flashingLightsFlashAtTheRulesRate()
{
    Twips::SetTwipsPerPixel(15, 15);
    int flashingLights = 0;
    for (const StarterPicture &p : starter()) {
        DrawingSurface display(QSize(Twips::ToPixelsX(6000), Twips::ToPixelsY(3000)));
        display.SetBackColor(Colours::Black);
        std::vector<DrawnLight> drawn;
        for (const LightLine &light : p.lights)
            DrawLight(display, light, 1.0, drawn);
        bool flashOn = false;
        for (const LightLine &light : p.lights) {
            if (!light.flash)
                continue;
            const int x = Twips::ToPixelsX(light.x);
            const int y = Twips::ToPixelsY(light.y);
            const int flashes = FlashesInAMinute(
                FlashInterval, [&] { FlashTick(display, drawn, flashOn); },
                [&] { return display.PixelColour(x, y) == FlashYellow; });
            QVERIFY2(flashes >= 120, qPrintable(QString("picture %1: the light at %2,%3 flashes %4 times a minute")
                                                    .arg(p.record)
                                                    .arg(light.x)
                                                    .arg(light.y)
                                                    .arg(flashes)));
            ++flashingLights;
        }
    }
    QVERIFY(flashingLights > 0);
}

void TestMaintLightStarter::loadedWholeIntoANewDatabase()
{
    QTemporaryDir dir;
    const QString starterDir = dir.filePath("starter");
    QVERIFY(QDir().mkpath(starterDir));
    QVERIFY(QFile::copy(SourceFile("data/starter/pictures.lights"), starterDir + "/pictures.lights"));
    const QString path = dir.filePath("CALVOREN.MDB");
    CreateDatabase(path, TestSchemaFile(), starterDir, {{"lights", LoadStarterLights}});

    const auto pictures = starter();
    auto db = Database::OpenDatabase(path);
    QCOMPARE(CountRows(*db, "Select Count(*) As N From LIGHTHEAD"), static_cast<long>(pictures.size()));
    for (const StarterPicture &p : pictures) {
        Recordset head = db->OpenRecordset("LIGHTHEAD");
        head.Index("PRIMARY");
        head.Seek("=", static_cast<qlonglong>(p.record));
        QVERIFY(!head.NoMatch());
        QCOMPARE(head.TextValue("HINT"), p.hint);
        QCOMPARE(head.TextValue("TEXT"), p.text);
        QCOMPARE(head.TextValue("FOGSIGNAL"), p.fogSignal);
        QCOMPARE(head.LongValue("DIRECTION"), static_cast<long>(p.direction));
        head.Close();

        Recordset lines = db->OpenRecordset("LIGHTLINE");
        lines.Index("ALTERNATE");
        lines.Seek("=", static_cast<qlonglong>(p.record));
        for (const LightLine &light : p.lights) {
            QVERIFY(!lines.Eof());
            QCOMPARE(lines.LongValue("HEADER"), p.record);
            QCOMPARE(lines.LongValue("COLOUR"), light.colour);
            QCOMPARE(lines.BoolValue("FLASH"), light.flash);
            QCOMPARE(lines.DoubleValue("XPOS"), light.x);
            QCOMPARE(lines.DoubleValue("YPOS"), light.y);
            QCOMPARE(lines.DoubleValue("SIZE"), light.size);
            lines.MoveNext();
        }
        QVERIFY(lines.Eof() || lines.LongValue("HEADER") != p.record);
        lines.Close();

        // The picture's own row first, then the others by number.
        Recordset set = db->OpenRecordset("ALTERNATIVES");
        set.Index("HEADTYPE");
        set.Seek("=", 1, static_cast<qlonglong>(p.record));
        std::vector<long> others(p.alternatives);
        std::sort(others.begin(), others.end());
        others.insert(others.begin(), p.record);
        for (size_t i = 0; i < others.size(); ++i) {
            QVERIFY(!set.Eof());
            QCOMPARE(set.LongValue("RECORDONE"), p.record);
            QCOMPARE(set.LongValue("RECORDTWO"), others[i]);
            QCOMPARE(set.LongValue("ANSWER"), i == 0 ? -1L : 0L);
            set.MoveNext();
        }
        QVERIFY(set.Eof() || set.LongValue("RECORDONE") != p.record);
        set.Close();
    }
    db->Close();
}

// The build's own tool, given the repository's schema and starter folder.
void TestMaintLightStarter::buildToolLoadsTheStarterFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CALVOREN.MDB");
    QProcess tool;
    tool.start(MKDB_PATH, {path, TestSchemaFile(), SourceFile("data/starter")});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);

    auto db = Database::OpenDatabase(path);
    QCOMPARE(CountRows(*db, "Select Count(*) As N From LIGHTHEAD"), static_cast<long>(starter().size()));
    QVERIFY(CountRows(*db, "Select Count(*) As N From LIGHTLINE Where HEADER = 16") > 0);
    QVERIFY(CountRows(*db, "Select Count(*) As N From LIGHTLINE Where HEADER = 22") > 0);
    db->Close();
}

void TestMaintLightStarter::faultyStarterFileIsRefused_data()
{
    const QString good = "Record: 1\nHint: H\nText: T\nFog Signal: F\nDirection: Still\nLight: Red, Large, 100, 100\n";
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("complaint");

    QTest::addRow("colour-the-editor-lacks") << QString(good).replace("Red,", "Purple,") << "line 6";
    QTest::addRow("size-the-editor-lacks") << QString(good).replace("Large", "Huge") << "line 6";
    QTest::addRow("position-not-a-number") << QString(good).replace("100, 100", "100, abc") << "line 6";
    QTest::addRow("unknown-name") << good + "Colour: Red\n"
                                  << "line 7";
    QTest::addRow("direction-unknown") << QString(good).replace("Still", "Sideways") << "line 5";
    QTest::addRow("fog-signal-missing") << QString(good).remove("Fog Signal: F\n") << "line 1";
    QTest::addRow("no-light") << QString(good).remove("Light: Red, Large, 100, 100\n") << "line 1";
    QTest::addRow("numbering-not-from-one") << QString(good).replace("Record: 1", "Record: 2") << "line 1";
    QTest::addRow("alternative-missing") << good + "Alternatives: 7\n"
                                         << "line 1";
}

void TestMaintLightStarter::faultyStarterFileIsRefused()
{
    QFETCH(QString, content);
    QFETCH(QString, complaint);

    QTemporaryDir dir;
    const QString starterDir = dir.filePath("starter");
    QVERIFY(QDir().mkpath(starterDir));
    QFile f(starterDir + "/pictures.lights");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content.toUtf8());
    f.close();
    const QString path = dir.filePath("CALVOREN.MDB");

    try {
        CreateDatabase(path, TestSchemaFile(), starterDir, {{"lights", LoadStarterLights}});
        QFAIL("the faulty file was loaded");
    } catch (const DbError &e) {
        QVERIFY2(e.Description().contains(complaint), qPrintable(e.Description()));
    }
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestMaintLightStarter)
#include "tst_maintlightstarter.moc"
