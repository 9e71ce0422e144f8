// What a collision picture is made of, without drawing: the kind and size
// lists, the element's tag, the hint split from its rule, and where a stored
// element lands on the quiz picture.

#include "ProgramState.h"

#include "collisions/draw/ColKinds.h"
#include "collisions/draw/ColRows.h"

#include <QTest>

#include "data/Database.h"

// Checks the parts of a collision picture that need no window: the kind texts and size units, the
// tag written as size, backslash and kind, the split of the stored hint at its first tilde, and
// how a stored row becomes a placement at a scale factor. Each data slot fills a table of named
// columns that its check fetches by name. The placement checks give worked rounding cases, and the
// overflow checks pin which values must throw instead of wrapping.
class TestColKinds : public QObject
{
    Q_OBJECT

private slots:
    // The program state is reset both before and after each slot, so no slot sees globals left by
    // an earlier one.
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    // The list texts exactly as the editor shows them, by kind number.
    void kindTexts()
    {
        // The position in this list is the kind number, from Mast at 0 to Channel at 18, and the
        // texts must match letter for letter as stored.
        const QStringList expected{"Mast",
                                   "Ball",
                                   "Cone Up",
                                   "Cone Down",
                                   "Diamond",
                                   "Cylinder",
                                   "Vertical",
                                   "Horizontal",
                                   "Head On Vessel",
                                   "Side Vessel Starboard",
                                   "Side Vessel Port",
                                   "Head On Barge",
                                   "Side Barge",
                                   "Fishing Vessel Startboard",
                                   "Fishing Vessel Port",
                                   "Sailing Vessel Startboard",
                                   "Sailing Vessel Port",
                                   "Fog",
                                   "Channel"};
        QStringList texts;
        for (const char *text : CollisionKindTexts)
            texts << QString::fromLatin1(text);
        QCOMPARE(texts, expected);
        // These two checks tie the list order to the enum: the last text is Channel, 18, and the
        // fishing vessel text at index 13 matches FishingVesselStarboard.
        QCOMPARE(int(Channel), 18);
        QCOMPARE(int(FishingVesselStarboard), 13);
    }

    // Four sizes from largest to smallest, each holding its unit in twips: 150, 120, 80 and 40.
    void sizes()
    {
        QCOMPARE(QString(ColSizeChoices[0].text), QString("Large"));
        QCOMPARE(ColSizeChoices[0].unit, 150L);
        QCOMPARE(QString(ColSizeChoices[1].text), QString("Medium"));
        QCOMPARE(ColSizeChoices[1].unit, 120L);
        QCOMPARE(QString(ColSizeChoices[2].text), QString("Small"));
        QCOMPARE(ColSizeChoices[2].unit, 80L);
        QCOMPARE(QString(ColSizeChoices[3].text), QString("Very Small"));
        QCOMPARE(ColSizeChoices[3].unit, 40L);
    }

