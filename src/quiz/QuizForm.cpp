/*
 * Builds the quiz window from its Design and runs every show of the session's series through it.
 * CreateControls makes the menus, the designed buttons, the text line, the Cheat box and the
 * choice list, all in a client widget under the menu bar. Form_Resize lays them out in twips
 * around the rectangle the topic's pictures take. Each button and menu click is routed by role or
 * index to the session, and every move through the series ends in ShowData. ShowData may ask the
 * end-of-series question, clears the text line and choices, redraws the picture, and sets the
 * navigation buttons and the Links items.
 */
#include "quiz/QuizForm.h"

#include "core/WindowMode.h"
#include "core/WindowServices.h"
#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/MousePointer.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "platform/window/MenuBar.h"
#include "quiz/ChoiceList.h"
#include "quiz/ListForm.h"
#include "quiz/LoadChoices.h"
#include "quiz/StatForm.h"
#include "quiz/TextLineArea.h"
#include "quiz/session/LinkServices.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace {
const QString EndOfSeriesQuestion =
    QStringLiteral("This Is The Last Picture In This Series, Do You Want To Shuffle And Restart");

// Used by SetNavigationEnabled, so the Hint, Further, Text and Own buttons stay enabled whatever
// the session allows.
bool IsNavigation(QuizForm::ActionRole role)
{
    using Role = QuizForm::ActionRole;
    return role == Role::First || role == Role::Previous || role == Role::Next || role == Role::Last;
}
} // namespace

// The session is built from this->design.tables, not the parameter: by then the parameter has been
// moved into the member, which is declared before session and so is constructed first.
QuizForm::QuizForm(Design design)
    : Form(design.caption, design.helpContext, false), design(std::move(design)),
      session(this->design.tables)
{
    SetMinimumOuterSize(this->design.minimumWidth, this->design.minimumHeight);
}

// --- Geometry -------------------------------------------------------------

int QuizForm::MenuBarHeight() const { return menuBar ? menuBar->height() : 0; }

// Pixels to twips, with the menu bar's height left out of the height, so the topic lays out only
// the client area.
int QuizForm::ScaleWidth() const { return Twips::FromPixelsX(width()); }
int QuizForm::ScaleHeight() const { return Twips::FromPixelsY(height() - MenuBarHeight()); }
int QuizForm::OuterWidth() const { return ScaleWidth() + FrameWidth; }
int QuizForm::OuterHeight() const { return ScaleHeight() + FrameHeight; }

// The inverse of OuterWidth/OuterHeight: the frame is taken off and the menu bar's pixels are
// added back. Form_Load's SetOuterSize(OuterWidth(), openingHeight) keeps the width and gives the
// client openingHeight - FrameHeight twips.
void QuizForm::SetOuterSize(int width, int height)
{
    resize(Twips::ToPixelsX(width - FrameWidth), Twips::ToPixelsY(height - FrameHeight) + MenuBarHeight());
}

void QuizForm::PlaceClient()
{
    // The bar's size hint is used, not its present height, so the client is placed correctly even
    // before the bar has been laid out.
    const int bar = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), bar);
    client->setGeometry(0, bar, width(), height() - bar);
}

// --- Controls -------------------------------------------------------------

