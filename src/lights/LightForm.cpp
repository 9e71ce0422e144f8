/*
 * Lights quiz window: a QuizForm set up by LightDesign for topic 1 and its LIGHTHEAD and LIGHTLINE
 * tables, with a Movement button and a Fog Signal action. The picture is drawn into a display box
 * nested inside a frame box. Timer 0 flashes the lights at FlashInterval, and timer 1 moves the
 * display every MoveInterval milliseconds. Timer 1 stops and the display returns home whenever the
 * pictures are laid out again or a picture is shown, and both timers stop when the window unloads.
 */
#include "lights/LightForm.h"

#include "core/state/ReportError.h"
#include "data/Database.h"
#include "platform/window/Controls.h"
#include "platform/window/PictureBox.h"
#include "quiz/ChoiceList.h"
#include "quiz/session/PictureScale.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int MoveInterval = 100;
// Must match the index of the Movement action in LightDesign's actions.
constexpr int MovementButton = 5;

QuizForm::Design LightDesign()
{
    using Role = QuizForm::ActionRole;
    using Column = QuizForm::Column;
    QuizForm::Design d;
    d.caption = QStringLiteral("Lights");
    d.helpContext = 1300;
    d.tables.topicCode = 1;
    d.tables.formName = QStringLiteral("LightForm");
    d.tables.loaderName = QStringLiteral("LoadLights");
    d.tables.headTable = QStringLiteral("LIGHTHEAD");
    d.tables.lineTable = QStringLiteral("LIGHTLINE");
    d.tables.furtherField = QStringLiteral("FOGSIGNAL");
    const QuizForm::CommonRow row{3960, 1215, QStringLiteral("  ")};
    d.actions = QuizForm::CommonActions(row);
    d.actions += {
        {5, QStringLiteral("&Movement"), {6240, 720, 1215, 375}, Role::Own, Column::RightColumn},
        {6, QStringLiteral("F&og Signal"), {6240, 1320, 1215, 375}, Role::Further, Column::RightColumn},
        QuizForm::TextAction(row, 7),
    };
    d.cheat = {6240, 1920, 1215, 255};
    d.list = {6240, 2400, 1215, 1035};
    return d;
}
} // namespace

LightForm::LightForm() : QuizForm(LightDesign()) {}

void LightForm::CreateTopicControls(QWidget &client)
{
    Lpicture.Clear();
    auto *frame = new PictureBox(&client);
    frame->SetBackColor(0);
    PlaceControl(*frame, 120, 120, 6015, 3015);
    auto *display = new PictureBox(frame);
    display->SetBackColor(0);
    PlaceControl(*display, 0, 0, 6015, 3015);
    // Index 1 is the outer frame and index 0 the display inside it; being a child of the frame,
    // the display is clipped to it as it moves.
    Lpicture.SetDesigned(1, frame);
    Lpicture.SetDesigned(0, display);

    for (int i = 0; i < 2; ++i) {
        Ltimer[i] = new QTimer(&client);
        Ltimer[i]->setInterval(i == 0 ? FlashInterval : MoveInterval);
        // A coarse timer may tick 5 % late, which the flash rate cannot spare.
        Ltimer[i]->setTimerType(Qt::PreciseTimer);
        connect(Ltimer[i], &QTimer::timeout, this, [this, i] { Ltimer_Timer(i); });
    }
}

QRect LightForm::LayoutPictures(int scaleWidth, int scaleHeight)
{
    // The frame leaves 1590 twips at the right and 1485 below for the controls; a scale width of
    // 7575 gives a frame 5985 wide.
    const QRect frame(120, 120, scaleWidth - 1590, scaleHeight - 1485);
    PlaceControl(*Lpicture[1], frame.x(), frame.y(), frame.width(), frame.height());
    // The picture is drawn again at its new size, at home: a movement under
    // way stops, as at every showing.
    Ltimer[1]->stop();
    // Resetting place makes the next movement step start from home.
    place = {};
    PlaceControl(*Lpicture[0], 0, 0, frame.width(), frame.height());
    return frame;
}

void LightForm::PutPictureHome()
{
    place = {};
    MoveControl(*Lpicture[0], 0, 0);
}

void LightForm::BeforeShow()
{
    Ltimer[1]->stop();
    PutPictureHome();
    Llabel[0]->setText(QString());
    Clist->clear();
}

void LightForm::StartDrawing()
{
    PictureBox &display = *Lpicture[0];
    renderer.Start(display, PictureScale(ControlWidth(display), ControlHeight(display)));
}

// The flag is ignored; Movement is enabled only for a picture whose direction is not Still.
void LightForm::HeadRead(bool) { Action[MovementButton]->setEnabled(Direction() != Still); }

void LightForm::Action_Own(int Index)
{
    if (Index == MovementButton)
        ShowMovement();
}

void LightForm::ShowMovement()
{
    // Each press toggles the movement on or off.
    if (Ltimer[1]->isActive())
        Ltimer[1]->stop();
    else
        Ltimer[1]->start();
}

void LightForm::MovePicture()
{
    const PictureBox &display = *Lpicture[0];
    // place carries the offset from one tick to the next; MoveStep derives the new one from the
    // direction and the display's size.
    place = MoveStep(Direction(), place, ControlWidth(display), ControlHeight(display));
    MoveControl(*Lpicture[0], place.left, place.top);
}

void LightForm::Ltimer_Timer(int Index)
{
    // A tick arriving after the display is gone does nothing.
    if (!Lpicture[0])
        return;
    IgnoreErrors([&] {
        if (Index == 0)
            FlashTick(*Lpicture[0], renderer.FlashLights(), flashOn);
        else
            MovePicture();
    });
}

void LightForm::StartFlashing()
{
    // Flashing starts only while the window is loaded and not covered.
    if (IsLoaded() && !IsCovered() && Ltimer[0])
        Ltimer[0]->start();
}

void LightForm::StopTimers()
{
    for (const QPointer<QTimer> &timer : Ltimer)
        if (timer)
            timer->stop();
}

void LightForm::Form_Unload()
{
    // Both timers stop first, so no tick reaches the controls while the base class unloads.
    StopTimers();
    QuizForm::Form_Unload();
}
