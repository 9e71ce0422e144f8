/*
 * Keeps the printer the program prints on: drawings are turned from the scale unit into
 * millimetres and gathered into a job whose pages grow as drawings and page breaks arrive. EndDoc
 * closes the job, checks a system printer's queue and hands the job to a test output, a system
 * printer or a new PDF file. RenderJob draws it, scaling millimetres to the device's dots. The
 * printer list comes from Qt unless tests have put their own in place, and text is measured on a
 * fixed 1200-dpi image so its measures do not hang on any printer.
 */
#include "platform/print/Printer.h"

#include "platform/graphics/Colour.h"
#include "platform/graphics/Fonts.h"
#include "platform/print/PrintQueue.h"
#include "platform/values/Rounding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <optional>

namespace {
// 1440 twips to the inch over 25.4 mm to the inch, about 56.69 twips to a millimetre: 1440 twips
// become 25.4 mm.
constexpr double TwipsPerMm = 1440.0 / 25.4;
// Text is measured as a 1200-dot-per-inch device lays it out, the
// resolution the PDF writer and high-resolution printers draw at.
constexpr int MeasureDpi = 1200;
// About 47.24 dots to a millimetre; measures taken on MeasureDevice are divided by it to come back
// to millimetres.
constexpr double DotsPerMm = MeasureDpi / 25.4;
// A quarter of an inch all round that a printer cannot reach.
constexpr double PdfMargin = 6.35;

// While tests have set one, Printers and DefaultPrinter answer from it alone and never ask the
// system.
struct PrinterList {
    std::vector<PrinterInfo> printers;
    PrinterInfo defaultPrinter;
};

std::optional<PrinterList> &testPrinters()
{
    static std::optional<PrinterList> list;
    return list;
}

// The QPrinter is built only to read the printer's default page layout; colour counts only when
// QPrinter::Color is among its modes.
PrinterInfo FromSystem(const QPrinterInfo &system)
{
    QPrinter printer(system, QPrinter::HighResolution);
    PrinterInfo info;
    info.DriverName = system.makeAndModel();
    info.DeviceName = system.printerName();
    info.Port = system.location();
    info.Layout = printer.pageLayout();
    info.Colour = system.supportedColorModes().contains(QPrinter::Color);
    return info;
}

// Taken when the system has no default printer; the documents folder, or the home folder when that
// is not given or does not exist, holds the first file.
PrinterInfo DefaultPdfWriter()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    PrinterInfo info;
    info.DriverName = QStringLiteral("PDF");
    info.DeviceName = QStringLiteral("PDF file");
    info.Port = QDir(folder).filePath(QStringLiteral("Norvanta.pdf"));
    info.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                              QMarginsF(PdfMargin, PdfMargin, PdfMargin, PdfMargin), QPageLayout::Millimeter);
    info.PdfWriter = true;
    return info;
}

const QPaintDevice &MeasureDevice()
{
    // Built once, on first use; 1200 dpi is 1200 / 0.0254, about 47244 dots to the metre.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
        image.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
        return image;
    }();
    return device;
}

