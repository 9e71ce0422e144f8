#include "sounds/SoundForm.h"

#include "core/WindowMode.h"
#include "core/WindowServices.h"
#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "data/Database.h"
#include "platform/ask/MsgBox.h"
#include "platform/sound/Sound.h"
#include "platform/window/Controls.h"
#include "platform/window/PictureBox.h"
#include "quiz/ChoiceList.h"
#include "quiz/session/PictureRecords.h"
#include "quiz/session/PictureScale.h"
#include "sounds/draw/VesselDrawing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {
constexpr int PlayButton = 7;
// The tick that brings a signal again comes this long before its start, so
// that it is read and drawn by then; its sounds went to the speakers at the
// cycle's last tick but one (a short cycle's as the signal ended), seconds
// ahead, so that a window held up by a busy machine cannot make the cycle
// longer than the rules allow.
constexpr double ReplayLead = 0.5;
// A cycle is the longest interval the rules allow: the signal comes again
// a little before it, never after.
constexpr double BeforeCycle = 0.005;
// The speakers keep a signal to its time through a busy machine's stalls
// when they have it seconds ahead. A cycle whose last tick but one would
// leave them less than this has its next signal handed over as the signal
// ends instead.
constexpr double HandedAheadAtLeast = 3;

QuizForm::Design SoundDesign()
{
    using Role = QuizForm::ActionRole;
    using Column = QuizForm::Column;
    QuizForm::Design d;
    d.caption = QStringLiteral("Sounds");
    d.helpContext = 1700;
    d.tables.topicCode = 4;
    d.tables.formName = QStringLiteral("SoundForm");
    d.tables.loaderName = QStringLiteral("LoadSounds");
    d.tables.headTable = QStringLiteral("SoundHEAD");
    d.tables.lineTable = QStringLiteral("SoundLINE");
    d.tables.furtherField = QStringLiteral("EXTRA");
    const QuizForm::CommonRow row;
    d.actions = QuizForm::CommonActions(row);
    d.actions += {
        {5, QStringLiteral("&Reveal"), {6240, 1320, 1215, 375}, Role::Text, Column::RightColumn, true},
        {6, QStringLiteral("&Info"), {6240, 1920, 1215, 375}, Role::Further, Column::RightColumn, true},
        {PlayButton, QStringLiteral("Pla&y"), {6240, 720, 1215, 375}, Role::Own, Column::RightColumn},
        QuizForm::TextAction(row, 8),
    };
    d.cheat = {6240, 2520, 1215, 255};
    d.list = {6240, 2880, 1215, 645};
    d.statisticsOnlyInMultiChoice = false;
    return d;
}

// The sound files, beside the program.
QStringList SignalSoundFiles()
{
    QStringList files;
    for (const QString &name : SoundFileNames())
        files << AppPath + name;
    return files;
}
} // namespace

void PrepareSignalSoundsAhead()
{
    if (SoundMode != SoundModes::Graphics)
        PrepareSoundsAhead(SignalSoundFiles());
}

SoundForm::SoundForm() : QuizForm(SoundDesign()) {}

SoundForm::~SoundForm() = default;

void SoundForm::CreateTopicControls(QWidget &client)
{
    Lpicture.Clear();
    auto *picture = new PictureBox(&client);
    picture->SetBackColor(Colours::White);
    PlaceControl(*picture, 120, 120, 6000, 3000);
    Lpicture.SetDesigned(0, picture);

    SoundMenu = menuBar->addAction(QStringLiteral(" "));

    Stimer = new QTimer(&client);
    Stimer->setInterval(60000);
    // The signal is given again at the tenth tick: ticks that came late
    // would add up to a longer interval than the rules allow.
    Stimer->setTimerType(Qt::PreciseTimer);
    connect(Stimer, &QTimer::timeout, this, [this] { Stimer_Timer(); });

    Smm = new MMControl(&client);
}

QRect SoundForm::LayoutPictures(int scaleWidth, int scaleHeight)
{
    const QRect picture(120, 120, scaleWidth - 1590, scaleHeight - 1485);
    PlaceControl(*Lpicture[0], picture.x(), picture.y(), picture.width(), picture.height());
    return picture;
}

void SoundForm::Action_Own(int Index)
{
    // "Pla&y": the signal again from the start.
    if (Index == PlayButton)
        ShowData(ShowCause::Refresh);
}


// --- Opening and closing ----------------------------------------------------

