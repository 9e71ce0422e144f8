/*
 * Keeps a backing RGB32 image sized by surfaceSize and draws into it. The shape methods convert
 * twips to pixels and go through paint, which sets an unsmoothed, round-capped pen of drawWidth
 * with no brush, runs the drawing and then calls drawn. Drawing and pixel-reading calls run
 * ensureImage first, so a surface whose size changed is regrown before any pixel is touched.
 * FloodFillWithin searches rings around a seed for an area through AreaAround and paints it with
 * PaintArea. The path methods turn a QPainterPath into a grayscale mask with maskOf and then write
 * pixels directly. Most shapes move the current point that LineTo starts from.
 */
#include "platform/graphics/DrawingSurface.h"

#include "platform/graphics/AreaFill.h"
#include "platform/graphics/Colour.h"
#include "platform/graphics/Twips.h"
#include "platform/values/Rounding.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double Pi = 3.14159265358979323846;

// Converts a point in twips to a pixel point, each axis with its own scale.
QPoint toPixels(double x, double y)
{
    return QPoint(Twips::ToPixelsX(x), Twips::ToPixelsY(y));
}

// Qt takes arc angles in sixteenths of a degree.
int sixteenths(double radians)
{
    // Example: Pi/2 radians gives 90 degrees, and 90 x 16 = 1440.
    return static_cast<int>(RoundHalfEven(radians * 180.0 / Pi * 16.0));
}

} // namespace

DrawingSurface::DrawingSurface(QSize pixels) : pixels(pixels)
{
    // Builds the image at once, filled with the default back colour, so Image and PixelColour have
    // pixels before anything is drawn.
    ensureImage();
}

// Const so that the const readers can call it, which is why image is mutable. When the wanted size
// differs, a new image is filled with the back colour and the old one is drawn at its top-left. A
// grown surface keeps its drawing, and a shrunk one keeps the part that still fits.
void DrawingSurface::ensureImage() const
{
    const QSize wanted = surfaceSize();
    if (image.size() == wanted)
        return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(BgrToRgb(backColor));
    // An empty size gives a null image: nothing is copied, and image becomes null, which paint and
    // maskOf then treat as nothing to draw on.
    if (!image.isNull() && !grown.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image);
    }
    image = grown;
}

// Clearing at once makes the new colour cover the whole surface and returns the current point to
// (0, 0).
void DrawingSurface::SetBackColor(long colour)
{
    backColor = colour;
    Cls();
}

void DrawingSurface::SetDrawWidth(int pixels)
{
    // Zero or negative widths become 1, so the pen is never thinner than one pixel.
    drawWidth = pixels < 1 ? 1 : pixels;
}

// The painter lives in its own block, so it has ended and its pixels are in the image before drawn
// tells a viewer to repaint. With smoothing off, each pixel takes exactly the outline or brush
// colour. A null image skips both the drawing and drawn.
template <class Draw> void DrawingSurface::paint(long outline, Draw draw)
{
    ensureImage();
    if (image.isNull())
        return;
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(BgrToQColor(outline), drawWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        draw(p);
    }
    drawn();
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, long colour)
{
    // The end point is kept in twips, not as rounded pixels, so a chain of LineTo calls does not
    // drift.
    paint(colour, [&](QPainter &p) { p.drawLine(toPixels(x1, y1), toPixels(x2, y2)); });
    currentX = x2;
    currentY = y2;
}

void DrawingSurface::LineTo(double x, double y, long colour)
{
    Line(currentX, currentY, x, y, colour);
}