// Style 1 (transparent) and any value outside 0 to 7 give no brush, so the box is only outlined.
Qt::BrushStyle BrushFor(int fillStyle)
{
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

// The device's measures: millimetres to its dots.
struct DeviceScale {
    double x;
    double y;
    // With x about 47.24, a point 10 mm across lands about 472 dots in.
    QPointF operator()(QPointF mm) const { return QPointF(mm.x() * x, mm.y() * y); }
};

void DrawItem(QPainter &painter, const PrintItem &item, const DeviceScale &scale)
{
    QPen pen(BgrToQColor(item.colour));
    // The width scales by the horizontal measure only; square caps and mitred joins keep line ends
    // and box corners square.
    pen.setWidthF(item.penWidth * scale.x);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (item.kind) {
    case PrintItem::Text: {
        painter.setFont(item.font);
        painter.setPen(pen);
        const QFontMetricsF metrics(item.font, painter.device());
        // drawText puts the baseline at the point, so the ascent on this device is added to bring
        // the text's top to `from`.
        painter.drawText(scale(item.from) + QPointF(0, metrics.ascent()), item.text);
        break;
    }
    case PrintItem::Line:
        painter.setPen(pen);
        painter.drawLine(scale(item.from), scale(item.to));
        break;
    case PrintItem::Box:
    case PrintItem::FilledBox: {
        // normalized makes a rectangle of positive size from corners given in any order.
        const QRectF box = QRectF(scale(item.from), scale(item.to)).normalized();
        if (item.kind == PrintItem::FilledBox) {
            // A filled box takes `colour` and ignores the fill style, fill colour and pen.
            painter.fillRect(box, BgrToQColor(item.colour));
            break;
        }
        QBrush brush(BgrToQColor(item.fillColour), BrushFor(item.fillStyle));
        // Hatches as far apart as on the screen, not a dot of the device.
        brush.setTransform(QTransform::fromScale(scale.x * 25.4 / 96, scale.y * 25.4 / 96));
        painter.setBrush(brush);
        painter.setPen(pen);
        painter.drawRect(box);
        break;
    }
    }
}

// Every failure of a job raises 482 with its reason in UTF-8.
[[noreturn]] void Fail(const QString &reason) { throw PrinterError(482, reason.toUtf8().constData()); }

// The PDF file for a job: the port's name while it is free, else the first
// free one of name-2, name-3, ... An earlier file is never written over.
QFile &OpenNewPdf(QFile &file, const QString &port)
{
    const QFileInfo info(port);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (long n = 1;; ++n) {
        // For the port /docs/Norvanta.pdf: n = 1 tries it as it is, n = 2 gives
        // /docs/Norvanta-2.pdf; a port without a suffix gets no dot.
        const QString name = n == 1 ? port : info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + QString::number(n) + suffix);
        file.setFileName(name);
        // NewOnly makes the open fail on an existing entry, so the check and the creation are one
        // step.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        // Any entry of that name is taken, a link that points nowhere too.
        const QFileInfo taken(name);
        // A failed open with no entry of that name has another cause, such as a folder that cannot
        // be written to; further names would fail alike, so it raises with the file's error.
        if (!taken.exists() && !taken.isSymLink())
            Fail(QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(name), file.errorString()));
    }
}

QString WritePdf(const PrintJob &job)
{
    QFile file;
    OpenNewPdf(file, job.printer.Port);
    QPdfWriter writer(&file);
    writer.setTitle(QStringLiteral("Norvanta"));
    // The writer draws at the resolution text is measured at, so widths from TextWidth match the
    // page.
    writer.setResolution(MeasureDpi);
    const bool rendered = RenderJob(job, writer);
    // Closed before the check so a write error of the last data shows in error().
    file.close();
    if (!rendered || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        // The reason is read before the partial file is removed, so a failed job leaves no file.
        file.remove();
        Fail(QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(file.fileName()), reason));
    }
    return file.fileName();
}

// Sends a job to its printer, or from a PDF writer to a new PDF file whose
// name it returns. A printer the system no longer knows is a failure, never
// a file.
QString SendToDevice(const PrintJob &job)
{
    if (job.printer.PdfWriter)
        return WritePdf(job);
    // Looked up again by name at sending, since the printer may be gone since it was chosen.
    const QPrinterInfo system = QPrinterInfo::printerInfo(job.printer.DeviceName);
    if (system.isNull())
        Fail(QStringLiteral("The printer %1 cannot be reached").arg(job.printer.DeviceName));
    QPrinter printer(system, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Norvanta"));
    if (!RenderJob(job, printer))
        Fail(QStringLiteral("The printer %1 cannot take the job").arg(job.printer.DeviceName));
    // The empty name leaves WrittenFile empty after a job sent to a printer.
    return {};
}
} // namespace

// Each printer comes with its default layout; a layout chosen in print setup is put back by
// Printer::Use.
std::vector<PrinterInfo> Printers()
{
    if (testPrinters())
        return testPrinters()->printers;
    std::vector<PrinterInfo> printers;
    for (const QPrinterInfo &system : QPrinterInfo::availablePrinters())
        printers.push_back(FromSystem(system));
    return printers;
}