void QuizForm::CreateControls()
{
    // The arrays are emptied first, so buttons from an earlier load do not linger under their
    // indexes.
    Action.Clear();
    Llabel.Clear();
    Lcheck.Clear();

    menuBar = CreateMenuBar(this);
    FileMenu = menuBar->addMenu(QStringLiteral("&File"));
    const QStringList fileItems{QStringLiteral("&Shuffle"), QStringLiteral("&List"), QStringLiteral("S&tatistics"),
                                QStringLiteral("&Quit")};
    // Index i reaches Fmenu_Click: 0 shuffles, 1 lists, 2 shows statistics, and 3 quits.
    for (int i = 0; i < 4; ++i) {
        Fmenu[i] = FileMenu->addAction(fileItems[i]);
        connect(Fmenu[i], &QAction::triggered, this, [this, i] { Fmenu_Click(i); });
    }
    LinkMenu = menuBar->addMenu(QStringLiteral("&Links"));
    const QStringList linkItems{QStringLiteral("&Light"), QStringLiteral("&Shape"), QStringLiteral("&Buoy"),
                                QStringLiteral("S&ound"), QStringLiteral("&Collision")};
    for (int i = 0; i < 5; ++i) {
        Lmenu[i] = LinkMenu->addAction(linkItems[i]);
        // Only the picture on show offers its links.
        Lmenu[i]->setEnabled(false);
        connect(Lmenu[i], &QAction::triggered, this, [this, i] { Lmenu_Click(i); });
    }
    menuBar->setGeometry(0, 0, Twips::ToPixelsX(design.clientWidth), menuBar->sizeHint().height());

    client = new QWidget(this);
    // The window is sized so that the client below the bar is design.clientWidth by
    // design.clientHeight twips.
    resize(Twips::ToPixelsX(design.clientWidth), Twips::ToPixelsY(design.clientHeight) + MenuBarHeight());
    PlaceClient();

    CreateTopicControls(*client);

    auto *line = new TextLineArea(client);
    TextLine = line;
    PlaceControl(*TextLine, design.textLine.x(), design.textLine.y(), design.textLine.width(),
                 design.textLine.height());
    // Llabel(0) is the label inside the text line; every show empties it, and the hint, further
    // and answer texts are written into it.
    Llabel.SetDesigned(0, static_cast<QLabel *>(TextLine->widget()));

    for (const ActionDesign &a : design.actions) {
        auto *button = new QPushButton(a.caption, client);
        PlaceControl(*button, a.place.x(), a.place.y(), a.place.width(), a.place.height());
        button->setVisible(!a.hidden);
        const int index = a.index;
        connect(button, &QPushButton::clicked, this, [this, index] { Action_Click(index); });
        Action.SetDesigned(index, button);
        // The Next button becomes the default button, so Enter on the text line moves to the next
        // picture.
        if (a.role == ActionRole::Next)
            SetDefaultButton(button);
    }

    auto *cheat = new QCheckBox(QStringLiteral("Cheat"), client);
    PlaceControl(*cheat, design.cheat.x(), design.cheat.y(), design.cheat.width(), design.cheat.height());
    // Toggling Cheat reshows the picture, which puts the answer under it when Cheat is checked and
    // leaves it out otherwise.
    connect(cheat, &QCheckBox::toggled, this, [this] { Lcheck_Click(0); });
    Lcheck.SetDesigned(0, cheat);

    Clist = new ChoiceList(client);
    // With listLaidOut false, the next multiple-choice resize shows the list once; until then it
    // stays hidden.
    listLaidOut = false;
    PlaceControl(*Clist, design.list.x(), design.list.y(), design.list.width(), design.list.height());
    Clist->hide();
    // Clicking a choice hands ShowNext to Clist_Click as what to do next.
    connect(Clist, &ChoiceList::Click, this, [this] { Clist_Click(*Clist, [this] { ShowNext(); }); });
    line->CoveredBy(*Clist);
    ChainTabs();

    // Before the window is first activated, which may come late or never:
    // a window in link mode offers no further link from its first moment.
    linkModeAtLoad = LinkMode;
    SetMenusByMode();
}

// Tab follows the layout, in every quiz alike: the text line, the row under
// it from left to right, the column beside the pictures from top to bottom
// with "Cheat" in its place there, and last the choice list.
void QuizForm::ChainTabs()
{
    // Cheat is sorted into the column by its designed top, among the right-hand buttons.
    QList<std::pair<int, QWidget *>> row;
    QList<std::pair<int, QWidget *>> column{{design.cheat.y(), Lcheck[0]}};
    for (const ActionDesign &a : design.actions) {
        if (a.column == Column::BottomRow)
            row.append({a.place.x(), Action[a.index]});
        else
            column.append({a.place.y(), Action[a.index]});
    }
    const auto byPlace = [](const auto &one, const auto &other) { return one.first < other.first; };
    // The sorts are stable, so two controls with the same left (or top) keep their design order.
    // For example, row lefts 2800, 120 and 1500 tab as 120, 1500, 2800.
    std::stable_sort(row.begin(), row.end(), byPlace);
    std::stable_sort(column.begin(), column.end(), byPlace);
    QList<QWidget *> order{TextLine};
    for (const auto &[place, control] : row + column)
        order << control;
    order << Clist;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// --- Window events --------------------------------------------------------

void QuizForm::Form_Load()
{
    // Only the height changes, to the opening height; a failed resize or centring does not stop
    // the load.
    IgnoreErrors([&] { SetOuterSize(OuterWidth(), design.openingHeight); });
    IgnoreErrors([&] { CentreForm(*this); });
    LoadSeries();
    TakeWindowMode(*this);
    // In multiple-choice mode, checking Cheat fires its toggled handler, which reshows the picture
    // with its answer and choices.
    if (MultiChoice)
        Lcheck[0]->setChecked(true);
    else
        Fmenu[2]->setEnabled(false);
}

void QuizForm::Form_Activate() { SetMenusByMode(); }

void QuizForm::SetMenusByMode()
{
    // Before CreateControls has run there are no menu items to set.
    if (!Fmenu[0])
        return;
    Fmenu[0]->setEnabled(!linkModeAtLoad);
    Fmenu[1]->setEnabled(!linkModeAtLoad);
    // Statistics is offered outside multiple-choice mode only when the design does not restrict it
    // to that mode.
    Fmenu[2]->setEnabled(!linkModeAtLoad && (MultiChoice || !design.statisticsOnlyInMultiChoice));
    LinkMenu->setEnabled(!linkModeAtLoad);
    // Both the menu and its entry in the menu bar are disabled, so the Links title itself is
    // greyed.
    LinkMenu->menuAction()->setEnabled(!linkModeAtLoad);
}

void QuizForm::Form_Unload() { LinkMode = false; }

void QuizForm::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    KeepWindowModeOnMinimise(*this, *event);
}