// Corners may come in either order; paint supplies the pen, and the brush is set here only for a
// real rectangle.
void DrawingSurface::drawBox(double x1, double y1, double x2, double y2, long colour, const QBrush &inside)
{
    const QPoint a = toPixels(x1, y1);
    const QPoint b = toPixels(x2, y2);
    paint(colour, [&](QPainter &p) {
        // A box with no width or no height is a line of the line width.
        if (a.x() == b.x() || a.y() == b.y()) {
            p.drawLine(a, b);
            return;
        }
        p.setBrush(inside);
        // The smaller coordinates give the top-left, whichever corner was passed first.
        const int left = std::min(a.x(), b.x());
        const int top = std::min(a.y(), b.y());
        // Both corners are inside the outline.
        p.drawRect(left, top, std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    });
    // As in Line, the second corner, in twips, becomes the current point.
    currentX = x2;
    currentY = y2;
}

void DrawingSurface::Box(double x1, double y1, double x2, double y2, long colour)
{
    // The inside takes the fill colour only while the surface fills shapes; otherwise the box is
    // an outline with no brush.
    drawBox(x1, y1, x2, y2, colour, fillsShapes ? QBrush(BgrToQColor(fillColor)) : QBrush(Qt::NoBrush));
}

void DrawingSurface::FilledBox(double x1, double y1, double x2, double y2, long colour)
{
    // Outline and brush share one colour, so this box is solid even on a surface that does not
    // fill shapes.
    drawBox(x1, y1, x2, y2, colour, QBrush(BgrToQColor(colour)));
}

void DrawingSurface::Circle(double cx, double cy, double radius, long colour)
{
    Circle(cx, cy, radius, colour, 1.0);
}

void DrawingSurface::Circle(double cx, double cy, double radius, long colour, double aspect)
{
    // The radius is measured on the x scale, whichever half-axis it gives.
    int rx = Twips::ToPixelsX(radius);
    int ry = rx;
    // Example: radius 1500 at aspect 0.5 keeps rx from 1500 and takes ry from 750, while at aspect
    // 2 ry stays from 1500 and rx comes from 750. Both half-axes use the x scale.
    if (aspect < 1.0)
        ry = Twips::ToPixelsX(radius * aspect);
    else if (aspect > 1.0)
        rx = Twips::ToPixelsX(radius / aspect);
    const QPoint centre = toPixels(cx, cy);
    paint(colour, [&](QPainter &p) {
        // The brush is set inside the callback because paint has just reset it to none.
        if (fillsShapes)
            p.setBrush(BgrToQColor(fillColor));
        p.drawEllipse(centre, rx, ry);
    });
    // The centre, not a point on the outline, becomes the current point.
    currentX = cx;
    currentY = cy;
}

void DrawingSurface::Arc(double cx, double cy, double radius, long colour, double start, double end)
{
    const int r = Twips::ToPixelsX(radius);
    const QPoint centre = toPixels(cx, cy);
    // An end angle below the start runs on through angle 0.
    double span = end - start;
    // Example: start 5.5 and end 0.5 give -5.0, which is raised by 2 Pi to about 1.28 radians.
    if (span < 0)
        span += 2 * Pi;
    paint(colour, [&](QPainter &p) {
        // Qt takes a start and a span, with positive angles counter-clockwise on the screen,
        // inside a bounding square 2r on a side around the centre.
        p.drawArc(QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r), sixteenths(start), sixteenths(span));
    });
    currentX = cx;
    currentY = cy;
}

void DrawingSurface::PSet(double x, double y, long colour)
{
    // Drawn with the round-capped pen, the point is a dot as wide as the line width.
    paint(colour, [&](QPainter &p) { p.drawPoint(toPixels(x, y)); });
    currentX = x;
    currentY = y;
}

void DrawingSurface::Cls()
{
    ensureImage();
    // Fills directly without paint, so the pen plays no part, yet drawn still follows.
    image.fill(BgrToRgb(backColor));
    currentX = 0;
    currentY = 0;
    drawn();
}

bool DrawingSurface::FloodFill(int xPixel, int yPixel, long borderColour)
{
    // Within the whole surface no area runs out.
    ensureImage();
    // Reach 0 tries the seed alone.
    return FloodFillWithin(xPixel, yPixel, borderColour, image.rect(), 0);
}

bool DrawingSurface::FloodFillWithin(int xPixel, int yPixel, long borderColour, const QRect &within, int reach)
{
    ensureImage();
    // Only the low 24 colour bits are compared, so the image's top byte never stops a match.
    const QRgb border = BgrToRgb(borderColour) & 0xFFFFFF;
    // An area is looked at within the rectangle only: one that runs out of
    // it is not the shape's, wherever it goes after.
    const QRect limit = within.intersected(image.rect());
    // Created once and handed to every AreaAround call in the search below.
    SeenPixels seen(static_cast<size_t>(image.width()) * image.height(), 0);
    // Rings of growing distance around the seed, the seed itself first.
    for (int ring = 0; ring <= reach; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                // Only cells whose larger distance along x or y equals ring are tried, and only
                // inside limit. Example: ring 1 tries the eight neighbours, starting with the top
                // row from left to right.
                if (std::max(std::abs(dx), std::abs(dy)) != ring || !limit.contains(xPixel + dx, yPixel + dy))
                    continue;
                const std::vector<PixelRun> area =
                    AreaAround(image, QPoint(xPixel + dx, yPixel + dy), border, seen, limit);
                if (area.empty())
                    continue;
                // The first area found is painted and the search stops; false comes only after
                // every candidate within reach gave an empty area.
                PaintArea(image, area, BgrToRgb(fillColor));
                drawn();
                return true;
            }
        }
    }
    return false;
}

