#pragma once

#include "platform/sound/SoundPart.h"
#include "platform/window/ControlArray.h"
#include "quiz/QuizForm.h"
#include "sounds/plan/SignalClock.h"
#include "sounds/plan/SignalPlan.h"
#include "sounds/plan/SignalPresentation.h"
#include "sounds/plan/SignalRows.h"

#include <QPointer>
#include <QSize>

#include <memory>

struct SoundStart;

class MMControl;
class PictureBox;
class QTimer;

// Makes the speakers ready for the signals while the main window waits, as
// the sound option asks, so that the first signal sounds as soon as the
// quiz window opens.
void PrepareSignalSoundsAhead();

// The sound-signals quiz: each signal shows its vessels beside a row of
// coloured bars, is played through the sound card or the multimedia device
// as the user's sound option says, and starts again after its cycle when it
// has one.
class SoundForm : public QuizForm
{
    Q_OBJECT

public:
    SoundForm();
    ~SoundForm() override;

    ControlArray<PictureBox> Lpicture;
    // The top-level menu item whose caption shows the signal as text in
    // multiple-choice mode; choosing it does nothing.
    QPointer<QAction> SoundMenu;
    // The cycle timer, started as the signal starts: the signal is
    // presented again at its tenth tick.
    QPointer<QTimer> Stimer;
    // The multimedia device.
    QPointer<MMControl> Smm;

    // Window-level variables.
    bool Loading = false;
    // A signal is being given: from its start until the pause after it ends.
    bool Busy = false;
    long TickCount = 0;

    const QString &ExtraText() const { return FurtherText(); }
    const QString &SignalText() const { return signalText; }

    // One tick of the cycle timer.
    void Stimer_Timer();
    // A link leaves the signal for another topic: it ends, and its cycle
    // with it, for good.
    void Lmenu_Click(int Index) override;

protected:
    void CreateTopicControls(QWidget &client) override;
    QRect LayoutPictures(int scaleWidth, int scaleHeight) override;
    PictureRenderer &Renderer() override { return signalRows; }
    void Action_Own(int Index) override;

    void Form_Load() override;
    void Form_Opened() override;
    void Form_Unload() override;
    void Form_Covered() override;
    void Form_Uncovered() override;

    // The show step: draws the signal, hands it to the speakers and arms its
    // cycle; the rest of it follows on the clock.
    void ShowData(ShowCause cause = ShowCause::Refresh) override;
    // The vessel and the bars of the signal on show, drawn again at the
    // picture's size without a sound; a signal being given is drawn again
    // when it ends.
    void DrawPicture() override;

private:
    // Starts giving the signal on show.
    void PresentSignal();
    // Reads the signal's texts and rows.
    std::vector<SoundRow> ReadSignal(double scale);
    // A vessel, a bar or the cycle of the signal, as its time comes.
    void ShowStep(const SignalStep &step);
    // Every sound of the signal goes to the speakers at once, to start at
    // start's time: a window late by any amount moves none of them.
    void HandOver(const SoundParts &parts, bool multimedia, std::shared_ptr<SoundStart> start);
    // The last sound has had its seconds: the texts that follow it, then
    // the pause before the next signal.
    void Sounded();
    // The signal and its pause are over: the commands come back, and the
    // cycle goes on.
    void Finished();
    void StartCycle(long interval);
    // Sets the tick that brings the signal again to come just before its
    // next start, and hands the speakers that signal.
    void ArmLastTick();
    // The speakers are given the signal's next cycle, once.
    void HandNextCycleOver();
    // The signal's start: as its first sound really started, once the
    // speakers tell, less the silence before that sound.
    double Origin() const;
    // When the signal is due again: a cycle after it really started, or
    // straight after it when it is longer; 0 when it had no sound or cycle.
    double NextDue() const;
    // The File menu, the four navigation buttons and "Pla&y", off while a
    // signal plays.
    void SetCommandsEnabled(bool on);
    // Ends every sound of either device at once.
    void Silence();
    // Closing the window ends the presentation, its pause and its sounds.
    void StopPresenting();
    // Silences the signal under way for good and stops its cycle: a window
    // opens over this one. The learner can ask for it again.
    void CutShort();

    SignalRows signalRows{session};
    QString signalText;
    // The focus before the commands went off, and where that sent it.
    QPointer<QWidget> focusBefore;
    QPointer<QWidget> focusMoved;
    bool closing = false;
    // The cycle timer's last tick is asking for the signal.
    bool cycleCame = false;
    // The signal being given, and its steps on the clock.
    SignalPlan plan;
    std::unique_ptr<SignalPresentation> presentation;
    // The pause after the signal.
    std::unique_ptr<SignalClock::Alarm> pause;
    // What follows the signal once its sounds have ended.
    bool cheat = false;
    long presented = 0;
    QSize drawnAt;
    // The signal's sounds as one, the seconds of silence before its first,
    // when it began, and its cycle in seconds.
    SoundParts parts;
    bool onMultimedia = false;
    std::shared_ptr<SoundStart> firstSound;
    double firstSoundAfter = 0;
    double began = 0;
    double cycleSeconds = 0;
    // The next cycle's signal, once handed to the speakers.
    std::shared_ptr<SoundStart> handedAhead;
};
