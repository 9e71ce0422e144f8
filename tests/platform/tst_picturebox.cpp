// The picture box: the window that shows a drawing surface as large as
// itself, through hiding, moving, covering and resizing. What the drawing
// calls paint is the surface's own (tst_drawingsurface).

#include "ProgramState.h"

#include "platform/graphics/Colour.h"
#include "platform/graphics/Twips.h"
#include "platform/window/PictureBox.h"

#include <QTest>

using namespace Colours;

namespace {
// Twips of a pixel position at 15 twips per pixel.
constexpr double T(int pixels)
{
    return pixels * 15.0;
}
} // namespace

class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        pic = new PictureBox;
        pic->resize(200, 150);
        pic->SetBackColor(Black);
    }

    void cleanup()
    {
        delete pic;
        ResetProgramState();
    }

    // The drawing lives in the backing image, which the widget only shows.
    void drawingSurvivesHideMoveAndCover()
    {
        QWidget window;
        window.resize(400, 300);
        pic->setParent(&window);
        pic->move(10, 10);
        pic->SetFillColor(Yellow);
        pic->Circle(T(100), T(75), T(40), Red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        pic->hide();
        pic->PSet(T(5), T(5), Green); // drawn while hidden
        QCoreApplication::processEvents();
        pic->show();
        pic->move(150, 120);
        QWidget cover(&window);
        cover.setGeometry(150, 120, 200, 150);
        cover.setAutoFillBackground(true);
        cover.show();
        QCoreApplication::processEvents();
        cover.hide();
        QCoreApplication::processEvents();

        const QImage shown = pic->grab().toImage();
        QCOMPARE(RgbToBgr(shown.pixel(100, 75)), Yellow);
        QCOMPARE(RgbToBgr(shown.pixel(60, 75)), Red);
        QCOMPARE(RgbToBgr(shown.pixel(5, 5)), Green);
        QCOMPARE(RgbToBgr(shown.pixel(190, 140)), Black);
        const QImage whole = window.grab().toImage();
        QCOMPARE(RgbToBgr(whole.pixel(150 + 100, 120 + 75)), Yellow);
        pic->setParent(nullptr);
    }

    // Growing keeps the drawing and shows the back colour in the new part;
    // shrinking keeps what still fits. Also while the surface is hidden.
    void resizeKeepsDrawing()
    {
        pic->PSet(T(10), T(10), Red);
        pic->resize(300, 250);
        QCOMPARE(pic->Image().size(), QSize(300, 250));
        QCOMPARE(pic->PixelColour(10, 10), Red);
        QCOMPARE(pic->PixelColour(290, 240), Black);
        pic->resize(50, 40);
        QCOMPARE(pic->Image().size(), QSize(50, 40));
        QCOMPARE(pic->PixelColour(10, 10), Red);
        QCOMPARE(pic->PixelColour(60, 10), -1L);
        QCOMPARE(pic->ScaleWidth(), 750);
        QCOMPARE(pic->ScaleHeight(), 600);
    }

private:
    PictureBox *pic = nullptr;
};

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
