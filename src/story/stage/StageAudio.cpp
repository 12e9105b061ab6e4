/*
 * Plays a story's music and sounds as voices of one mixer that the sound device pulls from. A
 * request goes through Clip, which resolves the name, opens the device on first need and loads the
 * file, and then starts a voice. Music is tracked with a gain that each frame's Step moves towards
 * its target, while sounds keep the gain they start with. Replaced or stopped music waits in
 * `_leaving` until its gain is zero, and Prune then drops it along with voices that ended by
 * themselves. The two pause flags together hold both the mixer and the fades.
 */
#include "story/stage/StageAudio.h"

#include "base/Log.h"
#include "platform/assets/ContentManifest.h"
#include "story/stage/StageFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace story {

namespace {

// The mixer needs a format before any device is open; OpenDefaultDevice replaces this one with a
// format of the device.
QAudioFormat StandardFormat() {
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

StageAudio::StageAudio(Resolve resolve, OpenDevice open, base::FrameClock& clock)
    : _clock(clock), _resolve(std::move(resolve)), _open(std::move(open)), _mixer(StandardFormat()) {
    _frames = clock.OnFrame([this](base::FrameClock::Duration dt) { Step(dt); }, [this] { return Fading(); });
}

StageAudio::~StageAudio() {
    _device.reset();
}

StageAudio::Resolve StageAudio::FromContent(const assets::ContentManifest& manifest, const StageFile& stageFile) {
    // The name tables are copied into the resolver, so the stage file may go; the manifest is held
    // by reference.
    return [&manifest, music = stageFile.music, sounds = stageFile.sounds](const std::string& name,
                                                                           Kind kind) -> std::optional<QString> {
        const StageFile::ById<std::string>& names = kind == Kind::Music ? music : sounds;
        const auto named = names.find(name);
        const assets::ManifestEntry* entry = manifest.Find(named != names.end() ? named->second : name);
        if (entry == nullptr) {
            return std::nullopt;
        }
        return manifest.FilePath(*entry);
    };
}

std::unique_ptr<QObject> StageAudio::OpenDefaultDevice(SoundMixer& mixer) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return nullptr;
    }
    QAudioFormat format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    // Without 16-bit support at this rate and channel count, the device's own preferred format is
    // used, and SetFormat may still refuse its sample format.
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
    }
    if (!mixer.SetFormat(format)) {
        return nullptr;
    }
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->start(&mixer);
    if (sink->error() != QAudio::NoError) {
        return nullptr;
    }
    return sink;
}

void StageAudio::PlayMusic(const std::string& name, double volume, bool loop, double fade) {
    volume = std::clamp(volume, 0.0, 1.0);
    // Asking for the current music again only fades it to the new volume: it doesn't restart, and
    // `loop` is not applied.
    if (_music && name == _musicName) {
        FadeTo(*_music, volume, fade);
        return;
    }
    // Loaded before the current music is let go, so a name that can't be played leaves that music
    // as it is.
    auto clip = Clip(name, Kind::Music);
    if (!clip) {
        return;
    }
    LetMusicGo(fade);
    _musicName = name;
    _music = Track{_mixer.Start(std::move(clip), 0, loop), 0, 0, 0};
    FadeTo(*_music, volume, fade);
    Prune();
}

void StageAudio::StopMusic(double fade) {
    LetMusicGo(fade);
    Prune();
}

// FadeTo must come before the copy, which takes the target and speed along. Clearing the name lets
// the same music start anew while its old voice still fades.
void StageAudio::LetMusicGo(double fade) {
    if (_music) {
        FadeTo(*_music, 0, fade);
        _leaving.push_back(*_music);
        _music.reset();
        _musicName.clear();
    }
}

void StageAudio::PlaySound(const std::string& name, double volume) {
    if (auto clip = Clip(name, Kind::Sound)) {
        _sounds.push_back(_mixer.Start(std::move(clip), std::clamp(volume, 0.0, 1.0), false));
    }
}

void StageAudio::StopSounds() {
    for (SoundMixer::VoiceId voice : _sounds) {
        _mixer.Stop(voice);
    }
    _sounds.clear();
}

void StageAudio::SetPaused(bool paused) {
    _enginePaused = paused;
    Hold();
}

