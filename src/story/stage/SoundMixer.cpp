/*
 * Decodes WAV files into float clips and mixes the playing ones into an endless stream that an
 * audio output reads as a QIODevice. Start, SetGain and Stop edit the list of voices, and readData
 * has Mix advance each voice and add it to the output. One lock guards the voices, the format and
 * the held flag, so a change falls between two reads and never inside one. Voices that have played
 * out are removed during mixing, so their ids simply stop being found.
 */
#include "story/stage/SoundMixer.h"

#include <QFile>
#include <QWaveDecoder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace story {

// On failure returns null and puts the reason in `error`; on success `error` is left alone.
std::shared_ptr<const SoundClip> SoundClip::Load(const QString& file, QString& error) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
        return nullptr;
    }
    QWaveDecoder decoder(&source);
    const QAudioFormat format = decoder.open(QIODevice::ReadOnly) ? decoder.audioFormat() : QAudioFormat();
    const int sampleBytes = format.bytesPerSample();
    // A file the decoder cannot open ends here too, with an empty format. The size check also
    // keeps zero out of the division below.
    if (!format.isValid() || sampleBytes <= 0) {
        error = QStringLiteral("not a WAV file of a known sample format");
        return nullptr;
    }
    const QByteArray data = decoder.readAll();
    auto clip = std::make_shared<SoundClip>();
    clip->rate = format.sampleRate();
    clip->channels = format.channelCount();
    const qsizetype count = data.size() / sampleBytes;
    clip->samples.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        // Samples of any width become floats around zero: a 16-bit 16384 is stored as 0.5.
        clip->samples.push_back(format.normalizedSampleValue(data.constData() + i * sampleBytes));
    }
    // A trailing partial frame is dropped, so every frame has all its channels.
    clip->samples.resize(clip->Frames() * static_cast<std::size_t>(clip->channels));
    if (clip->Frames() == 0) {
        error = QStringLiteral("the file holds no samples");
        return nullptr;
    }
    return clip;
}

SoundMixer::SoundMixer(const QAudioFormat& format) {
    SetFormat(format);
    // Unbuffered, so QIODevice does not read ahead and a new gain or a stop is heard from the next
    // read on.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool SoundMixer::SetFormat(const QAudioFormat& format) {
    // Only the two sample types that readData can write are accepted; for others the earlier
    // format stays in force.
    const bool writable = format.isValid() && (format.sampleFormat() == QAudioFormat::Int16 ||
                                               format.sampleFormat() == QAudioFormat::Float);
    if (!writable) {
        return false;
    }
    std::lock_guard lock(_lock);
    _format = format;
    return true;
}

QAudioFormat SoundMixer::Format() const {
    std::lock_guard lock(_lock);
    return _format;
}

// The voice shares ownership of the clip, so the caller may let go of it while it plays. The clip
// must not be null, as Mix reads it unchecked. Ids count up, so a finished voice's id is not
// handed to the next one.
SoundMixer::VoiceId SoundMixer::Start(std::shared_ptr<const SoundClip> clip, double gain, bool loop) {
    std::lock_guard lock(_lock);
    const VoiceId id = _next++;
    _voices.push_back(Voice{id, std::move(clip), gain, loop, 0});
    return id;
}

void SoundMixer::SetGain(VoiceId voice, double gain) {
    std::lock_guard lock(_lock);
    for (Voice& playing : _voices) {
        if (playing.id == voice) {
            playing.gain = gain;
        }
    }
}

void SoundMixer::Stop(VoiceId voice) {
    std::lock_guard lock(_lock);
    std::erase_if(_voices, [voice](const Voice& playing) { return playing.id == voice; });
}

// Turns false once Mix has removed the finished voice. A held voice still counts as playing.
bool SoundMixer::IsPlaying(VoiceId voice) const {
    return Gain(voice).has_value();
}

std::optional<double> SoundMixer::Gain(VoiceId voice) const {
    std::lock_guard lock(_lock);
    for (const Voice& playing : _voices) {
        if (playing.id == voice) {
            return playing.gain;
        }
    }
    return std::nullopt;
}

std::size_t SoundMixer::VoiceCount() const {
    std::lock_guard lock(_lock);
    return _voices.size();
}

