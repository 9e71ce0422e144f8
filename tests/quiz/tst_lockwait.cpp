#include "PictureFixture.h"
#include "Press.h"
#include "tst_listform_driver.h"

#include "core/state/ReportError.h"
#include "platform/window/RepaintWindows.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

using Alternatives = std::vector<AlternativeRow>;

namespace {
const QString Question = QStringLiteral("The Program Is Having Trouble Accessing The Database\r\n"
                                        "If You Choose Cancel, The Results Will Be Unpredictable");
const QString Saved = QStringLiteral("Alternatives Saved As Requested");
const QString Delete = QStringLiteral("Delete The Current Item");
const QString NotSaved = QStringLiteral("Alternatives Not Saved");
const QString NotDeleted = QStringLiteral("Item Not Deleted");

// The program's clock as the test gives it: each silent retry takes 1/32 of a
// second, so the question, due once the lock has lasted two seconds, comes
// after the 64th retry on any machine.
constexpr double RetryLength = 1.0 / 32;
constexpr int RetriesBeforeQuestion = 64;

// Counts the paintings of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The list shown in its alternatives mode, the first picture's alternatives
// chosen afresh (the first and third of the others), ready to save.
void ChooseAlternatives(ListForm &form)
{
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(Choose(form.Fmenu[1]));
    ClickEntry(*form.Llist[0], 0);
    ClickEntry(*form.Llist[1], 0);
    ClickEntry(*form.Llist[1], 2, Qt::ControlModifier);
}
} // namespace

// Another user (a second connection to the file) holds the database locked
// for good while the item list saves a picture's alternatives. The program's
// clock moves with its own retries, so a busy machine changes nothing.
class TestLockWait : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PictureFixture> db;

