#pragma once

#include "platform/window/ControlArray.h"
#include "quiz/QuizForm.h"
#include "sounds/plan/SignalPlan.h"
#include "sounds/plan/SignalRows.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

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
    bool Busy = false;
    long TickCount = 0;

    const QString &ExtraText() const { return FurtherText(); }
    const QString &SignalText() const { return signalText; }

    // One tick of the cycle timer.
    void Stimer_Timer();
    void done(int result) override;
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

    // The show step: draws the signal, plays it and arms its cycle.
    void ShowData(ShowCause cause = ShowCause::Refresh) override;
    // The vessel and the bars of the signal on show, drawn again at the
    // picture's size without a sound; a signal being given is drawn again
    // when it ends.
    void DrawPicture() override;

private:
    // What follows a presentation once the window is no longer busy.
    enum class Then { Nothing, Restart, ShowMoved, Resized };
    // Draws, plays and arms the signal on show, busy throughout.
    Then PresentSignal(ShowCause cause);
    // Reads the signal's texts and rows.
    std::vector<SoundRow> ReadSignal(double scale);
    // Runs the steps, the first sound at firstAt (monotonic seconds) or at
    // once, and afterFirstSound as soon as that is handed over; false when
    // the window was closed during a wait.
    // A first sound handed over already is not given again.
    bool Present(const SignalPlan &plan, double firstAt, const std::function<void()> &afterFirstSound,
                 std::shared_ptr<SoundStart> handed = nullptr);
    void Play(const SignalStep &step, std::shared_ptr<SoundStart> start);
    bool Wait(double seconds);
    bool WaitUntil(double seconds, double until);
    void StartCycle(long interval);
    // Sets the tick that brings the signal again to come just before its
    // cycle, and hands the speakers its first sound.
    void ArmLastTick();
    // When the signal is due again: a cycle after it really started, as its
    // first sound tells; 0 when it had no sound.
    double CycleDue() const;
    // The File menu, the four navigation buttons and "Pla&y", off while a
    // signal plays.
    void SetCommandsEnabled(bool on);
    // Ends every sound of either device at once.
    void Silence();
    // Closing the window ends the presentation, its waits and its sounds.
    void StopPresenting();
    // Silences the signal under way for good and stops its cycle: a window
    // opens over this one.
    void CutShort();
    // A presentation ended before its time gives the commands back, unless
    // the window is closing; presented is the series position it began at.
    Then Ended(long presented);

    SignalRows signalRows{session};
    QString signalText;
    // The focus before the commands went off, and where that sent it.
    QPointer<QWidget> focusBefore;
    QPointer<QWidget> focusMoved;
    bool closing = false;
    // A window opened over the signal, a linked one or a modal one: the rest
    // of it is not heard.
    bool cutShort = false;
    // The first sound of the signal last presented, the seconds of silence
    // before it, and the signal's cycle in seconds.
    std::shared_ptr<SoundStart> firstSound;
    double firstSoundAfter = 0;
    double cycleSeconds = 0;
    // The signal's first sound, when nothing is drawn or waited before it,
    // and the same sound of the next cycle once handed to the speakers.
    std::optional<SignalStep> cycleFirstStep;
    std::shared_ptr<SoundStart> handedAhead;
};
