// The shape renderer in the quiz: the quiz's rounding, what each kind draws
// on the quiz picture where it differs from the editor, fills kept inside
// their outlines and overflowing arithmetic. The editor's element pictures
// are tst_drawshape_editor's.

#include "ProgramState.h"
#include "ShapeProbes.h"

#include "data/Database.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"
#include "silhouettes/DrawShape.h"
#include "silhouettes/ShapeKinds.h"

#include <QTest>

#include <memory>

using namespace ShapeProbes;

namespace {
// A white quiz picture of the design size, 400 x 200 pixels at 15 twips.
std::unique_ptr<DrawingSurface> QuizPicture(int width = 6000, int height = 3000)
{
    auto picture = std::make_unique<DrawingSurface>(QSize(Twips::ToPixelsX(width), Twips::ToPixelsY(height)));
    picture->SetBackColor(White);
    return picture;
}

ShapeLine Row(double x, double y, double size, double kind)
{
    ShapeLine line;
    line.x = static_cast<float>(x);
    line.y = static_cast<float>(y);
    line.size = size;
    line.kind = kind;
    return line;
}
} // namespace

class TestDrawShape : public QObject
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

    // s' for the editor's sizes, and in the quiz from the already rounded s.
    void enlargedUnit_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("enlarged");
        QTest::addRow("large") << 150 << 240;
        QTest::addRow("medium") << 120 << 192;
        QTest::addRow("small") << 80 << 128;
        QTest::addRow("quiz-92-from-120-at-0.77") << 92 << 147;
    }
    void enlargedUnit()
    {
        QFETCH(int, s);
        QFETCH(int, enlarged);
        QCOMPARE(EnlargedUnit(s).Value(), enlarged);
    }

    // The quiz takes centre, unit and kind to the nearest whole number,
    // halves to even; the position's product with k is single precision.
    void quizRounding_data()
    {
        QTest::addColumn<float>("k");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("expected");
        QTest::addRow("x-1000.5-down-to-even") << 1.0f << 1000.5 << "x" << 1000;
        QTest::addRow("x-1001.5-up-to-even") << 1.0f << 1001.5 << "x" << 1002;
        QTest::addRow("y-2.5-to-2") << 1.0f << 2.5 << "y" << 2;
        QTest::addRow("x-negative-off-canvas") << 1.0f << -30.0 << "x" << -30;
        QTest::addRow("x-scaled-by-two") << 2.0f << 1234.25 << "x" << 2468;
        QTest::addRow("size-120-at-0.77-is-92") << 0.77f << 120.0 << "s" << 92;
        QTest::addRow("size-150-at-1.5") << 1.5f << 150.0 << "s" << 225;
        QTest::addRow("kind-0.5-is-mast") << 1.0f << 0.5 << "kind" << 0;
        QTest::addRow("kind-1.5-is-cone-up") << 1.0f << 1.5 << "kind" << 2;
        QTest::addRow("kind-not-scaled") << 2.0f << 13.0 << "kind" << 13;
    }
    void quizRounding()
    {
        QFETCH(float, k);
        QFETCH(double, stored);
        QFETCH(QString, field);
        QFETCH(int, expected);
        ShapeLine line = Row(3000, 1500, 150, 1);
        if (field == "x") line.x = static_cast<float>(stored);
        if (field == "y") line.y = static_cast<float>(stored);
        if (field == "s") line.size = stored;
        if (field == "kind") line.kind = stored;
        const PlacedShape placed = PlaceShape(line, k);
        const Whole got = field == "x" ? placed.x : field == "y" ? placed.y : field == "s" ? placed.s : placed.kind;
        QCOMPARE(got.Value(), expected);
    }

    // What the quiz draws where it differs from the editor, on one picture.
    void quizDrawing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<long>("colour");
        // Every element at (1500, 1500), s 150.
        QTest::addRow("ball-centre-black") << 1 << QPoint(1500, 1500) << Black;
        QTest::addRow("ball-rim-grey") << 1 << QPoint(1650, 1500) << Grey;
        QTest::addRow("ball-just-inside-rim-black") << 1 << QPoint(1635, 1500) << Black;
        QTest::addRow("mast-drawn-whole") << 0 << QPoint(1500, 2980) << Black;
        QTest::addRow("side-barge-ends-at-8s") << 11 << QPoint(225, 1500) << White;
        QTest::addRow("side-barge-inside-8s") << 11 << QPoint(375, 1500) << LightGrey;
        QTest::addRow("side-vessel-hull") << 9 << QPoint(1500, 1860) << LightGrey;
    }
    void quizDrawing()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, probe);
        QFETCH(long, colour);
        const auto picture = QuizPicture();
        DrawShape(*picture, Row(1500, 1500, 150, kind), 1.0f);
        QCOMPARE(At(*picture, probe.x(), probe.y()), colour);
    }

    // The quiz's diamond is stretched by the screen's width to height: at 180
    // twips above the centre it is still black when taller than wide.
    void quizDiamondFollowsScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<long>("colour");
        QTest::addRow("1024x768-third-taller") << QSize(1024, 768) << Black;
        QTest::addRow("1280x1024-quarter-taller") << QSize(1280, 1024) << Black;
        QTest::addRow("square-screen-square-diamond") << QSize(1024, 1024) << White;
    }
    void quizDiamondFollowsScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(long, colour);
        Twips::SetScreenSize(screen.width() * 15, screen.height() * 15);
        const auto picture = QuizPicture();
        DrawShape(*picture, Row(1500, 1500, 150, 4), 1.0f);
        QCOMPARE(At(*picture, 1500, 1500), Black);
        QCOMPARE(At(*picture, 1500, 1320), colour);
    }

    // The cylinder leaves light grey as fill colour; the next element starts
    // from black again, so a cone after it is black.
    void coneAfterCylinderIsBlack()
    {
        const auto picture = QuizPicture();
        DrawShape(*picture, Row(1500, 1500, 150, 5), 1.0f);
        QCOMPARE(picture->FillColor(), LightGrey);
        DrawShape(*picture, Row(3000, 1500, 150, 2), 1.0f);
        QCOMPARE(At(*picture, 3000, 1550), Black);
        QCOMPARE(At(*picture, 1500, 1200), LightGrey);
    }

    // A later element overdraws an earlier one; a fill stops at any black,
    // whichever element drew it.
    void laterElementOverdraws()
    {
        const auto picture = QuizPicture();
        DrawShape(*picture, Row(3000, 1500, 150, 10), 1.0f); // barge 1200 x 300
        DrawShape(*picture, Row(3000, 1500, 150, 1), 1.0f);  // ball over its middle
        QCOMPARE(At(*picture, 3000, 1500), Black);
        QCOMPARE(At(*picture, 2500, 1500), LightGrey);
    }

    // A kind outside 0 to 13 draws nothing.
    void noKindDrawsNothing_data()
    {
        QTest::addColumn<double>("kind");
        QTest::addRow("fourteen") << 14.0;
        QTest::addRow("minus-one") << -1.0;
        QTest::addRow("thousand") << 1000.0;
        QTest::addRow("13.5-rounds-to-14") << 13.5;
    }
    void noKindDrawsNothing()
    {
        QFETCH(double, kind);
        const auto picture = QuizPicture();
        DrawShape(*picture, Row(3000, 1500, 150, kind), 1.0f);
        QVERIFY(AllWhite(*picture));
    }

    // Whole-twip arithmetic beyond 32 bits is the "Overflow" error (6), not a
    // wrapped coordinate drawn somewhere else.
    void overflowIsAnError_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("kind");
        QTest::addRow("centre-beyond-32-bits") << 3e9 << 150.0 << 1.0;
        QTest::addRow("size-beyond-32-bits") << 3000.0 << 3e9 << 0.0;
        QTest::addRow("kind-beyond-32-bits") << 3000.0 << 150.0 << 1e12;
        QTest::addRow("multiple-of-s-overflows") << 3000.0 << 2e8 << 13.0;
        QTest::addRow("sum-with-centre-overflows") << 2.14748e9 << 1500.0 << 9.0;
        QTest::addRow("enlarged-unit-multiple-overflows") << 3000.0 << 1.5e8 << 12.0;
    }
    void overflowIsAnError()
    {
        QFETCH(double, x);
        QFETCH(double, size);
        QFETCH(double, kind);
        const auto picture = QuizPicture();
        long number = 0;
        try {
            DrawShape(*picture, Row(x, 1500, size, kind), 1.0f);
        } catch (const DbError &e) {
            number = e.Number();
        }
        QCOMPARE(number, 6L);
    }

    // Every flood fill stays inside its outline: the corners of the picture
    // around the element stay white, at every size and screen resolution.
    // Sizes of a few twips (only another writer stores them) shrink the
    // outline below a pixel or leave the vessels' fixed 30-twip seed outside
    // the hull; those fills paint nothing.
    void fillsStayInside_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("twipsPerPixel");
        for (int tpp : {10, 12, 15, 20})
            for (int kind : FilledKinds)
                for (int s : {80, 120, 150})
                    QTest::addRow("quiz-%s-%d-at-%d", ShapeKindTexts[kind], s, tpp) << kind << s << tpp;
        for (int kind : FilledKinds)
            for (int s : {1, 3, 5, 8})
                QTest::addRow("quiz-tiny-%s-%d", ShapeKindTexts[kind], s) << kind << s << 15;
    }
    void fillsStayInside()
    {
        QFETCH(int, kind);
        QFETCH(int, s);
        QFETCH(int, twipsPerPixel);
        Twips::SetTwipsPerPixel(twipsPerPixel, twipsPerPixel);
        const auto picture = QuizPicture(40 * s + 600, 40 * s + 600);
        DrawShape(*picture, Row(20 * s + 300, 20 * s + 300, s, kind), 1.0f);
        QVERIFY(CornersWhite(*picture));
    }
};

QTEST_MAIN(TestDrawShape)
#include "tst_drawshape.moc"