void SoundMixer::SetHeld(bool held) {
    std::lock_guard lock(_lock);
    _held = held;
}

bool SoundMixer::IsHeld() const {
    std::lock_guard lock(_lock);
    return _held;
}

qint64 SoundMixer::bytesAvailable() const {
    // The stream never ends: a second of it is always ready.
    const QAudioFormat format = Format();
    // For 48000 Hz, two channels and Int16 this adds 192000 bytes.
    return QIODevice::bytesAvailable() + format.bytesForDuration(1'000'000);
}

qint64 SoundMixer::readData(char* data, qint64 maxSize) {
    std::lock_guard lock(_lock);
    const int frameBytes = _format.bytesPerFrame();
    if (frameBytes <= 0 || maxSize < frameBytes) {
        return 0;
    }
    // Whole frames only: with 4 bytes a frame, a request for 1003 bytes gets 250 frames, and 1000
    // is returned.
    const auto frames = static_cast<std::size_t>(maxSize / frameBytes);
    Mix(_buffer, frames);
    if (_format.sampleFormat() == QAudioFormat::Float) {
        std::memcpy(data, _buffer.data(), _buffer.size() * sizeof(float));
    } else {
        auto* out = reinterpret_cast<std::int16_t*>(data);
        for (std::size_t i = 0; i < _buffer.size(); ++i) {
            // Mix has limited the samples to -1 to 1, so the product stays within ±32767 and fits.
            out[i] = static_cast<std::int16_t>(std::lround(_buffer[i] * std::numeric_limits<std::int16_t>::max()));
        }
    }
    return static_cast<qint64>(frames) * frameBytes;
}

// Call with the lock held; it reads the format and changes the voices.
void SoundMixer::Mix(std::vector<float>& out, std::size_t frames) {
    const int channels = _format.channelCount();
    out.assign(frames * static_cast<std::size_t>(channels), 0.0f);
    // Held output is silence of full length, and no position moves, so every voice later goes on
    // where it stopped.
    if (_held) {
        return;
    }
    for (Voice& voice : _voices) {
        const SoundClip& clip = *voice.clip;
        const auto length = static_cast<double>(clip.Frames());
        // Clip frames per output frame, which also converts the rate: a 22050 Hz clip in a 44100
        // Hz stream advances by 0.5.
        const double step = static_cast<double>(clip.rate) / _format.sampleRate();
        for (std::size_t frame = 0; frame < frames && voice.position < length; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                out[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] +=
                    static_cast<float>(voice.gain) * Sample(clip, voice.position, channel, voice.loop);
            }
            voice.position += step;
            if (voice.loop && voice.position >= length) {
                // Keeps the overshoot so that the loop stays in time: in a clip of 100 frames,
                // 100.5 becomes 0.5. It also copes with a step longer than the clip.
                voice.position = std::fmod(voice.position, length);
            }
        }
    }
    // Looping voices were wrapped back below their length, so this removes those that ran to their
    // end.
    std::erase_if(_voices,
                  [](const Voice& voice) { return voice.position >= static_cast<double>(voice.clip->Frames()); });
    for (float& sample : out) {
        // Limited after summing, since voices add up: two at 0.8 make 1.6, which becomes 1.
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

float SoundMixer::Sample(const SoundClip& clip, double position, int channel, bool loop) {
    // Linear between the two nearest frames; a clip with fewer channels repeats its own over the stream's.
    const std::size_t frames = clip.Frames();
    const auto first = static_cast<std::size_t>(position);
    std::size_t second = first + 1;
    if (second >= frames) {
        // At the last frame a loop blends into its first, which avoids a click at the seam; a
        // single play holds its last frame.
        second = loop ? 0 : first;
    }
    const auto at = [&clip, channel](std::size_t frame) {
        return clip.samples[frame * static_cast<std::size_t>(clip.channels) +
                            static_cast<std::size_t>(channel % clip.channels)];
    };
    const auto fraction = static_cast<float>(position - static_cast<double>(first));
    // At position 2.25, with frame 2 at 0.4 and frame 3 at 0.8, the result is 0.4 + 0.4 * 0.25 =
    // 0.5.
    return at(first) + (at(second) - at(first)) * fraction;
}

} // namespace story
