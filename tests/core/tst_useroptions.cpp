/*
 * Tests how LoadUser turns the three stored option texts into SoundMode, MultiChoice and
 * ShowIntro, and how the UserForm options window shows, stores and lays out the same choices. Each
 * test function and data row gets a fresh UserOptionsFixture, puts a record in it with Store, then
 * calls LoadUser or opens the window through ShowUserForm. The window's test actions run from a
 * WhenShown callback while it is on screen. Results are read back from fx->Records() as
 * "mode/multichoice/intro" strings, and errors from fx->messages.
 */
#include "tst_useroptions_fixture.h"

#include "PermissionsHold.h"
#include "Press.h"
#include "WhenShown.h"
#include "WindowEvents.h"

#include "core/IntroForm.h"
#include "core/LoadUser.h"
#include "core/UserForm.h"
#include "platform/graphics/MousePointer.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <optional>

// Registering std::function as a metatype lets leaving_data put each way of leaving the window
// into a QTest data column.
Q_DECLARE_METATYPE(std::function<void(UserForm &)>)

class TestUserOptions : public QObject
{
    Q_OBJECT

private:
    // Optional so that init can build a new fixture for every test function and data row, and
    // cleanup can destroy it before the next one starts.
    std::optional<UserOptionsFixture> fx;

    // Shows the options window; while it is on screen, act on it.
    static void ShowUserForm(const std::function<void(UserForm &)> &act)
    {
        // FormInstance hands back the shared UserForm, so WhenShown and ShowModal below act on the
        // same window.
        UserForm &options = FormInstance<UserForm>();
        // The callback is registered before ShowModal because the act has to run while the window
        // is on screen inside that call. Each act passed in this file ends by leaving the window.
        WhenShown(options, [&](Form &) { act(options); });
        options.ShowModal();
    }

private slots:
    void init()
    {
        fx.emplace();
        // A fixed scale of 15 twips per pixel makes the twip rectangles in layout_data fall on
        // whole pixels, whatever the screen is. For example, 120 twips is 8 pixels.
        Twips::SetTwipsPerPixel(15, 15);
    }
    void cleanup() { fx.reset(); }

    // The stored texts and what they mean, from the option rules: a yes/no
    // option is on when Null or exactly "Y"; the sound mode is the leading
    // number rounded halves to even, Null or outside 0 to 4 giving 0.
    void options_data()
    {
        QTest::addColumn<QVariant>("option1");
        QTest::addColumn<QVariant>("option2");
        QTest::addColumn<QVariant>("option10");
        QTest::addColumn<int>("soundMode");
        QTest::addColumn<bool>("multiChoice");
        QTest::addColumn<bool>("showIntro");
        // A default-constructed QVariant is what Store writes as a database Null.
        const QVariant null;
        QTest::addRow("all-null") << null << null << null << 0 << true << true;
        QTest::addRow("upper-Y") << QVariant("2") << QVariant("Y") << QVariant("Y") << 2 << true << true;
        QTest::addRow("lower-y-is-off") << QVariant("1") << QVariant("y") << QVariant("y") << 1 << false << false;
        QTest::addRow("N") << QVariant("4") << QVariant("N") << QVariant("N") << 4 << false << false;
        QTest::addRow("multichoice-only") << QVariant("3") << QVariant("Y") << QVariant("N") << 3 << true << false;
        QTest::addRow("intro-only") << QVariant("0") << QVariant("N") << QVariant("Y") << 0 << false << true;
        QTest::addRow("null-multichoice") << QVariant("1") << null << QVariant("N") << 1 << true << false;
        QTest::addRow("null-intro") << QVariant("1") << QVariant("N") << null << 1 << false << true;
        // An empty text is neither Null nor "Y", so both boxes are off. It has no leading number
        // either, so the mode is 0.
        QTest::addRow("empty-texts-are-off") << QVariant("") << QVariant("") << QVariant("") << 0 << false << false;
        // 2.5 lies halfway between 2 and 3, and rounding half to even picks 2. The next row shows
        // 3.5 going up to 4.
        QTest::addRow("mode-half-to-even-down") << QVariant("2.5") << QVariant("Y") << QVariant("Y") << 2 << true << true;
        QTest::addRow("mode-half-to-even-up") << QVariant("3.5") << QVariant("Y") << QVariant("Y") << 4 << true << true;
        QTest::addRow("mode-blanks-passed-over") << QVariant(" 3 ") << QVariant("Y") << QVariant("Y") << 3 << true << true;
        QTest::addRow("mode-leading-number") << QVariant("1x") << QVariant("Y") << QVariant("Y") << 1 << true << true;
        QTest::addRow("mode-no-number") << QVariant("x") << QVariant("Y") << QVariant("Y") << 0 << true << true;
        QTest::addRow("mode-above-range") << QVariant("5") << QVariant("Y") << QVariant("Y") << 0 << true << true;
        // 4.6 rounds to 5, which is outside 0 to 4, so the mode falls back to 0 rather than being
        // clamped to 4.
        QTest::addRow("mode-rounds-above-range") << QVariant("4.6") << QVariant("Y") << QVariant("Y") << 0 << true << true;
        QTest::addRow("mode-negative") << QVariant("-1") << QVariant("Y") << QVariant("Y") << 0 << true << true;
        // -0.6 rounds to -1, which is below the range, so the mode is 0. In the next row -0.5
        // rounds to zero and stays in range.
        QTest::addRow("mode-rounds-below-range") << QVariant("-0.6") << QVariant("Y") << QVariant("Y") << 0 << true << true;
        QTest::addRow("mode-minus-half-to-even") << QVariant("-0.5") << QVariant("Y") << QVariant("Y") << 0 << true << true;
        // 1e400 is beyond the range of a double, and it still has to give 0.
        QTest::addRow("mode-huge") << QVariant("1e400") << QVariant("Y") << QVariant("Y") << 0 << true << true;
    }

