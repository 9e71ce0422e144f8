// The lights picture drawn on a surface alone, as the quiz draws it but with
// no window: each light a disc of its colour at its scaled place, every
// flashing light kept for the flash timer, and the flash ticks on the surface.

#include "LightPictures.h"

#include "lights/draw/LightRenderer.h"
#include "platform/graphics/DrawingSurface.h"
#include "platform/graphics/Twips.h"
#include "quiz/session/PictureScale.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace Colours;

namespace {
QuizSession::Tables LightTables()
{
    return {QStringLiteral("LightForm"), QStringLiteral("LoadLights"), QStringLiteral("LIGHTHEAD"),
            QStringLiteral("LIGHTLINE"), QStringLiteral("FOGSIGNAL"),  1};
}

// A black display of width x height twips, as the quiz's picture is.
std::unique_ptr<DrawingSurface> BlackSurface(int width, int height)
{
    auto display = std::make_unique<DrawingSurface>(QSize(Twips::ToPixelsX(width), Twips::ToPixelsY(height)));
    display->SetBackColor(Black);
    return display;
}

} // namespace

class TestLightRenderer : public QObject
{
    Q_OBJECT

private slots:
    // A fresh database and a renderer whose session reads the lights tables.
    void init()
    {
        Twips::SetTwipsPerPixel(15, 15);
        fixture = std::make_unique<PictureFixture>();
        QVERIFY(fixture->Create());
        session = std::make_unique<QuizSession>(LightTables());
        renderer = std::make_unique<LightRenderer>(*session);
    }
    void cleanup()
    {
        renderer.reset();
        session.reset();
        fixture.reset();
    }

