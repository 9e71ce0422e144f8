#include "core/state/ReportError.h"

#include "platform/ask/MsgBox.h"
#include "platform/values/NumberedError.h"
#include "platform/values/Rounding.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <array>
#include <random>
#include <thread>

long LastError = 0;
double FirstTime = 0;

namespace {

constexpr std::array<long, 21> LockErrors = {3000, 3006, 3008, 3009, 3046, 3050, 3051,
                                             3158, 3186, 3187, 3188, 3189, 3196, 3197,
                                             3202, 3211, 3212, 3218, 3260, 3261, 3262};

// Longest back-off: a draw of 1 waits this long. Short, so that the file is
// tried again soon after the other user lets go of it.
constexpr std::chrono::microseconds LongestPause{5000};
// How often, by the reporter's clock, the windows are painted again while a
// lock is waited out.
constexpr double RepaintEvery = 0.1;
double lastRepaint = 0;

// How many times the lock question was answered Cancel in this run.
long lockCancels = 0;

ReportErrorHooks &hooks()
{
    static ReportErrorHooks h;
    return h;
}

// A damaged file fails every step that reads it: the user is told once for
// each thing they do, not once for each step. A press of a key or a mouse
// button starts the next thing, but not one in the reporter's own boxes:
// closing a message goes on with the same thing.
class DamageTold : public QObject
{
public:
    bool told = false;
    int boxesOpen = 0;

    void Watch()
    {
        if (!watching && QCoreApplication::instance()) {
            QCoreApplication::instance()->installEventFilter(this);
            watching = true;
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (boxesOpen == 0)
                told = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool watching = false;
};

DamageTold &damageTold()
{
    static DamageTold *watch = new DamageTold;
    return *watch;
}

// Shows one of the reporter's boxes.
int ReporterBox(const QString &prompt, int style)
{
    DamageTold &watch = damageTold();
    ++watch.boxesOpen;
    struct Closed {
        DamageTold &watch;
        ~Closed() { --watch.boxesOpen; }
    } closed{watch};
    return MsgBox(prompt, style, QStringLiteral("Help"));
}

double clockNow()
{
    if (hooks().clock)
        return hooks().clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::function<void()> &windowsRepaint()
{
    static std::function<void()> repaint;
    return repaint;
}

// A box closed just before the failing step leaves its picture on the window
// under it: that window's own repaint waits with the events left unread.
void repaintDuringWait()
{
    if (!windowsRepaint() || clockNow() - lastRepaint < RepaintEvery)
        return;
    lastRepaint = clockNow();
    windowsRepaint()();
}

double randomDraw()
{
    if (hooks().random)
        return hooks().random();
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

// Only the repaints the windows have asked for run while the reporter
// waits: no input, timer, activation, close request or posted call, so no
// other step of the program starts in the middle of the failing one.
void pause(std::chrono::microseconds length)
{
    if (hooks().wait) {
        hooks().wait(length);
        return;
    }
    const auto end = std::chrono::steady_clock::now() + length;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    std::this_thread::sleep_until(end);
}

void idle()
{
    if (hooks().idle)
        hooks().idle();
    else
        Database::Idle();
}

void reportLock(long ErrNumber, long &answer)
{
    answer = -1;
    if (ErrNumber == LastError) {
        // Another program's write of a moment is waited out without a word.
        if (clockNow() - FirstTime >= LockQuestionAfter) {
            const int choice = ReporterBox(QStringLiteral("The Program Is Having Trouble Accessing The Database\r\n"
                                                          "If You Choose Cancel, The Results Will Be Unpredictable"),
                                           MsgBoxStyle::RetryCancel + MsgBoxStyle::Information);
            answer = (choice == MsgBoxAnswer::Retry) ? -1 : 0;
            if (answer == 0)
                ++lockCancels;
            FirstTime = clockNow();
        } else {
            repaintDuringWait();
            // A real short wait, so that the other user gets the file.
            const long n = RoundHalfEven(randomDraw() * 1000);
            pause(LongestPause * n / 1000);
        }
    } else {
        FirstTime = clockNow();
        lastRepaint = FirstTime - RepaintEvery;
    }
    idle();
}

bool IsDamageError(long ErrNumber)
{
    return ErrNumber == DbError::DatabaseDamaged || ErrNumber == DbError::UnrecognizedFormat;
}

// The number as decimal text with a leading blank, or its minus sign there.
QString numberText(long n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

bool IsLockError(long ErrNumber)
{
    return std::find(LockErrors.begin(), LockErrors.end(), ErrNumber) != LockErrors.end();
}

long ReportError(const QString &Location, long ErrNumber, const QString &Description)
{
    long answer = 0;
    try {
        if (IsLockError(ErrNumber)) {
            reportLock(ErrNumber, answer);
        } else {
            const bool damage = IsDamageError(ErrNumber);
            if (!damage || !damageTold().told) {
                if (damage) {
                    damageTold().Watch();
                    damageTold().told = true;
                }
                ReporterBox(QStringLiteral("Unexpected Error In - ") + Location + QStringLiteral(", Error Number") +
                                numberText(ErrNumber) + QStringLiteral(", ") + Description,
                            MsgBoxStyle::Information);
            }
        }
    } catch (...) {
        // The reporter ignores errors of its own.
    }
    // A lock given up at the question ends its run: the next lock error,
    // whenever it comes, is waited out silently again before any question.
    LastError = IsLockError(ErrNumber) && answer == 0 ? 0 : ErrNumber;
    return answer;
}

void EndLockRun()
{
    LastError = 0;
}

void SetReportErrorHooks(ReportErrorHooks h) { hooks() = std::move(h); }

void SetWindowsRepaint(std::function<void()> repaint) { windowsRepaint() = std::move(repaint); }

LockQuestionWatch::LockQuestionWatch() : cancelsAtStart(lockCancels) {}

bool LockQuestionWatch::GivenUp() const { return lockCancels != cancelsAtStart; }

void ResetReportError()
{
    EndLockRun();
    damageTold().told = false;
    FirstTime = 0;
    hooks() = ReportErrorHooks{};
}

StepError ErrorOf(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return {db->Number(), db->Description()};
    if (const auto *device = dynamic_cast<const NumberedError *>(&e))
        return {device->Number(), QString::fromUtf8(device->what())};
    return {5, QString::fromUtf8(e.what())};
}
