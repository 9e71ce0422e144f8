// The collision renderer in the editor: each kind drawn into an element box
// of the editor, a window that the drawing sizes and in which it centres the
// element; what it draws there, and fills that stay inside their shapes.

#include "ColFigures.h"
#include "ProgramState.h"

#include "collisions/draw/ColDraw.h"
#include "collisions/draw/ColKinds.h"
#include "platform/graphics/Twips.h"
#include "quiz/MaintForm.h"

#include <QTest>

using namespace ColFigures;

namespace {
// An element box on a canvas of 6000 x 3000 twips, as the editor adds it:
// a copy of the 400 x 400 template at (100, 100), filled black.
struct EditorElement {
    QWidget canvas;
    MaintElement *box = nullptr;

    EditorElement()
    {
        canvas.resize(Twips::ToPixelsX(6000), Twips::ToPixelsY(3000));
        box = new MaintElement(&canvas);
        box->SetSize(400, 400);
        box->SetLeft(100);
        box->SetTop(100);
        box->SetBackColor(White);
        box->SetFillColor(Black);
    }

    ColDraw Add(long kind, long s)
    {
        ColDraw draw(*box, 6000, 3000, s);
        DrawColKind(draw, kind);
        return draw;
    }
};
} // namespace

class TestColDrawEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
    }
    void cleanup() { ResetProgramState(); }

    void editorBoxes_data();
    void editorBoxes();
    void editorProbes_data();
    void editorProbes();
    void editorSurroundings();
    void fillsStayInside_data();
    void fillsStayInside();
};

// Each kind sizes its element box in units of the chosen size and centres
// itself in it; the cones keep the template's 400 x 400; the fog and the
// channel cover the canvas from its corner.
void TestColDrawEditor::editorBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QPoint>("centre");
    auto row = [](const char *name, int kind, int size, QRectF box, QPoint centre) {
        QTest::addRow("%s", name) << kind << size << box << centre;
    };
    row("mast-large", Mast, 150, {100, 100, 1200, 2700}, {600, 1350});
    row("ball-medium", Ball, 120, {100, 100, 360, 360}, {180, 180});
    row("cone-up-large-keeps-template", ConeUp, 150, {100, 100, 400, 400}, {200, 200});
    row("cone-down-very-small-keeps-template", ConeDown, 40, {100, 100, 400, 400}, {200, 200});
    row("diamond-small", Diamond, 80, {100, 100, 240, 240}, {120, 120});
    row("cylinder-large", Cylinder, 150, {100, 100, 300, 900}, {150, 450});
    row("vertical-small", Vertical, 80, {100, 100, 80, 640}, {40, 320});
    row("horizontal-small", Horizontal, 80, {100, 100, 640, 80}, {320, 40});
    row("head-on-vessel-large", HeadOnVessel, 150, {100, 100, 3000, 1500}, {1500, 750});
    row("side-vessel-large", SideVesselStarboard, 150, {100, 100, 5760, 4320}, {2880, 2160});
    row("side-vessel-medium", SideVesselStarboard, 120, {100, 100, 4608, 3456}, {2304, 1728});
    row("side-vessel-small", SideVesselPort, 80, {100, 100, 3072, 2304}, {1536, 1152});
    row("side-vessel-very-small", SideVesselPort, 40, {100, 100, 1536, 1152}, {768, 576});
    row("head-on-barge-medium", HeadOnBarge, 120, {100, 100, 1200, 720}, {600, 360});
    row("side-barge-large", SideBarge, 150, {100, 100, 3000, 900}, {1500, 450});
    row("fishing-large", FishingVesselStarboard, 150, {100, 100, 5280, 2880}, {2640, 1440});
    row("fishing-medium", FishingVesselStarboard, 120, {100, 100, 4224, 2304}, {2112, 1152});
    row("fishing-small", FishingVesselPort, 80, {100, 100, 2816, 1536}, {1408, 768});
    row("fishing-very-small", FishingVesselPort, 40, {100, 100, 1408, 768}, {704, 384});
    row("sailing-large", SailingVesselStarboard, 150, {100, 100, 3300, 3600}, {1650, 1800});
    row("sailing-medium", SailingVesselStarboard, 120, {100, 100, 2640, 2880}, {1320, 1440});
    row("sailing-small", SailingVesselPort, 80, {100, 100, 1760, 1920}, {880, 960});
    row("sailing-very-small", SailingVesselPort, 40, {100, 100, 880, 960}, {440, 480});
    row("fog-very-small", Fog, 40, {0, 0, 6000, 2400}, {200, 200});
    row("fog-large", Fog, 150, {0, 0, 6000, 2400}, {200, 200});
    row("channel-very-small", Channel, 40, {0, 0, 6000, 3000}, {200, 200});
}

void TestColDrawEditor::editorBoxes()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(QRectF, box);
    QFETCH(QPoint, centre);
    EditorElement element;
    const ColDraw draw = element.Add(kind, size);
    const MaintElement &b = *element.box;
    QCOMPARE(QRectF(b.Left(), b.Top(), b.Width(), b.Height()), box);
    // The fog and the channel ignore the centre: it stays the template's.
    QCOMPARE(QPoint(int(draw.cx), int(draw.cy)), centre);
}