void StageAudio::SetGamePaused(bool paused) {
    _gamePaused = paused;
    Hold();
}

std::optional<SoundMixer::VoiceId> StageAudio::MusicVoice() const {
    return _music ? std::optional(_music->voice) : std::nullopt;
}

void StageAudio::Hold() {
    _mixer.SetHeld(_enginePaused || _gamePaused);
    _clock.RequestFrame(); // a fade held meanwhile goes on
}

bool StageAudio::Fading() const {
    if (_enginePaused || _gamePaused) {
        return false;
    }
    // The exact comparison works because Move clamps the gain to the target itself, so a finished
    // fade ends up equal to it.
    const auto moving = [](const Track& track) { return track.gain != track.target; };
    return (_music && moving(*_music)) || std::any_of(_leaving.begin(), _leaving.end(), moving);
}

std::shared_ptr<const SoundClip> StageAudio::Clip(const std::string& name, Kind kind) {
    const char* what = kind == Kind::Music ? "music" : "sound";
    // Resolving comes before the device, so an unknown name doesn't open one.
    const std::optional<QString> file = _resolve(name, kind);
    if (!file) {
        if (_reported.insert(name).second) {
            base::log::Warning("sound: the content has no {} \"{}\"; it is skipped", what, name);
        }
        return nullptr;
    }
    if (!EnsureDevice()) {
        return nullptr;
    }
    // Keyed by file, so names that share a file share one clip. A failed load leaves a null entry:
    // the next request tries again, but each name is reported once.
    auto& clip = _clips[*file];
    if (!clip) {
        QString error;
        clip = SoundClip::Load(*file, error);
        if (!clip && _reported.insert(name).second) {
            base::log::Warning("sound: the {} \"{}\" can't be played: {}", what, name, error.toStdString());
        }
    }
    return clip;
}

bool StageAudio::EnsureDevice() {
    if (!_deviceTried) {
        // Set before the attempt, so a failed opening is not tried again.
        _deviceTried = true;
        _device = _open(_mixer);
        if (!_device) {
            base::log::Info("sound: there is no sound device; the story plays without sound");
        }
    }
    return _device != nullptr;
}

void StageAudio::FadeTo(Track& track, double target, double seconds) {
    track.target = target;
    if (seconds <= 0) {
        track.gain = target;
        track.speed = 0;
        _mixer.SetGain(track.voice, track.gain);
    } else {
        // Measured from the present gain, so a fade that interrupts another still takes the full
        // time: from 0.6 to 0 in 2 seconds is 0.3 per second.
        track.speed = std::abs(target - track.gain) / seconds;
        _clock.RequestFrame();
    }
}

void StageAudio::Step(base::FrameClock::Duration dt) {
    if (!_enginePaused && !_gamePaused) {
        // Moving before pruning lets a voice that reaches zero in this frame stop in this frame.
        Move(std::chrono::duration<double>(dt).count());
    }
    Prune();
}

void StageAudio::Move(double seconds) {
    const auto move = [this, seconds](Track& track) {
        const double change = track.speed * seconds;
        // The clamp keeps a long frame from overshooting: gain 0.1 at speed 0.4 over 0.5 seconds
        // would fall by 0.2, and stops at 0.
        track.gain = track.gain < track.target ? std::min(track.target, track.gain + change)
                                               : std::max(track.target, track.gain - change);
        _mixer.SetGain(track.voice, track.gain);
    };
    if (_music) {
        move(*_music);
    }
    for (Track& track : _leaving) {
        move(track);
    }
}

void StageAudio::Prune() {
    for (const Track& track : _leaving) {
        // Zero gain ends only leaving tracks; the current music may rest at zero, as it does when
        // its fade-in begins.
        if (track.gain <= 0) {
            _mixer.Stop(track.voice);
        }
    }
    if (_music && !_mixer.IsPlaying(_music->voice)) {
        // Music played once has ended by itself.
        _music.reset();
        _musicName.clear();
    }
    std::erase_if(_leaving, [this](const Track& track) { return !_mixer.IsPlaying(track.voice); });
    std::erase_if(_sounds, [this](SoundMixer::VoiceId voice) { return !_mixer.IsPlaying(voice); });
}

} // namespace story
