#include "Press.h"
#include "ProgramState.h"
#include "WhenReady.h"
#include "WhenShown.h"

#include "platform/window/Form.h"
#include "platform/window/MessageBox.h"
#include "platform/window/ModalStack.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSizeGrip>
#include <QTest>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <stdexcept>

namespace {
// A window with one label and a button pair, counting its loads in a member
// that must outlive every unload.
class CountingForm : public Form
{
public:
    explicit CountingForm(bool fixedFrame = true) : Form(QStringLiteral("Counting"), 10000, fixedFrame) {}

    int loads = 0;
    QPointer<QLabel> label;
    QPointer<QPushButton> ok;
    QPointer<QPushButton> cancel;

protected:
    void CreateControls() override
    {
        label = new QLabel(QStringLiteral("as designed"), this);
        ok = new QPushButton(QStringLiteral("&Ok"), this);
        cancel = new QPushButton(QStringLiteral("&Cancel"), this);
        connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
        SetDefaultButton(ok);
        SetCancelButton(cancel);
    }
    void Form_Load() override { ++loads; }
};

// The same window with a sizable frame: it carries the dialog's size grip.
class SizableForm : public CountingForm
{
public:
    SizableForm() : CountingForm(false) {}
};

// A window that notes in a shared log when it is covered and uncovered, and
// runs a step while it loads and once it has opened.
class LoggingForm : public Form
{
public:
    explicit LoggingForm(const QString &name = QStringLiteral("outer")) : Form(name, 0, true), name(name) {}

    const QString name;
    QStringList *log = nullptr;
    std::function<void()> whileLoading;
    std::function<void()> opened;
    QPointer<QPushButton> button;

    void ShowNow() { ShowWhileLoading(); }

protected:
    void CreateControls() override
    {
        button = new QPushButton(QStringLiteral("&Go"), this);
        resize(200, 100);
    }
    void Form_Load() override
    {
        if (whileLoading)
            whileLoading();
    }
    void Form_Opened() override
    {
        if (opened)
            std::exchange(opened, {})();
    }
    void Form_Covered() override { *log << name + " covered"; }
    void Form_Uncovered() override { *log << name + " uncovered"; }
};

class InnerForm : public LoggingForm
{
public:
    InnerForm() : LoggingForm(QStringLiteral("inner")) {}
};

// A window whose load throws where the test says, once for each throw
// left; it shows itself while loading, as a window that measures itself on
// screen does.
class FailingForm : public Form
{
    Q_OBJECT

public:
    FailingForm() : Form(QStringLiteral("Failing"), 0, true) {}

    enum class Step { CreateControls, FormLoad, FormLoadOnScreen };
    Q_ENUM(Step)
    Step step = Step::CreateControls;
    int throws = 0;
    QPointer<QPushButton> close;

protected:
    void CreateControls() override
    {
        close = new QPushButton(QStringLiteral("&Close"), this);
        connect(close, &QPushButton::clicked, this, [this] { Unload(); });
        SetCancelButton(close);
        resize(200, 100);
        ThrowAt(Step::CreateControls);
    }
    void Form_Load() override
    {
        ThrowAt(Step::FormLoad);
        ShowWhileLoading();
        ThrowAt(Step::FormLoadOnScreen);
    }

private:
    void ThrowAt(Step here)
    {
        if (step == here && throws > 0) {
            --throws;
            throw std::runtime_error("the table is missing");
        }
    }
};

// A window whose Ok counts its presses and closes it.
class PromptForm : public Form
{
public:
    PromptForm() : Form(QStringLiteral("Prompt"), 0, true) {}

