#pragma once

#include "platform/window/Form.h"
#include "printing/PrintEngine.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class GridModel;
class Printer;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The print dialog of the navigation documents: the printer, the number of
// copies and, for a document wider than the page inside its margins,
// cutting it off at the page edge or scaling it to the page. It prints the
// grids its opener hands it, in order, on a page whose margins leave room.
// It opens and closes as every modal window does; the printer list, its
// entry chosen and the copies text stay from one printing to the next, and
// the list is built only at the first.
class CopyForm : public Form
{
    Q_OBJECT

public:
    CopyForm();

    // Kept for the whole run: the document to print (2 passage planning,
    // 3 passage log, 4 navigation sheet) and the grid print engine with its
    // stop flag and the document's print width.
    long PrintMode = 0;
    PrintEngine Engine;

    // Controls, while the dialog is open.
    QListWidget *Plist = nullptr;
    QGroupBox *Cframe = nullptr;
    QLabel *CopyLabel = nullptr;
    QLineEdit *CopyText = nullptr;
    std::array<QRadioButton *, 2> Coption{}; // "&Truncate", "&Scale"
    std::array<QPushButton *, 3> Action{};   // "&Print", "&Cancel", "Set&up"

    // Shows the dialog modally for a document's grids, which must outlive
    // the call; returns once it is closed.
    void ShowCopy(long ModeFlag, std::vector<GridModel *> grids);

    // Fills the printer list: the system's default printer, then every printer.
    void BuildList();
    // Measures the document for the printer chosen; enables "&Truncate"
    // and "&Scale" when it is wider than the width inside the margins.
    float CheckTruncate();
    void PrinterSetup();
    void PrintThis();

    void Plist_Click(int Index);
    void Action_Click(int Index);
    void CopyText_GotFocus();

    // The title printed over a document, with today's date.
    static QString ReportTitle(long Mode);

protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload() override;
    // Closing the dialog is cancelling it: "&Cancel" closes it, or stops the
    // job in progress.
    bool Form_QueryUnload() override;
    // On every showing, before any command reaches the dialog: "&Print"
    // enabled and the document measured; not again when a box or the page
    // setup over it closes.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Measure();

    std::vector<GridModel *> documentGrids;
    // The user's choices from the last opening.
    struct Choices {
        QStringList printers;
        int printer = 0;
        QString copies;
    };
    std::optional<Choices> kept;
    // True while "&Print" runs. The engine lets the window's events run
    // before every row, so all but "&Cancel" are held meanwhile; a cancel
    // (the button, Esc, the close box) stops the job before its next row,
    // and the dialog closes once the job has stopped, never under it.
    bool printing = false;
    void HoldControls(bool hold);
    // One copy of the document from the top of a page: the frame, every grid
    // and the scale line. True when "&Cancel" stopped it.
    bool PrintCopy(Printer &printer);
    // The printer of the list's selected entry becomes the printer in use;
    // an entry whose printer is gone leaves it as it is.
    void UseSelectedPrinter();
};
