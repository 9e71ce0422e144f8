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
#include "sounds/SignalWait.h"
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
// A sound inside a signal is handed to the speakers this long before it is
// due, and the tick that brings a signal again comes this long before its
// cycle: the speakers start it on time though the window be held up. The
// first sound of the next cycle goes to them at the cycle's last tick but
// one, seconds ahead, so that a window held up by a busy machine cannot
// make the cycle longer than the rules allow.
constexpr double HandOver = 0.25;
constexpr double ReplayLead = 0.5;
// A cycle is the longest interval the rules allow: the signal comes again
// a little before it, never after.
constexpr double BeforeCycle = 0.005;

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
    IgnoreErrors([&] { SetOuterSize(OuterWidth(), design.openingHeight); });
    IgnoreErrors([&] { CentreForm(*this); });
    // On screen before the series loads, as its opener asked for it.
    IgnoreErrors([&] { ShowWhileLoading(); });
    QApplication::processEvents();
    LoadSeries();
    // The sound files are read and the speakers opened before the first
    // signal is asked for, so that it sounds on time; what cannot be heard
    // is told before the first signal goes unheard.
    if (SoundMode != SoundModes::Graphics) {
        const QStringList unheard = PrepareSounds(SignalSoundFiles());
        if (!unheard.isEmpty())
            MsgBox(unheard.join(QStringLiteral("\r\n")), MsgBoxStyle::Exclamation, QStringLiteral("Help"));
    }
    QApplication::processEvents();
    TakeWindowMode(*this);
    if (!MultiChoice)
        Fmenu[2]->setEnabled(false);
    // The links of the first signal are offered from the start.
    SetLinks();
}

void SoundForm::Form_Opened()
{
    // The first signal is shown and heard from the window's own loop, so that
    // its commands and close box answer meanwhile; ticking "Cheat" shows it
    // in multiple-choice mode.
    Loading = false;
    if (MultiChoice)
        Lcheck[0]->setChecked(true);
    else
        ShowData(ShowCause::Refresh);
}

void SoundForm::Silence()
{
    // The next cycle's first sound too, if it was handed over.
    handedAhead.reset();
    SoundCard::Stop();
    if (Smm)
        Smm->Command(QStringLiteral("Stop"));
}

void SoundForm::StopPresenting()
{
    closing = true;
    if (Stimer)
        Stimer->stop();
    Silence();
    if (Smm)
        Smm->Command(QStringLiteral("Close"));
}

void SoundForm::CutShort()
{
    // The window over this one holds this signal's wait until it closes:
    // nothing of the signal, nor its cycle, may sound behind it or once it
    // closes, when every later start would be past and all would sound at once.
    cutShort = Busy;
    if (Stimer)
        Stimer->stop();
    Silence();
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
    if (Busy || closing || !IsLoaded() || !Stimer || CycleDue() <= 0)
        return;
    TickCount = TicksPerCycle - 1;
    ArmLastTick();
}

void SoundForm::done(int result)
{
    // A modal window closes here before its unload step runs.
    StopPresenting();
    QuizForm::done(result);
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
        if (TickCount >= TicksPerCycle)
            ShowData(ShowCause::Refresh);
        else if (TickCount == TicksPerCycle - 1 && !Busy)
            ArmLastTick();
    });
}

