#pragma once

#include "platform/script/IAudio.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace script {

/// The music that plays, kept for save slots, and the global pause; the stage's audio plays it.
class AudioManager {
public:
    explicit AudioManager(IAudio& audio) : _audio(audio) {}

    void PlayMusic(std::string name, double volume, bool loop, double fade);
    void StopMusic(double fade);
    void PlaySound(const std::string& name, double volume) { _audio.PlaySound(name, volume); }
    void StopSounds() { _audio.StopSounds(); }

    /// Holds all music and sound while paused (the app in the background, a menu over the story).
    void SetGlobalPause(bool paused);
    bool IsPaused() const { return _paused; }
    const std::string& Music() const { return _music; }

    nlohmann::json Save() const;
    void Load(const nlohmann::json& saved);
    void Reset();

private:
    IAudio& _audio;
    std::string _music;
    double _volume = 1;
    bool _loop = true;
    bool _paused = false;
};

} // namespace script