    int okPresses = 0;
    QPointer<QPushButton> ok;
    QPointer<QPushButton> cancel;

protected:
    void CreateControls() override
    {
        ok = new QPushButton(QStringLiteral("&Ok"), this);
        cancel = new QPushButton(QStringLiteral("&Cancel"), this);
        cancel->move(0, 40);
        connect(ok, &QPushButton::clicked, this, [this] {
            ++okPresses;
            Unload();
        });
        connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
        SetDefaultButton(ok);
        SetCancelButton(cancel);
        resize(200, 100);
    }
};

bool Showing(const Form &form) { return form.LoadState() == Form::State::Shown && form.isVisible(); }
} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetProgramState(); }
    // A test's watch on a window that never opened stays on it; the window,
    // destroyed between cases, still sends it events past its own
    // destructor, which the watch must not take for a window's.
    void watchOnAWindowThatNeverOpens()
    {
        WhenShown(FormInstance<CountingForm>(), [](Form &) {});
        Forms::DestroyAll();
    }
    void cleanup() { ResetProgramState(); }

    // Each load builds the controls afresh while the window's own variables
    // keep their values across closings.
    void reloadRebuildsControlsAndKeepsVariables()
    {
        auto &form = FormInstance<CountingForm>();
        WhenShown(form, [](Form &f) {
            auto &c = static_cast<CountingForm &>(f);
            c.label->setText(QStringLiteral("changed"));
            Click(c.cancel);
            QVERIFY(!c.isVisible());
        });
        form.ShowModal();
        QVERIFY(!form.IsLoaded());
        QVERIFY(form.label.isNull());

        QString shown;
        WhenShown(form, [&](Form &f) {
            shown = static_cast<CountingForm &>(f).label->text();
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        form.ShowModal();
        QCOMPARE(shown, QStringLiteral("as designed"));
        QCOMPARE(form.loads, 2);
        QCOMPARE(&FormInstance<CountingForm>(), &form);
    }

    // Unloading destroys the controls the window built and nothing of its
    // frame: the size grip the dialog moves on every resize outlives each
    // way of unloading, so reopening and resizing is safe.
    void unloadKeepsTheSizeGrip_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addRow("closed-from-modal-wait") << true;
        QTest::addRow("unloaded-while-modeless") << false;
    }

    void unloadKeepsTheSizeGrip()
    {
        QFETCH(bool, modal);
        auto &form = FormInstance<SizableForm>();
        const QPointer<QSizeGrip> grip = form.findChild<QSizeGrip *>();
        QVERIFY(grip);
        for (int opening = 1; opening <= 2; ++opening) {
            const QSize size(300 + 100 * opening, 200 + 50 * opening);
            auto resizeAndClose = [&](Form &f) {
                f.resize(size);
                QTRY_COMPARE(f.size(), size);
                Click(static_cast<SizableForm &>(f).cancel);
                QVERIFY(!f.isVisible());
            };
            if (modal) {
                WhenShown(form, resizeAndClose);
                form.ShowModal();
            } else {
                form.Load();
                form.show();
                resizeAndClose(form);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QVERIFY(!form.IsLoaded());
            QVERIFY(form.label.isNull());
            QVERIFY2(grip, "the size grip went with the controls");
            QCOMPARE(form.findChild<QSizeGrip *>(), grip.data());
        }
        QCOMPARE(form.loads, 2);
        QCOMPARE(form.findChildren<QLabel *>().size(), 0);
    }

    // Esc presses the cancel button; without one it leaves the window open.
    void escapePressesCancelOnly()
    {
        auto &form = FormInstance<CountingForm>();
        form.Load();
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.IsLoaded());

        form.Load();
        delete form.cancel.data();
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.IsLoaded());
        form.Unload();
    }

    // When a modal window closes, the window that opened it is active again,
    // as it is under a window manager, so the keys go to it again.
    void closingModalReactivatesOpener()
    {
        QWidget opener;
        opener.resize(200, 100);
        opener.show();
        opener.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opener));

        auto &form = FormInstance<CountingForm>();
        WhenReady(&form, [&form] { return form.isActiveWindow(); }, [&form] {
            Click(form.cancel);
            const bool closed = !form.IsLoaded();
            // A refused Cancel fails the test rather than hanging it.
            if (!closed)
                form.Unload();
            QVERIFY2(closed, "Cancel was refused");
        });
        form.ShowModal();

        QTRY_COMPARE(QApplication::activeWindow(), &opener);
    }

    // A window asked for while it loads or is open is refused and stays as
    // it is, never shown a second time; once closed it opens again.
    void showingAnOpenWindowIsRefused_data()
    {
        QTest::addColumn<bool>("whileLoading");
        QTest::addRow("while-loading") << true;
        QTest::addRow("while-open") << false;
    }
    void showingAnOpenWindowIsRefused()
    {
        QFETCH(bool, whileLoading);
        QStringList log;
        auto &form = FormInstance<LoggingForm>();
        form.log = &log;
        QList<bool> again;
        if (whileLoading)
            form.whileLoading = [&] { again << form.ShowModal(); };
        WhenReady(&form, [&] { return Showing(form); }, [&] {
            if (!whileLoading)
                again << form.ShowModal();
            form.Unload();
        });
        QVERIFY(form.ShowModal());
        QCOMPARE(again, QList<bool>({false}));
        QCOMPARE(form.LoadState(), Form::State::Unloaded);
        form.whileLoading = {};
        WhenReady(&form, [&] { return Showing(form); }, [&] { form.Unload(); });
        QVERIFY(form.ShowModal());
    }

    // The main window is the stack's floor: a modal window opens over it
    // even while another window is active, and it is told, from the event
    // loop once it is first shown, that it has opened, then that a window
    // covers it and, once that one has closed, that it is uncovered.
    void theFloorIsToldAsAFormIs()
    {
        struct MainWindow : QWidget, ModalStack::Layer {
            MainWindow() : ModalStack::Layer(static_cast<QWidget &>(*this)) { BecomeFloor(); }
            QStringList told;
            void Form_Opened() override { told << "opened"; }
            void Form_Covered() override { told << "covered"; }
            void Form_Uncovered() override { told << "uncovered"; }
        } main;
        main.show();
        QCOMPARE(main.told, QStringList());
        QTRY_COMPARE(main.told, QStringList{"opened"});
        main.hide();
        main.show();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        auto &form = FormInstance<CountingForm>();
        QWindow *openedOver = nullptr;
        WhenReady(&form, [&] { return Showing(form); }, [&] {
            openedOver = form.windowHandle()->transientParent();
            main.told << (main.IsCovered() ? "shown" : "shown-uncovered");
            form.Unload();
        });
        QVERIFY(!main.IsCovered());
        QVERIFY(form.ShowModal());
        QVERIFY(!main.IsCovered());
        QCOMPARE(main.told.join(" "), QString("opened covered shown uncovered"));
        QCOMPARE(openedOver, main.windowHandle());
    }

    // Modal windows stack: each one, box or form, is a dialog of the one
    // under it, modal from before its showing until after its hiding, and
    // the window under it is told once that it is covered and once, after,
    // that it is uncovered.
    void modalWindowsStack()
    {
        SetMsgBoxHandler(ShowMessageBox);
        QWidget main;
        main.resize(300, 200);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QStringList log;
        auto &outer = FormInstance<LoggingForm>();
        auto &inner = FormInstance<InnerForm>();
        outer.log = inner.log = &log;
        QStringList parents;
        outer.opened = [&] {
            // A failed step leaves no window open to hold the test up.
            const auto guard = qScopeGuard([&] {
                if (QTest::currentTestFailed()) {
                    inner.Unload();
                    outer.Unload();
                }
            });
            log << "outer opened";
            QCOMPARE(outer.windowHandle()->transientParent(), main.windowHandle());
            QCOMPARE(outer.windowType(), Qt::Dialog);
            QCOMPARE(outer.minimumSize(), outer.maximumSize());
            QVERIFY(!(outer.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(ModalStack::Top(), &outer);
            inner.opened = [&] {
                log << "inner opened";
                QCOMPARE(inner.windowHandle()->transientParent(), outer.windowHandle());
                WhenReady(&inner, [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, [&] {
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    QCOMPARE(box->parentWidget(), &inner);
                    QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
                    QTest::keyClick(box, Qt::Key_Return);
                });
                log << QString("box %1").arg(MsgBox(QStringLiteral("Sure?"), MsgBoxStyle::OkCancel, QString()));
                inner.Unload();
            };
            QVERIFY(inner.ShowModal());
            QCOMPARE(inner.windowModality(), Qt::NonModal);
            QCOMPARE(QApplication::activeModalWidget(), &outer);
            outer.Unload();
        };
        QVERIFY(outer.ShowModal());
        QCOMPARE(log, QStringList({"outer opened", "outer covered", "inner opened", "inner covered",
                                   "inner uncovered", QString("box %1").arg(MsgBoxAnswer::Ok), "outer uncovered"}));
        QCOMPARE(outer.windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(ModalStack::Top(), &main);
    }

    // While a window loads, a click on its opener or on itself does nothing;
    // a box its load shows answers as usual.
    void noCommandWhileLoading()
    {
        SetMsgBoxHandler(ShowMessageBox);
        QPushButton opener(QStringLiteral("Open"));
        opener.resize(200, 100);
        opener.show();
        opener.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opener));
        int openerClicks = 0;
        int formClicks = 0;
        connect(&opener, &QPushButton::clicked, this, [&] { ++openerClicks; });
        QStringList log;
        auto &form = FormInstance<LoggingForm>();
        form.log = &log;
        int answer = 0;
        form.whileLoading = [&] {
            form.ShowNow();
            connect(form.button, &QPushButton::clicked, this, [&] { ++formClicks; });
            WhenReady(&form, [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, [&] {
                QTest::mouseClick(&opener, Qt::LeftButton);
                QTest::mouseClick(form.button, Qt::LeftButton);
                QTest::keyClick(form.button, Qt::Key_G, Qt::AltModifier);
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
            });
            answer = MsgBox(QStringLiteral("Loading"), MsgBoxStyle::OkOnly, QString());
        };
        WhenReady(&form, [&] { return Showing(form); }, [&] {
            QTest::mouseClick(form.button, Qt::LeftButton);
            form.Unload();
        });
        QVERIFY(form.ShowModal());
        QCOMPARE(answer, int(MsgBoxAnswer::Ok));
        QCOMPARE(openerClicks, 0);
        QCOMPARE(formClicks, 1);
    }

    // A load step that throws, opened by a click on its opener: the error
    // is reported once, the window is left closed with none of its
    // controls, and the next click opens it. A reporter that asks for the
    // load again gets it.
    void aLoadThatThrowsLeavesTheWindowOpenable_data()
    {
        QTest::addColumn<FailingForm::Step>("step");
        QTest::addColumn<int>("throws");
        QTest::addColumn<bool>("retry");
        QTest::addRow("create-controls") << FailingForm::Step::CreateControls << 1 << false;
        QTest::addRow("form-load") << FailingForm::Step::FormLoad << 1 << false;
        QTest::addRow("form-load-on-screen") << FailingForm::Step::FormLoadOnScreen << 1 << false;
        QTest::addRow("loaded-again-while-asked") << FailingForm::Step::FormLoadOnScreen << 2 << true;
    }
    void aLoadThatThrowsLeavesTheWindowOpenable()
    {
        QFETCH(FailingForm::Step, step);
        QFETCH(int, throws);
        QFETCH(bool, retry);
        QStringList reported;
        Form::SetLoadErrorReporter([&](const QString &location, const std::exception &e) {
            reported << location + " " + e.what();
            return retry && reported.size() < throws;
        });
        QPushButton opener(QStringLiteral("Open"));
        opener.resize(200, 100);
        opener.show();
        opener.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opener));
        auto &form = FormInstance<FailingForm>();
        form.step = step;
        form.throws = throws;
        QList<bool> opened;
        connect(&opener, &QPushButton::clicked, this, [&] { opened << form.ShowModal(); });

        QTest::mouseClick(&opener, Qt::LeftButton);
        QCOMPARE(opened, QList<bool>({true}));
        QCOMPARE(reported, QStringList(throws, "FailingForm:Form_Load the table is missing"));
        QCOMPARE(form.LoadState(), Form::State::Unloaded);
        QVERIFY(!form.IsLoaded());
        QVERIFY(!form.isVisible());
        QCOMPARE(form.windowModality(), Qt::NonModal);
        QVERIFY(form.close.isNull());
        QVERIFY(!QApplication::activeModalWidget());

        WhenReady(&form, [&] { return Showing(form); }, [&] { QTest::keyClick(&form, Qt::Key_Escape); });
        QTest::mouseClick(&opener, Qt::LeftButton);
        QCOMPARE(opened, QList<bool>({true, true}));
        QCOMPARE(reported.size(), throws);
        QCOMPARE(form.LoadState(), Form::State::Unloaded);
    }

    // A person clicks and types on while a window closes: what comes after
    // the window is gone goes to the window then in front, none of it lost
    // and none of it to a window behind. Here Cancel closes the prompt, a
    // click on its opener opens it again and a key meant for it follows,
    // all before the first showing has returned.
    void commandsAfterAClosingReachTheWindowInFront_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("okPresses");
        QTest::addRow("space-on-ok") << int(Qt::Key_Space) << 1;
        QTest::addRow("escape-cancels") << int(Qt::Key_Escape) << 0;
    }
    void commandsAfterAClosingReachTheWindowInFront()
    {
        QFETCH(int, key);
        QFETCH(int, okPresses);
        QWidget main;
        auto *opener = new QPushButton(QStringLiteral("Options"), &main);
        auto *behind = new QPushButton(QStringLiteral("Lights"), &main);
        behind->move(0, 40);
        main.resize(200, 100);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        behind->setFocus();
        int behindPresses = 0;
        connect(behind, &QPushButton::clicked, this, [&] { ++behindPresses; });
        auto &form = FormInstance<PromptForm>();
        QList<bool> opened;
        connect(opener, &QPushButton::clicked, this, [&] { opened << form.ShowModal(); });
        WhenReady(&form, [&] { return Showing(form); }, [&] {
            connect(form.cancel, &QPushButton::clicked, this, [&] {
                QVERIFY(!form.isVisible());
                QTest::mouseClick(opener, Qt::LeftButton);
                QTest::keyClick(behind, Qt::Key(key));
            });
            QTest::mouseClick(form.cancel, Qt::LeftButton);
        });
        QTest::mouseClick(opener, Qt::LeftButton);
        QTRY_COMPARE(opened, QList<bool>({true, true}));
        QCOMPARE(form.okPresses, okPresses);
        QCOMPARE(behindPresses, 0);
        QCOMPARE(form.LoadState(), Form::State::Unloaded);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
