// The speakers module: every sound goes to the PulseAudio server in a
// playback stream of its own, the moment it is asked for, and the server
// mixes the streams. A sound is handed over whole, or for a long one its
// next many seconds: what the server already holds cannot break up while
// the machine is busy, and a stream kept ready beforehand lets it start at
// once. Only opening the output waits on the server, a moment, to learn
// whether one answers at all; nothing else does, so a server that goes away
// can neither hang the program nor keep it from closing; the next sound
// connects anew.

#include "platform/sound/SpeakerOutput.h"

#include <pulse/pulseaudio.h>

#include <pthread.h>
#include <sched.h>
#include <sys/time.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
// Streams made and corked ahead of the sounds, so that a sound never waits
// for the server to make one.
constexpr std::size_t ReadyStreams = 2;
// What the server holds before the speakers: a sound is heard this soon
// after it is handed over, and ends this soon after it is stopped.
constexpr int LatencyMs = 40;
// A server slower than this to start a sound is taken as this slow.
constexpr double MaxStartDelay = 0.1;
// A stream started at once is read from where the speakers are, into what
// the server has already mixed ahead of them; a server need not mix that
// again (the monitor of a null sink never does), and the head of a sound
// written there is lost. So a sound started at once waits for what was mixed
// ahead, as the server tells it: no longer than this, which is also taken
// while it has not told.
constexpr double MostMixedAhead = LatencyMs / 1000.0;
// A sound due later is set going this long before its time, silence first:
// in the server's hands seconds ahead, a machine too busy to run this
// thread for a while cannot make it late. The server starts a stream at its
// next turn, some milliseconds late at random; once it tells it has started,
// the silence is made up to put the sound's first sample at its time, to
// the sample.
constexpr double HandOver = 3.0;
// A stream set going ahead of its sound keeps the sound to its time if the
// server starts it within this long, or within half the time left when less:
// the server's own work, not only this thread's, waits on a busy machine, a
// tenth of a second and more. Only a server that has not told by then is
// taken to have started, with the rest of the silence still to play. A
// sound started at once asks the server again of its start for no longer
// than this after it was handed over.
constexpr double StartSlack = 1.0;
// Two starts of one stream the server tells this close agree, in seconds.
constexpr double Agreed = 0.0005;
// How long the sound server may take to answer before it counts as absent.
constexpr double AnswerWait = 3;
// A sound that cannot start within this long of its time, the server out of
// reach meanwhile, is not heard at all: a learner who hears a signal without
// its beginning hears another signal.
constexpr double TooLate = 1.0;
// A server lost is looked for again this often, on the loop's own thread:
// the first sound asked for once it is back then finds it connected and
// starts on time, not late by a whole connection.
constexpr double LookAgainEvery = 0.5;
// A long sound is handed over this many seconds ahead of the speakers, and
// topped up this often: the server's buffer is bounded.
constexpr double HeldAhead = 10;
constexpr double TopUpEvery = 2;
// A sound started at once goes to the server with only this much of it,
// and the rest follows as soon as the stream is under way: mixing and
// sending seconds of a signal first would hold its start back by tens of
// milliseconds, more on a thread the system does not run at realtime.
constexpr double StartedWith = 1.0;

// The thread that talks to the server runs before ordinary work where the
// system allows it, so that a busy machine does not hold a sound back;
// elsewhere it runs as any.
void putSoundFirst()
{
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    pthread_setschedparam(pthread_self(), SCHED_RR, &param);
}

// A moment the server told on the wall clock, on the monotonic one.
double WallToMonotonic(const timeval &wall)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double offset = double(now.tv_sec) + double(now.tv_nsec) / 1e9 - MonotonicSeconds();
    return double(wall.tv_sec) + double(wall.tv_usec) / 1e6 - offset;
}

