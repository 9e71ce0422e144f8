// Each of the five editors, opened from the main window's Maintain menu once
// the editors are switched on, closed while it holds a picture not saved:
// the question first, and the author's picture kept or let go by the answer.

#include "../quiz/tst_editor_driver.h"
#include "QuestionBox.h"
#include "QuizWindowFixture.h"

#include "buoys/MaintBuoyForm.h"
#include "collisions/MaintColForm.h"
#include "core/AboutForm.h"
#include "lights/MaintLightForm.h"
#include "mainwindow/MenuForm.h"
#include "platform/window/MessageBox.h"
#include "quiz/MaintText.h"
#include "shapes/MaintShapeForm.h"
#include "sounds/MaintSoundForm.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {
const QString Question = QStringLiteral("Your Unsaved Picture Will Be Lost, Continue Anyway");
// A point of the main window's background, beside its icons, in pixels.
const QPoint Background(300, 50);

// The editor of Maintain menu item index.
MaintForm &Editor(int index)
{
    switch (index) {
    case 1:
        return FormInstance<MaintLightForm>();
    case 2:
        return FormInstance<MaintShapeForm>();
    case 3:
        return FormInstance<MaintBuoyForm>();
    case 4:
        return FormInstance<MaintSoundForm>();
    default:
        return FormInstance<MaintColForm>();
    }
}

// What the author sees of the picture: elements and sounds with their
// places, the texts and the selection.
QStringList Composed(const MaintForm &editor)
{
    QStringList seen;
    for (int i = 1; i <= editor.PictureCount; ++i)
        seen << QString("element %1,%2").arg(editor.NewPicture[i]->Left()).arg(editor.NewPicture[i]->Top());
    if (const auto *sounds = qobject_cast<const MaintSoundForm *>(&editor))
        for (int i = 1; i <= sounds->SoundCount; ++i)
            seen << "sound " + sounds->NewLabel[i]->text() + (sounds->NewLabel[i]->isVisible() ? "" : " hidden");
    for (const MaintText *text : editor.Mtext)
        seen << "text " + text->toPlainText();
    seen << QString("selected %1").arg(editor.SelectedIndex);
    return seen;
}
} // namespace