    // The tag is written as size, backslash, kind and read back the same way.
    void tagWrittenAndRead_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addRow("large-fog") << 150 << 17 << "150\\17";
        QTest::addRow("very-small-mast") << 40 << 0 << "40\\0";
        QTest::addRow("medium-channel") << 120 << 18 << "120\\18";
        QTest::addRow("small-side-vessel-port") << 80 << 10 << "80\\10";
    }
    void tagWrittenAndRead()
    {
        QFETCH(int, size);
        QFETCH(int, kind);
        QFETCH(QString, tag);
        QCOMPARE(FormatElementTag(size, kind), tag);
        // The parser returns doubles, so a round trip such as 150 and 17 to "150\17" reads back as
        // 150.0 and 17.0.
        const ElementTag read = ParseColTag(tag);
        QCOMPARE(read.size, double(size));
        QCOMPARE(read.kind, double(kind));
    }

    // Each part reads as the number it begins with; no number reads 0.
    void tagPartsReadAsLeadingNumbers_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("kind");
        // Only the first backslash parts size from kind, so the kind part here is "17\3", whose
        // leading number is 17.
        QTest::addRow("second-backslash-ends-kind") << "150\\17\\3" << 150.0 << 17.0;
        QTest::addRow("fraction") << "40.5\\2.5" << 40.5 << 2.5;
        QTest::addRow("trailing-letters") << "80px\\4x" << 80.0 << 4.0;
        QTest::addRow("no-number") << "abc\\" << 0.0 << 0.0;
        QTest::addRow("negative-kind") << "40\\-1" << 40.0 << -1.0;
        // With no backslash the whole tag counts as the kind, and the size reads 0.
        QTest::addRow("no-backslash-read-whole-as-kind") << "17" << 0.0 << 17.0;
    }
    void tagPartsReadAsLeadingNumbers()
    {
        QFETCH(QString, tag);
        const ElementTag read = ParseColTag(tag);
        QTEST(read.size, "size");
        QTEST(read.kind, "kind");
    }

    // The hint stands before the first "~", the rule after it.
    void hintSplitFromRule_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("rule");
        QTest::addRow("hint-and-rule") << "Who gives way?~Rule 15" << "Who gives way?" << "Rule 15";
        QTest::addRow("no-tilde-no-rule") << "Look at the shapes" << "Look at the shapes" << "";
        QTest::addRow("leading-tilde-empty-hint") << "~Rule 12" << "" << "Rule 12";
        QTest::addRow("further-tildes-stay-in-rule") << "A~B~C" << "A" << "B~C";
        QTest::addRow("trailing-tilde-empty-rule") << "A~" << "A" << "";
        // Blanks around either part are kept, not trimmed.
        QTest::addRow("blanks-kept") << " A ~ B " << " A " << " B ";
        QTest::addRow("empty") << "" << "" << "";
    }
    void hintSplitFromRule()
    {
        QFETCH(QString, stored);
        const HintAndRule parts = SplitHint(stored);
        QTEST(parts.hint, "hint");
        QTEST(parts.rule, "rule");
    }

    // Centre and unit are the nearest twips to the stored values times k,
    // halves to even; the kind is the nearest whole number.
    void placement_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("kind");
        QTest::addColumn<float>("k");
        QTest::addColumn<QList<long>>("expected"); // cx, cy, s, kind
        QTest::addRow("design-size") << 3000.0 << 1500.0 << 150.0 << 0.0 << 1.0f << QList<long>{3000, 1500, 150, 0};
        // Each value is multiplied by k and rounded halves to even: 1001 × 0.5 = 500.5 gives 500,
        // 1003 × 0.5 = 501.5 gives 502, and the unit 75 × 0.5 = 37.5 gives 38.
        QTest::addRow("half-odd-down") << 1001.0 << 1003.0 << 75.0 << 1.0 << 0.5f << QList<long>{500, 502, 38, 1};
        QTest::addRow("kind-2.5-is-2") << 0.0 << 0.0 << 40.0 << 2.5 << 1.0f << QList<long>{0, 0, 40, 2};
        QTest::addRow("kind-3.5-is-4") << 0.0 << 0.0 << 40.0 << 3.5 << 1.0f << QList<long>{0, 0, 40, 4};
        // 40 × 0.5625 is exactly 22.5, which rounds to the even 22, not 23.
        QTest::addRow("unit-22.5-is-22") << 0.0 << 0.0 << 40.0 << 9.0 << 0.5625f << QList<long>{0, 0, 22, 9};
        QTest::addRow("three-quarters") << 4000.0 << 2000.0 << 120.0 << 18.0 << 0.75f
                                        << QList<long>{3000, 1500, 90, 18};
        QTest::addRow("off-canvas-negative") << -300.0 << 3300.0 << 80.0 << 5.0 << 1.0f
                                             << QList<long>{-300, 3300, 80, 5};
        // Kind 19, one past Channel, stays 19 here; only a kind as far out as 1e12 becomes -1, the
        // value for no kind.
        QTest::addRow("kind-19-kept-for-nothing") << 0.0 << 0.0 << 40.0 << 19.0 << 1.0f << QList<long>{0, 0, 40, 19};
        QTest::addRow("kind-far-out-is-none") << 0.0 << 0.0 << 40.0 << 1e12 << 1.0f << QList<long>{0, 0, 40, -1};
    }
    void placement()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        QFETCH(double, kind);
        QFETCH(float, k);
        QFETCH(QList<long>, expected);
        // The scale factor is a float, while the row's place, size and kind are doubles.
        const ColPlacement at = PlaceColLine(ColLine{x, y, size, kind}, k);
        QCOMPARE((QList<long>{at.cx, at.cy, at.s, at.kind}), expected);
    }

    // A place or unit beyond the 32-bit range is an overflow, not a wrapped number.
    void placementOverflows_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("size");
        // 3e9 lies above the largest signed 32-bit value, about 2.147e9, and -3e9 lies below the
        // smallest, so each must raise DbError.
        QTest::addRow("x") << 3e9 << 40.0;
        QTest::addRow("unit") << 0.0 << -3e9;
    }
    void placementOverflows()
    {
        QFETCH(double, x);
        QFETCH(double, size);
        QVERIFY_THROWS_EXCEPTION(DbError, PlaceColLine(ColLine{x, 0, size, 0}, 1.0f));
    }
};

// No drawing or window is needed, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestColKinds)
#include "tst_colkinds.moc"