void SoundForm::ArmLastTick()
{
    const double due = CycleDue();
    if (due <= 0)
        return;
    // Early enough for the signal to be read and drawn before its first
    // sound is due.
    const double left = due - ReplayLead - MonotonicSeconds();
    Stimer->start(static_cast<int>(std::clamp(left * 1000, 0.0, double(std::numeric_limits<int>::max()))));
    // Its first sound goes to the speakers now, to start on its own at its
    // time; the presentation at the last tick takes it as its own.
    if (left > 0 && cycleFirstStep && !handedAhead) {
        handedAhead = std::make_shared<SoundStart>();
        handedAhead->at = due;
        Play(*cycleFirstStep, handedAhead);
    }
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

double SoundForm::CycleDue() const
{
    if (!firstSound || cycleSeconds <= 0)
        return 0;
    // A sound the speakers never set going counts from when it was due.
    const double started = firstSound->started > 0 ? firstSound->started.load() : firstSound->at;
    return started - firstSoundAfter + cycleSeconds - BeforeCycle;
}

// --- Presenting a signal --------------------------------------------------------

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

bool SoundForm::Wait(double seconds)
{
    return WaitUntil(seconds, MonotonicSeconds() + seconds);
}

bool SoundForm::WaitUntil(double seconds, double until)
{
    return SignalWaitUntil(seconds, until, [this] { return closing || cutShort || !IsLoaded(); });
}

namespace {
// The window is busy presenting for as long as this lives.
class BusyGuard
{
public:
    explicit BusyGuard(bool &busy) : busy(busy) { busy = true; }
    ~BusyGuard() { busy = false; }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    bool &busy;
};
} // namespace

std::vector<SoundRow> SoundForm::ReadSignal(double scale)
{
    signalRows.Start(scale);
    session.ReadPicture(signalRows);
    return signalRows.Rows();
}

namespace {
// A sound comes next, with at most bars drawn before it.
bool soundFollows(const std::vector<SignalStep> &steps, size_t after)
{
    for (size_t i = after + 1; i < steps.size(); ++i) {
        if (steps[i].kind != SignalStep::Kind::Bar)
            return steps[i].kind == SignalStep::Kind::Play;
    }
    return false;
}
} // namespace

void SoundForm::Play(const SignalStep &step, std::shared_ptr<SoundStart> start)
{
    if (step.multimedia) {
        Smm->Command(QStringLiteral("Close"));
        Smm->SetFileName(step.file);
        Smm->Command(QStringLiteral("Open"));
        Smm->SetStart(std::move(start));
        Smm->Command(QStringLiteral("Play"));
    } else {
        SoundCard::Play(step.file, std::move(start));
    }
}

bool SoundForm::Present(const SignalPlan &plan, double firstAt, const std::function<void()> &afterFirstSound,
                        std::shared_ptr<SoundStart> handed)
{
    PictureBox &picture = *Lpicture[0];
    // The signal's time runs from its first sound as it really started, or
    // from its first silence: each sound is due once those before it have
    // had their seconds, however late the window came to it.
    double clock = 0;
    double planned = 0;
    const auto signalTime = [&] {
        if (clock == 0)
            clock = std::max(firstAt, MonotonicSeconds());
        return firstSound && firstSound->started > 0 ? firstSound->started - firstSoundAfter : clock;
    };
    // The first sound is handed over before anything is written or drawn:
    // that would make it late. The cycle before it still counts from its
    // start.
    std::vector<bool> done(plan.steps.size(), false);
    for (size_t i = 0; i < plan.steps.size() && plan.steps[i].kind != SignalStep::Kind::Wait; ++i) {
        const SignalStep &step = plan.steps[i];
        if (step.kind == SignalStep::Kind::Cycle) {
            StartCycle(step.interval);
            done[i] = true;
        } else if (step.kind == SignalStep::Kind::Play) {
            firstSoundAfter = 0;
            cycleFirstStep = step;
            if (handed) {
                firstSound = std::move(handed);
            } else {
                firstSound = std::make_shared<SoundStart>();
                firstSound->at = signalTime();
                Play(step, firstSound);
            }
            done[i] = true;
            break;
        }
    }
    afterFirstSound();
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const SignalStep &step = plan.steps[i];
        if (done[i])
            continue;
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
        case SignalStep::Kind::Play: {
            auto start = std::make_shared<SoundStart>();
            start->at = signalTime() + planned;
            if (!firstSound) {
                firstSound = start;
                firstSoundAfter = planned;
            }
            Play(step, std::move(start));
            break;
        }
        case SignalStep::Kind::Wait: {
            const double from = signalTime();
            planned += step.seconds;
            if (!WaitUntil(step.seconds, from + planned - (soundFollows(plan.steps, i) ? HandOver : 0)))
                return false;
            break;
        }
        case SignalStep::Kind::Cycle:
            StartCycle(step.interval);
            break;
        }
    }
    return true;
}

void SoundForm::ShowData(ShowCause cause)
{
    // A presentation still running ignores every further request.
    if (Loading || !IsLoaded() || !Lpicture[0] || Busy)
        return;
    switch (PresentSignal(cause)) {
    case Then::Restart:
        Shuffle();
        break;
    case Then::ShowMoved:
        ShowData(ShowCause::Navigation);
        break;
    case Then::Resized:
        DrawPicture();
        break;
    case Then::Nothing:
        break;
    }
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
    SignalPlan drawing = PlanSignal(rows, SoundMode, scale, unit, AppPath);
    const auto heard = [](const SignalStep &step) {
        return step.kind != SignalStep::Kind::Vessel && step.kind != SignalStep::Kind::Bar;
    };
    drawing.steps.erase(std::remove_if(drawing.steps.begin(), drawing.steps.end(), heard), drawing.steps.end());
    Present(drawing, MonotonicSeconds(), [] {});
}

