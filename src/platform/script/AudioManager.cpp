/*
 * Remembers which music was asked for, so that a save slot can start it again, and passes the
 * playing on to the audio interface. An empty name stands for no music throughout. Sounds go
 * straight through and are not saved.
 */
#include "platform/script/AudioManager.h"

#include <nlohmann/json.hpp>

namespace script {

void AudioManager::PlayMusic(std::string name, double volume, bool loop, double fade) {
    _music = std::move(name);
    _volume = volume;
    _loop = loop;
    // The name was moved from above, so the stored copy is the one to pass on.
    _audio.PlayMusic(_music, volume, loop, fade);
}

void AudioManager::StopMusic(double fade) {
    // Only the first stop reaches the audio; repeated ones, such as from Reset, do nothing.
    if (!_music.empty()) {
        _music.clear();
        _audio.StopMusic(fade);
    }
}

void AudioManager::SetGlobalPause(bool paused) {
    if (paused != _paused) {
        _paused = paused;
        _audio.SetPaused(paused);
    }
}

nlohmann::json AudioManager::Save() const {
    return {{"music", _music}, {"volume", _volume}, {"loop", _loop}};
}

void AudioManager::Load(const nlohmann::json& saved) {
    std::string music = saved.value("music", "");
    if (music.empty()) {
        StopMusic(0);
        return;
    }
    // Music that already plays under this name goes on without starting over.
    if (music != _music) {
        PlayMusic(std::move(music), saved.value("volume", 1.0), saved.value("loop", true), 0);
    }
}

// Clears music and sounds at once; the global pause stays as it was.
void AudioManager::Reset() {
    StopMusic(0);
    StopSounds();
}

} // namespace script
