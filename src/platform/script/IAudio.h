#pragma once

#include <string>

namespace script {

/// Plays the story's music and sounds by name. The engine keeps what plays for save slots; the implementation
/// opens its device on first use and stays silent without one.
class IAudio {
public:
    virtual ~IAudio() = default;
    /// Replaces the music that plays; fade is the cross-fade in seconds.
    virtual void PlayMusic(const std::string& name, double volume, bool loop, double fade) = 0;
    virtual void StopMusic(double fade) = 0;
    virtual void PlaySound(const std::string& name, double volume) = 0;
    virtual void StopSounds() = 0;
    /// The global pause: everything that plays holds while paused.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace script