SoundForm::Then SoundForm::Ended(long presented)
{
    // A signal cut short has no cycle; the learner can ask for it again.
    cycleSeconds = 0;
    if (closing || !IsLoaded())
        return Then::Nothing;
    SetCommandsEnabled(true);
    // A right answer in the window that cut it short has moved the series
    // on: the signal now in its place is shown.
    return Series().Position() != presented ? Then::ShowMoved : Then::Nothing;
}

SoundForm::Then SoundForm::PresentSignal(ShowCause cause)
{
    const BusyGuard busy(Busy);
    if (AskRestart(cause))
        return Then::Restart;
    if (closing)
        return Then::Nothing;

    // A signal brought again by its cycle keeps to it, its first sound
    // handed over already; any other starts at once.
    const bool replay = TickCount >= TicksPerCycle;
    const double firstAt = replay ? CycleDue() : 0;
    std::shared_ptr<SoundStart> handed = replay ? std::move(handedAhead) : nullptr;
    firstSound.reset();
    cycleFirstStep.reset();
    cycleSeconds = 0;
    // No sound of the signal before is heard under this one: a signal given
    // again by its cycle ended before.
    if (!handed)
        Silence();
    const long presented = Series().Position();
    Clist->clear();
    SetCommandsEnabled(false);
    Stimer->stop();
    TickCount = 0;
    // A sound server gone since the opening is told as the opening tells it.
    if (SoundMode != SoundModes::Graphics) {
        const QStringList lost = SoundsLost();
        if (!lost.isEmpty())
            MsgBox(lost.join(QStringLiteral("\r\n")), MsgBoxStyle::Exclamation, QStringLiteral("Help"));
    }

    cutShort = false;
    PictureBox &picture = *Lpicture[0];
    picture.SetBackColor(Colours::LightGrey);
    const QSize drawnAt(ControlWidth(picture), ControlHeight(picture));
    const double scale = PictureScale(drawnAt.width(), drawnAt.height());
    const double unit = picture.ScaleWidth() / 50.0;

    Llabel[0]->setText(QString());
    const std::vector<SoundRow> rows = ReadSignal(scale);
    // A link chosen while the signal plays goes to this signal's links.
    SetLinks();

    signalText.clear();
    SoundMenu->setText(QString());
    picture.Cls();
    const bool cheat = Lcheck[0]->isChecked();
    const SignalPlan plan = PlanSignal(rows, SoundMode, scale, unit, AppPath);
    signalText = plan.signalText;
    // The answer stands under the picture while the signal is drawn and heard.
    if (!Present(
            plan, firstAt,
            [&] {
                if (cheat)
                    ShowText();
            },
            std::move(handed)))
        return Ended(presented);
    if (!cheat && SoundMode == SoundModes::Graphics)
        Llabel[0]->setText(signalText);
    if (MultiChoice)
        SoundMenu->setText(signalText);

    if (SoundMode != SoundModes::Graphics) {
        // The pause ends in time for the cycle to bring the signal again.
        double until = MonotonicSeconds() + plan.endPause;
        if (CycleDue() > 0)
            until = std::min(until, CycleDue() - ReplayLead);
        if (!WaitUntil(plan.endPause, until))
            return Ended(presented);
        QApplication::processEvents();
        if (closing || !IsLoaded())
            return Then::Nothing;
    }

    SetCommandsEnabled(true);
    // A right answer chosen while the signal played has moved the series on;
    // the signal now in its place is shown, so none is skipped unheard.
    if (Series().Position() != presented)
        return Then::ShowMoved;
    session.MarkShown();
    // A resize while the signal played was ignored; it is drawn again as a
    // resize draws it, so the drawing fits the picture it is in.
    if (QSize(ControlWidth(picture), ControlHeight(picture)) != drawnAt)
        return Then::Resized;
    // A signal longer than its cycle starts again as soon as it has ended.
    if (TickCount >= TicksPerCycle)
        Stimer->start(0);
    else if (TickCount == TicksPerCycle - 1)
        ArmLastTick();
    return Then::Nothing;
}