class TestEditorClosing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateQuizWindowFixture(fixture));
        FormInstance<AboutForm>().SplashShown = true;
        menu = std::make_unique<MenuForm>();
        menu->show();
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        // The editors switched on, as an author does.
        QTest::mouseClick(menu->Surface, Qt::LeftButton, Qt::ShiftModifier, Background);
    }
    void cleanup()
    {
        menu.reset();
        fixture.reset();
    }

    // The work is the topic's own: a light added and its texts typed as
    // first reported, a buoy whose adding writes the texts, a sound alone
    // on the sounds canvas. "&Add" in the sounds editor with neither a vessel
    // nor a sound chosen adds nothing, and nothing is asked.
    void unsavedPictureIsAskedFor_data()
    {
        QTest::addColumn<int>("index"); // of the Maintain menu
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer"); // empty: no question expected
        QTest::addColumn<bool>("kept");

        QTest::addRow("lights-added-and-typed-alt-f4-return-keeps") << 1 << "add type" << "alt-f4" << "return" << true;
        QTest::addRow("lights-added-and-typed-alt-f4-yes-closes")
            << 1 << "add type" << "alt-f4" << "click-yes" << false;
        QTest::addRow("lights-nothing-alt-f4-unasked") << 1 << "" << "alt-f4" << "" << false;
        QTest::addRow("shapes-added-close-box-click-no-keeps") << 2 << "add" << "close-box" << "click-no" << true;
        QTest::addRow("shapes-typed-quit-letter-y-closes") << 2 << "type" << "quit" << "y" << false;
        QTest::addRow("buoys-added-quit-escape-keeps") << 3 << "add" << "quit" << "escape" << true;
        QTest::addRow("buoys-nothing-close-box-unasked") << 3 << "" << "close-box" << "" << false;
        QTest::addRow("sounds-sound-alone-alt-f4-click-no-keeps") << 4 << "sound" << "alt-f4" << "click-no" << true;
        QTest::addRow("sounds-sound-alone-close-box-yes-closes")
            << 4 << "sound" << "close-box" << "click-yes" << false;
        QTest::addRow("sounds-add-with-nothing-chosen-quit-unasked") << 4 << "add" << "quit" << "" << false;
        QTest::addRow("collisions-added-close-box-return-keeps") << 5 << "add" << "close-box" << "return" << true;
        QTest::addRow("collisions-typed-alt-f4-yes-closes") << 5 << "type" << "alt-f4" << "click-yes" << false;
        QTest::addRow("collisions-nothing-quit-unasked") << 5 << "" << "quit" << "" << false;
    }
    void unsavedPictureIsAskedFor()
    {
        QFETCH(int, index);
        QFETCH(QString, work);
        QFETCH(QString, way);
        QFETCH(QString, answer);
        QFETCH(bool, kept);
        MaintForm &editor = Editor(index);

        QList<MsgBoxCall> asked;
        QString title;
        SetMsgBoxHandler([&](const MsgBoxCall &call) {
            asked << call;
            if (call.prompt != Question)
                return int(MsgBoxAnswer::Ok);
            WhenBoxShown(&editor, [&](QMessageBox &box) {
                title = box.windowTitle();
                // A question not expected is answered No.
                AnswerBox(box, answer.isEmpty() ? "escape" : answer);
            });
            return ShowMessageBox(call);
        });

        bool driven = false;
        WhenReady(
            &editor,
            [&] { return editor.LoadState() == Form::State::Shown && QApplication::activeWindow() == &editor; },
            [&] {
                const auto closeOnFailure = qScopeGuard([&] {
                    if (QTest::currentTestFailed())
                        editor.Unload();
                });
                if (work.contains("sound"))
                    ClickEntry(*editor.Mlist[2], 1);
                if (work.contains("add") || work.contains("sound")) {
                    Click(editor.Action[0]);
                    DriveMouse(editor, editor.PictureCount ? "press; move 30,30; move 50,40; release 50,40" : "");
                }
                if (work.contains("type")) {
                    TypeOver(*editor.Mtext[0], "Two Lights");
                    TypeOver(*editor.Mtext[1], "Vessel At Anchor");
                }
                const QStringList before = Composed(editor);

                if (way == "quit") {
                    QMenu *file = OpenMenu(editor, Qt::Key_F);
                    QVERIFY(file);
                    QTest::keyClick(file, Qt::Key_Q);
                } else if (way == "alt-f4") {
                    AltF4(editor);
                } else {
                    CloseBox(editor);
                }
                driven = true;

                QCOMPARE(asked.size(), answer.isEmpty() ? 0 : 1);
                if (!answer.isEmpty()) {
                    QCOMPARE(asked[0].prompt, Question);
                    QCOMPARE(asked[0].style,
                             MsgBoxStyle::YesNo + MsgBoxStyle::Question + MsgBoxStyle::DefaultButton2);
                    QCOMPARE(title, QString("Help"));
                }
                // A window closed from its frame unloads once its modal wait is over.
                QCOMPARE(editor.isVisible(), kept);
                if (kept) {
                    QVERIFY(editor.IsLoaded());
                    QCOMPARE(Composed(editor), before);
                    editor.Unload();
                }
            });
        QVERIFY(Choose(menu->Mmenu[index]));

        QVERIFY(driven);
        QVERIFY(!editor.IsLoaded());
        QCOMPARE(editor.PictureCount, 0L);
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // Alt and the letter where the keyboard is in the window: the menu opened.
    static QMenu *OpenMenu(QWidget &window, Qt::Key letter)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &window ? focus : &window, letter, Qt::AltModifier);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    std::unique_ptr<PictureFixture> fixture;
    std::unique_ptr<MenuForm> menu;
};

QTEST_MAIN(TestEditorClosing)
#include "tst_editorclosing.moc"
