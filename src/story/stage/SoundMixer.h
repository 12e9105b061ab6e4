#pragma once

#include <QAudioFormat>
#include <QIODevice>
#include <QString>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace story {

/// The samples of one sound file, decoded once: interleaved frames of floats in [-1, 1].
struct SoundClip {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }

    /// Reads a WAV file; none, with the reason in `error`, when it can't be read.
    static std::shared_ptr<const SoundClip> Load(const QString& file, QString& error);
};

/// Mixes the voices that play into the one stream that the sound device pulls. A voice is a clip at a gain, played
/// once or looped, resampled to the stream's rate. While held the stream is silence and no voice moves on.
///
/// The device may pull from a thread of its own, so every call takes the mixer's lock.
class SoundMixer final : public QIODevice {
public:
    using VoiceId = int;

    /// A stream of 16-bit or float samples at the format's rate and channels.
    explicit SoundMixer(const QAudioFormat& format);

    /// Changes the stream's format (before the device starts pulling); false for a sample format it can't write.
    bool SetFormat(const QAudioFormat& format);
    QAudioFormat Format() const;

    VoiceId Start(std::shared_ptr<const SoundClip> clip, double gain, bool loop);
    void SetGain(VoiceId voice, double gain);
    void Stop(VoiceId voice);
    /// Whether the voice still plays: a clip played once ends by itself.
    bool IsPlaying(VoiceId voice) const;
    std::optional<double> Gain(VoiceId voice) const;
    std::size_t VoiceCount() const;

    void SetHeld(bool held);
    bool IsHeld() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const SoundClip> clip;
        double gain = 1;
        bool loop = false;
        double position = 0; ///< in the clip's frames
    };

    void Mix(std::vector<float>& out, std::size_t frames);
    static float Sample(const SoundClip& clip, double position, int channel, bool loop);

    mutable std::mutex _lock;
    QAudioFormat _format;
    std::vector<Voice> _voices;
    std::vector<float> _buffer;
    VoiceId _next = 1;
    bool _held = false;
};

} // namespace story
