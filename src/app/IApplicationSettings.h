#pragma once

namespace app {

/// How the program runs as a whole: whether it keeps going in the background and how often it draws.
class IApplicationSettings {
public:
    virtual ~IApplicationSettings() = default;

    virtual void SetRunInBackground(bool run) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

} // namespace app