void DrawingSurface::FillPath(const QPainterPath &twips, long borderColour)
{
    // The border colour becomes a kept 24-bit RGB value, so pixels drawn in it stay untouched by
    // the fill.
    fillInside(twips, BgrToRgb(borderColour) & 0xFFFFFF);
}

void DrawingSurface::PaintPath(const QPainterPath &twips)
{
    // With no kept colour, every masked pixel takes the fill colour.
    fillInside(twips, std::nullopt);
}

QImage DrawingSurface::maskOf(const QPainterPath &twips, QRect &bounds) const
{
    // Pixel n is where a line at n is drawn; the painter fills a pixel whose
    // centre, half a pixel in from its corner, lies inside.
    QTransform toPixels;
    toPixels.translate(0.5, 0.5);
    // Scaling applies before the shift: at 15 twips per pixel, 30 twips maps to 2 and then to 2.5,
    // the centre of pixel 2.
    toPixels.scale(1.0 / Twips::PerPixelX(), 1.0 / Twips::PerPixelY());
    const QPainterPath pixels = toPixels.map(twips);
    // The path's pixels, as a painter without smoothing fills them, with a
    // pixel around them outside.
    bounds = pixels.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1).intersected(image.rect());
    // A path wholly off the surface leaves bounds empty and returns a null mask, which every
    // caller skips.
    if (bounds.isEmpty())
        return {};
    QImage mask(bounds.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Mask pixel (0, 0) stands for image pixel bounds.topLeft().
    p.translate(-bounds.topLeft());
    p.drawPath(pixels);
    return mask;
}

void DrawingSurface::fillInside(const QPainterPath &twips, std::optional<QRgb> kept)
{
    ensureImage();
    QRect bounds;
    const QImage mask = maskOf(twips, bounds);
    if (mask.isNull())
        return;
    const QRgb fill = BgrToRgb(fillColor);
    for (int row = 0; row < bounds.height(); ++row) {
        const uchar *inside = mask.constScanLine(row);
        // Writes straight into the RGB32 scan lines at bounds' left; bounds was clipped to the
        // image, so no index leaves it.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(bounds.top() + row)) + bounds.left();
        for (int col = 0; col < bounds.width(); ++col)
            if (inside[col] && (!kept || (line[col] & 0xFFFFFF) != *kept))
                line[col] = fill;
    }
    drawn();
}

void DrawingSurface::EdgePath(const QPainterPath &twips, long colour)
{
    ensureImage();
    QRect bounds;
    const QImage mask = maskOf(twips, bounds);
    if (mask.isNull())
        return;
    // Cells beyond the mask count as outside, so a shape clipped at the image border gets an edge
    // along that border.
    const auto inside = [&](int col, int row) {
        return col >= 0 && row >= 0 && col < mask.width() && row < mask.height() && mask.constScanLine(row)[col];
    };
    const QRgb edge = BgrToRgb(colour);
    for (int row = 0; row < bounds.height(); ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(bounds.top() + row)) + bounds.left();
        for (int col = 0; col < bounds.width(); ++col)
            if (inside(col, row) &&
                !(inside(col - 1, row) && inside(col + 1, row) && inside(col, row - 1) && inside(col, row + 1)))
                line[col] = edge;
    }
    drawn();
}

int DrawingSurface::ScaleWidth() const
{
    // Uses surfaceSize rather than the image, so the result follows a resize before the image has
    // regrown.
    return Twips::FromPixelsX(surfaceSize().width());
}
int DrawingSurface::ScaleHeight() const
{
    return Twips::FromPixelsY(surfaceSize().height());
}

const QImage &DrawingSurface::Image() const
{
    // Regrows first, so the caller sees an image of the current size.
    ensureImage();
    return image;
}

long DrawingSurface::PixelColour(int xPixel, int yPixel) const
{
    ensureImage();
    // Coordinates off the image give -1 rather than reading outside it.
    if (!image.valid(xPixel, yPixel))
        return -1;
    return RgbToBgr(image.pixel(xPixel, yPixel));
}