void QuizForm::Form_Resize()
{
    // No layout is done before the controls exist, or while the window is minimised.
    if (!client || (windowState() & Qt::WindowMinimized))
        return;
    PlaceClient();

    const QRect pictures = LayoutPictures(ScaleWidth(), ScaleHeight());
    LayoutTextLines(pictures);
    const QScrollArea &text = *TextLine;
    // The bottom row keeps its designed lefts and sits 120 twips under the text line, whose place
    // LayoutTextLines has just set.
    const int rowTop = ControlTop(text) + ControlHeight(text) + 120;
    for (const ActionDesign &a : design.actions)
        if (a.column == Column::BottomRow)
            MoveControl(*Action[a.index], a.place.x(), rowTop);
    LayoutRightColumn(pictures);

    if (MultiChoice) {
        int listWidth = ControlWidth(text);
        // On a maximised window on a screen under 10000 twips wide, the list spans the client
        // width less 375 twips instead of the text line's width.
        if ((windowState() & Qt::WindowMaximized) && Twips::ScreenWidth() < 10000)
            listWidth = ScaleWidth() - 375;
        // The list lies over the text line, 800 twips tall, and covers it while shown.
        PlaceControl(*Clist, ControlLeft(text), ControlTop(text), listWidth, 800);
        if (!listLaidOut)
            Clist->show();
        listLaidOut = true;
    }

    // Only the picture is redrawn, so a resize keeps the text line and the choices as they are.
    DrawPicture();
    KeepWindowMode(*this);
}

void QuizForm::LayoutTextLines(const QRect &pictures)
{
    QScrollArea &text = *TextLine;
    // The text line keeps its left and height, takes the pictures' width and sits 120 twips below
    // them.
    PlaceControl(text, ControlLeft(text), pictures.y() + pictures.height() + 120, pictures.width(),
                 ControlHeight(text));
}

void QuizForm::LayoutRightColumn(const QRect &pictures)
{
    const int left = pictures.x() + pictures.width() + 120;
    for (const ActionDesign &a : design.actions)
        if (a.column == Column::RightColumn)
            MoveControl(*Action[a.index], left, a.place.y());
    // Cheat moves into the column and keeps its own top.
    MoveControl(*Lcheck[0], left, ControlTop(*Lcheck[0]));
}

// --- Handlers -------------------------------------------------------------

void QuizForm::Action_Click(int Index)
{
    // The role is found by the button's designed index; an index that is not in the design does
    // nothing.
    for (const ActionDesign &a : design.actions) {
        if (a.index != Index)
            continue;
        switch (a.role) {
        case ActionRole::First:
            ShowFirst();
            break;
        case ActionRole::Previous:
            ShowPrevious();
            break;
        case ActionRole::Next:
            ShowNext();
            break;
        case ActionRole::Last:
            ShowLast();
            break;
        case ActionRole::Hint:
            ShowHint();
            break;
        case ActionRole::Further:
            ShowFurther();
            break;
        case ActionRole::Text:
            ShowText();
            break;
        case ActionRole::Own:
            Action_Own(Index);
            break;
        }
        return;
    }
}

void QuizForm::Fmenu_Click(int Index)
{
    switch (Index) {
    case 0:
        Shuffle();
        break;
    case 1:
        ShowList();
        break;
    case 2:
        // Statistics does nothing in link mode. After the form closes, a Response of 6 reshuffles
        // the series.
        if (LinkMode)
            break;
        FormInstance<StatForm>().ShowModal();
        if (Response == 6)
            Shuffle();
        break;
    // Index 3, and any index not matched above, closes the window.
    default:
        Unload();
        break;
    }
}

// Item i links to topic i + 1, from this topic and the record on show.
void QuizForm::Lmenu_Click(int Index) { ShowLink(Index + 1, design.tables.topicCode, RecordNo()); }

void QuizForm::Lcheck_Click(int) { ShowData(ShowCause::Refresh); }