class Output : public SpeakerOutput
{
public:
    explicit Output(int rate) : rate(rate) {}
    ~Output() override
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        Cancel(lookAgain);
        Drop();
        if (timing)
            pa_context_unref(timing);
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    bool Open() override
    {
        if (!loop && !StartLoop())
            return false;
        pa_threaded_mainloop_lock(loop);
        Connect();
        // A server answers within milliseconds; one that is not there is
        // known as soon as the connection fails. On a new connection the
        // streams the first sounds take are made meanwhile, so that none
        // waits for its own, and the server tells how far ahead it mixes.
        // A server connected before may have gone since, unseen until it is
        // next spoken to: it is asked a question, which it answers at once.
        const bool connecting = !context || pa_context_get_state(context) != PA_CONTEXT_READY;
        pa_operation *asked = connecting ? nullptr : pa_context_get_server_info(context, &Output::Answered, this);
        const auto waiting = [&] {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state))
                return false;
            if (state != PA_CONTEXT_READY)
                return true;
            return asked ? pa_operation_get_state(asked) == PA_OPERATION_RUNNING
                         : ReadySpares() < ReadyStreams || mixedAhead < 0;
        };
        // Every answer the server gives wakes this wait, and so does the
        // deadline, on the loop's own thread.
        pastDeadline = false;
        pa_time_event *deadline = context ? pa_context_rttime_new(context, pa_rtclock_now() + pa_usec_t(AnswerWait * 1e6),
                                                                   &Output::Deadline, this)
                                          : nullptr;
        while (context && deadline && waiting() && !pastDeadline)
            pa_threaded_mainloop_wait(loop);
        if (deadline)
            pa_threaded_mainloop_get_api(loop)->time_free(deadline);
        const bool answered = context && pa_context_get_state(context) == PA_CONTEXT_READY &&
                              (!asked || pa_operation_get_state(asked) == PA_OPERATION_DONE);
        if (asked)
            pa_operation_unref(asked);
        pa_threaded_mainloop_unlock(loop);
        return answered;
    }

    bool Connected() const override { return connected; }
    unsigned Connections() const override { return connections; }

    void Start(Layers layers, const void *owner, std::shared_ptr<SoundStart> start) override
    {
        Voice voice;
        const auto empty = [](const Layer &layer) { return !layer.samples || layer.samples->empty(); };
        layers.erase(std::remove_if(layers.begin(), layers.end(), empty), layers.end());
        for (const Layer &layer : layers)
            voice.length = std::max(voice.length, layer.at + layer.samples->size());
        if (voice.length == 0 || (!loop && !StartLoop()))
            return;
        voice.layers = std::move(layers);
        voice.owner = owner;
        voice.start = std::move(start);
        voice.asked = MonotonicSeconds();
        pa_threaded_mainloop_lock(loop);
        Connect();
        // A server that cannot be reached now never hears this sound: it
        // would come late, with every other asked for meanwhile.
        if (context) {
            const auto at = static_cast<pa_usec_t>((voice.start ? voice.start->at - HandOver : 0) * 1e6);
            if (at > pa_rtclock_now())
                voice.due = pa_context_rttime_new(context, at, &Output::Due, this);
            // The stream it will take is made now.
            (voice.due ? scheduled : waiting).push_back(std::move(voice));
            Serve();
        }
        pa_threaded_mainloop_unlock(loop);
    }

    void Stop(const void *owner) override
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        const auto owned = [owner](const Voice &v) { return v.owner == owner; };
        for (Voice &v : scheduled)
            if (owned(v))
                Cancel(v);
        scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(), owned), scheduled.end());
        waiting.erase(std::remove_if(waiting.begin(), waiting.end(), owned), waiting.end());
        for (Voice &v : playing)
            if (owned(v))
                Release(v);
        playing.erase(std::remove_if(playing.begin(), playing.end(), owned), playing.end());
        pa_threaded_mainloop_unlock(loop);
    }

