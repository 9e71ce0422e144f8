// The drawing surface: what each drawing call paints, pixel by pixel,
// without a window.

#include "ProgramState.h"

#include "platform/graphics/Colour.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"

#include <QPainterPath>
#include <QTest>

#include <cmath>
#include <memory>
#include <set>

using namespace Colours;

namespace {
// Twips of a pixel position at 15 twips per pixel.
constexpr double T(int pixels)
{
    // Converts pixels to twips at a fixed 15 per pixel, so T(20) is 300 twips. It matches the
    // surface only because init sets the scale to 15 by 15; under any other scale every probe
    // below would miss the drawn pixels.
    return pixels * 15.0;
}

// Gathers the distinct colours of every pixel, converted with RgbToBgr into the form the Colours
// constants use. That lets the result be compared directly with Black, Red and the rest.
std::set<long> coloursOf(const QImage &image)
{
    // A set collapses repeats, so a surface of one colour gives a one-element set.
    // lineFromCurrentPoint and newBackColourClears compare the whole result against such a set.
    std::set<long> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(RgbToBgr(image.pixel(x, y)));
    return colours;
}

// A black surface of the size in pixels.
std::unique_ptr<DrawingSurface> blackSurface(int width, int height)
{
    // The size is in pixels, not twips. Drawing calls take twips, but PixelColour probes take
    // pixels.
    auto surface = std::make_unique<DrawingSurface>(QSize(width, height));
    // Setting the back colour repaints the whole surface, as newBackColourClears shows. Every
    // pixel therefore starts Black, and any untouched probe reads Black.
    surface->SetBackColor(Black);
    return surface;
}
} // namespace

