/*
 * Shows whether the chosen answer was right, counts the try, and leaves Response telling the
 * caller whether to go on. On load the form is centred, then ShowResult sets the title and label
 * colour, disables whichever button does not apply and resets Response to 0. Only the go-on button
 * sets Response back to -1 before unloading.
 */
#include "quiz/AnswerForm.h"

#include "core/WindowServices.h"
#include "core/state/Global.h"
#include "platform/graphics/Colour.h"
#include "platform/window/Controls.h"
#include "platform/window/MenuClient.h"
#include "platform/window/WrapLabel.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

AnswerForm::AnswerForm() : Form(QStringLiteral("Answer"), 10000, true) {}

void AnswerForm::CreateControls()
{
    setWindowTitle(QStringLiteral("Answer"));
    const MenuClient parts = CreateMenuClient(*this, {QStringLiteral("&File")}, 5775, 2430);

    // A word longer than the line wraps within itself rather than being cut.
    Alabel[0] = new WrapLabel(parts.client);
    Alabel[0]->setText(QStringLiteral("Answer"));
    Alabel[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*Alabel[0], 120, 120, 5535, 1575);

    Action[0] = new QPushButton(QStringLiteral("&Next Question"), parts.client);
    PlaceControl(*Action[0], 4080, 1920, 1575, 375);
    Action[1] = new QPushButton(QStringLiteral("&Try Again"), parts.client);
    PlaceControl(*Action[1], 120, 1920, 1575, 375);
    setTabOrder(Action[0], Action[1]);
    SetDefaultButton(Action[0]);
    SetCancelButton(Action[1]);
    for (int i = 0; i < 2; ++i)
        connect(Action[i], &QPushButton::clicked, this, [this, i] { Action_Click(i); });

    Fmenu[0] = parts.menus[0]->addAction(QStringLiteral("&Quit"));
    connect(Fmenu[0], &QAction::triggered, this, [this] { Fmenu_Click(0); });
}

void AnswerForm::Form_Load()
{
    CentreForm(*this);
    ShowResult();
    // Right from the first sight: the window manager's activation may come
    // late, or not at all.
    ShowGoOnCaption();
}

void AnswerForm::ShowResult()
{
    // Every showing counts as a try, right or wrong.
    ++TryCount;
    Alabel[0]->setText(ChosenAnswer);
    QPalette palette = Alabel[0]->palette();
    // Any nonzero Response counts as right, not only -1.
    if (Response != 0) {
        setWindowTitle(QStringLiteral("Well Done"));
        palette.setColor(QPalette::WindowText, BgrToQColor(Colours::Blue));
        Action[1]->setEnabled(false);
        ++CorrectCount;
    } else {
        setWindowTitle(QStringLiteral("Bad Luck"));
        palette.setColor(QPalette::WindowText, BgrToQColor(Colours::Red));
        Action[0]->setEnabled(false);
    }
    Alabel[0]->setPalette(palette);
    // Cleared so that closing the window any way but the go-on button leaves 0.
    Response = 0;
}

void AnswerForm::Form_Activate()
{
    // Activation before loading finds no buttons to relabel.
    if (!IsLoaded())
        return;
    ShowGoOnCaption();
}

void AnswerForm::ShowGoOnCaption()
{
    // Read again at every activation, so the caption follows LinkMode while the window stays open.
    Action[0]->setText(LinkMode ? QStringLiteral("&Ok") : QStringLiteral("&Next Question"));
}

void AnswerForm::Action_Click(int Index)
{
    // Try Again leaves Response at the 0 that ShowResult left.
    if (Index == 0)
        Response = -1;
    Unload();
}

void AnswerForm::Fmenu_Click(int Index)
{
    if (Index == 0)
        Unload();
}