void SoundForm::Form_Load()
{
    closing = false;
    Loading = true;
    // On the clock in use as the window opens.
    presentation = std::make_unique<SignalPresentation>([this](const SignalStep &step) { ShowStep(step); },
                                                        [this] { Sounded(); });
    pause = SignalTime().NewAlarm([this] { Finished(); });
    IgnoreErrors([&] { SetOuterSize(OuterWidth(), design.openingHeight); });
    IgnoreErrors([&] { CentreForm(*this); });
    // On screen before the series loads, as its opener asked for it.
    IgnoreErrors([&] { ShowWhileLoading(); });
    LoadSeries();
    // The sound files are read and the speakers opened before the first
    // signal is asked for, so that it sounds on time; what cannot be heard
    // is told before the first signal goes unheard.
    if (SoundMode != SoundModes::Graphics) {
        const QStringList unheard = PrepareSounds(SignalSoundFiles());
        if (!unheard.isEmpty())
            MsgBox(unheard.join(QStringLiteral("\r\n")), MsgBoxStyle::Exclamation, QStringLiteral("Help"));
    }
    TakeWindowMode(*this);
    if (!MultiChoice)
        Fmenu[2]->setEnabled(false);
    // The links of the first signal are offered from the start.
    SetLinks();
}

void SoundForm::Form_Opened()
{
    // The first signal is given from the window's own loop, so that its
    // commands and close box answer meanwhile; ticking "Cheat" shows it in
    // multiple-choice mode.
    Loading = false;
    if (MultiChoice)
        Lcheck[0]->setChecked(true);
    else
        ShowData(ShowCause::Refresh);
}

void SoundForm::Silence()
{
    // The next cycle's signal too, if it was handed over.
    handedAhead.reset();
    SoundCard::Stop();
    if (Smm)
        Smm->Command(QStringLiteral("Stop"));
}

void SoundForm::StopPresenting()
{
    closing = true;
    CutShort();
    if (Smm)
        Smm->Command(QStringLiteral("Close"));
}

void SoundForm::CutShort()
{
    // Nothing of the signal, nor its cycle, may sound behind a window over
    // this one or once it closes.
    if (presentation)
        presentation->Stop();
    if (pause)
        pause->Clear();
    if (Stimer)
        Stimer->stop();
    Silence();
    cycleSeconds = 0;
    const bool wasBusy = Busy;
    Busy = false;
    if (wasBusy && !closing && IsLoaded())
        SetCommandsEnabled(true);
}

void SoundForm::Lmenu_Click(int Index)
{
    CutShort();
    QuizForm::Lmenu_Click(Index);
}

void SoundForm::Form_Covered()
{
    // A signal under way is silenced as a link silences it; between
    // signals only the cycle waits.
    if (Busy) {
        CutShort();
    } else {
        if (Stimer)
            Stimer->stop();
        if (handedAhead)
            Silence();
    }
}

void SoundForm::Form_Uncovered()
{
    // The cycle goes on from the signal's start: the ticks that only count
    // are skipped, and a cycle that came round meanwhile brings the signal
    // at once.
    if (Busy || closing || !IsLoaded() || !Stimer || NextDue() <= 0)
        return;
    TickCount = TicksPerCycle - 1;
    ArmLastTick();
}

void SoundForm::Form_Unload()
{
    StopPresenting();
    Loading = false;
    QuizForm::Form_Unload();
}

// --- The cycle ----------------------------------------------------------------

void SoundForm::Stimer_Timer()
{
    IgnoreErrors([&] {
        ++TickCount;
        if (TickCount >= TicksPerCycle) {
            cycleCame = true;
            ShowData(ShowCause::Refresh);
            cycleCame = false;
        } else if (TickCount == TicksPerCycle - 1) {
            ArmLastTick();
        }
    });
}

void SoundForm::ArmLastTick()
{
    const double due = NextDue();
    if (due <= 0)
        return;
    // Early enough for the signal to be read and drawn before it is due.
    const double left = due - ReplayLead - SignalTime().Now();
    Stimer->start(static_cast<int>(std::clamp(left * 1000, 0.0, double(std::numeric_limits<int>::max()))));
    HandNextCycleOver();
}

void SoundForm::HandNextCycleOver()
{
    // Its sounds go to the speakers now, to start on their own at their
    // time; the presentation at the last tick takes them as its own. Too
    // near its time, the last tick gives the signal at once instead.
    const double due = NextDue();
    if (due <= 0 || due - ReplayLead <= SignalTime().Now() || parts.empty() || handedAhead)
        return;
    handedAhead = std::make_shared<SoundStart>();
    handedAhead->at = due + firstSoundAfter;
    HandOver(parts, onMultimedia, handedAhead);
}

