// The shape renderer in the editor: the element box each kind gives its
// element picture, a window of the editor, and what it draws there; fills
// kept inside their outlines.

#include "ProgramState.h"
#include "ShapeProbes.h"

#include "platform/graphics/Twips.h"
#include "quiz/MaintForm.h"
#include "silhouettes/ElementShape.h"
#include "silhouettes/ShapeKinds.h"

#include <QTest>

#include <memory>

using namespace ShapeProbes;

namespace {
// An element picture as the editor makes it from its template.
std::unique_ptr<MaintElement> NewElement(int kind, int s)
{
    auto element = std::make_unique<MaintElement>();
    element->SetSize(400, 400);
    element->SetBackColor(White);
    element->SetFillColor(Black);
    DrawNewElement(*element, kind, s);
    return element;
}
} // namespace

class TestDrawShapeEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        Twips::SetScreenSize(1024 * 15, 768 * 15);
    }
    void cleanup() { ResetProgramState(); }

    // Element boxes in multiples of s, s' = s x 1.6 for the side and fishing
    // vessels; the cones keep the template's 400 x 400.
    void elementBoxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("s");
        QTest::addColumn<QSize>("box");
        QTest::addRow("large-mast-8s-by-18s") << 0 << 150 << QSize(1200, 2700);
        QTest::addRow("small-ball-3s") << 1 << 80 << QSize(240, 240);
        QTest::addRow("large-cone-up-keeps-template") << 2 << 150 << QSize(400, 400);
        QTest::addRow("small-cone-down-keeps-template") << 3 << 80 << QSize(400, 400);
        QTest::addRow("medium-diamond-3s") << 4 << 120 << QSize(360, 360);
        QTest::addRow("large-cylinder-2s-by-6s") << 5 << 150 << QSize(300, 900);
        QTest::addRow("medium-vertical-s-by-8s") << 6 << 120 << QSize(120, 960);
        QTest::addRow("small-horizontal-8s-by-s") << 7 << 80 << QSize(640, 80);
        QTest::addRow("large-head-on-vessel") << 8 << 150 << QSize(3000, 1500);
        QTest::addRow("large-side-vessel") << 9 << 150 << QSize(5760, 4320);
        QTest::addRow("medium-side-vessel") << 9 << 120 << QSize(4608, 3456);
        QTest::addRow("small-side-vessel") << 9 << 80 << QSize(3072, 2304);
        QTest::addRow("medium-head-on-barge") << 10 << 120 << QSize(1200, 720);
        QTest::addRow("small-side-barge") << 11 << 80 << QSize(1600, 480);
        QTest::addRow("large-fishing-vessel") << 12 << 150 << QSize(5280, 2880);
        QTest::addRow("medium-fishing-vessel") << 12 << 120 << QSize(4224, 2304);
        QTest::addRow("small-fishing-vessel") << 12 << 80 << QSize(2816, 1536);
        QTest::addRow("medium-sailing-vessel") << 13 << 120 << QSize(2640, 2880);
        QTest::addRow("no-kind-stays-blank-template") << 14 << 150 << QSize(400, 400);
        QTest::addRow("negative-kind-stays-blank-template") << -1 << 150 << QSize(400, 400);
    }
    void elementBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, s);
        QFETCH(QSize, box);
        const auto element = NewElement(kind, s);
        QCOMPARE(QSizeF(element->Width(), element->Height()), QSizeF(box));
        QCOMPARE(element->size(), QSize(Twips::ToPixelsX(box.width()), Twips::ToPixelsY(box.height())));
        if (!IsShapeKind(kind))
            QVERIFY(AllWhite(*element));
    }

    // What the editor draws on a new element picture, probed at points whose
    // colour the kind's steps fix (twips of the element picture).
    void editorDrawing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("s");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<long>("colour");
        // Large mast: centre (600, 1350), cross-bar across the whole width.
        QTest::addRow("mast-cross-bar-at-left-edge") << 0 << 150 << QPoint(75, 1350) << Black;
        QTest::addRow("mast-below-centre") << 0 << 150 << QPoint(600, 2400) << Black;
        QTest::addRow("mast-runs-to-picture-bottom") << 0 << 150 << QPoint(600, 2690) << Black;
        QTest::addRow("mast-nothing-above-top") << 0 << 150 << QPoint(600, 700) << White;
        // Large ball: black through to its rim, centre (225, 225).
        QTest::addRow("ball-centre") << 1 << 150 << QPoint(225, 225) << Black;
        QTest::addRow("ball-rim-black") << 1 << 150 << QPoint(375, 225) << Black;
        QTest::addRow("ball-outside") << 1 << 150 << QPoint(420, 420) << White;
        // Large cones in 400 x 400: base 300 wide at 350 (up) or 50 (down).
        QTest::addRow("cone-up-wide-near-base") << 2 << 150 << QPoint(300, 320) << Black;
        QTest::addRow("cone-up-narrow-near-top") << 2 << 150 << QPoint(300, 80) << White;
        QTest::addRow("cone-down-narrow-near-bottom") << 3 << 150 << QPoint(300, 320) << White;
        QTest::addRow("cone-down-wide-near-top") << 3 << 150 << QPoint(300, 80) << Black;
        QTest::addRow("small-cone-inside") << 2 << 80 << QPoint(200, 230) << Black;
        QTest::addRow("small-cone-corner") << 2 << 80 << QPoint(10, 10) << White;
        // Editor diamond is square: at 60 twips above its top it is white.
        QTest::addRow("diamond-centre") << 4 << 150 << QPoint(225, 225) << Black;
        QTest::addRow("diamond-square-not-taller") << 4 << 150 << QPoint(225, 30) << White;
        // Large cylinder: centre (150, 450), face ellipse at 150, corner dots at 750.
        QTest::addRow("cylinder-body") << 5 << 150 << QPoint(150, 600) << Black;
        QTest::addRow("cylinder-top-face") << 5 << 150 << QPoint(150, 150) << LightGrey;
        QTest::addRow("cylinder-bottom-left-dot") << 5 << 150 << QPoint(0, 750) << LightGrey;
        QTest::addRow("cylinder-above-face") << 5 << 150 << QPoint(150, 30) << White;
        QTest::addRow("vertical-bar") << 6 << 150 << QPoint(75, 600) << Black;
        QTest::addRow("vertical-bar-ends-at-2s") << 6 << 150 << QPoint(75, 200) << White;
        QTest::addRow("horizontal-bar") << 7 << 150 << QPoint(600, 75) << Black;
        QTest::addRow("horizontal-bar-ends-at-2s") << 7 << 150 << QPoint(200, 75) << White;
        // Small head-on vessel: centre (800, 400).
        QTest::addRow("head-on-hull") << 8 << 80 << QPoint(1100, 560) << LightGrey;
        QTest::addRow("head-on-superstructure") << 8 << 80 << QPoint(800, 280) << LightGrey;
        QTest::addRow("head-on-sky") << 8 << 80 << QPoint(200, 200) << White;
        // Large side vessel: s' 240, centre (2880, 2160), deck at 2160.
        QTest::addRow("side-vessel-hull-filled") << 9 << 150 << QPoint(2880, 2520) << LightGrey;
        QTest::addRow("side-vessel-hull-far-end") << 9 << 150 << QPoint(5000, 2300) << LightGrey;
        QTest::addRow("side-vessel-superstructure") << 9 << 150 << QPoint(1500, 1900) << LightGrey;
        QTest::addRow("side-vessel-below-hull") << 9 << 150 << QPoint(2880, 3500) << White;
        QTest::addRow("side-vessel-sky-right") << 9 << 150 << QPoint(4000, 2000) << White;
        QTest::addRow("head-on-barge") << 10 << 120 << QPoint(600, 360) << LightGrey;
        QTest::addRow("head-on-barge-beside") << 10 << 120 << QPoint(60, 360) << White;
        // The editor's side barge is 18s long in a box of 20s.
        QTest::addRow("side-barge-reaches-9s") << 11 << 150 << QPoint(225, 450) << LightGrey;
        QTest::addRow("side-barge-not-10s") << 11 << 150 << QPoint(60, 450) << White;
        // Large fishing vessel: s' 240, centre (2640, 1440).
        QTest::addRow("fishing-hull") << 12 << 150 << QPoint(2640, 2000) << LightGrey;
        QTest::addRow("fishing-deckhouse") << 12 << 150 << QPoint(3000, 1100) << LightGrey;
        QTest::addRow("fishing-under-the-stay-unfilled") << 12 << 150 << QPoint(1500, 1100) << White;
        QTest::addRow("fishing-sky") << 12 << 150 << QPoint(1000, 500) << White;
        // Small sailing vessel: centre (880, 960); sails are outlines only.
        QTest::addRow("sailing-hull") << 13 << 80 << QPoint(880, 1280) << LightGrey;
        QTest::addRow("sailing-left-sail-unfilled") << 13 << 80 << QPoint(560, 720) << White;
        QTest::addRow("sailing-right-sail-unfilled") << 13 << 80 << QPoint(1120, 693) << White;
    }
    void editorDrawing()
    {
        QFETCH(int, kind);
        QFETCH(int, s);
        QFETCH(QPoint, probe);
        QFETCH(long, colour);
        const auto element = NewElement(kind, s);
        QCOMPARE(At(*element, probe.x(), probe.y()), colour);
    }

    // Every flood fill stays inside its outline on the element picture too:
    // its corners stay white, at every size and screen resolution.
    void fillsStayInside_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("twipsPerPixel");
        for (int tpp : {10, 12, 15, 20})
            for (int kind : FilledKinds)
                for (int s : {80, 120, 150})
                    QTest::addRow("editor-%s-%d-at-%d", ShapeKindTexts[kind], s, tpp) << kind << s << tpp;
    }
    void fillsStayInside()
    {
        QFETCH(int, kind);
        QFETCH(int, s);
        QFETCH(int, twipsPerPixel);
        Twips::SetTwipsPerPixel(twipsPerPixel, twipsPerPixel);
        const auto element = NewElement(kind, s);
        QVERIFY(CornersWhite(*element));
    }

    // The side vessel's right end lies on the element picture's right edge;
    // the hull still fills and the picture around it stays white.
    void sideVesselAtPictureEdge()
    {
        for (int s : {80, 120, 150}) {
            const auto element = NewElement(9, s);
            const int u = EnlargedUnit(s).Value();
            QCOMPARE(element->Width(), float(24 * u));
            // Centre (12s', 9s'); one s' below the deck the hull reaches past 19s'.
            QCOMPARE(At(*element, 19 * u, 10 * u), LightGrey);
            QCOMPARE(At(*element, 24 * u - 20, 17 * u), White);
            QCOMPARE(At(*element, 24 * u - 20, 3 * u), White);
        }
    }
};

QTEST_MAIN(TestDrawShapeEditor)
#include "tst_drawshape_editor.moc"