// --- The series -----------------------------------------------------------

void QuizForm::LoadSeries()
{
    MousePointer::Set(MousePointer::Hourglass);
    session.LoadSeries();
    Shuffle();
    MousePointer::Set(MousePointer::Default);
}

void QuizForm::Shuffle()
{
    setCursor(Qt::WaitCursor);
    session.Shuffle();
    ShowData(ShowCause::Restart);
    unsetCursor();
}

// Each move lets the session change the record first; ShowData then asks the session whether this
// move reached the end.
void QuizForm::ShowFirst()
{
    session.ShowFirst();
    ShowData(ShowCause::Navigation);
}

void QuizForm::ShowPrevious()
{
    session.ShowPrevious();
    ShowData(ShowCause::Navigation);
}

void QuizForm::ShowNext()
{
    session.ShowNext();
    ShowData(ShowCause::Navigation);
}

void QuizForm::ShowLast()
{
    session.ShowLast();
    ShowData(ShowCause::Navigation);
}

void QuizForm::ShowList()
{
    // The item list is opened for this topic (topicCode - 1), for picking only.
    ListType = design.tables.topicCode - 1;
    ListEdit = false;
    FormInstance<ListForm>().ShowModal();
    // A picture not in the series, or no choice, changes nothing.
    if (ListRecord != 0 && session.JumpTo(ListRecord))
        ShowData(ShowCause::Navigation);
}

// --- The text line --------------------------------------------------------

void QuizForm::ToggleText(const QString &text)
{
    // The text line's present text decides the toggle. Pressing Hint twice shows the hint, then
    // reshows the picture without it.
    if (Llabel[0]->text() == text) {
        ShowData(ShowCause::Refresh);
        return;
    }
    // The choice list is hidden so the text line under it can be seen.
    Clist->hide();
    Llabel[0]->setText(text);
}

void QuizForm::ShowHint() { ToggleText(HintText()); }

void QuizForm::ShowFurther() { ToggleText(FurtherText()); }

void QuizForm::ShowText()
{
    Llabel[0]->setText(AnswerText());
    // The choices are loaded only in multiple-choice mode; the answer text is set in either mode.
    if (MultiChoice)
        LoadChoices(*Clist, [this] { return session.Choices(); });
}

// --- Showing a picture ----------------------------------------------------

bool QuizForm::EndOfSeries(ShowCause cause)
{
    if (!AskRestart(cause))
        return false;
    // Shuffle runs ShowData(Restart) itself; returning true stops the outer ShowData, so the
    // picture is not shown twice.
    Shuffle();
    return true;
}

bool QuizForm::AskRestart(ShowCause cause)
{
    // The session decides from the cause whether this show passed the end; otherwise nothing is
    // asked.
    if (!session.EndReached(cause))
        return false;
    int reply = MsgBoxAnswer::No;
    // In link mode no question is asked, and the reply counts as No.
    if (LinkMode) {
        reply = MsgBoxAnswer::No;
    } else if (MultiChoice) {
        // In multiple-choice mode the statistics form takes the place of the message box, and its
        // Response is the reply.
        FormInstance<StatForm>().ShowModal();
        reply = Response;
    } else {
        reply = MsgBox(EndOfSeriesQuestion, MsgBoxStyle::YesNo + MsgBoxStyle::Question, QStringLiteral("Help"));
    }
    return reply == MsgBoxAnswer::Yes;
}

void QuizForm::SetNavigationEnabled(bool on)
{
    for (const ActionDesign &a : design.actions)
        if (IsNavigation(a.role))
            Action[a.index]->setEnabled(on);
}

void QuizForm::ShowData(ShowCause cause)
{
    if (!client)
        return;
    // The order is fixed: the topic prepares, the end question may restart, the old text and
    // choices go, and then the picture is drawn and marked shown before the answer and the links
    // are set.
    BeforeShow();
    if (EndOfSeries(cause))
        return;
    Llabel[0]->setText(QString());
    Clist->clear();
    SetNavigationEnabled(session.CanNavigate());
    DrawPicture();
    session.MarkShown();
    // With Cheat checked every show carries its answer, and its choices in multiple-choice mode.
    if (Lcheck[0]->isChecked())
        ShowText();
    SetLinks();
}

void QuizForm::SetLinks() { WhatLink(QList<QAction *>(Lmenu.begin(), Lmenu.end()), session.LinkedTopics()); }

void QuizForm::DrawPicture()
{
    // StartDrawing runs first, so the renderer knows its surface and scale before ReadPicture
    // reads the head row and calls HeadRead with whether it was found.
    StartDrawing();
    session.ReadPicture(Renderer(), [this](bool found) { HeadRead(found); });
}