private:
    struct Voice {
        Layers layers;
        std::size_t length = 0; // samples of the sound, its layers laid out
        const void *owner = nullptr;
        std::shared_ptr<SoundStart> start;
        double asked = 0;               // when it was asked for
        pa_time_event *due = nullptr;   // until its time comes, or its silence is made up
        pa_time_event *topUp = nullptr; // while more of a long sound is to follow
        pa_stream *stream = nullptr;    // once playing
        double handed = 0;              // when it went to the server
        double silence = 0;             // seconds of silence before it, while its samples wait
        double lead = 0;                // seconds of silence written before its samples
        double began = 0;               // the earliest start its stream was told, 0 before any
        double soundAt = 0;             // when its first sample is heard, 0 while its samples wait
        std::size_t sent = 0;           // samples of the sound written to its stream

        // The time it was asked to start at.
        double Time() const { return start && start->at > 0 ? start->at : asked; }
    };

    bool StartLoop()
    {
        loop = pa_threaded_mainloop_new();
        if (loop && pa_threaded_mainloop_start(loop) == 0)
            return true;
        if (loop)
            pa_threaded_mainloop_free(loop);
        loop = nullptr;
        return false;
    }

    // Connects unless connected or on the way; a server that went away is
    // tried again, it may be back.
    void Connect()
    {
        if (context && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
            Drop();
        if (context)
            return;
        // Without shared memory: the library's channel through it (its
        // "srbchannel") hangs the loop's thread for good, spinning, when the
        // connection ends just as the server has offered it, as a server
        // that stops while the speakers connect ends it. Every sound goes
        // to the server whole, ahead of its time, so copying it costs nothing
        // that is heard.
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_CONTEXT_FORCE_DISABLE_SHM, "yes");
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Norvanta", properties);
        pa_proplist_free(properties);
        if (!context)
            return;
        pa_context_set_state_callback(context, &Output::ContextChanged, this);
        // A server is never started from here: starting one can take
        // seconds and fail, all of them with the window waiting.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Drop();
    }

    std::size_t ReadySpares() const
    {
        return std::count_if(spares.begin(), spares.end(),
                             [](pa_stream *s) { return pa_stream_get_state(s) == PA_STREAM_READY; });
    }

    // Hands each waiting voice to a ready stream, then makes streams for the
    // voices still waiting and for the next sounds.
    void Serve()
    {
        while (!waiting.empty()) {
            const auto ready = std::find_if(spares.begin(), spares.end(), [](pa_stream *s) {
                return pa_stream_get_state(s) == PA_STREAM_READY;
            });
            if (ready == spares.end())
                break;
            Voice voice = std::move(waiting.front());
            waiting.erase(waiting.begin());
            if (MonotonicSeconds() - voice.Time() > TooLate)
                continue;
            voice.stream = *ready;
            spares.erase(ready);
            Play(voice);
        }
        if (!context || pa_context_get_state(context) != PA_CONTEXT_READY)
            return;
        while (spares.size() < ReadyStreams + waiting.size() + scheduled.size() && MakeStream()) {
        }
    }

    // The whole sound goes to the server at once, after the silence that
    // brings it to its time; the stream goes once the server has played
    // all of it.
    void Play(Voice &voice)
    {
        pa_stream *s = voice.stream;
        voice.handed = MonotonicSeconds();
        const double early = voice.start ? voice.start->at - voice.handed : 0;
        if (early > MaxStartDelay) {
            // The rest of the silence and the sound follow once the server
            // tells the stream started, or once it should have.
            const double slack = std::min(StartSlack, early / 2);
            voice.silence = early - slack;
            voice.due = pa_context_rttime_new(context, static_cast<pa_usec_t>((voice.handed + slack) * 1e6),
                                              &Output::Unstarted, this);
            if (!voice.due || !WriteSilence(voice, voice.silence)) {
                Release(voice);
                return;
            }
            voice.start->started = voice.start->at;
        } else {
            // Due within the server's start: as much silence as it is early
            // by more than the server last took, and at least what it has
            // mixed ahead, so that the sound starts whole, where the server
            // tells it did.
            voice.lead = std::max(mixedAhead < 0 ? MostMixedAhead : mixedAhead, early - startDelay);
            voice.soundAt = voice.handed + startDelay + voice.lead;
            if (!WriteSilence(voice, voice.lead) || !WriteSound(voice, StartedWith)) {
                Release(voice);
                return;
            }
            if (voice.start)
                voice.start->started = voice.soundAt;
        }
        done(pa_stream_cork(s, 0, nullptr, nullptr));
        playing.push_back(std::move(voice));
    }

    bool WriteSilence(Voice &voice, double seconds)
    {
        const auto count = static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
        if (count == 0)
            return true;
        const Samples zeros(count, 0);
        return pa_stream_write(voice.stream, zeros.data(), count * sizeof(std::int16_t), nullptr, 0,
                               PA_SEEK_RELATIVE) >= 0;
    }

    // The sound up to ahead seconds beyond what the speakers have reached,
    // then, once all of it is written, the end of the stream; the rest of a
    // longer one follows every TopUpEvery, or at once after a short start.
    bool WriteSound(Voice &voice, double ahead = HeldAhead)
    {
        Cancel(voice.topUp);
        const double reached = std::max(0.0, MonotonicSeconds() - voice.soundAt);
        const auto upTo = std::min(voice.length, static_cast<std::size_t>((reached + ahead) * rate));
        if (upTo > voice.sent) {
            const Samples mixed = Mix(voice.layers, voice.sent, upTo - voice.sent);
            if (pa_stream_write(voice.stream, mixed.data(), mixed.size() * sizeof(std::int16_t), nullptr, 0,
                                PA_SEEK_RELATIVE) < 0)
                return false;
            voice.sent = upTo;
        }
        if (voice.sent < voice.length) {
            const double next = ahead < HeldAhead ? 0 : TopUpEvery;
            voice.topUp =
                pa_context_rttime_new(context, pa_rtclock_now() + pa_usec_t(next * 1e6), &Output::TopUp, this);
            return voice.topUp != nullptr;
        }
        done(pa_stream_drain(voice.stream, &Output::Drained, this));
        voice.layers.clear();
        return true;
    }

    // count samples of the layers from sample from, added where they meet.
    static Samples Mix(const Layers &layers, std::size_t from, std::size_t count)
    {
        std::vector<std::int32_t> sum(count, 0);
        for (const Layer &layer : layers) {
            const std::size_t begin = std::max(from, layer.at);
            const std::size_t end = std::min(from + count, layer.at + layer.samples->size());
            for (std::size_t i = begin; i < end; ++i)
                sum[i - from] += (*layer.samples)[i - layer.at];
        }
        Samples mixed(count);
        for (std::size_t i = 0; i < count; ++i)
            mixed[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
        return mixed;
    }

    // The stream of a sound due later began at started: the silence is made
    // up to the sound's time, and the sound follows.
    void FollowSilence(Voice &voice, double started)
    {
        Cancel(voice.due);
        const double more = std::max(0.0, voice.start->at - started - voice.silence);
        voice.soundAt = started + voice.silence + more;
        if (!WriteSilence(voice, more) || !WriteSound(voice)) {
            Forget(voice.stream);
            return;
        }
        voice.start->started = voice.soundAt;
    }

    bool MakeStream()
    {
        const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(rate), 1};
        pa_stream *s = pa_stream_new(context, "Signal", &format, nullptr);
        if (!s)
            return false;
        pa_stream_set_state_callback(s, &Output::StreamChanged, this);
        pa_stream_set_started_callback(s, &Output::StreamStarted, this);
        pa_buffer_attr attr{};
        // Room for the longest sound; the latency asked for sets only how
        // much of it waits before the speakers.
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(LatencyMs * 1000, &format));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY |
                                                    PA_STREAM_INTERPOLATE_TIMING);
        if (pa_stream_connect_playback(s, nullptr, &attr, flags, nullptr, nullptr) < 0) {
            Close(s);
            return false;
        }
        spares.push_back(s);
        return true;
    }

    static void done(pa_operation *op)
    {
        if (op)
            pa_operation_unref(op);
    }

    static void Close(pa_stream *s)
    {
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_disconnect(s);
        pa_stream_unref(s);
    }

    void Cancel(pa_time_event *&event)
    {
        if (event)
            pa_threaded_mainloop_get_api(loop)->time_free(event);
        event = nullptr;
    }

    void Cancel(Voice &v)
    {
        Cancel(v.due);
        Cancel(v.topUp);
    }

    void Release(Voice &v)
    {
        Cancel(v);
        if (v.stream)
            Close(v.stream);
        v.stream = nullptr;
    }

    // Lets a stream go, wherever it is kept.
    void Forget(pa_stream *s)
    {
        spares.erase(std::remove(spares.begin(), spares.end(), s), spares.end());
        const auto voice = std::find_if(playing.begin(), playing.end(), [s](const Voice &v) { return v.stream == s; });
        if (voice != playing.end()) {
            Cancel(*voice);
            playing.erase(voice);
        }
        Close(s);
    }

    // Every stream and every waiting voice is let go: what cannot be heard
    // now must not sound late, all at once, when the server is back.
    void LetGo()
    {
        for (pa_stream *s : spares)
            Close(s);
        spares.clear();
        for (Voice &v : playing)
            Release(v);
        playing.clear();
        waiting.clear();
        for (Voice &v : scheduled)
            Cancel(v);
        scheduled.clear();
    }

    void Drop()
    {
        LetGo();
        // The server that comes back may mix otherwise.
        mixedAhead = -1;
        if (!context)
            return;
        connected = false;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    // The callbacks run on the loop's thread with the loop locked.
    static void ContextChanged(pa_context *c, void *self)
    {
        auto *output = static_cast<Output *>(self);
        if (!output->raised) {
            putSoundFirst();
            output->raised = true;
        }
        output->Wake();
        const pa_context_state_t state = pa_context_get_state(c);
        // A context that failed is dropped at the next sound, not inside its
        // own call.
        output->connected = state == PA_CONTEXT_READY;
        if (state == PA_CONTEXT_READY) {
            ++output->connections;
            output->Serve();
        }
        else if (!PA_CONTEXT_IS_GOOD(state)) {
            output->LetGo();
            output->LookAgainLater();
        }
    }

    void LookAgainLater()
    {
        if (lookAgain)
            return;
        // A timer made through a context counts on the monotonic clock: set
        // the clock back, and the server is still looked for in half a
        // second. The lost connection's context may be gone, so one that
        // never connects keeps the time.
        if (!timing)
            timing = pa_context_new(pa_threaded_mainloop_get_api(loop), "Norvanta");
        if (timing)
            lookAgain = pa_context_rttime_new(timing, pa_rtclock_now() + pa_usec_t(LookAgainEvery * 1e6),
                                              &Output::LookAgain, this);
    }

    // Connects anew while no server is connected; a failed connection
    // brings this round again.
    static void LookAgain(pa_mainloop_api *api, pa_time_event *e, const struct timeval *, void *self)
    {
        auto *output = static_cast<Output *>(self);
        api->time_free(e);
        output->lookAgain = nullptr;
        if (output->connected)
            return;
        output->Connect();
        if (!output->context)
            output->LookAgainLater();
    }

    static void StreamChanged(pa_stream *s, void *self)
    {
        auto *output = static_cast<Output *>(self);
        output->Wake();
        const pa_stream_state_t state = pa_stream_get_state(s);
        if (state == PA_STREAM_READY) {
            // What the server mixes ahead is known before a sound needs it.
            done(pa_stream_update_timing_info(s, &Output::SinkTold, self));
            output->Serve();
        } else if (!PA_STREAM_IS_GOOD(state)) {
            output->Forget(s);
        }
    }

    // A voice's time has come: it takes the first ready stream.
    static void Due(pa_mainloop_api *, pa_time_event *e, const struct timeval *, void *self)
    {
        auto *output = static_cast<Output *>(self);
        const auto voice = std::find_if(output->scheduled.begin(), output->scheduled.end(),
                                        [e](const Voice &v) { return v.due == e; });
        if (voice == output->scheduled.end())
            return;
        output->Cancel(*voice);
        output->waiting.push_back(std::move(*voice));
        output->scheduled.erase(voice);
        output->Serve();
    }

    // The server has begun to play a stream: where its first sample stands
    // is asked of the server's own clock, which the sound follows to the
    // sample, rather than taken from when the word came.
    static void StreamStarted(pa_stream *s, void *self)
    {
        done(pa_stream_update_timing_info(s, &Output::Timed, self));
    }

    static void Timed(pa_stream *s, int success, void *self)
    {
        auto *output = static_cast<Output *>(self);
        const auto voice = std::find_if(output->playing.begin(), output->playing.end(),
                                        [s](const Voice &v) { return v.stream == s; });
        if (voice == output->playing.end())
            return;
        // The server's figures hold for the moment it took them: the sample
        // it had read by then is heard after the sink's latency, the stream's
        // first sample as long before that as the samples read by then last.
        // Counted as the server hands it to the speakers, less their own
        // latency, as the window counts its own time. Reckoned from that
        // moment, not from when the answer came, which a busy machine holds
        // up by milliseconds that would move the sound.
        double began = MonotonicSeconds();
        const pa_timing_info *timing = pa_stream_get_timing_info(s);
        if (success)
            output->Told(timing);
        if (success && timing && !timing->read_index_corrupt)
            began = WallToMonotonic(timing->timestamp) +
                    (double(timing->sink_usec) - double(timing->configured_sink_usec)) / 1e6 -
                    double(timing->read_index) / (double(output->rate) * sizeof(std::int16_t));
        // A sink catching up after a stall tells its latency as nought, not
        // below, and so too late a start: the earliest start told is taken,
        // and the server asked again until two answers agree.
        if (voice->silence > 0 && voice->soundAt > 0)
            return;
        const bool agreed = voice->began > 0 && std::fabs(began - voice->began) < Agreed;
        voice->began = voice->began > 0 ? std::min(voice->began, began) : began;
        const bool askAgain = !agreed && success;
        if (voice->silence > 0) {
            // Started on its silence: the server's delay is not the sound's.
            // Its silence runs on, so that the sound follows once the answers
            // agree, or once the server should have started the stream.
            if (askAgain)
                done(pa_stream_update_timing_info(s, &Output::Timed, self));
            else
                output->FollowSilence(*voice, voice->began);
            return;
        }
        // Started at once: the sound is already under way, and what is told
        // of its start places the next cycle's sound.
        output->startDelay = std::clamp(voice->began - voice->handed, 0.0, MaxStartDelay);
        if (voice->start)
            voice->start->started = voice->began + voice->lead;
        if (askAgain && MonotonicSeconds() - voice->handed < StartSlack)
            done(pa_stream_update_timing_info(s, &Output::Timed, self));
    }

    // The server has not told that a stream of silence started, long after
    // it should have, or its answers do not agree: taken to have started as
    // early as it told, or else as late as the last did, before its silence
    // runs out.
    static void Unstarted(pa_mainloop_api *, pa_time_event *e, const struct timeval *, void *self)
    {
        auto *output = static_cast<Output *>(self);
        const auto voice = std::find_if(output->playing.begin(), output->playing.end(),
                                        [e](const Voice &v) { return v.due == e; });
        if (voice != output->playing.end())
            output->FollowSilence(*voice, voice->began > 0 ? voice->began : voice->handed + output->startDelay);
    }

    // More of a long sound is due.
    static void TopUp(pa_mainloop_api *, pa_time_event *e, const struct timeval *, void *self)
    {
        auto *output = static_cast<Output *>(self);
        const auto voice = std::find_if(output->playing.begin(), output->playing.end(),
                                        [e](const Voice &v) { return v.topUp == e; });
        if (voice != output->playing.end() && !output->WriteSound(*voice))
            output->Forget(voice->stream);
    }

    static void SinkTold(pa_stream *s, int success, void *self)
    {
        if (success)
            static_cast<Output *>(self)->Told(pa_stream_get_timing_info(s));
    }

    // The sink mixes as far ahead as its latency.
    void Told(const pa_timing_info *timing)
    {
        if (timing)
            mixedAhead = std::min(double(timing->configured_sink_usec) / 1e6, MostMixedAhead);
        Wake();
    }

    static void Answered(pa_context *, const pa_server_info *, void *self)
    {
        static_cast<Output *>(self)->Wake();
    }

    static void Deadline(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
    {
        auto *output = static_cast<Output *>(self);
        output->pastDeadline = true;
        output->Wake();
    }

    // Open waits for the server's answers.
    void Wake() { pa_threaded_mainloop_signal(loop, 0); }

    static void Drained(pa_stream *s, int, void *self)
    {
        auto *output = static_cast<Output *>(self);
        const auto played = std::find_if(output->playing.begin(), output->playing.end(),
                                         [s](const Voice &v) { return v.stream == s; });
        if (played != output->playing.end())
            output->Forget(s);
    }

    const int rate;
    pa_threaded_mainloop *loop = nullptr;
    // What follows is kept under the loop's lock.
    pa_context *context = nullptr;
    std::vector<pa_stream *> spares;
    std::vector<Voice> scheduled;
    // Seconds the server last took from a sound handed over to its start.
    double startDelay = 0;
    // Seconds the server mixes ahead of the speakers, as it last told; less
    // than 0 until it has.
    double mixedAhead = -1;
    std::vector<Voice> waiting;
    std::vector<Voice> playing;
    pa_time_event *lookAgain = nullptr; // while a lost server is looked for
    pa_context *timing = nullptr;       // never connected: makes lookAgain's timer
    bool raised = false;
    bool pastDeadline = false;
    std::atomic<bool> connected{false};
    std::atomic<unsigned> connections{0};
};
} // namespace

extern "C" __attribute__((visibility("default"))) SpeakerOutput *MakeSpeakerOutput(int rate)
{
    return new Output(rate);
}
