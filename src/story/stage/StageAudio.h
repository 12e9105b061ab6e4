#pragma once

#include "base/FrameClock.h"
#include "base/Listener.h"
#include "platform/script/IAudio.h"
#include "story/stage/SoundMixer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assets {
class ContentManifest;
}

namespace story {

class StageFile;

/// The story's music and sounds on the sound device. Music replaces music with a cross-fade, sounds play over it,
/// fades move with the frame clock, and everything holds while the engine or the game pauses.
///
/// The device opens when the first sound plays, not before; without one the stage stays silent and says so once.
class StageAudio final : public script::IAudio, public base::Listener {
public:
    enum class Kind { Music, Sound };
    /// The file of a name that a script plays, or none when the content has no such sound.
    using Resolve = std::function<std::optional<QString>(const std::string& name, Kind kind)>;
    /// Sets the mixer's format and starts the device pulling from it; null when there is no device to open.
    using OpenDevice = std::function<std::unique_ptr<QObject>(SoundMixer& mixer)>;

    explicit StageAudio(Resolve resolve, OpenDevice open = OpenDefaultDevice,
                        base::FrameClock& clock = base::FrameClock::Main());
    ~StageAudio() override;

    /// Names through the stage file's "music" and "sounds" tables, which give addresses (a name they leave out is an
    /// address itself), addresses through the manifest, which must outlive the resolver.
    static Resolve FromContent(const assets::ContentManifest& manifest, const StageFile& stageFile);
    /// The system's default output, in its preferred rate and channels.
    static std::unique_ptr<QObject> OpenDefaultDevice(SoundMixer& mixer);

    void PlayMusic(const std::string& name, double volume, bool loop, double fade) override;
    void StopMusic(double fade) override;
    void PlaySound(const std::string& name, double volume) override;
    void StopSounds() override;
    /// The engine's pause.
    void SetPaused(bool paused) override;
    /// The game's own pause (an ad over the game), held apart from the engine's: either one holds everything.
    void SetGamePaused(bool paused);

    SoundMixer& Mixer() { return _mixer; }
    /// The voice of the music that plays now, if any.
    std::optional<SoundMixer::VoiceId> MusicVoice() const;

private:
    /// A voice whose gain moves to a target at a steady speed.
    struct Track {
        SoundMixer::VoiceId voice = 0;
        double gain = 0;
        double target = 0;
        double speed = 0; ///< gain per second
    };

    /// Fades the music out; it stops once silent.
    void LetMusicGo(double fade);
    std::shared_ptr<const SoundClip> Clip(const std::string& name, Kind kind);
    bool EnsureDevice();
    void Step(base::FrameClock::Duration dt);
    void Move(double seconds);
    /// Stops what has faded out and forgets what has ended.
    void Prune();
    void Hold();
    void FadeTo(Track& track, double target, double seconds);
    /// Whether a fade moves in the coming frame; the rest of a frame's step is housekeeping that can wait.
    bool Fading() const;

    base::FrameClock& _clock;
    Resolve _resolve;
    OpenDevice _open;
    SoundMixer _mixer;
    std::unique_ptr<QObject> _device; // after the mixer: it stops pulling before the mixer goes
    bool _deviceTried = false;
    std::map<QString, std::shared_ptr<const SoundClip>> _clips;
    std::set<std::string> _reported;
    std::string _musicName;
    std::optional<Track> _music;
    std::vector<Track> _leaving; ///< music on its way out
    std::vector<SoundMixer::VoiceId> _sounds;
    bool _enginePaused = false;
    bool _gamePaused = false;
    base::FrameClock::Subscription _frames;
};

} // namespace story