void SoundForm::StartCycle(long interval)
{
    // An interval of 0 never ticks.
    if (interval <= 0)
        return;
    cycleSeconds = double(interval) * TicksPerCycle / 1000;
    Stimer->setInterval(static_cast<int>(std::min<long>(interval, std::numeric_limits<int>::max())));
    Stimer->start();
}

double SoundForm::Origin() const
{
    // A sound the speakers have not yet set going counts from when it is due.
    if (firstSound && firstSound->started > 0)
        return firstSound->started - firstSoundAfter;
    return began;
}

double SoundForm::NextDue() const
{
    if (!firstSound || cycleSeconds <= 0)
        return 0;
    // A signal longer than its cycle starts again as soon as it has ended.
    return Origin() + std::max(cycleSeconds - BeforeCycle, SoundingSeconds(plan));
}

// --- Giving a signal --------------------------------------------------------------

void SoundForm::SetCommandsEnabled(bool on)
{
    if (!on)
        focusBefore = QApplication::focusWidget();
    FileMenu->setEnabled(on);
    FileMenu->menuAction()->setEnabled(on);
    // An empty series offers nothing to move to.
    SetNavigationEnabled(on && session.CanNavigate());
    // "Pla&y" takes no click while the signal is given: it shows so.
    Action[PlayButton]->setEnabled(on);
    // A button turned off passes the focus on, and Enter with it; unless the
    // user moved it meanwhile, the focus goes back where it was.
    if (!on) {
        focusMoved = QApplication::focusWidget();
    } else if (focusBefore && focusBefore->isEnabled() && QApplication::focusWidget() == focusMoved) {
        focusBefore->setFocus();
    }
}

std::vector<SoundRow> SoundForm::ReadSignal(double scale)
{
    signalRows.Start(scale);
    session.ReadPicture(signalRows);
    return signalRows.Rows();
}

void SoundForm::HandOver(const SoundParts &sounds, bool multimedia, std::shared_ptr<SoundStart> start)
{
    if (multimedia) {
        Smm->Command(QStringLiteral("Close"));
        Smm->SetParts(sounds);
        Smm->Command(QStringLiteral("Open"));
        Smm->SetStart(std::move(start));
        Smm->Command(QStringLiteral("Play"));
    } else {
        SoundCard::Play(sounds, std::move(start));
    }
}

void SoundForm::ShowStep(const SignalStep &step)
{
    PictureBox &picture = *Lpicture[0];
    switch (step.kind) {
    case SignalStep::Kind::Vessel:
        // Turning white clears the picture: only before the first vessel.
        if (picture.BackColor() != Colours::White)
            picture.SetBackColor(Colours::White);
        // The silhouettes expect black as the fill colour on entry.
        picture.SetFillColor(0);
        Trap(Location(QStringLiteral("ShowData")), [&] { DrawVessel(picture, step.row); });
        break;
    case SignalStep::Kind::Bar:
        picture.FilledBox(step.x1, step.y1, step.x2, step.y2, step.colour);
        break;
    case SignalStep::Kind::Cycle:
        StartCycle(step.interval);
        break;
    case SignalStep::Kind::Play:
    case SignalStep::Kind::Wait:
        break;
    }
}

void SoundForm::ShowData(ShowCause cause)
{
    // A signal still being given ignores every further request.
    if (Loading || !IsLoaded() || !Lpicture[0] || Busy)
        return;
    if (AskRestart(cause)) {
        Shuffle();
        return;
    }
    if (closing)
        return;
    // A sound server gone since the opening is told as the opening tells
    // it, before the signal. The box is opened from the window's own loop
    // once this request has returned, so that nothing it lets run meanwhile
    // runs inside a signal half begun; the signal is given once the box is
    // answered.
    const QStringList lost = SoundMode != SoundModes::Graphics ? SoundsLost() : QStringList();
    if (lost.isEmpty()) {
        PresentSignal();
        return;
    }
    QTimer::singleShot(0, this, [this, lost] {
        if (closing || !IsLoaded())
            return;
        MsgBox(lost.join(QStringLiteral("\r\n")), MsgBoxStyle::Exclamation, QStringLiteral("Help"));
        if (!closing && IsLoaded() && !Busy)
            PresentSignal();
    });
}

