#pragma once

namespace monetization {

/// The game's global sound pause, held while an ad plays over the game.
class IAudioPause {
public:
    virtual ~IAudioPause() = default;
    virtual void SetPaused(bool paused) = 0;
};

} // namespace monetization
