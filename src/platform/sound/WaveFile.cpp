/*
 * Reads a WAVE file whole into memory, walks its chunks for the format and the samples, and
 * returns mono 16-bit samples at the rate asked for, or the first fault found. usable decides
 * which formats sampleAt may read; sampleAt turns one sample of any of them into a value in [-1,
 * 1]. Channels are averaged, then resampled by straight lines between neighbours.
 */
#include "platform/sound/WaveFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int PcmFormat = 1;
constexpr int FloatFormat = 3;
constexpr int ExtensibleFormat = 0xFFFE;

struct Format {
    int tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// One sample in [-1, 1] from its bytes.
double sampleAt(const char *p, const Format &f)
{
    // Float samples are copied bit for bit once put in host order; usable lets only 32 or 64 bits
    // reach here, so anything not 32 is read as a double.
    if (f.tag == FloatFormat) {
        if (f.bits == 32) {
            const quint32 bits = qFromLittleEndian<quint32>(p);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        const quint64 bits = qFromLittleEndian<quint64>(p);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    switch (f.bits) {
    case 8:
        // 8-bit samples are unsigned around 128: byte 0 gives -1, byte 255 gives 127/128.
        return (static_cast<unsigned char>(*p) - 128) / 128.0;
    case 16:
        return qFromLittleEndian<qint16>(p) / 32768.0;
    case 24: {
        // The top byte is filled from the sign of the third byte, so bytes FF FF FF give -1 before
        // scaling.
        const qint32 v = static_cast<qint32>(static_cast<quint32>(static_cast<unsigned char>(p[0])) |
                                             static_cast<quint32>(static_cast<unsigned char>(p[1])) << 8 |
                                             static_cast<quint32>(static_cast<unsigned char>(p[2])) << 16 |
                                             (static_cast<signed char>(p[2]) < 0 ? 0xFF000000u : 0u));
        return v / 8388608.0;
    }
    default:
        // Only 32-bit whole-number samples reach here, since usable allows no other width.
        return qFromLittleEndian<qint32>(p) / 2147483648.0;
    }
}

bool usable(const Format &f)
{
    // No channels, or a rate outside these bounds, makes the file count as damaged.
    if (f.channels < 1 || f.rate < 1000 || f.rate > 384000)
        return false;
    if (f.tag == PcmFormat)
        return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    return f.tag == FloatFormat && (f.bits == 32 || f.bits == 64);
}
} // namespace

WaveFault DecodeWave(const QString &path, int rate, SoundSamples &samples)
{
    // Cleared first, so every early return leaves samples empty.
    samples.clear();
    QFile file(path);
    if (!file.exists())
        return WaveFault::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return WaveFault::Unreadable;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return WaveFault::Empty;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return WaveFault::Damaged;

    Format format;
    const char *data = nullptr;
    qsizetype dataSize = 0;
    // Each chunk is a four-letter id and a little-endian size, then its body; a later fmt or data
    // chunk replaces an earlier one.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const char *chunk = bytes.constData() + at;
        const qsizetype declared = qFromLittleEndian<quint32>(chunk + 4);
        // Clamped to the bytes left, so a declared size past the end is never read beyond the
        // buffer.
        const qsizetype size = std::min<qsizetype>(declared, bytes.size() - at - 8);
        // Samples cut short would sound as a click where the whole sound
        // belongs: the file is damaged. Any other chunk cut short at the
        // end of the file keeps what it holds.
        if (size < declared && std::memcmp(chunk, "data", 4) == 0)
            return WaveFault::Damaged;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format.tag = qFromLittleEndian<quint16>(chunk + 8);
            format.channels = qFromLittleEndian<quint16>(chunk + 10);
            format.rate = static_cast<int>(qFromLittleEndian<quint32>(chunk + 12));
            format.bits = qFromLittleEndian<quint16>(chunk + 22);
            // The extensible form names its sample format in its first two
            // bytes of sub-format.
            if (format.tag == ExtensibleFormat && size >= 26)
                format.tag = qFromLittleEndian<quint16>(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunk bodies are padded to even length: a 17-byte body takes 8 + 17 + 1 = 26 bytes.
        at += 8 + size + (size & 1);
    }
    if (!data || !usable(format))
        return WaveFault::Damaged;

    // Channels averaged into one, then read at the new rate by straight
    // lines between neighbouring samples.
    const int width = format.bits / 8;
    // Bytes that make no whole frame are dropped: 10 bytes of 16-bit stereo are 2 frames.
    const qsizetype frames = dataSize / (width * format.channels);
    if (frames < 1)
        return WaveFault::Empty;
    std::vector<double> mono(static_cast<size_t>(frames));
    for (qsizetype i = 0; i < frames; ++i) {
        double sum = 0;
        for (int c = 0; c < format.channels; ++c)
            sum += sampleAt(data + (i * format.channels + c) * width, format);
        mono[static_cast<size_t>(i)] = sum / format.channels;
    }
    const double step = double(format.rate) / rate;
    // From 48000 to 44100 a second, step is about 1.088, so 1000 frames give floor(999 / 1.088) +
    // 1 = 918 samples.
    const auto count = static_cast<size_t>(std::floor((frames - 1) / step)) + 1;
    samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = i * step;
        const auto left = static_cast<size_t>(at);
        // The last sample is paired with itself, so it is never read past the end.
        const size_t right = std::min(left + 1, mono.size() - 1);
        const double v = mono[left] + (mono[right] - mono[left]) * (at - static_cast<double>(left));
        // Float samples may lie beyond [-1, 1]; clamped, +1 becomes 32767 and -1 becomes -32767.
        samples[i] = static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return WaveFault::None;
}