class TestDrawingSurface : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. The scale is set after the reset, so each test runs at the 15 twips
    // per pixel that T assumes.
    void init()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        // Each test gets a fresh 200 x 150 black surface. Tests that need another size replace pic
        // themselves.
        pic = blackSurface(200, 150);
    }

    void cleanup()
    {
        pic.reset();
        ResetProgramState();
    }

    // Box (20,20)-(100,80) px and circle centre (100,75) radius 40 px: the
    // probes lie well inside, on the left edge and just outside.
    void shapeInteriors_data()
    {
        // Each row names a shape, the fill mode, three probe points and the colours expected
        // inside and on the edge. Outside is always expected to be Black.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("fills");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("edge");
        QTest::addColumn<QPoint>("outside");
        QTest::addColumn<long>("insideColour");
        QTest::addColumn<long>("edgeColour");

        // The probe at x 17 is three pixels left of the box's left edge at x 20. It stays clear of
        // the one-pixel outline even after rounding.
        QTest::addRow("box-filled") << "box" << true << QPoint(60, 50) << QPoint(20, 50) << QPoint(17, 50) << Yellow
                                    << Red;
        QTest::addRow("box-outline-only")
            << "box" << false << QPoint(60, 50) << QPoint(20, 50) << QPoint(17, 50) << Black << Red;
        // FilledBox paints its interior in its own colour, Red, although the fill colour is
        // Yellow. The next row shows that this holds even with fill mode off.
        QTest::addRow("filled-box-ignores-fill-colour")
            << "filledbox" << true << QPoint(60, 50) << QPoint(20, 50) << QPoint(17, 50) << Red << Red;
        QTest::addRow("filled-box-on-outline-surface")
            << "filledbox" << false << QPoint(60, 50) << QPoint(20, 50) << QPoint(17, 50) << Red << Red;
        QTest::addRow("circle-filled") << "circle" << true << QPoint(100, 75) << QPoint(60, 75) << QPoint(57, 75)
                                       << Yellow << Red;
        QTest::addRow("circle-outline-only")
            << "circle" << false << QPoint(100, 75) << QPoint(60, 75) << QPoint(57, 75) << Black << Red;
        // The top of the circle is at y 75 - 40 = 35, the probe at 40 is inside, and the probe at
        // 32 is just above.
        QTest::addRow("circle-top-edge") << "circle" << true << QPoint(100, 40) << QPoint(100, 35) << QPoint(100, 32)
                                         << Yellow << Red;
    }

    void shapeInteriors()
    {
        QFETCH(QString, shape);
        QFETCH(bool, fills);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, edge);
        QFETCH(QPoint, outside);
        QFETCH(long, insideColour);
        QFETCH(long, edgeColour);

        // The fill mode and fill colour are set before drawing. Yellow can only appear inside when
        // fills is true.
        pic->SetFillsShapes(fills);
        pic->SetFillColor(Yellow);
        if (shape == "box")
            pic->Box(T(20), T(20), T(100), T(80), Red);
        else if (shape == "filledbox")
            pic->FilledBox(T(20), T(20), T(100), T(80), Red);
        else
            pic->Circle(T(100), T(75), T(40), Red);

        // PixelColour takes pixel coordinates, unlike the twips given to the drawing calls.
        QCOMPARE(pic->PixelColour(inside.x(), inside.y()), insideColour);
        QCOMPARE(pic->PixelColour(edge.x(), edge.y()), edgeColour);
        QCOMPARE(pic->PixelColour(outside.x(), outside.y()), Black);
        // No smoothing: only the drawn colours appear anywhere.
        const std::set<long> allowed{Black, Red, Yellow};
        // Antialiased edges would add in-between colours. Any such colour fails the test with its
        // number printed.
        for (long c : coloursOf(pic->Image()))
            QVERIFY2(allowed.count(c), qPrintable(QString::number(c)));
    }

    // Corners of a box are inclusive, whichever order they come in.
    void boxCornersInclusive_data()
    {
        // The same box given corner-first in both orders must paint the same pixels.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addRow("top-left-first") << QPoint(10, 10) << QPoint(30, 20);
        QTest::addRow("bottom-right-first") << QPoint(30, 20) << QPoint(10, 10);
    }

    void boxCornersInclusive()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        pic->Box(T(from.x()), T(from.y()), T(to.x()), T(to.y()), Red);
        // Both given corners are painted, and one step right, down or left of them is Black. So
        // the box includes its end pixels and nothing beyond.
        QCOMPARE(pic->PixelColour(10, 10), Red);
        QCOMPARE(pic->PixelColour(30, 20), Red);
        QCOMPARE(pic->PixelColour(31, 20), Black);
        QCOMPARE(pic->PixelColour(30, 21), Black);
        QCOMPARE(pic->PixelColour(9, 10), Black);
    }

    // A box whose corners share a y is a line as wide as the line width.
    void flatBoxIsLine()
    {
        // With a fill colour set, a box with no height has no interior to fill. Yellow must
        // therefore not appear at all.
        pic->SetDrawWidth(3);
        pic->SetFillColor(Yellow);
        // Both corners have y 50, so the box has zero height.
        pic->Box(T(20), T(50), T(120), T(50), Red);
        int painted = 0;
        // This counts red pixels in the 20 rows from 40 to 59 at x 70. Exactly 3 means the flat
        // box is as thick as the draw width.
        for (int y = 40; y < 60; ++y)
            painted += pic->PixelColour(70, y) == Red;
        QCOMPARE(painted, 3);
        QVERIFY(!coloursOf(pic->Image()).count(Yellow));
    }

    // The line width in pixels: a horizontal line covers that many rows.
    void lineWidth_data()
    {
        QTest::addColumn<int>("width");
        // Even and odd widths are both checked, since a line centred on a row spreads differently
        // for each.
        for (int w : {1, 2, 3, 5})
            QTest::addRow("width-%d", w) << w;
    }

    void lineWidth()
    {
        QFETCH(int, width);
        pic->SetDrawWidth(width);
        // A horizontal line at y 75, drawn in twips from pixel 20 to pixel 180.
        pic->Line(T(20), T(75), T(180), T(75), White);
        int painted = 0;
        // The 30 rows from 60 to 89 at x 100 hold even the widest line. The count must equal the
        // width exactly.
        for (int y = 60; y < 90; ++y)
            painted += pic->PixelColour(100, y) == White;
        QCOMPARE(painted, width);
        // Both end pixels are painted, so a line includes its two endpoints.
        QCOMPARE(pic->PixelColour(20, 75), White);
        QCOMPARE(pic->PixelColour(180, 75), White);
    }

    void lineFromCurrentPoint()
    {
        // Line leaves the current point at its end, (50, 10). The next LineTo starts from there.
        pic->Line(T(10), T(10), T(50), T(10), Red);
        QCOMPARE(pic->CurrentX(), T(50));
        QCOMPARE(pic->CurrentY(), T(10));
        // Draws from (50, 10) down to (50, 60), so the midpoint row 35 turns Green.
        pic->LineTo(T(50), T(60), Green);
        QCOMPARE(pic->PixelColour(50, 35), Green);
        QCOMPARE(pic->CurrentY(), T(60));
        // Moving the current point draws nothing. Pixel (75, 100) stays Black, which shows no
        // stroke joined (50, 60) to (100, 100).
        pic->SetCurrentX(T(100));
        pic->SetCurrentY(T(100));
        pic->LineTo(T(150), T(100), Blue);
        QCOMPARE(pic->PixelColour(125, 100), Blue);
        QCOMPARE(pic->PixelColour(75, 100), Black);

        // Cls clears to the back colour and puts the current point back at 0, 0.
        pic->Cls();
        QCOMPARE(pic->CurrentX(), 0.0);
        QCOMPARE(pic->CurrentY(), 0.0);
        QCOMPARE(coloursOf(pic->Image()), std::set<long>{Black});
    }

    void newBackColourClears()
    {
        // In twips, 199 and 149 are the last pixel column and row, so this covers the whole
        // surface in Red.
        pic->FilledBox(0, 0, T(199), T(149), Red);
        // Setting a new back colour repaints everything, which wipes out the red box.
        pic->SetBackColor(Blue);
        QCOMPARE(coloursOf(pic->Image()), std::set<long>{Blue});
    }

    void pointTakesLineWidth()
    {
        // At the default width a point is a single pixel, and its right neighbour stays Black.
        pic->PSet(T(30), T(30), Green);
        QCOMPARE(pic->PixelColour(30, 30), Green);
        QCOMPARE(pic->PixelColour(31, 30), Black);
        // At width 4 the dot grows. Between 9 and 16 pixels in the 20 x 20 window are accepted,
        // which is a 3 x 3 to a 4 x 4 block depending on rounding.
        pic->SetDrawWidth(4);
        pic->PSet(T(100), T(100), Green);
        int painted = 0;
        for (int y = 90; y < 110; ++y)
            for (int x = 90; x < 110; ++x)
                painted += pic->PixelColour(x, y) == Green;
        QVERIFY2(painted >= 9 && painted <= 16, qPrintable(QString::number(painted)));
        // PSet also moves the current point to where it drew.
        QCOMPARE(pic->CurrentX(), T(100));
    }

    // Centre (100,75), radius 60 px. Angles counter-clockwise on the screen:
    // pi/2 points up, so y of a point at angle a is 75 - 60 sin a.
    void arc_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("drawnAt");
        QTest::addColumn<double>("emptyAt");
        // A quarter from 0 to pi/2 passes pi/4, which is up and to the right. The angle -pi/4,
        // down and to the right, stays empty.
        QTest::addRow("first-quarter-runs-upwards") << 0.0 << M_PI / 2 << M_PI / 4 << -M_PI / 4;
        QTest::addRow("upper-half") << 0.0 << 3.12 << 2.5 << 4.0;
        // When the end angle is below the start, the arc runs up through zero. So angle 0 is drawn
        // and pi, on the far left, is empty.
        QTest::addRow("end-below-start-runs-through-zero") << 5.6 << 0.5 << 0.0 << M_PI;
        // 6.283185 is just under two pi, so this arc ends near angle 0 without wrapping.
        QTest::addRow("lower-right-part") << 5.6 << 6.283185 << 5.9 << 5.0;
    }

    void arc()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, drawnAt);
        QFETCH(double, emptyAt);
        pic->SetFillColor(Yellow);
        // Width 2 with a fill colour set: the arc must still paint only its outline.
        pic->SetDrawWidth(2);
        pic->Arc(T(100), T(75), T(60), Red, start, end);
        // Turns an angle into the pixel on the radius-60 circle and counts red in the 5 x 5 block
        // around it. For pi/4, 60 cos a rounds to 42, which gives (142, 33).
        auto near = [&](double a) {
            int hits = 0;
            const int px = 100 + static_cast<int>(std::lround(60 * std::cos(a)));
            const int py = 75 - static_cast<int>(std::lround(60 * std::sin(a)));
            // A two-pixel margin each way absorbs the width-2 stroke and the rounding of both
            // coordinates.
            for (int y = py - 2; y <= py + 2; ++y)
                for (int x = px - 2; x <= px + 2; ++x)
                    hits += pic->PixelColour(x, y) == Red;
            return hits;
        };
        QVERIFY(near(drawnAt) > 0);
        QCOMPARE(near(emptyAt), 0);
        // An arc is an outline only, even on a filling surface.
        QVERIFY(!coloursOf(pic->Image()).count(Yellow));
    }

    // Aspect below 1: the radius is the horizontal half-axis; above 1 the
    // vertical one. Radius 60 px about (100,75).
    void ellipseAspect_data()
    {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<int>("halfWidth");
        QTest::addColumn<int>("halfHeight");
        // With aspect 0.2 the half-height is 60 x 0.2 = 12. With aspect 2 the half-width is 60 / 2
        // = 30.
        QTest::addRow("flat-0.2") << 0.2 << 60 << 12;
        QTest::addRow("round-1") << 1.0 << 60 << 60;
        QTest::addRow("tall-2") << 2.0 << 30 << 60;
    }

    void ellipseAspect()
    {
        QFETCH(double, aspect);
        QFETCH(int, halfWidth);
        QFETCH(int, halfHeight);
        // The surface is 200 high because the tall ellipse reaches 60 above and below y 100. On
        // 150 rows, its bottom at 160 would be off the surface.
        pic = blackSurface(200, 200);
        pic->SetFillColor(Yellow);
        pic->Circle(T(100), T(100), T(60), Red, aspect);
        // The edge at each half-axis is Red, and two pixels past it is Black.
        QCOMPARE(pic->PixelColour(100 + halfWidth, 100), Red);
        QCOMPARE(pic->PixelColour(100 + halfWidth + 2, 100), Black);
        QCOMPARE(pic->PixelColour(100, 100 - halfHeight), Red);
        QCOMPARE(pic->PixelColour(100, 100 - halfHeight - 2), Black);
        // Three pixels inside the right edge the interior shows the fill colour, with fill mode as
        // init leaves it.
        QCOMPARE(pic->PixelColour(100 + halfWidth - 3, 100), Yellow);
        // Circle leaves the current point at its centre.
        QCOMPARE(pic->CurrentX(), T(100));
    }

    // Twips reach the pixels halves to even: 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
    void twipsRoundHalvesToEven_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixel");
        // The pixel is twips / 15: 22.5 gives 1.5, which becomes 2; 37.5 gives 2.5, which becomes
        // 2; 52.5 gives 3.5, which becomes 4. 37.4 and 37.6 give about 2.49 and 2.51, which fall
        // to 2 and 3.
        QTest::addRow("1.5-up") << 22.5 << 2;
        QTest::addRow("2.5-down") << 37.5 << 2;
        QTest::addRow("3.5-up") << 52.5 << 4;
        QTest::addRow("below-half") << 37.4 << 2;
        QTest::addRow("above-half") << 37.6 << 3;
    }

    void twipsRoundHalvesToEven()
    {
        QFETCH(double, twips);
        QFETCH(int, pixel);
        // The same twips value is used for x and y, so the expected pixel lies on the diagonal.
        pic->PSet(twips, twips, White);
        QCOMPARE(pic->PixelColour(pixel, pixel), White);
        // The top-left 10 x 10 corner holds every expected pixel. White must appear in it.
        QCOMPARE(coloursOf(pic->Image().copy(0, 0, 10, 10)).count(White), size_t(1));
        // Exactly one pixel is painted, so no half-value was drawn on both neighbouring pixels.
        int painted = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                painted += pic->PixelColour(x, y) == White;
        QCOMPARE(painted, 1);
    }

    // Black square outline (20,20)-(80,80) of 1-pixel lines on a white
    // surface; the fill colour is red.
    void floodFill_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<long>("insideAfter");
        QTest::addColumn<long>("outsideAfter");
        // A seed inside fills only the square's inside. A seed outside fills everything except the
        // inside and the outline.
        QTest::addRow("inside-stops-at-border") << QPoint(50, 50) << true << Red << White;
        QTest::addRow("outside-stops-at-border") << QPoint(5, 5) << true << White << Red;
        // A seed on the border colour paints nothing and returns false.
        QTest::addRow("seed-on-border") << QPoint(20, 50) << false << White << White;
        // x -1, y 150 and x 200 are each one step past the 200 x 150 surface. Such seeds are
        // refused without painting.
        QTest::addRow("seed-left-of-surface") << QPoint(-1, 50) << false << White << White;
        QTest::addRow("seed-below-surface") << QPoint(50, 150) << false << White << White;
        QTest::addRow("seed-right-of-surface") << QPoint(200, 5) << false << White << White;
    }

    void floodFill()
    {
        QFETCH(QPoint, seed);
        QFETCH(bool, painted);
        QFETCH(long, insideAfter);
        QFETCH(long, outsideAfter);
        // The back colour is White so that the unfilled areas and the black outline are told
        // apart.
        pic->SetBackColor(White);
        squareOutline(20, 20, 80, 80, Black);
        pic->SetFillColor(Red);
        // A deep copy is kept, so that a refused fill can be shown to leave every pixel unchanged.
        const QImage before = pic->Image().copy();

        // FloodFill takes pixel coordinates and the border colour. It reports whether it painted.
        QCOMPARE(pic->FloodFill(seed.x(), seed.y(), Black), painted);

        if (!painted)
            QCOMPARE(pic->Image(), before);
        QCOMPARE(pic->PixelColour(50, 50), insideAfter);
        // (21, 79) is the inside pixel at the outline's lower-left corner, so the fill reaches
        // into corners.
        QCOMPARE(pic->PixelColour(21, 79), insideAfter);
        QCOMPARE(pic->PixelColour(150, 100), outsideAfter);
        QCOMPARE(pic->PixelColour(19, 19), outsideAfter);
        // The outline itself keeps the border colour whatever the fill did.
        QCOMPARE(pic->PixelColour(20, 20), Black);
        QCOMPARE(pic->PixelColour(80, 50), Black);
    }

    // Other colours inside the outline are painted over; only the border
    // colour stops the fill, and the fill may be the border colour itself.
    void floodFillStopsOnlyAtBorderColour_data()
    {
        QTest::addColumn<long>("fill");
        QTest::addRow("red") << Red;
        // A fill in the border colour itself must still finish and cover the inside.
        QTest::addRow("same-as-border") << Black;
    }

    void floodFillStopsOnlyAtBorderColour()
    {
        QFETCH(long, fill);
        pic->SetBackColor(White);
        squareOutline(20, 20, 80, 80, Black);
        // A green line crosses the inside at y 50. A fill seeded above it at y 40 must paint over
        // it and reach y 60 below.
        pic->Line(T(30), T(50), T(70), T(50), Green);
        pic->SetFillColor(fill);
        QVERIFY(pic->FloodFill(50, 40, Black));
        QCOMPARE(pic->PixelColour(50, 50), fill);
        QCOMPARE(pic->PixelColour(50, 60), fill);
        // The outside stays White, so the fill stayed within the outline.
        QCOMPARE(pic->PixelColour(150, 100), White);
    }

    // A 1-pixel slanted line touches its neighbours only at corners; the
    // fill must not slip through those corners. A real gap lets it out.
    void floodFillDiagonalLine_data()
    {
        QTest::addColumn<bool>("gap");
        QTest::addColumn<long>("otherSide");
        QTest::addRow("closed-diagonal-holds") << false << White;
        QTest::addRow("gap-in-outline-lets-fill-out") << true << Red;
    }

    void floodFillDiagonalLine()
    {
        QFETCH(bool, gap);
        QFETCH(long, otherSide);
        pic->SetBackColor(White);
        // The square split by its diagonal from (20,20) to (80,80).
        squareOutline(20, 20, 80, 80, Black);
        pic->Line(T(20), T(20), T(80), T(80), Black);
        // Whitening (50, 50), which lies on the diagonal, opens a real one-pixel gap between the
        // two halves.
        if (gap)
            pic->PSet(T(50), T(50), White);
        // Every step of the diagonal is a corner-to-corner step.
        QCOMPARE(pic->PixelColour(49, 50), White);
        QCOMPARE(pic->PixelColour(50, 49), White);
        pic->SetFillColor(Red);
        // (70, 40) has x greater than y, so it lies above the diagonal. (40, 70) lies on the other
        // side.
        QVERIFY(pic->FloodFill(70, 40, Black)); // above the diagonal
        QCOMPARE(pic->PixelColour(70, 40), Red);
        QCOMPARE(pic->PixelColour(40, 70), otherSide);
        QCOMPARE(pic->PixelColour(150, 100), White);
    }

    // The square outline again, for a fill that must stay within a
    // rectangle: only an area that does is painted, from the seed or the
    // nearest pixel within reach whose area does. The inside is the pixels
    // (21, 21)-(79, 79).
    void floodFillWithin_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<QRect>("within");
        QTest::addColumn<int>("reach");
        QTest::addColumn<bool>("gap");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<long>("outsideAfter");
        // The QRect runs from 20 to 80 inclusive and holds the whole outline. The inside, from 21
        // to 79, fits within it.
        const QRect outline(QPoint(20, 20), QPoint(80, 80));
        QTest::addRow("inside-within-outline") << QPoint(50, 50) << outline << 0 << false << true << White;
        // A right edge of 79 still holds the last inside column. A right edge of 78 in the next
        // row leaves column 79 outside, so nothing is painted.
        QTest::addRow("inside-reaches-last-column")
            << QPoint(50, 50) << outline.adjusted(0, 0, -1, 0) << 0 << false << true << White;
        QTest::addRow("inside-runs-past-right")
            << QPoint(50, 50) << outline.adjusted(0, 0, -2, 0) << 0 << false << false << White;
        QTest::addRow("inside-runs-past-top")
            << QPoint(50, 50) << outline.adjusted(0, 2, 0, 0) << 0 << false << false << White;
        // The gap joins the inside to the whole surface, which runs past the rectangle, so nothing
        // is painted. The next row's rectangle, from -5 to 205 by -5 to 155, covers the surface,
        // so the same spill is painted and the outside turns Red.
        QTest::addRow("gap-lets-area-out") << QPoint(50, 50) << outline << 0 << true << false << White;
        QTest::addRow("gap-within-whole-surface")
            << QPoint(50, 50) << QRect(-5, -5, 210, 160) << 0 << true << true << Red;
        // From the border pixel (20, 50) with reach 2, the inside pixel (21, 50) one step away is
        // used.
        QTest::addRow("seed-on-outline-finds-inside") << QPoint(20, 50) << outline << 2 << false << true << White;
        // From (10, 50) the area around the seed runs past the rectangle, and the inside at x 21
        // is 11 away, beyond reach 2. From (18, 50) with reach 3, x 21 is exactly 3 away.
        QTest::addRow("seed-outside-reaches-nothing") << QPoint(10, 50) << outline << 2 << false << false << White;
        QTest::addRow("seed-outside-reaches-inside") << QPoint(18, 50) << outline << 3 << false << true << White;
    }

    void floodFillWithin()
    {
        QFETCH(QPoint, seed);
        QFETCH(QRect, within);
        QFETCH(int, reach);
        QFETCH(bool, gap);
        QFETCH(bool, painted);
        QFETCH(long, outsideAfter);
        pic->SetBackColor(White);
        squareOutline(20, 20, 80, 80, Black);
        // The gap at (50, 20) opens the top edge of the outline.
        if (gap)
            pic->PSet(T(50), T(20), White);
        pic->SetFillColor(Red);
        const QImage before = pic->Image().copy();

        // FloodFillWithin takes the seed in pixels, the border colour, the rectangle the area must
        // stay in, and how far to look for another start.
        QCOMPARE(pic->FloodFillWithin(seed.x(), seed.y(), Black, within, reach), painted);

        if (!painted)
            QCOMPARE(pic->Image(), before);
        // The inside is Red only when the fill was accepted, and otherwise stays White.
        const long inside = painted ? Red : White;
        for (const QPoint &p : {QPoint(21, 21), QPoint(79, 79), QPoint(50, 50), QPoint(21, 79)})
            QCOMPARE(pic->PixelColour(p.x(), p.y()), inside);
        QCOMPARE(pic->PixelColour(19, 19), outsideAfter);
        QCOMPARE(pic->PixelColour(199, 149), outsideAfter);
        QCOMPARE(pic->PixelColour(20, 50), Black);
    }

    // A path from (20, 20) to (80, 60) pixels covers pixels 21 to 80 across
    // and 21 to 60 down, the pixels of its right and lower sides and not of
    // its left and upper ones, over a white surface with a black line and a
    // yellow dot inside. A fill keeps the border colour's pixels; a paint covers
    // everything; an edge draws only the shape's outermost pixels.
    void paths_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<long>("onTheLine");
        QTest::addColumn<long>("onTheDot");
        QTest::addColumn<long>("inside");
        QTest::addColumn<long>("edge");
        QTest::addRow("fill-keeps-the-border") << "fill" << Black << Red << Red << Red;
        QTest::addRow("paint-covers-everything") << "paint" << Red << Red << Red << Red;
        QTest::addRow("edge-one-pixel-wide") << "edge" << Black << Yellow << White << Green;
    }

    void paths()
    {
        QFETCH(QString, how);
        pic->SetBackColor(White);
        // A black line across the rectangle at y 40 and a yellow dot at (50, 30) show which pixels
        // each path operation keeps.
        pic->Line(T(30), T(40), T(70), T(40), Black);
        pic->PSet(T(50), T(30), Yellow);
        QPainterPath path;
        // The path is built in twips: origin (20, 20) pixels, 60 wide and 40 high.
        path.addRect(QRectF(T(20), T(20), T(60), T(40)));
        pic->SetFillColor(Red);
        // FillPath stops at the border colour given, PaintPath covers everything in the fill
        // colour, and EdgePath outlines the path in its own colour.
        if (how == "fill")
            pic->FillPath(path, Black);
        else if (how == "paint")
            pic->PaintPath(path);
        else
            pic->EdgePath(path, Green);
        QTEST(pic->PixelColour(50, 40), "onTheLine");
        QTEST(pic->PixelColour(50, 30), "onTheDot");
        QTEST(pic->PixelColour(25, 50), "inside");
        // The covered pixels run from 21 to 80 across and from 21 to 60 down, so these five are on
        // the outermost ring.
        for (const QPoint &p : {QPoint(21, 21), QPoint(80, 21), QPoint(21, 60), QPoint(80, 60), QPoint(50, 60)})
            QTEST(pic->PixelColour(p.x(), p.y()), "edge");
        // Column 20, column 81, row 20 and row 61 lie just outside the covered pixels and stay
        // White.
        for (const QPoint &p : {QPoint(20, 30), QPoint(81, 30), QPoint(50, 20), QPoint(50, 61)})
            QCOMPARE(pic->PixelColour(p.x(), p.y()), White);
    }

    // Drawing on a surface with no size does nothing and does not crash.
    void emptySurface()
    {
        // A zero-sized surface is used for drawing, filling and reading.
        pic = std::make_unique<DrawingSurface>(QSize(0, 0));
        pic->Circle(T(10), T(10), T(5), Red);
        pic->Line(0, 0, T(10), T(10), Red);
        QVERIFY(!pic->FloodFill(0, 0, Black));
        // PixelColour returns -1 where there is no pixel to read.
        QCOMPARE(pic->PixelColour(0, 0), -1L);
    }

    // Every operation on one surface; with NORVANTA_SHOTS_DIR set the result
    // is saved for a look.
    void allOperations()
    {
        // A 400 x 300 surface large enough to hold every shape apart.
        pic = std::make_unique<DrawingSurface>(QSize(400, 300));
        pic->SetBackColor(Blue);
        pic->SetDrawWidth(2);
        pic->Line(T(10), T(10), T(390), T(10), White);
        pic->LineTo(T(390), T(290), White);
        pic->SetFillColor(Yellow);
        pic->Box(T(20), T(30), T(120), T(100), Black);
        pic->FilledBox(T(140), T(30), T(240), T(100), Red);
        pic->Circle(T(310), T(65), T(35), Black);
        pic->SetFillColor(Green);
        // A flat ellipse, aspect 0.2, filled Green with the fill colour just set.
        pic->Circle(T(70), T(170), T(50), Black, 0.2);
        // The upper half-arc about (200, 200) and the chord at y 200 close a half-disc. The fill
        // seeded at (200, 180) inside it turns it Grey.
        pic->Arc(T(200), T(200), T(60), Black, 0.0f, 3.12f);
        pic->Line(T(140), T(200), T(260), T(200), Black);
        pic->SetFillColor(Grey);
        QVERIFY(pic->FloodFill(200, 180, Black));
        pic->SetDrawWidth(1);
        // The width goes back to 1, so the ten dots six pixels apart stay single pixels.
        for (int i = 0; i < 10; ++i)
            pic->PSet(T(300 + 6 * i), T(250), White);
        // One probe per shape confirms each kept its colour after the later drawing.
        QCOMPARE(pic->PixelColour(200, 180), Grey);
        QCOMPARE(pic->PixelColour(190, 60), Red);
        QCOMPARE(pic->PixelColour(70, 65), Yellow);
        QCOMPARE(pic->PixelColour(70, 170), Green);
        QCOMPARE(pic->PixelColour(200, 250), Blue);
        // The image is only saved when the shots directory variable is set. Otherwise the test
        // just checks pixels.
        const QString dir = qEnvironmentVariable("NORVANTA_SHOTS_DIR");
        if (!dir.isEmpty())
            QVERIFY(pic->Image().save(dir + "/surface.png"));
    }

private:
    // Draws a closed square outline. Line sets the current point at the top-right corner, and each
    // LineTo continues from the previous end, back to the start.
    void squareOutline(int x1, int y1, int x2, int y2, long colour)
    {
        pic->Line(T(x1), T(y1), T(x2), T(y1), colour);
        pic->LineTo(T(x2), T(y2), colour);
        pic->LineTo(T(x1), T(y2), colour);
        pic->LineTo(T(x1), T(y1), colour);
    }

    // The surface under test. init creates it, and some tests replace it with one of another size.
    std::unique_ptr<DrawingSurface> pic;
};

// Provides main for this test class, running every slot with its data rows.
QTEST_MAIN(TestDrawingSurface)
#include "tst_drawingsurface.moc"