    // LoadUser sets the shared variables, and the options window shows the
    // same choices, from the same stored texts.
    void options()
    {
        QFETCH(QVariant, option1);
        QFETCH(QVariant, option2);
        QFETCH(QVariant, option10);
        QFETCH(int, soundMode);
        QFETCH(bool, multiChoice);
        QFETCH(bool, showIntro);
        fx->Store(option1, option2, option10);
        // The shared variables start away from every expected value (99, and the opposite
        // booleans), so each comparison below proves that LoadUser wrote that variable.
        SoundMode = 99;
        MultiChoice = !multiChoice;
        ShowIntro = !showIntro;

        LoadUser();
        QCOMPARE(SoundMode, soundMode);
        QCOMPARE(MultiChoice, multiChoice);
        QCOMPARE(ShowIntro, showIntro);
        // LoadUser must leave the mouse pointer at Default when it returns.
        QCOMPARE(MousePointer::Current(), MousePointer::Default);

        ShowUserForm([&](UserForm &form) {
            QCOMPARE(form.Ulist->currentRow(), soundMode);
            QCOMPARE(form.Ucheck[0]->isChecked(), showIntro);
            QCOMPARE(form.Ucheck[1]->isChecked(), multiChoice);
            CloseBox(form);
        });
        // Neither LoadUser nor the window's own load may report an error for any of these stored
        // texts.
        QCOMPARE(fx->messages, QStringList());
    }

    // Each way of leaving the window, after changing every control from the
    // stored "0", "Y", "Y": only "&Ok" (or Enter) stores, and LoadUser, which
    // the opener runs afterwards, reads what is stored.
    void leaving_data()
    {
        QTest::addColumn<std::function<void(UserForm &)>>("leave");
        QTest::addColumn<QString>("stored");
        // Records read "mode/multichoice/intro". The act below selects row 3 and clears both
        // boxes, which gives "3/N/N".
        const QString changed = QStringLiteral("3/N/N");
        const QString unchanged = QStringLiteral("0/Y/Y");
        QTest::addRow("ok") << std::function<void(UserForm &)>([](UserForm &f) { Click(f.Action[0]); }) << changed;
        QTest::addRow("enter") << std::function<void(UserForm &)>(
                                      [](UserForm &f) { QTest::keyClick(&f, Qt::Key_Return); })
                               << changed;
        QTest::addRow("cancel") << std::function<void(UserForm &)>([](UserForm &f) { Click(f.Action[1]); })
                                << unchanged;
        QTest::addRow("esc") << std::function<void(UserForm &)>(
                                    [](UserForm &f) { QTest::keyClick(&f, Qt::Key_Escape); })
                             << unchanged;
        // Fmenu[1] is the "&Quit" entry. Choose must report that the entry was chosen, or the row
        // fails there.
        QTest::addRow("quit") << std::function<void(UserForm &)>([](UserForm &f) { QVERIFY(Choose(f.Fmenu[1])); })
                              << unchanged;
        QTest::addRow("close-box") << std::function<void(UserForm &)>([](UserForm &f) { CloseBox(f); }) << unchanged;
    }

