#include "platform/print/Printer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

#include <optional>

// Qt's page setup dialog is built for a system printer without the printer's
// own measures: it opens on the printer's default paper with no margins, and
// a paper chosen in it comes back with no margins, which a printer that
// cannot print to the edge refuses, keeping its old paper. So the paper and
// margins in use are chosen in it again, as a person would, and what it
// shows at OK is what the printer is set to.

namespace {
PrintSetupHook &setupHook()
{
    static PrintSetupHook hook;
    return hook;
}

// The dialog's controls, by the names Qt gives them.
template <class Control> Control *Find(QPageSetupDialog &dialog, const char *name)
{
    return dialog.findChild<Control *>(QLatin1String(name));
}

struct Margins {
    QDoubleSpinBox *left;
    QDoubleSpinBox *top;
    QDoubleSpinBox *right;
    QDoubleSpinBox *bottom;
    QComboBox *unit;
};

std::optional<Margins> MarginsOf(QPageSetupDialog &dialog)
{
    const Margins margins{Find<QDoubleSpinBox>(dialog, "leftMargin"), Find<QDoubleSpinBox>(dialog, "topMargin"),
                          Find<QDoubleSpinBox>(dialog, "rightMargin"), Find<QDoubleSpinBox>(dialog, "bottomMargin"),
                          Find<QComboBox>(dialog, "unitCombo")};
    if (!margins.left || !margins.top || !margins.right || !margins.bottom || !margins.unit)
        return std::nullopt;
    return margins;
}

void ChoosePaper(QPageSetupDialog &dialog, const QPageSize &paper)
{
    auto *sizes = Find<QComboBox>(dialog, "pageSizeCombo");
    if (!sizes)
        return;
    int equivalent = -1;
    for (int entry = 0; entry < sizes->count(); ++entry) {
        const QPageSize size = sizes->itemData(entry).value<QPageSize>();
        if (size == paper) {
            sizes->setCurrentIndex(entry);
            return;
        }
        if (equivalent < 0 && size.isEquivalentTo(paper))
            equivalent = entry;
    }
    if (equivalent >= 0)
        sizes->setCurrentIndex(equivalent);
}

// After the paper: choosing a paper puts the margins back to none.
void ChooseMargins(QPageSetupDialog &dialog, const QPageLayout &layout)
{
    const std::optional<Margins> shown = MarginsOf(dialog);
    if (!shown)
        return;
    const QMarginsF margins = layout.margins(shown->unit->currentData().value<QPageLayout::Unit>());
    shown->left->setValue(margins.left());
    shown->top->setValue(margins.top());
    shown->right->setValue(margins.right());
    shown->bottom->setValue(margins.bottom());
}

// The paper, orientation and margins the dialog shows; none when its
// controls are not the ones known.
std::optional<QPageLayout> Shown(QPageSetupDialog &dialog)
{
    auto *sizes = Find<QComboBox>(dialog, "pageSizeCombo");
    auto *landscape = Find<QRadioButton>(dialog, "landscape");
    const std::optional<Margins> margins = MarginsOf(dialog);
    if (!sizes || !landscape || !margins)
        return std::nullopt;
    const QPageSize paper = sizes->currentData().value<QPageSize>();
    if (!paper.isValid())
        return std::nullopt;
    return QPageLayout(
        paper, landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(margins->left->value(), margins->top->value(), margins->right->value(), margins->bottom->value()),
        margins->unit->currentData().value<QPageLayout::Unit>());
}

// OK is taken only on a layout the check lets be kept; else the dialog
// stays open on what the user chose.
class CheckedPageSetup : public QPageSetupDialog
{
public:
    CheckedPageSetup(QPrinter *printer, const PageLayoutCheck &acceptable)
        : QPageSetupDialog(printer), acceptable(acceptable)
    {
    }

    void done(int result) override
    {
        if (result == Accepted && acceptable) {
            const std::optional<QPageLayout> shown = Shown(*this);
            if (shown && !acceptable(*shown))
                return;
        }
        QPageSetupDialog::done(result);
    }

private:
    const PageLayoutCheck &acceptable;
};

// The printer set to what the dialog shows. Margins it cannot print inside
// become its own for that paper.
void SetToShown(QPrinter &device, QPageSetupDialog &dialog)
{
    const std::optional<QPageLayout> shown = Shown(dialog);
    if (!shown || device.setPageLayout(*shown))
        return;
    device.setPageSize(shown->pageSize());
    device.setPageOrientation(shown->orientation());
}
} // namespace

void SetPrintSetupHook(PrintSetupHook hook)
{
    setupHook() = std::move(hook);
}

bool ShowPrintSetup(Printer &printer, const std::function<int(QDialog &)> &run, const PageLayoutCheck &acceptable)
{
    QPageLayout layout = printer.PageLayout();
    bool accepted = false;
    if (setupHook()) {
        accepted = setupHook()(layout) && (!acceptable || acceptable(layout));
    } else {
        const QPrinterInfo system = QPrinterInfo::printerInfo(printer.Info().DeviceName);
        std::optional<QPrinter> device;
        if (system.isNull()) {
            device.emplace(QPrinter::HighResolution);
            device->setOutputFormat(QPrinter::PdfFormat);
        } else {
            device.emplace(system, QPrinter::HighResolution);
        }
        device->setPageLayout(layout);
        CheckedPageSetup dialog(&*device, acceptable);
        ChoosePaper(dialog, layout.pageSize());
        ChooseMargins(dialog, layout);
        accepted = run(dialog) == QDialog::Accepted;
        if (accepted)
            SetToShown(*device, dialog);
        layout = device->pageLayout();
    }
    if (accepted)
        printer.SetPageLayout(layout);
    return accepted;
}
