#pragma once

// The print dialog over the documents window, printing on the printers a
// test names and driven as a person drives it: the documents window's
// "&Print", then clicks and keys on the dialog's controls. Message boxes are
// answered "OK" and kept for the test to read, but for the question the
// documents window asks when it closes with entries, which lets them go; PDF
// files go to a folder of the fixture's own.

#include "ChooseOn.h"
#include "OpenedModally.h"
#include "ProgramState.h"
#include "WhenShown.h"

#include "core/state/Global.h"
#include "documents/DocumentForm.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/print/Printer.h"
#include "platform/window/Form.h"
#include "printing/CopyForm.h"
#include "printing/format/FormatDate.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

// Paper with the quarter inch all round that the PDF writer leaves, or
// wider margins at its sides.
inline QPageLayout PdfPaper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, double sides = 6.35)
{
    constexpr double Margin = 6.35;
    return QPageLayout(QPageSize(size), orientation, QMarginsF(sides, Margin, sides, Margin),
                       QPageLayout::Millimeter);
}

// A PDF writer: its pages go to the file.
inline PrinterInfo PdfPrinter(const QString &name, const QString &file, const QPageLayout &paper)
{
    return PrinterInfo{QStringLiteral("PDF"), name, file, paper, true, true};
}

// The documents of the documents window's menu, in its order.
inline const char *const Documents[] = {"planning", "log", "sheet"};

// The papers the printed pages are read on.
struct Paper {
    const char *name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    double sides = 6.35;
    QPageLayout Layout() const { return PdfPaper(size, orientation, sides); }
};
inline const Paper Papers[] = {{"a4", QPageSize::A4, QPageLayout::Portrait},
                               {"a4-on-its-side", QPageSize::A4, QPageLayout::Landscape},
                               {"a5", QPageSize::A5, QPageLayout::Portrait},
                               {"a5-on-its-side", QPageSize::A5, QPageLayout::Landscape},
                               {"a4-inside-25-mm-margins", QPageSize::A4, QPageLayout::Portrait, 25}};

// Wider than the width inside the margins, so "&Truncate" is offered: a
// grid's columns, from 2 mm with 2 mm gaps, would end less than a
// millimetre inside the edge. The documents need 188.7 mm (planning),
// 186.6 (log) and 174.6 (sheet): every one is too wide for upright A5
// (135.3 mm) and for A4 inside margins of 25 mm (160 mm), none for A4
// either way or A5 on its side (197.3 mm).
inline const bool TooWide[3][5] = {{false, false, true, false, true},
                                   {false, false, true, false, true},
                                   {false, false, true, false, true}};

// Chooses "&Print" in the documents window, which opens the dialog as the
// program opens it, and runs the steps on the dialog from its own loop once it
// is up; a dialog they leave open is closed by its close box. True when the
// dialog had closed itself.
inline bool PrintFrom(DocumentForm &document, const std::function<void(CopyForm &)> &steps)
{
    bool ran = false;
    bool closedItself = false;
    WhenShown(FormInstance<CopyForm>(), [&](Form &shown) {
        ran = true;
        auto &copy = static_cast<CopyForm &>(shown);
        steps(copy);
        closedItself = !WindowUp(copy);
    });
    if (!Choose(document.Fmenu[0])) {
        QTest::qFail("\"&Print\" could not be chosen in the documents window", __FILE__, __LINE__);
        return false;
    }
    if (!ran)
        QTest::qFail("the print dialog did not come up", __FILE__, __LINE__);
    return closedItself;
}

class PrintDialogFixture
{
public:
    PrintDialogFixture()
    {
        ResetProgramState();
        Twips::SetTwipsPerPixel(15, 15);
        Twips::SetScreenSize(19200, 14400);
        SetDateSource([] { return QDate(2003, 6, 15); });
        SetMsgBoxHandler([this](const MsgBoxCall &call) {
            if (call.prompt.startsWith(QStringLiteral("Your Entries In The ")))
                return MsgBoxAnswer::Yes;
            boxes.push_back(call);
            return MsgBoxAnswer::Ok;
        });
    }
    ~PrintDialogFixture()
    {
        ResetProgramState();
        PrinterInUse().KillDoc();
    }
    PrintDialogFixture(const PrintDialogFixture &) = delete;
    PrintDialogFixture &operator=(const PrintDialogFixture &) = delete;

    DocumentForm &Document() { return FormInstance<DocumentForm>(); }

    // Opens the documents window as the program opens it and runs the steps
    // in it from its own loop; the window is closed by its close box after.
    static void InDocuments(const std::function<void(DocumentForm &)> &steps) { OpenedModally<DocumentForm>(steps); }

    // Chooses "&Print" in the documents window, open, and runs the steps on
    // the dialog as PrintFrom does. True when the dialog had closed itself.
    bool Print(const std::function<void(CopyForm &)> &steps)
    {
        if (!WindowUp(Document())) {
            QTest::qFail("the documents window is not open", __FILE__, __LINE__);
            return false;
        }
        return PrintFrom(Document(), steps);
    }

    // Opens the documents window, chooses the document of the menu's entry
    // and prints it as Print does.
    bool PrintDocument(int entry, const std::function<void(CopyForm &)> &steps)
    {
        bool closed = false;
        InDocuments([&](DocumentForm &document) {
            QVERIFY(ChooseOn(document, document.Dmenu[entry]));
            closed = Print(steps);
        });
        return closed;
    }

    // The PDF file the paper printers write.
    QString Pdf() const { return folder.filePath(QStringLiteral("Norvanta.pdf")); }

    // A PDF writer for every paper, in the dialog's list from entry 1 in
    // the order of Papers; the first is the default printer. Their names
    // are new to every fixture, so no paper chosen earlier stays with them.
    void UsePaperPrinters()
    {
        static int run = 0;
        ++run;
        std::vector<PrinterInfo> printers;
        for (const Paper &paper : Papers)
            printers.push_back(PdfPrinter(QStringLiteral("%1 %2").arg(paper.name).arg(run), Pdf(), paper.Layout()));
        SetPrinters(printers, printers.front());
    }

    // Prints the document shown on the paper's printer, so many copies,
    // scaled or cut off at the page edge. True when "&Truncate" was there to
    // click where asked for and the dialog closed itself.
    bool PrintOn(int paper, bool cut, int copies = 1)
    {
        bool offered = true;
        const bool closed = Print([&](CopyForm &copy) {
            ChoosePrinter(copy, paper + 1);
            TypeCopies(copy, QString::number(copies));
            offered = copy.Coption[0]->isEnabled();
            if (cut)
                Click(copy.Coption[0]);
            Click(copy.Action[0]);
        });
        return (!cut || offered) && closed;
    }

    static void Click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    static void ChoosePrinter(CopyForm &copy, int entry)
    {
        QListWidget *list = copy.Plist;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(entry)).center());
    }

    static void TypeCopies(CopyForm &copy, const QString &copies)
    {
        copy.CopyText->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copy.CopyText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(copy.CopyText, Qt::Key_Backspace);
        QTest::keyClicks(copy.CopyText, copies);
    }

    std::vector<MsgBoxCall> boxes;
    QTemporaryDir folder;
};
