#pragma once

#include "base/Signal.h"
#include "monetization/ads/IAudioPause.h"

namespace monetization {

/// The game-wide sound pause: what plays sound listens to Changed and goes quiet while it is on.
class AudioPause final : public IAudioPause {
public:
    void SetPaused(bool paused) override {
        if (paused != _paused) {
            _paused = paused;
            Changed.Emit(paused);
        }
    }
    bool IsPaused() const { return _paused; }

    base::Signal<bool> Changed;

private:
    bool _paused = false;
};

} // namespace monetization