    void leaving()
    {
        QFETCH(std::function<void(UserForm &)>, leave);
        QFETCH(QString, stored);
        fx->Store("0", "Y", "Y");
        bool closed = false;
        ShowUserForm([&](UserForm &form) {
            // The controls are checked before leaving, so an unchanged record can only come from
            // the way of leaving, not from a click that missed.
            ClickEntry(*form.Ulist, 3);
            Click(form.Ucheck[0]);
            Click(form.Ucheck[1]);
            QCOMPARE(form.Ulist->currentRow(), 3);
            QVERIFY(!form.Ucheck[0]->isChecked() && !form.Ucheck[1]->isChecked());
            leave(form);
            // This is read inside the callback, while ShowModal is still running, to see whether
            // this way of leaving hid the window.
            closed = !form.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(fx->Records(), QStringList{stored});
        LoadUser();
        // The variables are decoded from the expected record: "3/N/N" gives SoundMode 3,
        // MultiChoice false and ShowIntro false.
        QCOMPARE(SoundMode, stored.section('/', 0, 0).toInt());
        QCOMPARE(MultiChoice, stored.section('/', 1, 1) == "Y");
        QCOMPARE(ShowIntro, stored.section('/', 2, 2) == "Y");
    }

    // "&Save" stores and keeps the window open; a later "&Cancel" does not
    // undo it. The three fields are written together.
    void saveThenCancelKeepsWhatWasSaved()
    {
        fx->Store("0", "Y", "Y");
        ShowUserForm([&](UserForm &form) {
            ClickEntry(*form.Ulist, 1);
            Click(form.Ucheck[1]);
            // Fmenu[0] is "&Save". It stores row 1 with multichoice off, while intro keeps its
            // stored "Y", and the window stays loaded.
            QVERIFY(Choose(form.Fmenu[0]));
            QVERIFY(form.IsLoaded());
            QCOMPARE(fx->Records(), QStringList{"1/N/Y"});
            // Row 4 is selected after the save. The Cancel that follows must drop this change
            // without touching the saved "1/N/Y".
            ClickEntry(*form.Ulist, 4);
            QCOMPARE(form.Ulist->currentRow(), 4);
            Click(form.Action[1]);
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(fx->Records(), QStringList{"1/N/Y"});
        LoadUser();
        QCOMPARE(SoundMode, 1);
        QVERIFY(!MultiChoice);
        QVERIFY(ShowIntro);
    }

    // A record of Nulls shows "Use Sound Card" and both boxes ticked, and
    // "&Ok" stores what was shown.
    void nullRecordStoresWhatWasShown()
    {
        // Three Nulls read as mode 0 with both options on, and "&Ok" writes them back as explicit
        // "0/Y/Y" texts.
        fx->Store(QVariant(), QVariant(), QVariant());
        ShowUserForm([](UserForm &form) {
            QCOMPARE(form.Ulist->currentItem()->text(), QStringLiteral("Use Sound Card"));
            Click(form.Action[0]);
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(fx->Records(), QStringList{"0/Y/Y"});
    }

    // A database that has lost its record gets one with the defaults at the
    // first read, instead of failing on every read and write.
    void missingRecordIsMadeWithDefaults_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("stored");
        // Expected results per row: LoadUser writes the defaults as they are, and the options
        // window's Ok stores its row 2 over the defaults. The introduction box stores intro as "N"
        // after its first box is clicked.
        QTest::addRow("load-user") << "LoadUser" << "0/Y/Y";
        QTest::addRow("options-window-ok") << "UserForm" << "2/Y/Y";
        QTest::addRow("introduction-box") << "IntroForm" << "0/Y/N";
    }

    void missingRecordIsMadeWithDefaults()
    {
        QFETCH(QString, first);
        QFETCH(QString, stored);
        fx->RemoveRecord();
        // The variables start away from the defaults, so the LoadUser branch proves that they were
        // reset.
        SoundMode = 3;
        MultiChoice = false;
        ShowIntro = false;
        if (first == "LoadUser") {
            LoadUser();
            QCOMPARE(SoundMode, 0);
            QVERIFY(MultiChoice);
            QVERIFY(ShowIntro);
        } else if (first == "UserForm") {
            ShowUserForm([](UserForm &form) {
                QVERIFY(form.Ucheck[0]->isChecked());
                QVERIFY(form.Ucheck[1]->isChecked());
                ClickEntry(*form.Ulist, 2);
                QCOMPARE(form.Ulist->currentRow(), 2);
                Click(form.Action[0]);
                QVERIFY(!form.isVisible());
            });
        } else {
            WhenShown(FormInstance<IntroForm>(), [](Form &form) {
                Click(static_cast<IntroForm &>(form).Icheck[0]);
                QVERIFY(static_cast<IntroForm &>(form).Icheck[0]->isChecked());
                CloseBox(form);
            });
            FormInstance<IntroForm>().ShowModal();
        }
        QCOMPARE(fx->messages, QStringList());
        // Whichever form read first, exactly one record exists afterwards, made without any error
        // being reported.
        QCOMPARE(fx->Records(), QStringList{stored});
    }

    // Without a database the failure to open it is reported once, under the
    // procedure's location: no later step runs on a database that was never
    // opened. The options fall back to their defaults.
    void missingDatabaseIsReported_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("location");
        QTest::addRow("load-user") << "LoadUser" << "Mainmod:LoadUser";
        QTest::addRow("options-window-load") << "UserForm:Cancel" << "UserForm:LoadData";
        QTest::addRow("options-window-save") << "UserForm:Ok" << "UserForm:SaveData";
    }

    void missingDatabaseIsReported()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, location);
        // QVERIFY makes sure the database really existed and is gone before anything tries to open
        // it.
        QVERIFY(QFile::remove(fx->DatabaseFile()));
        SoundMode = 3;
        MultiChoice = false;
        ShowIntro = false;
        if (procedure == "LoadUser") {
            LoadUser();
            QCOMPARE(SoundMode, 0);
            QVERIFY(MultiChoice);
            QVERIFY(ShowIntro);
            QCOMPARE(MousePointer::Current(), MousePointer::Default);
        } else {
            ShowUserForm([&](UserForm &form) {
                QCOMPARE(form.Ulist->currentRow(), 0);
                QVERIFY(form.Ucheck[0]->isChecked() && form.Ucheck[1]->isChecked());
                // Messages are cleared once the window has loaded, so only what the pressed button
                // does is counted afterwards. Cancel must report nothing.
                fx->messages.clear();
                Click(form.Action[procedure.endsWith("Ok") ? 0 : 1]);
                QVERIFY(!form.isVisible());
            });
            if (procedure.endsWith("Cancel")) {
                QCOMPARE(fx->messages, QStringList());
                return;
            }
        }
        // Exactly one report, error 3024 under the expected location. A second message would mean
        // a later step ran on the unopened database.
        QCOMPARE(fx->messages.size(), 1);
        QVERIFY2(fx->messages.first().startsWith("Unexpected Error In - " + location + ", Error Number 3024, "),
                 qPrintable(fx->messages.first()));
        // The failed open must not leave a new, empty database file behind.
        QVERIFY(!QFile::exists(fx->DatabaseFile()));
    }

    // A save refused because the database or its folder cannot be written
    // is reported once, naming the file, and nothing is stored.
    void readOnlySaveNamesTheFile_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("said");
        QTest::addRow("read-only-file") << false << "read-only: '%1'.";
        QTest::addRow("read-only-folder") << true << "read-only: the folder of '%1' cannot be written.";
    }

    void readOnlySaveNamesTheFile()
    {
        QFETCH(bool, folder);
        QFETCH(QString, said);
        fx->Store("0", "Y", "Y");
        // One row locks the database file itself, the other its folder. Every write bit is taken
        // away, and the old permissions are kept to put back later.
        const QString locked = folder ? fx->folder.path() : fx->DatabaseFile();
        const QFile::Permissions writable = QFile::permissions(locked);
        QVERIFY(QFile::setPermissions(locked, writable & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther |
                                                           QFile::WriteUser)));
        {
            // Kept in its own block so that it ends before the permissions are given back below.
            PermissionsHold hold;
            QVERIFY(hold.Holds());
            ShowUserForm([&](UserForm &form) {
                // Multichoice is switched off, so a save that got through would show up as
                // "0/N/Y".
                Click(form.Ucheck[1]);
                QVERIFY(!form.Ucheck[1]->isChecked());
                fx->messages.clear();
                Click(form.Action[0]);
            });
        }
        // Write access is given back before any comparison, because a failing QCOMPARE returns at
        // once and would leave the fixture's file or folder read-only.
        QVERIFY(QFile::setPermissions(locked, writable));
        // %1 is filled with the database path, so the message names the exact file that could not
        // be written.
        QCOMPARE(fx->messages,
                 QStringList("Unexpected Error In - UserForm:SaveData, Error Number 3027, Cannot update. Database or "
                             "object is " + said.arg(fx->DatabaseFile())));
        // The refused save stored nothing, and the multichoice change is lost.
        QCOMPARE(fx->Records(), QStringList("0/Y/Y"));
    }