private slots:
    void init()
    {
        db = std::make_unique<PictureFixture>();
        QVERIFY(db->Create());
        for (const char *text : {"Masthead light", "Sidelights", "Sternlight"})
            db->AddPicture(1, text);
        db->AddAlternative(1, 1, 1, true);
        db->AddAlternative(1, 1, 2, false);
    }

    void cleanup() { db.reset(); }

    // releaseAfter: the other user lets go of the file at that silent retry
    // (-1: only once the question is answered). The question comes once the
    // retries have lasted two seconds; a save given up there says so once.
    void savingWhileTheFileIsLocked_data()
    {
        QTest::addColumn<int>("releaseAfter");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<bool>("saved");
        QTest::addRow("held-then-cancel") << -1 << int(MsgBoxAnswer::Cancel) << QStringList{Question, NotSaved}
                                          << false;
        QTest::addRow("held-then-retry-once-released")
            << -1 << int(MsgBoxAnswer::Retry) << QStringList{Question, Saved} << true;
        QTest::addRow("released-during-retries") << 50 << int(MsgBoxAnswer::Cancel) << QStringList{Saved} << true;
        QTest::addRow("released-at-the-last-retry")
            << RetriesBeforeQuestion << int(MsgBoxAnswer::Cancel) << QStringList{Saved} << true;
    }

    void savingWhileTheFileIsLocked()
    {
        QFETCH(int, releaseAfter);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        const QString path = AppPath + "CALVOREN.MDB";
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        PaintCounter counter;
        int retries = 0;
        int retriesBeforeFirstBox = -1;
        int paintsBeforeFirstBox = -1;
        QStringList prompts;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            prompts << call.prompt;
            if (retriesBeforeFirstBox < 0) {
                retriesBeforeFirstBox = retries;
                paintsBeforeFirstBox = counter.paints;
            }
            if (call.prompt == Question && answer == MsgBoxAnswer::Retry)
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            return call.prompt == Question ? answer : MsgBoxAnswer::Ok;
        });

        WithListForm(0, true, [&](ListForm &form) {
            ChooseAlternatives(form);
            form.Llist[0]->viewport()->installEventFilter(&counter);

            // From the first lock error on, the list has a reason to paint
            // (the button has just painted the whole window itself).
            ReportErrorHooks hooks;
            hooks.clock = [&] { return retries * RetryLength; };
            hooks.idle = [&] {
                if (++retries == 1) {
                    counter.paints = 0;
                    form.Llist[0]->viewport()->update();
                }
                if (retries == releaseAfter)
                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                Database::Idle();
            };
            SetReportErrorHooks(hooks);
            QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            QTest::mouseClick(form.Action[2], Qt::LeftButton);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        SetReportErrorHooks({});
        sqlite3_close(other);

        QVERIFY(retries > 0);
        QTEST(prompts, "prompts");
        QCOMPARE(retriesBeforeFirstBox, releaseAfter >= 0 ? releaseAfter : RetriesBeforeQuestion);
        QVERIFY2(paintsBeforeFirstBox > 0, qPrintable(QString::number(paintsBeforeFirstBox)));
        // The whole set once, or the saved set untouched.
        const Alternatives expected = saved ? Alternatives{{1, 1, true}, {1, 3, false}}
                                            : Alternatives{{1, 1, true}, {1, 2, false}};
        QVERIFY(db->Alternatives(1, 1) == expected);
        QCOMPARE(db->Count("Select Count(*) As N From ALTERNATIVES"), long(expected.size()));
    }

    // A box closed just before the failing step leaves its picture on the
    // window under it, whose own repaint waits with the unread events: the
    // wait paints every window itself, as the program's start asks it to,
    // though none asked for it.
    void windowsPaintedWhileWaiting()
    {
        const QString path = AppPath + "CALVOREN.MDB";
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        PaintCounter counter;
        int retries = 0;
        int paintsBeforeQuestion = -1;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            if (call.prompt != Question)
                return MsgBoxAnswer::Ok;
            if (paintsBeforeQuestion < 0)
                paintsBeforeQuestion = counter.paints;
            return MsgBoxAnswer::Cancel;
        });
        SetWindowsRepaint(RepaintWindows);

        WithListForm(0, true, [&](ListForm &form) {
            ChooseAlternatives(form);
            form.installEventFilter(&counter);
            ReportErrorHooks hooks;
            hooks.clock = [&] { return retries * RetryLength; };
            hooks.idle = [&] {
                if (++retries == 1)
                    counter.paints = 0;
                Database::Idle();
            };
            SetReportErrorHooks(hooks);
            QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            QTest::mouseClick(form.Action[2], Qt::LeftButton);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        SetWindowsRepaint({});
        SetReportErrorHooks({});
        sqlite3_close(other);

        // About every tenth of the two seconds before the question.
        QVERIFY2(paintsBeforeQuestion >= 10, qPrintable(QString::number(paintsBeforeQuestion)));
    }

    // The last picture deleted while the other user holds the file. A
    // delete that was not done leaves every picture stored, and the list
    // still shows them all, with one question for the one action; a delete
    // done lists the pictures left.
    void deletingWhileTheFileIsLocked_data()
    {
        QTest::addColumn<int>("releaseAfter");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QStringList>("listed");
        const QStringList all{"Masthead light", "Sidelights", "Sternlight"};
        const QStringList left{"Masthead light", "Sidelights"};
        QTest::addRow("held-then-cancel") << -1 << int(MsgBoxAnswer::Cancel)
                                          << QStringList{Delete, Question, NotDeleted} << all;
        QTest::addRow("held-then-retry-once-released")
            << -1 << int(MsgBoxAnswer::Retry) << QStringList{Delete, Question} << left;
        QTest::addRow("released-during-retries") << 50 << int(MsgBoxAnswer::Cancel) << QStringList{Delete} << left;
    }

    void deletingWhileTheFileIsLocked()
    {
        QFETCH(int, releaseAfter);
        QFETCH(int, answer);
        QFETCH(QStringList, listed);
        const QString path = AppPath + "CALVOREN.MDB";
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        QStringList prompts;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            prompts << call.prompt;
            if (call.prompt == Question && answer == MsgBoxAnswer::Retry)
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            if (call.prompt == Delete)
                return int(MsgBoxAnswer::Yes);
            return call.prompt == Question ? answer : MsgBoxAnswer::Ok;
        });
        int retries = 0;
        QStringList shown;

        WithListForm(0, true, [&](ListForm &form) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            ClickEntry(*form.Llist[0], 2);
            ReportErrorHooks hooks;
            hooks.clock = [&] { return retries * RetryLength; };
            hooks.idle = [&] {
                if (++retries == releaseAfter)
                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                Database::Idle();
            };
            SetReportErrorHooks(hooks);
            QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            // File > Delete from the keyboard.
            QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            shown = Texts(*form.Llist[0]);
        });
        SetReportErrorHooks({});
        sqlite3_close(other);

        QTEST(prompts, "prompts");
        QCOMPARE(shown, listed);
        QCOMPARE(db->Count("Select Count(*) As N From LIGHTHEAD"), long(listed.size()));
    }
};

QTEST_MAIN(TestLockWait)
#include "tst_lockwait.moc"
