/*
 * Drives a click on the main window's "Documents" icon all the way to a printed page, with outside
 * dependencies replaced. init resets program state, builds a test database in a temporary folder,
 * answers every message box with Ok, fixes the date and sends the one PDF printer's output into
 * jobs, all before the MenuForm is built. The ModalAnswers callback handles both modal windows. In
 * the documents window it picks a document, types a log entry and chooses print. In the print
 * dialog it records the mode and presses the first action.
 */
#include "mainwindow/MenuForm.h"

#include "ChooseOn.h"
#include "ProgramState.h"
#include "TestDatabase.h"
#include "WhenShown.h"
#include "core/AboutForm.h"
#include "core/Main.h"
#include "core/state/Global.h"
#include "documents/DocumentForm.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/help/HelpViewer.h"
#include "platform/print/Printer.h"
#include "platform/window/Form.h"
#include "printing/CopyForm.h"
#include "printing/format/FormatDate.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The documents window opened from the main window's "Documents" icon
// prints through the print dialog the program hands it at start-up.
class TestDocumentPrinting : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ResetProgramState();
        // Fixes the twips-to-pixel scale so the layout does not depend on the display.
        Twips::SetTwipsPerPixel(15, 15);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        AppPath = MakeTestDatabase(dir->path());
        SetAppHelpFile(dir->filePath(QStringLiteral("NORVANTA.CHM")));
        SetMsgBoxHandler([](const MsgBoxCall &) { return MsgBoxAnswer::Ok; });
        SetEndHandler([](int) {});
        // The fixed date is what the "Printed On 05/03/2004" title checked at the end depends on.
        SetDateSource([] { return QDate(2004, 3, 5); });
        const PrinterInfo pdf{"PDF", "Test PDF", "FILE:",
                              QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5)),
                              true};
        SetPrinters({}, pdf);
        // Each finished job lands in jobs, which must end up holding exactly one.
        PrinterInUse().SetOutput([this](const PrintJob &job) { jobs.push_back(job); });
        FormInstance<AboutForm>().SplashShown = true;
        form = std::make_unique<MenuForm>();
    }
    void cleanup()
    {
        // The window goes first, before the program state it uses is reset.
        form.reset();
        ResetProgramState();
        // The output lambda captures this, so it is cleared before the test object can go.
        PrinterInUse().SetOutput({});
        dir.reset();
    }

    void printTheLogFromTheMainWindow()
    {
        long mode = 0;
        ModalAnswers windows([&](Form &f) {
            // The print dialog, opened over the documents window.
            if (auto *copy = qobject_cast<CopyForm *>(&f)) {
                mode = copy->PrintMode;
                QTest::mouseClick(copy->Action[0], Qt::LeftButton);
                return;
            }
            auto *document = qobject_cast<DocumentForm *>(&f);
            QVERIFY(document);
            // Grid 1 of the document chosen here receives the log entry.
            QVERIFY(ChooseOn(*document, document->Dmenu[1]));
            document->Dgrid[1]->SetTextMatrix(1, 1, QStringLiteral("Reefed off Cowes"));
            QVERIFY(ChooseOn(*document, document->Fmenu[0]));
            // Closed, the window asks whether its entries may go: they may.
            SetMsgBoxHandler([](const MsgBoxCall &) { return MsgBoxAnswer::Yes; });
        });
        // The click at (17,17) falls inside image 9, the "Documents" icon.
        QTest::mouseClick(form->Simage[9], Qt::LeftButton, Qt::NoModifier, QPoint(17, 17));
        QCOMPARE(mode, 3L);
        QCOMPARE(jobs.size(), size_t(1));
        QStringList texts;
        // Only the first page of the single job is searched for the title and the entry.
        for (const PrintItem &item : jobs[0].pages[0])
            texts << item.text;
        QVERIFY(texts.contains("Passage Log [Printed On 05/03/2004]"));
        QVERIFY(texts.contains("Reefed off Cowes"));
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MenuForm> form;
    std::vector<PrintJob> jobs;
};

QTEST_MAIN(TestDocumentPrinting)
#include "tst_documentprinting.moc"
