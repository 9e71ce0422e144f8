#pragma once

#include "mainwindow/NightScene.h"
#include "platform/window/ModalStack.h"

#include <QMainWindow>
#include <QPoint>
#include <QTimer>

#include <array>

class PictureBox;
class QAction;
class QIcon;
class QLabel;
class QMenu;

// The program's icon, shown by every window.
QIcon ProgramIcon();

// Starts drawing the main window's icons on a thread of their own, so that
// the first main window finds them drawn; once the application exists.
void DrawMenuIconsAhead();

// The program's main window: the File menu and the row of ten icons open the
// topics, the Maintain menu the user options and the five editors, the Help
// menu the help file and the About box; below the icons runs the night scene.
// The only modeless window after start-up, under every modal window: every
// window it opens is modal.
class MenuForm : public QMainWindow, private ModalStack::Layer
{
    Q_OBJECT

public:
    static constexpr int IconCount = 10;
    static constexpr int ExitIcon = 5;
    static constexpr int UserOptionsIcon = 8;
    static constexpr int HelpContext = 10000;

    MenuForm();
    ~MenuForm() override;

    // Closes every help window and ends the program at once.
    void AppDie();

    // Controls, as the window built them.
    QMenu *FileMenu = nullptr;
    QMenu *MaintMenu = nullptr;
    QMenu *HelpMenu = nullptr;
    std::array<QAction *, 8> Fmenu{};
    std::array<QAction *, 6> Mmenu{};
    std::array<QAction *, 5> Hmenu{};
    std::array<QLabel *, IconCount> Simage{};
    QLabel *Slabel0 = nullptr;
    // The window's own drawing surface: the icon frames are drawn on it.
    PictureBox *Surface = nullptr;
    std::array<PictureBox *, 3> Mpicture{};
    QLabel *Mlabel0 = nullptr;
    QTimer Mtimer;
    QTimer Ltimer;

    // Icon that has the raised frame; -2 = none.
    long CurrentIcon = -2;
    QString HoverText;
    NightScene Scene;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void Form_Load();
    // The scene runs from the opening while no window covers this one; a
    // window over it stops the scene and rewinds it to the daylight picture.
    // The introduction comes over the window once it has opened, and again
    // once a window over it has closed that asked for it (the user options).
    void Form_Opened() override;
    void Form_Covered() override;
    void Form_Uncovered() override;
    void OfferIntro();
    void Form_Resize();
    // Positions in twips of the window's inner area; shift is any of Shift,
    // Ctrl and Alt held.
    void Form_MouseMove(QPoint position);
    void Form_MouseUp(bool shift);
    // Returns true to keep the window open.
    bool Form_QueryUnload(int unloadMode);
    void Fmenu_Click(int index);
    void Mmenu_Click(int index);
    void Hmenu_Click(int index);
    void Simage_Click(int index);
    void Simage_MouseMove(int index, QPoint position);
    // Frames the icon and shows its hover text under it.
    void HoverIcon(int index);
    void DrawIconFrame(int index, long colour);
    void ShowUserOptions();

    // Previous mouse-move positions over the icons and over the background.
    QPoint lastIconMove;
    QPoint lastFormMove;
    bool showingIntro = false;
    // The icon a left button went down on, -1 none.
    int pressedIcon = -1;
};
