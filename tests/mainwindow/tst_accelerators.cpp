// One press of Alt and a letter reaches one thing: in every window the menu
// bar's titles and the controls share one set of letters, and the items of
// each menu share another; in the quizzes the press opens the menu.

#include "EveryWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>

namespace {
// "Alt+F" for "&File"; empty for a caption without an underlined letter.
QString Letter(const QString &caption) { return QKeySequence::mnemonic(caption).toString(); }

// Each letter taken more than once, with the captions that take it.
QStringList Clashes(const QStringList &captions)
{
    std::map<QString, QStringList> byLetter;
    for (const QString &caption : captions)
        if (const QString letter = Letter(caption); !letter.isEmpty())
            byLetter[letter] << caption;
    QStringList clashes;
    for (const auto &[letter, taking] : byLetter)
        if (taking.size() > 1)
            clashes << QStringLiteral("%1: %2").arg(letter, taking.join(QStringLiteral(", ")));
    return clashes;
}

// The window's own space: its menu bar's titles and the captions of its
// controls, shown or not yet shown. A label takes a letter only for its buddy.
QStringList WindowCaptions(const QWidget &window)
{
    QStringList captions;
    for (const QMenuBar *bar : window.findChildren<QMenuBar *>())
        for (const QAction *title : bar->actions())
            captions << title->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions << button->text();
    for (const QGroupBox *box : window.findChildren<QGroupBox *>())
        captions << box->title();
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->buddy())
            captions << label->text();
    return captions;
}

// Every menu of the window, submenus too, by its title.
void CollectMenus(const QString &path, const QList<QAction *> &actions, std::map<QString, QStringList> &menus)
{
    for (const QAction *action : actions) {
        QMenu *menu = action->menu();
        if (!menu)
            continue;
        const QString title = path + action->text();
        for (const QAction *item : menu->actions())
            if (!item->isSeparator())
                menus[title] << item->text();
        CollectMenus(title + " > ", menu->actions(), menus);
    }
}
} // namespace

class TestAccelerators : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(windows.Create()); }
    void init() { windows.Start(); }
    void cleanup() { windows.Stop(); }

    void oneLetterOneThing_data() { EveryWindow::AddRows(); }
    void oneLetterOneThing()
    {
        QFETCH(QString, window);
        windows.Opened(window, [&](QWidget *form) {
            QVERIFY(form);
            QStringList clashes = Clashes(WindowCaptions(*form));
            std::map<QString, QStringList> menus;
            for (const QMenuBar *bar : form->findChildren<QMenuBar *>())
                CollectMenus(QString(), bar->actions(), menus);
            for (const auto &[title, items] : menus)
                for (const QString &clash : Clashes(items))
                    clashes << QStringLiteral("in %1 %2").arg(title, clash);
            QVERIFY2(clashes.isEmpty(), qPrintable("\n  " + clashes.join("\n  ")));
        });
    }

    // The letters every quiz's buttons once shared with its menus: pressed
    // once where the focus stands as the quiz opens, Alt+F opens File and
    // Alt+L opens Links.
    void quizMenuAtTheFirstPress_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("menu");
        for (const char *quiz : {"lights", "shapes", "buoys", "sounds", "collisions"}) {
            QTest::addRow("%s-alt-f", quiz) << quiz << int(Qt::Key_F) << "&File";
            QTest::addRow("%s-alt-l", quiz) << quiz << int(Qt::Key_L) << "&Links";
        }
    }
    void quizMenuAtTheFirstPress()
    {
        QFETCH(QString, window);
        QFETCH(int, letter);
        QFETCH(QString, menu);
        windows.Opened(window, [&](QWidget *form) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form, Qt::Key(letter), Qt::AltModifier);
            auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            const auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            QVERIFY2(opened,
                     qPrintable("no menu opened" + (button ? ", the press went to " + button->text() : QString())));
            QCOMPARE(opened->title(), menu);
            opened->close();
        });
    }

    // "Last >>" answers to its own letter, A, wherever the focus stands as
    // the quiz opens: the last picture of the series comes, and no menu
    // opens.
    void quizLastByItsLetter_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *quiz : {"lights", "shapes", "buoys", "sounds", "collisions"})
            QTest::newRow(quiz) << quiz;
    }
    void quizLastByItsLetter()
    {
        QFETCH(QString, window);
        windows.Opened(window, [&](QWidget *opened) {
            auto *form = qobject_cast<QuizForm *>(opened);
            QVERIFY(form);
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            QVERIFY(form->Series().LastIndex() > 0);
            QCOMPARE(form->Series().Position(), 0L);
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form, Qt::Key_A, Qt::AltModifier);
            QVERIFY(!QApplication::activePopupWidget());
            // A button pressed by its letter shows itself down a moment first.
            QTRY_COMPARE(form->Series().Position(), form->Series().LastIndex());
            QVERIFY(!QApplication::activePopupWidget());
        });
    }

private:
    EveryWindow windows;
};

QTEST_MAIN(TestAccelerators)
#include "tst_accelerators.moc"
