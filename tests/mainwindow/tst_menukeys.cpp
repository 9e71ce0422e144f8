// The main window without a mouse: Tab walks the row of icons, each showing
// that it has the focus, and Enter or Space opens one as a click does.

#include "mainwindow/MenuForm.h"

#include "PictureFixture.h"
#include "WhenShown.h"
#include "core/AboutForm.h"
#include "core/Main.h"
#include "core/state/Global.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Form.h"
#include "platform/window/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {
constexpr long White = 16777215;
constexpr long Grey = 8421504;

// The icons by index as they stand from left to right, with their hover texts.
const int RowOrder[MenuForm::IconCount] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 5};
const char *const HoverTexts[MenuForm::IconCount] = {
    "Lights", "Shapes", "Buoys", "Sounds", "Collision", "Exit", "Meteorology", "Parts Of Yacht", "User Options",
    "Documents"};
} // namespace

class TestMenuKeys : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture = std::make_unique<PictureFixture>();
        QVERIFY(fixture->Create());
        Twips::SetTwipsPerPixel(15, 15);
        shown.clear();
        endCodes.clear();
        answers.Set([this](Form &f) { shown << QString::fromLatin1(f.metaObject()->className()); });
        SetEndHandler([this](int code) { endCodes << code; });
        FormInstance<AboutForm>().SplashShown = true;
        form = std::make_unique<MenuForm>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        fixture.reset();
    }

    // The window opens with the focus on the first icon, and shows it there
    // as a Tab shows it: the icon raised in its frame and named under it.
    void focusedIconIsShownFromTheStart()
    {
        QCOMPARE(QApplication::focusWidget(), form->Simage[0]);
        QVERIFY(form->Slabel0->isVisible());
        QCOMPARE(form->Slabel0->text(), QString::fromLatin1(HoverTexts[0]));
        // The frame runs round the icon on the window, lit from the top left.
        const QRect icon = form->Simage[0]->geometry();
        const QPoint middle = icon.center();
        QCOMPARE(form->Surface->PixelColour(middle.x(), icon.top()), White);
        QCOMPARE(form->Surface->PixelColour(icon.left(), middle.y()), White);
        QCOMPARE(form->Surface->PixelColour(icon.right() + 1, middle.y()), Grey);
    }

    // Each Tab goes to the next icon along the row, the Exit icon last, and
    // round again. The icon with the focus is drawn with a frame it lacks
    // without it, and is named under it as the hovered one is.
    void tabWalksTheIconsAlongTheRow()
    {
        QCOMPARE(QApplication::focusWidget(), form->Simage[RowOrder[0]]);
        std::array<QImage, MenuForm::IconCount> unfocused;
        for (int i = 0; i < MenuForm::IconCount; ++i)
            unfocused[i] = form->Simage[i]->grab().toImage();
        QList<int> reached;
        QStringList named;
        QList<int> unmarked;
        for (int press = 0; press < MenuForm::IconCount; ++press) {
            Press(Qt::Key_Tab);
            // The first icon as it is without the focus.
            if (press == 0)
                unfocused[RowOrder[0]] = form->Simage[RowOrder[0]]->grab().toImage();
            const auto at = std::find(form->Simage.begin(), form->Simage.end(), QApplication::focusWidget());
            if (at == form->Simage.end()) {
                reached << -1;
                continue;
            }
            const int index = int(at - form->Simage.begin());
            reached << index;
            named << (form->Slabel0->isVisible() ? form->Slabel0->text() : QString());
            if (form->Simage[index]->grab().toImage() == unfocused[index])
                unmarked << index;
        }
        QList<int> expected(std::begin(RowOrder) + 1, std::end(RowOrder));
        QStringList names;
        for (int index : expected)
            names << HoverTexts[index];
        expected << RowOrder[0];
        names << HoverTexts[RowOrder[0]];
        QCOMPARE(reached, expected);
        QCOMPARE(named, names);
        QCOMPARE(unmarked, QList<int>());
        QVERIFY(shown.isEmpty());
    }

    // Tabbed to, an icon opens its window by Enter or Space as a click does;
    // the Exit icon ends the program; other keys open nothing.
    void enterOrSpaceOpensTheIcon_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("ends");
        QTest::addRow("documents-return") << 9 << int(Qt::Key_Return) << "DocumentForm" << false;
        QTest::addRow("documents-space") << 9 << int(Qt::Key_Space) << "DocumentForm" << false;
        QTest::addRow("lights-keypad-enter") << 0 << int(Qt::Key_Enter) << "LightForm" << false;
        QTest::addRow("meteorology-space") << 6 << int(Qt::Key_Space) << "BeaufortForm" << false;
        QTest::addRow("user-options-return") << 8 << int(Qt::Key_Return) << "UserForm" << false;
        QTest::addRow("exit-return") << 5 << int(Qt::Key_Return) << "" << true;
        QTest::addRow("documents-letter") << 9 << int(Qt::Key_D) << "" << false;
    }
    void enterOrSpaceOpensTheIcon()
    {
        QFETCH(int, index);
        QFETCH(int, key);
        QFETCH(QString, window);
        QFETCH(bool, ends);
        for (int press = 0; press < MenuForm::IconCount && QApplication::focusWidget() != form->Simage[index]; ++press)
            Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Simage[index]);
        form->Scene.SceneStep = 57;
        Press(key);
        QCOMPARE(shown, window.isEmpty() ? QStringList() : QStringList{window});
        QCOMPARE(endCodes, ends ? QList<int>{0} : QList<int>());
        QCOMPARE(form->Scene.SceneStep, window.isEmpty() && !ends ? 57 : 0);
    }

private:
    void Press(int key)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), Qt::Key(key));
    }

    std::unique_ptr<PictureFixture> fixture;
    std::unique_ptr<MenuForm> form;
    // Each window an icon opens is noted and closed by its close box.
    ModalAnswers answers;
    QStringList shown;
    QList<int> endCodes;
};

QTEST_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