void SoundForm::DrawPicture()
{
    if (Loading || !IsLoaded() || !Lpicture[0] || Busy)
        return;
    PictureBox &picture = *Lpicture[0];
    picture.SetBackColor(Colours::LightGrey);
    const double scale = PictureScale(ControlWidth(picture), ControlHeight(picture));
    const double unit = picture.ScaleWidth() / 50.0;
    const std::vector<SoundRow> rows = ReadSignal(scale);
    picture.Cls();
    for (const SignalStep &step : PlanSignal(rows, SoundMode, scale, unit, AppPath).steps)
        if (step.kind == SignalStep::Kind::Vessel || step.kind == SignalStep::Kind::Bar)
            ShowStep(step);
}

void SoundForm::PresentSignal()
{
    // A signal brought again by its cycle keeps to it, its sounds handed
    // over already; any other starts at once.
    const bool replay = cycleCame && TickCount >= TicksPerCycle;
    const double due = replay ? NextDue() : 0;
    std::shared_ptr<SoundStart> handed = replay ? std::move(handedAhead) : nullptr;
    firstSound.reset();
    cycleSeconds = 0;
    parts.clear();
    firstSoundAfter = 0;
    // No sound of the signal before is heard under this one: a signal given
    // again by its cycle ended before.
    if (!handed)
        Silence();
    presented = Series().Position();
    Clist->clear();
    SetCommandsEnabled(false);
    Stimer->stop();
    TickCount = 0;

    PictureBox &picture = *Lpicture[0];
    picture.SetBackColor(Colours::LightGrey);
    drawnAt = QSize(ControlWidth(picture), ControlHeight(picture));
    const double scale = PictureScale(drawnAt.width(), drawnAt.height());
    const double unit = picture.ScaleWidth() / 50.0;

    Llabel[0]->setText(QString());
    plan = PlanSignal(ReadSignal(scale), SoundMode, scale, unit, AppPath);

    // Every sound goes to the speakers before anything is written or
    // drawn, each at its time from the first.
    const std::vector<double> times = StepTimes(plan);
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const SignalStep &step = plan.steps[i];
        if (step.kind != SignalStep::Kind::Play)
            continue;
        if (parts.empty())
            firstSoundAfter = times[i];
        parts.push_back({step.file, times[i] - firstSoundAfter});
        onMultimedia = step.multimedia;
    }
    // A signal whose time has passed starts now.
    began = std::max(due, SignalTime().Now());
    if (!parts.empty()) {
        firstSound = handed;
        if (!firstSound) {
            firstSound = std::make_shared<SoundStart>();
            firstSound->at = began + firstSoundAfter;
            HandOver(parts, onMultimedia, firstSound);
        }
    }
    // A link chosen while the signal plays goes to this signal's links.
    SetLinks();
    signalText = plan.signalText;
    SoundMenu->setText(QString());
    picture.Cls();
    cheat = Lcheck[0]->isChecked();
    Busy = true;
    // The answer stands under the picture while the signal is drawn and heard.
    if (cheat)
        ShowText();
    presentation->Start(plan, [this] { return Origin(); });
}

void SoundForm::Sounded()
{
    if (!cheat && SoundMode == SoundModes::Graphics)
        Llabel[0]->setText(signalText);
    if (MultiChoice)
        SoundMenu->setText(signalText);
    if (SoundMode == SoundModes::Graphics) {
        Finished();
        return;
    }
    if (cycleSeconds / TicksPerCycle < HandedAheadAtLeast)
        HandNextCycleOver();
    // The pause ends in time for the cycle to bring the signal again.
    double until = SignalTime().Now() + plan.endPause;
    if (NextDue() > 0)
        until = std::min(until, NextDue() - ReplayLead);
    pause->Set(until);
}

void SoundForm::Finished()
{
    Busy = false;
    SetCommandsEnabled(true);
    // A right answer chosen while the signal played has moved the series on;
    // the signal now in its place is shown, so none is skipped unheard.
    if (Series().Position() != presented) {
        ShowData(ShowCause::Navigation);
        return;
    }
    session.MarkShown();
    // A resize while the signal played was ignored; it is drawn again as a
    // resize draws it, so the drawing fits the picture it is in.
    PictureBox &picture = *Lpicture[0];
    if (QSize(ControlWidth(picture), ControlHeight(picture)) != drawnAt)
        DrawPicture();
    // A signal longer than its cycle starts again as soon as it has ended.
    if (TickCount >= TicksPerCycle)
        Stimer->start(0);
    else if (TickCount == TicksPerCycle - 1)
        ArmLastTick();
}
