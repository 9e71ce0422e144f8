/*
 * Builds the wind-chill dialog and works out its result. Three captioned boxes sit in rows beside
 * their labels. "&Calculate" reads boxes 0 and 1 and writes box 2, and "&Quit" unloads the window.
 * The event filter watches each box for FocusIn so that a box selects its text whenever it is
 * entered.
 */
#include "reference/ChillForm.h"

#include "core/WindowServices.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "reference/FitCaption.h"
#include "reference/tables/WindChill.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The inner size in twips, converted to pixels as the last step of CreateControls.
constexpr int ClientWidth = 3630;
constexpr int ClientHeight = 1815;
} // namespace

ChillForm::ChillForm() : Form(QStringLiteral("Calculate Wind Chill"), 1400, true) {}

void ChillForm::CreateControls()
{
    const char *const captions[] = {"Ambient Temperature °C", "Wind Speed In Knots", "Result °C"};
    for (int i = 0; i < 3; ++i) {
        Clabel[i] = new QLabel(QString::fromUtf8(captions[i]), this);
        // Rows are 360 twips apart: tops 120, 480 and 840 for i = 0, 1, 2; the boxes below share
        // these tops.
        PlaceControl(*Clabel[i], 120, 120 + 360 * i, 1935, 255);
        FitCaption(*Clabel[i]);
    }
    for (int i = 0; i < 3; ++i) {
        Ctext[i] = new QLineEdit(this);
        PlaceControl(*Ctext[i], 2280, 120 + 360 * i, 1215, 285);
        Ctext[i]->installEventFilter(this);
    }
    // The program never reads the result back.
    Ctext[2]->setReadOnly(true);

    Action[0] = new QPushButton(QStringLiteral("&Calculate"), this);
    PlaceControl(*Action[0], 2280, 1320, 1215, 375);
    Action[1] = new QPushButton(QStringLiteral("&Quit"), this);
    PlaceControl(*Action[1], 120, 1320, 1215, 375);
    // The button's index goes to Action_Click: 0 calculates, any other unloads.
    for (int i = 0; i < 2; ++i)
        connect(Action[i], &QPushButton::clicked, this, [this, i] { Action_Click(i); });
    SetDefaultButton(Action[0]);
    SetCancelButton(Action[1]);

    // Tab runs down the boxes, then to "&Calculate", then "&Quit", although "&Quit" sits to the
    // left of "&Calculate".
    setTabOrder(Ctext[0], Ctext[1]);
    setTabOrder(Ctext[1], Ctext[2]);
    setTabOrder(Ctext[2], Action[0]);
    setTabOrder(Action[0], Action[1]);
    Ctext[0]->setFocus();

    resize(Twips::ToPixelsX(ClientWidth), Twips::ToPixelsY(ClientHeight));
}

void ChillForm::Form_Load()
{
    CentreForm(*this);
}

bool ChillForm::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on to Form::eventFilter afterwards, so selecting the text does not
    // swallow the focus change.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i) {
            if (watched == Ctext[i])
                Ctext_GotFocus(i);
        }
    }
    return Form::eventFilter(watched, event);
}

void ChillForm::Action_Click(int Index)
{
    if (Index == 0)
        GetWc();
    else
        Unload();
}

void ChillForm::Ctext_GotFocus(int Index)
{
    SelectText(Ctext[Index]);
}

void ChillForm::GetWc()
{
    // No result is shown rather than one from numbers nobody typed.
    const ChillReading temperature = ReadChillBox(0, Ctext[0]->text());
    // Both boxes are read before either is checked, so the loop reports the temperature's message
    // first when both fail.
    const ChillReading wind = ReadChillBox(1, Ctext[1]->text());
    for (const ChillReading &reading : {temperature, wind}) {
        // The first reading without a value empties box 2 and shows its message; nothing is
        // computed.
        if (!reading.value) {
            Ctext[2]->clear();
            MsgBox(reading.message, MsgBoxStyle::Information, QStringLiteral("Help"));
            return;
        }
    }
    // Reached only when both readings hold a value.
    Ctext[2]->setText(ChillText(WindChill(*temperature.value, *wind.value)));
}
