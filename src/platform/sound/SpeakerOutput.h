#pragma once

#include "platform/sound/SoundStart.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The speakers: each sound is handed to the sound server whole as it is
// asked for, and the server mixes the sounds. The sound system's libraries
// take a start-up several milliseconds to load; so the output is made by a
// module of its own, loaded on a thread of its own once the main window is
// up, or at the first sound. Nothing but Open waits on the sound server.
class SpeakerOutput
{
public:
    using Samples = std::vector<std::int16_t>;
    // Samples placed at a sample of a sound: a signal is one sound made of
    // its files, each at its time, so that nothing the window does can move
    // one against another. Where layers meet they are added.
    struct Layer {
        std::shared_ptr<const Samples> samples;
        std::size_t at = 0;
    };
    using Layers = std::vector<Layer>;

    // Stops every sound and lets the output go.
    virtual ~SpeakerOutput() = default;
    // Connects to the sound server, or connects anew when it went away, so
    // that the next sound starts on time; a server already connected is
    // asked whether it is still there. False when no server answers within
    // a few seconds: then nothing can be heard.
    virtual bool Open() = 0;
    // Whether a server is connected now, as far as the output has heard,
    // without waiting on one.
    virtual bool Connected() const = 0;
    // How many times a server has been reached, without waiting on one: a
    // server lost and told of has been back once this has grown.
    virtual unsigned Connections() const = 0;
    // Plays the layers as one voice of owner from their first sample, at the
    // time start asks for, at once without one, and tells start when it did;
    // the voices already playing go on. A sound that cannot start within a
    // moment of its time, the server out of reach, is never heard: not a
    // part of it, late.
    virtual void Start(Layers layers, const void *owner, std::shared_ptr<SoundStart> start) = 0;
    // Ends every voice of owner at once, those not yet due too.
    virtual void Stop(const void *owner) = 0;
};

// The module's one entry, by this name: the output to the system's default
// speakers at rate samples a second, one channel.
using SpeakerOutputMaker = SpeakerOutput *(*)(int rate);
constexpr const char *MakeSpeakerOutputName = "MakeSpeakerOutput";
// The module's file, beside the program.
constexpr const char *SpeakerModuleFile = "norvanta_speakers.so";