    // A light stored at (3000, 1500) radius 200 lands at that place and size
    // times the picture's factor, the smaller of its two ratios to 6000 x 3000;
    // pixels are 15 twips.
    void drawsScaledDisc_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<long>("colour");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // Factor 1: centre (200, 100) px, radius 13 px.
        QTest::addRow("design-size") << 6000 << 3000 << Red << QPoint(3000, 1500) << 200 << QPoint(200, 100)
                                     << QPoint(200, 80);
        // 9000 x 3000: the height limits, factor 1, a band on the right.
        QTest::addRow("wide-factor-one") << 9000 << 3000 << Green << QPoint(3000, 1500) << 200 << QPoint(210, 100)
                                         << QPoint(400, 100);
        // Factor 0.5: centre (100, 50) px, radius 6.7 px.
        QTest::addRow("half-size") << 3000 << 1500 << White << QPoint(1500, 750) << 100 << QPoint(104, 50)
                                   << QPoint(110, 50);
        // Factor 2: centre (400, 200) px, radius 27 px; the design place
        // itself is outside.
        QTest::addRow("double-size") << 12000 << 6000 << Red << QPoint(6000, 3000) << 400 << QPoint(420, 200)
                                     << QPoint(200, 100);
        // 6000 x 6000: the width limits, factor 1.
        QTest::addRow("tall-factor-one") << 6000 << 6000 << Green << QPoint(3000, 1500) << 200 << QPoint(200, 110)
                                         << QPoint(200, 200);
    }
    void drawsScaledDisc()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(long, colour);
        QFETCH(QPoint, centre);
        QFETCH(int, radius);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        AddLightPicture(*fixture, "h", "t", "f", 0, {Light(colour, false, 3000, 1500, 200)});
        const auto surface = BlackSurface(width, height);
        DrawingSurface &display = *surface;
        ShowFirst(display);

        QCOMPARE(renderer->FlashLights().size(), size_t(1));
        const DrawnLight &drawn = renderer->FlashLights().front();
        QCOMPARE(QPoint(int(drawn.x), int(drawn.y)), centre);
        QCOMPARE(drawn.radius, long(radius));
        QCOMPARE(drawn.colour, colour);
        QCOMPARE(display.PixelColour(Twips::ToPixelsX(centre.x()), Twips::ToPixelsY(centre.y())), colour);
        QCOMPARE(display.PixelColour(inside.x(), inside.y()), colour);
        QCOMPARE(display.PixelColour(outside.x(), outside.y()), Black);
    }

    // Every flashing light of a large picture is kept for the flash timer and
    // blinks: no table limit.
    void fortyFlashingLights()
    {
        std::vector<StoredLight> lights;
        for (int i = 0; i < 40; ++i)
            lights.push_back(Light(Yellow, true, 150 + 150 * (i % 20), 600 + 1200 * (i / 20), 40));
        AddLightPicture(*fixture, "h", "t", "f", 0, lights);
        const auto surface = BlackSurface(6000, 3000);
        DrawingSurface &display = *surface;
        ShowFirst(display);
        QCOMPARE(renderer->FlashLights().size(), size_t(40));

        bool flashOn = false;
        for (long phase : {FlashMarker, FlashBlack, FlashYellow}) {
            for (int i = 0; i < 40; ++i)
                QCOMPARE(display.PixelColour((150 + 150 * (i % 20)) / 15, (600 + 1200 * (i / 20)) / 15), phase);
            FlashTick(display, renderer->FlashLights(), flashOn);
        }
    }

    // A new picture's start forgets the last one's lights and direction.
    void startForgetsLastPicture()
    {
        AddLightPicture(*fixture, "h", "a", "f", 2,
                        {Light(Yellow, true, 1500, 1500, 100), Light(Red, false, 3000, 1500, 100)});
        AddLightPicture(*fixture, "h", "b", "f", QVariant(), {Light(Green, false, 4500, 1500, 100)});
        const auto surface = BlackSurface(6000, 3000);
        DrawingSurface &display = *surface;
        ShowFirst(display);
        QCOMPARE(renderer->FlashLights().size(), size_t(2));
        QCOMPARE(renderer->Direction(), int(Right));

        session->ShowNext();
        renderer->Start(display, 1);
        session->ReadPicture(*renderer);
        QCOMPARE(renderer->FlashLights().size(), size_t(1));
        QCOMPARE(renderer->Direction(), int(Still));
        // The display was cleared before the new picture was drawn.
        QCOMPARE(display.PixelColour(100, 100), Black);
        QCOMPARE(display.PixelColour(300, 100), Green);
    }

    // Over the flash ticks a flashing light goes grey, black, yellow, black ...
    // while steady lights keep their colour; a steady light stored in the
    // marker colour flashes too. The phase starts off, as the quiz's does.
    void flashAlternates_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<long>("flashing");
        QTest::addColumn<bool>("flashOn");
        QTest::addRow("drawn") << 0 << FlashMarker << false;
        QTest::addRow("first-tick") << 1 << Black << true;
        QTest::addRow("second-tick") << 2 << Yellow << false;
        QTest::addRow("third-tick") << 3 << Black << true;
        QTest::addRow("fourth-tick") << 4 << Yellow << false;
    }
    void flashAlternates()
    {
        QFETCH(int, ticks);
        QFETCH(long, flashing);
        const auto surface = BlackSurface(6000, 3000);
        DrawingSurface &display = *surface;
        std::vector<DrawnLight> drawn;
        for (const LightLine &light :
             {LightLine{Yellow, true, 1500, 1500, 100}, LightLine{Red, false, 3000, 1500, 100},
              LightLine{FlashMarker, false, 4500, 1500, 100}, LightLine{Blue, false, 3000, 600, 100}})
            DrawLight(display, light, 1, drawn);
        QCOMPARE(drawn.size(), size_t(4));

        bool flashOn = false;
        for (int i = 0; i < ticks; ++i)
            FlashTick(display, drawn, flashOn);
        QTEST(flashOn, "flashOn");
        QCOMPARE(display.PixelColour(100, 100), flashing);
        QCOMPARE(display.PixelColour(300, 100), flashing);
        QCOMPARE(display.PixelColour(200, 100), Red);
        QCOMPARE(display.PixelColour(200, 40), Blue);
        // Between the lights the display stays black.
        QCOMPARE(display.PixelColour(250, 100), Black);
    }

private:
    // Reads the first picture of the series onto the display, scaled to it as
    // the quiz window scales its picture.
    void ShowFirst(DrawingSurface &display)
    {
        session->LoadSeries();
        renderer->Start(display, PictureScale(display.ScaleWidth(), display.ScaleHeight()));
        session->ReadPicture(*renderer);
    }

    std::unique_ptr<PictureFixture> fixture;
    std::unique_ptr<QuizSession> session;
    std::unique_ptr<LightRenderer> renderer;
};

QTEST_MAIN(TestLightRenderer)
#include "tst_lightrenderer.moc"