PrinterInfo DefaultPrinter()
{
    if (testPrinters())
        return testPrinters()->defaultPrinter;
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    return system.isNull() ? DefaultPdfWriter() : FromSystem(system);
}

void SetPrinters(std::vector<PrinterInfo> printers, PrinterInfo defaultPrinter)
{
    testPrinters() = PrinterList{std::move(printers), std::move(defaultPrinter)};
}

void ResetPrinters() { testPrinters().reset(); }

bool RenderJob(const PrintJob &job, QPagedPaintDevice &device)
{
    // Set before the painter begins, so the first page already has the job's paper and margins.
    device.setPageLayout(job.printer.Layout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const DeviceScale scale{device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4};
    for (size_t p = 0; p < job.pages.size(); ++p) {
        // Breaks only between pages: three pages make two breaks and no blank page at the end.
        if (p > 0)
            device.newPage();
        for (const PrintItem &item : job.pages[p])
            DrawItem(painter, item, scale);
    }
    return painter.end();
}

// --- The printer ----------------------------------------------------------

Printer::Printer() : info(DefaultPrinter()), font(PrintFont(false))
{
    font.setPointSizeF(10);
    // Colour (2) only for a printer that prints in colour, else monochrome (1).
    colorMode = info.Colour ? 2 : 1;
}

void Printer::Use(const PrinterInfo &printer)
{
    info = printer;
    // A layout chosen earlier for this device name replaces the printer's own.
    const auto chosen = chosenLayouts.find(info.DeviceName);
    if (chosen != chosenLayouts.end())
        info.Layout = chosen->second;
    colorMode = info.Colour ? 2 : 1;
}

void Printer::SetPageLayout(const QPageLayout &layout)
{
    info.Layout = layout;
    // Kept by device name, so Use puts it back when the printer is chosen again.
    chosenLayouts[info.DeviceName] = layout;
}

void Printer::SetScaleMode(int mode)
{
    // A refused unit raises 380 and leaves the mode as it was.
    if (mode != UnitTwips && mode != UnitMillimetres)
        throw PrinterError(380, "Invalid property value");
    scaleMode = mode;
}

double Printer::ToMm(double value) const { return scaleMode == UnitTwips ? value / TwipsPerMm : value; }
double Printer::FromMm(double mm) const { return scaleMode == UnitTwips ? mm * TwipsPerMm : mm; }

double Printer::ScaleWidth() const { return FromMm(info.Layout.paintRect(QPageLayout::Millimeter).width()); }
double Printer::ScaleHeight() const { return FromMm(info.Layout.paintRect(QPageLayout::Millimeter).height()); }

int Printer::Width() const { return static_cast<int>(RoundHalfEven(info.Layout.fullRect(QPageLayout::Millimeter).width() * TwipsPerMm)); }

double Printer::CurrentX() const { return FromMm(currentX); }
double Printer::CurrentY() const { return FromMm(currentY); }
void Printer::SetCurrentX(double x) { currentX = ToMm(x); }
void Printer::SetCurrentY(double y) { currentY = ToMm(y); }

double Printer::TextWidth(const QString &text) const
{
    // Advance in 1200-dpi dots, divided into millimetres, then into the current unit.
    return FromMm(QFontMetricsF(font, &MeasureDevice()).horizontalAdvance(text) / DotsPerMm);
}

double Printer::TextHeight(const QString &) const
{
    // The line height of the font; the text itself plays no part.
    return FromMm(QFontMetricsF(font, &MeasureDevice()).height() / DotsPerMm);
}

void Printer::SetFontName(const QString &name)
{
    if (name.isEmpty())
        throw PrinterError(380, "Invalid property value");
    font.setFamily(name);
}

void Printer::SetFontSize(double points)
{
    // The negated test also refuses NaN; sizes up to 2160 points are taken.
    if (!(points > 0) || points > 2160)
        throw PrinterError(380, "Invalid property value");
    font.setPointSizeF(points);
}

void Printer::SetFillStyle(int style)
{
    if (style < 0 || style > 7)
        throw PrinterError(380, "Invalid property value");
    fillStyle = style;
}

void Printer::SetColorMode(int mode)
{
    if (mode != 1 && mode != 2)
        throw PrinterError(380, "Invalid property value");
    // A printer without colour keeps 1 whichever valid mode is asked.
    colorMode = info.Colour ? mode : 1;
}

void Printer::SetDrawWidth(int dots)
{
    if (dots < 1 || dots > 32767)
        throw PrinterError(380, "Invalid property value");
    drawWidth = dots;
}

std::vector<PrintItem> &Printer::CurrentPage()
{
    // The first drawing opens the job with the printer info of that moment and one empty page;
    // jobNumber rises once a job.
    if (!jobOpen) {
        jobOpen = true;
        ++jobNumber;
        job = PrintJob{info, {{}}};
    }
    return job.pages.back();
}

void Printer::Add(PrintItem item) { CurrentPage().push_back(std::move(item)); }

void Printer::NewPage()
{
    // Opens a job when none is open, so a break before any drawing leaves page 1 blank.
    CurrentPage();
    job.pages.emplace_back();
    ++page;
    currentX = 0;
    currentY = 0;
}

void Printer::EndDoc()
{
    // Cleared first so a failed or empty job leaves no name from the job before.
    writtenFile.clear();
    if (!jobOpen)
        return;
    // The job is moved out and closed before it is sent, so a failure while sending still leaves
    // no job open.
    PrintJob done = std::move(job);
    KillDoc();
    // Qt hands the pages to the print system without a word of what became
    // of them: a queue that rejects jobs would swallow the job unseen.
    if (!done.printer.PdfWriter && !QueueOf(done.printer.DeviceName).accepting)
        Fail(QStringLiteral("The printer %1 is not accepting jobs").arg(done.printer.DeviceName));
    // A test output gets the job in place of the device, after the queue check.
    if (output)
        output(done);
    else
        writtenFile = SendToDevice(done);
}

void Printer::KillDoc()
{
    jobOpen = false;
    job = PrintJob{};
    page = 1;
    currentX = 0;
    currentY = 0;
}

void Printer::AddShape(PrintItem::Kind kind, double x1, double y1, double x2, double y2, long colour)
{
    PrintItem item;
    item.kind = kind;
    item.from = QPointF(ToMm(x1), ToMm(y1));
    item.to = QPointF(ToMm(x2), ToMm(y2));
    item.colour = colour;
    // Dots of a 600-dpi printer: one dot is 25.4/600, about 0.042 mm.
    item.penWidth = drawWidth * 25.4 / 600;
    item.fillStyle = fillStyle;
    item.fillColour = fillColour;
    Add(item);
    currentX = item.to.x();
    currentY = item.to.y();
}

void Printer::Line(double x1, double y1, double x2, double y2, long colour)
{
    AddShape(PrintItem::Line, x1, y1, x2, y2, colour);
}

void Printer::Box(double x1, double y1, double x2, double y2, long colour)
{
    AddShape(PrintItem::Box, x1, y1, x2, y2, colour);
}

void Printer::FilledBox(double x1, double y1, double x2, double y2, long colour)
{
    AddShape(PrintItem::FilledBox, x1, y1, x2, y2, colour);
}

void Printer::Print(const QString &text)
{
    if (text.isEmpty())
        return;
    PrintItem item;
    item.kind = PrintItem::Text;
    // The position is already in millimetres, so it goes in unchanged.
    item.from = QPointF(currentX, currentY);
    item.text = text;
    item.font = font;
    Add(item);
    // TextWidth answers in the current unit, so ToMm brings it back; Y stays, keeping the line.
    currentX += ToMm(TextWidth(text));
}

void Printer::SetOutput(Output out) { output = std::move(out); }

Printer &PrinterInUse()
{
    // Built on first call, so it opens on the default printer of that moment.
    static Printer printer;
    return printer;
}