// Pixels of the element box at 15 twips to the pixel, where the fills are
// seeded and where the editor's figure differs from the quiz's.
void TestColDrawEditor::editorProbes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<long>("colour");
    auto row = [](const char *name, int kind, int size, QPoint at, long colour) {
        QTest::addRow("%s", name) << kind << size << at << colour;
    };
    row("mast-cut-off-by-box", Mast, 150, {40, 178}, Black);
    row("mast-head", Mast, 150, {40, 52}, Black);
    row("mast-clear-above-head", Mast, 150, {40, 46}, White);
    row("mast-yard", Mast, 150, {10, 90}, Black);
    row("cone-up-in-template-box", ConeUp, 150, {13, 13}, Black);
    row("side-barge-nine-units-each-way", SideBarge, 150, {15, 30}, Grey);
    row("side-barge-end", SideBarge, 150, {10, 30}, Black);
    row("side-vessel-large-hull-seed", SideVesselStarboard, 150, {192, 146}, Grey);
    row("side-vessel-port-large-hull-seed", SideVesselPort, 150, {192, 146}, Grey);
    row("side-vessel-very-small-hull-seed", SideVesselStarboard, 40, {51, 40}, Grey);
    row("fishing-large-hull-seed", FishingVesselStarboard, 150, {176, 98}, Grey);
    row("fishing-large-wheelhouse-seed", FishingVesselStarboard, 150, {174, 94}, Grey);
    row("fishing-port-large-wheelhouse-seed", FishingVesselPort, 150, {178, 94}, Grey);
    row("fishing-very-small-hull-seed", FishingVesselStarboard, 40, {47, 28}, Grey);
    row("fishing-very-small-wheelhouse-seed", FishingVesselStarboard, 40, {45, 24}, Grey);
    row("fishing-port-very-small-wheelhouse-seed", FishingVesselPort, 40, {49, 24}, Grey);
    row("sailing-large-hull-seed", SailingVesselStarboard, 150, {110, 160}, Grey);
    row("sailing-large-headsail-seed", SailingVesselStarboard, 150, {120, 110}, Red);
    row("sailing-large-foot-seed", SailingVesselStarboard, 150, {100, 135}, Red);
    row("sailing-port-large-headsail-seed", SailingVesselPort, 150, {100, 110}, Red);
    row("sailing-port-large-foot-seed", SailingVesselPort, 150, {120, 135}, Red);
    row("sailing-large-masthead-on-top-edge", SailingVesselStarboard, 150, {110, 0}, Black);
    row("sailing-large-empty-below-keel", SailingVesselStarboard, 150, {110, 220}, White);
    row("sailing-very-small-hull-seed", SailingVesselStarboard, 40, {29, 43}, Grey);
    row("sailing-very-small-headsail-seed", SailingVesselStarboard, 40, {32, 29}, Red);
}

void TestColDrawEditor::editorProbes()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(QPoint, at);
    QFETCH(long, colour);
    EditorElement element;
    element.Add(kind, size);
    QCOMPARE(element.box->PixelColour(at.x(), at.y()), colour);
}

// The editor's fog is a grey box and draws nothing; its channel is the
// quiz's figure on a box as large as the canvas.
void TestColDrawEditor::editorSurroundings()
{
    EditorElement fog;
    fog.Add(Fog, 40);
    const QImage &grey = fog.box->Image();
    QCOMPARE(grey.size(), QSize(400, 160));
    QCOMPARE(countColour(grey, Grey), 400 * 160);
    QCOMPARE(fog.box->FillColor(), Black);
    QCOMPARE(fog.box->DrawWidth(), 1);

    EditorElement channel;
    channel.Add(Channel, 40);
    const MaintElement &box = *channel.box;
    QCOMPARE(box.Image().size(), QSize(400, 200));
    QCOMPARE(box.PixelColour(10, 10), Grey);
    QCOMPARE(box.PixelColour(390, 10), Grey);
    QCOMPARE(box.PixelColour(200, 100), White);
    QCOMPARE(box.PixelColour(40, 100), Black);
    QCOMPARE(box.PixelColour(360, 100), Black);
    QCOMPARE(box.DrawWidth(), 2);
}

// No fill leaves its shape in the editor either: whatever is not white lies
// within the kind's reach (plus the pen) around the centre it takes in its
// element box, at every size the editor offers.
void TestColDrawEditor::fillsStayInside_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    for (int kind = Mast; kind <= SailingVesselPort; ++kind)
        for (const ColSizeChoice &size : ColSizeChoices)
            QTest::addRow("editor-%s-%s", CollisionKindTexts[kind], size.text) << kind << int(size.unit);
}

void TestColDrawEditor::fillsStayInside()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    EditorElement element;
    const ColDraw draw = element.Add(kind, size);
    const QRectF figure = reach(kind, size).translated(draw.cx, draw.cy);
    QCOMPARE(pixelsOutside(element.box->Image(), figure), 0);
}

QTEST_MAIN(TestColDrawEditor)
#include "tst_coldraw_editor.moc"