    // The options window as designed, in twips of its client area.
    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        // The list's rectangle lies inside the frame's: its top is 240 against the frame's 120,
        // and it ends at 120 + 840 = 960 against the frame's 1335.
        QTest::addRow("frame") << "Uframe" << "Sounds" << QRect(120, 120, 3735, 1215);
        QTest::addRow("sound-list-in-frame") << "Ulist" << "" << QRect(120, 240, 3495, 840);
        QTest::addRow("intro-box") << "Ucheck0" << "Show Introductory Screen" << QRect(120, 1440, 3735, 375);
        QTest::addRow("multichoice-box") << "Ucheck1" << "Use Multichoice Test Mode" << QRect(120, 1920, 3735, 375);
        // "&Ok" sits at the right, and its right edge is 2640 + 1215 = 3855, the same as the
        // frame's 120 + 3735.
        QTest::addRow("ok") << "Action0" << "&Ok" << QRect(2640, 2520, 1215, 375);
        QTest::addRow("cancel") << "Action1" << "&Cancel" << QRect(120, 2520, 1215, 375);
    }

    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        ShowUserForm([&](UserForm &form) {
            QWidget *w = nullptr;
            QString shown;
            // The last character of the control name is the index into Ucheck or Action. Ulist has
            // no caption, so shown stays empty to match the "" row.
            if (control == "Uframe")
                w = form.Uframe, shown = form.Uframe->title();
            else if (control == "Ulist")
                w = form.Ulist;
            else if (control.startsWith("Ucheck"))
                w = form.Ucheck[control.right(1).toInt()], shown = form.Ucheck[control.right(1).toInt()]->text();
            else
                w = form.Action[control.right(1).toInt()], shown = form.Action[control.right(1).toInt()]->text();
            QCOMPARE(shown, text);
            // The position and size come back in twips of the client area, at the 15 per pixel set
            // in init.
            QCOMPARE(QRect(ControlLeft(*w), ControlTop(*w), ControlWidth(*w), ControlHeight(*w)), twips);
            QCOMPARE(form.windowTitle(), QStringLiteral("User Options"));
            // "&Ok" is the default button, which is why Enter stores in the "enter" row of
            // leaving_data.
            QVERIFY(form.Action[0]->isDefault());
            QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
            // The window must carry help context 1000.
            QCOMPARE(form.HelpContext(), 1000);
            CloseBox(form);
        });
    }

    // The sound list in its order, and the File menu.
    void listAndMenu()
    {
        ShowUserForm([](UserForm &form) {
            QStringList entries;
            for (int i = 0; i < form.Ulist->count(); ++i)
                entries << form.Ulist->item(i)->text();
            // The order matters because the list row is the sound mode: row 0, "Use Sound Card",
            // is mode 0, which is also what Null and out-of-range texts fall back to.
            QCOMPARE(entries, QStringList({"Use Sound Card", "Use Graphics", "Use Multimedia",
                                           "Sound Card And Graphics", "Multimedia And Graphics"}));
            QCOMPARE(form.FileMenu->title(), QStringLiteral("&File"));
            QCOMPARE(form.Fmenu[0]->text(), QStringLiteral("&Save"));
            QCOMPARE(form.Fmenu[1]->text(), QStringLiteral("&Quit"));
            SaveShot(form, QStringLiteral("useroptions.png"));
            CloseBox(form);
        });
    }
};

QTEST_MAIN(TestUserOptions)
#include "tst_useroptions.moc"
